// The texts of "Отменить" and "Повторить": each kind of step named as a person calls its
// control, with its group; the redo item names the step the undo took back.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::kAirTab;
using document_test::kBoiler;
using document_test::kCalculated;
using document_test::Runner;

// One script and the words expected for its last undoable step. Lines after that step may be ones
// that are not steps themselves, such as "close Form4" after "РАСЧЕТ".
struct StepCase {
  const char* name;
  std::string steps;
  std::string undone;  // what the undo item says after "Отменить"
};

// The fixture holds nothing: each case makes its own folder and program, so no undo history passes
// from one case to another.
class UndoText : public ::testing::TestWithParam<StepCase> {};

// The text between the quotes after the key in a dump. For Undo.Text "Отменить" the key has 9
// characters and the space and quote 2 more, so the text starts 11 past the key. It ends at the
// first quote followed by a newline, so quotes inside the text are kept. A missing key gives an
// empty string, which matches none of the expected texts.
std::string lineOf(const std::string& dump, const std::string& key) {
  const auto at = dump.find(key + " \"");
  if (at == std::string::npos) return {};
  const auto start = at + key.size() + 2;
  return dump.substr(start, dump.find("\"\n", start) - start);
}

TEST_P(UndoText, NamesTheStepAndTheRedoNamesItBack) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(GetParam().steps);
  // The runner keeps its program between calls, so this dump shows the state that the steps left.
  const std::string before = r.run("dump undo\n");
  EXPECT_EQ(lineOf(before, "Undo.Text"), "Отменить " + GetParam().undone);
  // Nothing has been undone yet, so the redo item is the bare command, whatever the steps were.
  EXPECT_EQ(lineOf(before, "Redo.Text"), "Повторить");
  // A single undo has to take back the whole named step, even one made of several script lines,
  // such as the enterprise's details.
  r.run("undo\n");
  EXPECT_EQ(lineOf(r.run("dump undo\n"), "Redo.Text"), "Повторить " + GetParam().undone);
}

// The cell is given by its column and its row's name; the undo item names both, with column 1 as
// "ПДВ".
const std::string kLimit = kCalculated + kAirTab + "cell Form4.StringGrid1 1 \"Диоксид серы\" 5\n";

// Typing reads as "ввод" and picking from a list as "выбор", each before the control's label,
// while buttons, boxes and menu items give the label alone. The group follows in brackets where
// there is one; "РАСЧЕТ" and "Сброс" have none. Waste groups add "— отходы", which keeps
// "Отопление" apart from its namesake. "Добавить" reads the same from the button and from the
// popup menu, but when it ends a change of an entry the step is "Изменить запись". Choosing
// another entry during a change is a step of its own.
INSTANTIATE_TEST_SUITE_P(
    Steps, UndoText,
    ::testing::Values(
        StepCase{"Typed", kBoiler + "type Edit2 100\n", "ввод «Количество» (Отопление)"},
        StepCase{"Picked", kBoiler, "выбор «Вид сожженного топлива» (Отопление)"},
        StepCase{"Checked", "select ListBox1 Отопление\nclick CheckBox6\n",
                 "«Наличие отопления» (Отопление)"},
        StepCase{"RadioButton",
                 "select ComboBox10 Отходы\nselect ListBox2 \"Животноводческий комплекс\"\n"
                 "click CheckBox17\nclick RadioButton6\n",
                 "«Перепревший навоз» (Животноводческий комплекс — отходы)"},
        StepCase{"Calculation", kBoiler + "type Edit2 100\nadd\nclick BitBtn1\nclose Form4\n",
                 "«РАСЧЕТ»"},
        StepCase{"Added", kBoiler + "type Edit2 100\nadd\n", "«Добавить» (Отопление)"},
        StepCase{"PopupItem", kBoiler + "type Edit2 100\npopup Form1.GroupBox2 Добавить\n",
                 "«Добавить» (Отопление)"},
        StepCase{"Reset",
                 kBoiler + "type Edit2 100\nadd\nclick BitBtn1\nclose Form4\n"
                           "click BitBtn2\n",
                 "«Сброс»"},
        StepCase{"Limit", kLimit, "«ПДВ, Диоксид серы»"},
        StepCase{"LimitBox", kCalculated + kAirTab + "click Form4.CheckBox3\n", "«ВСВ»"},
        StepCase{"Coefficient",
                 kCalculated + "select Form4.PageControl1 Вода\ntype Form4.Edit3 2\n",
                 "ввод «Коэффициент экоситуации — вода»"},
        StepCase{"EntryRemoved",
                 kBoiler + "type Edit2 100\nadd\nselect ComboBox1 ВОДОГРЕЙНЫЙ\n"
                           "select ComboBox5 УГОЛЬ\ntype Edit2 200\nadd\n"
                           "entry Form1.GroupBox2 1\npopup Form1.GroupBox2 \"Удалить запись\"\n",
                 "«Удалить запись» (Отопление)"},
        StepCase{"Note", kBoiler + "type Edit2 100\nadd\nnote Form1.GroupBox2 1 \"котел №2\"\n",
                 "«Примечание» (Отопление)"},
        StepCase{"ChangeEndedByAnotherEntry",
                 kBoiler + "type Edit2 100\nadd\nselect ComboBox1 ВОДОГРЕЙНЫЙ\n"
                           "select ComboBox5 УГОЛЬ\ntype Edit2 200\nadd\n"
                           "entry Form1.GroupBox2 1\npopup Form1.GroupBox2 \"Изменить запись\"\n"
                           "entry Form1.GroupBox2 2\n",
                 "выбор записи (Отопление)"},
        // Named by its dialog, not by its last field, whichever fields changed.
        StepCase{"DetailsOk",
                 "type Details.Edit1 \"\"\ntype Details.Edit2 \"\"\ntype Details.Edit3 \"\"\n"
                 "type Details.Edit4 2026\nselect Details.ComboBox1 год\n"
                 "type Details.Edit5 \"\"\n",
                 "«Сведения о предприятии»"},
        StepCase{"ChangeEndedByAdd",
                 kBoiler + "type Edit2 100\nadd\nentry Form1.GroupBox2 1\n"
                           "popup Form1.GroupBox2 \"Изменить запись\"\ntype Edit2 200\nadd\n",
                 "«Изменить запись» (Отопление)"},
        StepCase{"LaterGroupOfTheSameItem",
                 "select ComboBox10 Отходы\nselect ListBox2 Отопление\nclick CheckBox19\n"
                 "type Edit24 5\n",
                 "ввод «Количество израсходованного угля» (Отопление — отходы)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both dumps are compared whole, so a trailing space after the bare command or an extra line would
// fail too. The second run goes on in the same program and expects the two selections to leave
// both items as they were.
TEST(UndoText, WithNothingToUndoOrRedoTheCommandAlone) {
  DocumentFolder folder;
  Runner r(folder);
  EXPECT_EQ(r.run("dump undo\n"), "Undo.Text \"Отменить\"\nRedo.Text \"Повторить\"\n");
  // Navigation alone is no step.
  EXPECT_EQ(r.run("select ListBox1 Отопление\nselect ComboBox10 Отходы\ndump undo\n"),
            "Undo.Text \"Отменить\"\nRedo.Text \"Повторить\"\n");
}

}  // namespace
