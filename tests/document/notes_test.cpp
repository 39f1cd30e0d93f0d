// The lines a batch run writes about a document on standard error.
#include "document/Notes.h"

#include <gtest/gtest.h>

namespace {

struct NoteCase {
  const char* name;
  std::string text;
  int line;
  std::string written;
};

class NoteLine : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteLine, NamesTheDocumentOnOneLine) {
  EXPECT_EQ(document::noteLine("plant.ecofee", GetParam().text, GetParam().line),
            GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NoteLine,
    testing::Values(NoteCase{"AboutTheDocument", "не записаны страницы", 0,
                             "plant.ecofee: не записаны страницы"},
                    NoteCase{"AboutALine", "\"9O0\" не является числом.", 7,
                             "plant.ecofee:7: \"9O0\" не является числом."},
                    // The program's boxes break their lines with CR: without a blank a terminal or
                    // a log ran them together ("Ошибка в расчете!Вода: …").
                    NoteCase{"ABoxBrokenByCarriageReturn",
                             "Ошибка в расчете!\rВода: ВСС меньше ПДС", 0,
                             "plant.ecofee: Ошибка в расчете! Вода: ВСС меньше ПДС"},
                    NoteCase{"ABoxOfManyLines",
                             "Лимиты не восстановлены:\nА: нет количества\r\nБ: нет", 0,
                             "plant.ecofee: Лимиты не восстановлены: А: нет количества Б: нет"},
                    NoteCase{"BlanksAndEmptyLinesAtABreak", "первая  \n\n  вторая\n", 3,
                             "plant.ecofee:3: первая вторая"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  std::string where;
  std::string written;
};

class BoxWithPlace : public testing::TestWithParam<PlaceCase> {};

// A box's informative text follows its text on the same line, so that a batch run's line
// still says which field or which substances the box was about.
TEST_P(BoxWithPlace, FollowsTheTextInParentheses) {
  EXPECT_EQ(document::withPlace("\"45 чел\" не является числом.", GetParam().where),
            GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Places, BoxWithPlace,
    testing::Values(PlaceCase{"None", "", "\"45 чел\" не является числом."},
                    PlaceCase{"AField", "Сброс на рельеф — Количество человек",
                              "\"45 чел\" не является числом. (Сброс на рельеф — Количество "
                              "человек)"},
                    // The substances of a limit box, one a line in the box.
                    PlaceCase{"ALineEach", "Оксид азота\nОксид серы\r\nБПК полн.\n",
                              "\"45 чел\" не является числом. (Оксид азота, Оксид серы, БПК "
                              "полн.)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
