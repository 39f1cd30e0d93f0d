// A cell or a merged range that libxlsxwriter refuses: the workbook is not written, the
// file it would replace stays byte for byte with nothing left beside it, and the reason
// is told in Russian with the sheet and the cell. The library's functions are reached
// through a table of its entry points, so a test puts a refusing one in the place of one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "payment/ReportFixture.h"
#include "sheet/Workbook.h"
#include "sheet/Xlsx.h"
#include "support/ScopedEnv.h"

namespace {

template <lxw_error Error, class... Args>
lxw_error refuse(Args... /*unused*/) {
  return Error;
}

// The library's function replaced by one that answers `Error` to every call.
template <lxw_error Error, class... Args>
void refuseEvery(lxw_error (*&function)(Args...)) {
  function = &refuse<Error, Args...>;
}

struct Refusal {
  const char* name;
  std::function<void(sheet::Xlsx&)> plant;  // nothing: the library as it is
  std::string enterprise;                   // the name in the heading
  std::string reason;  // after "Не удалось записать «FILE»: "
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class RefusedWrite : public testing::TestWithParam<Refusal> {
 protected:
  test_support::ScopedEnv epoch_{"SOURCE_DATE_EPOCH", "1767225600"};
  payment_test::PaymentHarness p{payment_test::kFixtureRates};
};

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST_P(RefusedWrite, WritesNothingAndTellsWhy) {
  const sheet::Xlsx* loaded = sheet::xlsx();
  ASSERT_NE(loaded, nullptr);
  sheet::Xlsx library = *loaded;
  if (GetParam().plant) GetParam().plant(library);
  payment_test::openFixture(p);
  const std::filesystem::path folder = p.h.folder() / "book";
  std::filesystem::create_directory(folder);
  const std::filesystem::path file = folder / "fee.xlsx";
  std::ofstream(file, std::ios::binary) << "last year's workbook";
  const payment::OutputHeading heading{.details = {.name = GetParam().enterprise},
                                       .made = payment::outputClock(),
                                       .rateFile = "cena.dat",
                                       .inflation = "1,2"};

  const std::string error =
      sheet::writeWorkbook(file.string(), p.form4().feeLedger(), heading, {}, &library);
  EXPECT_EQ(error, "Не удалось записать «" + file.string() + "»: " + GetParam().reason);
  EXPECT_EQ(contents(file), "last year's workbook");
  std::vector<std::string> beside;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"fee.xlsx"});
}

INSTANTIATE_TEST_SUITE_P(
    Library, RefusedWrite,
    testing::Values(
        Refusal{"AText",
                [](sheet::Xlsx& x) {
                  refuseEvery<LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED>(x.worksheet_write_string);
                },
                "ООО Ромашка", "лист «Сводка», ячейка A1: текст длиннее 32767 знаков"},
        Refusal{"ANumber",
                [](sheet::Xlsx& x) {
                  refuseEvery<LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE>(x.worksheet_write_number);
                },
                "ООО Ромашка", "лист «Сводка», ячейка B5: ячейка за пределами листа"},
        Refusal{"AMergedRange",
                [](sheet::Xlsx& x) {
                  refuseEvery<LXW_ERROR_MEMORY_MALLOC_FAILED>(x.worksheet_merge_range);
                },
                "ООО Ромашка", "лист «Атмосфера», ячейка A2: не хватает памяти"},
        Refusal{"AnErrorOfNoKnownMeaning",
                [](sheet::Xlsx& x) {
                  refuseEvery<LXW_ERROR_FEATURE_NOT_SUPPORTED>(x.worksheet_write_string);
                },
                "ООО Ромашка",
                "лист «Сводка», ячейка A1: ошибка библиотеки libxlsxwriter (" +
                    std::to_string(static_cast<int>(LXW_ERROR_FEATURE_NOT_SUPPORTED)) + ")"},
        // The library's own limit of a cell's text, met by a name no dialog lets through.
        Refusal{"ATextLongerThanACellHolds",
                {},
                std::string(32768, 'x'),
                "лист «Сводка», ячейка B2: текст длиннее 32767 знаков"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
