// The mobile-sources fee of each vehicle with its own control: a fuel entered partly with
// control and partly without is charged in two rows, whatever the order of its entries.
#include <gtest/gtest.h>

#include "core/Encoding.h"
#include "payment/FeeStructure.h"
#include "support/MobilePage.h"

namespace {

using testing_support::Harness;
using testing_support::mobilePage;

// One entry of a fuel, added or (`add` false) left in the inputs.
std::string entry(const std::string& fuel, const std::string& amount, bool control,
                  bool add = true) {
  return "select ComboBox23 \"" + fuel + "\"\ntype Edit31 " + amount + "\n" +
         (control ? "click CheckBox26\n" : "") + (add ? "add\n" : "");
}

const std::string kDiesel = "Дизельное топливо";
const std::string kKerosene = "Керосин";

struct Order {
  const char* name;
  std::string lines;
  // Each state's total entered as one entry of its own state.
  std::string totals;
};

class MobileControlOrders : public ::testing::TestWithParam<Order> {};

TEST_P(MobileControlOrders, ChargeEachStateAsItsTotalEnteredAlone) {
  Harness h;
  const std::string page = mobilePage(h, GetParam().lines);
  Harness alone;
  EXPECT_EQ(page, mobilePage(alone, GetParam().totals));
  EXPECT_EQ(h.form1().modules().avto->FuelByControl(),
            alone.form1().modules().avto->FuelByControl());
  EXPECT_EQ(h.totals().Main, alone.totals().Main);
}

const std::string kMixedDiesel = entry(kDiesel, "21", true) + entry(kDiesel, "14,2", false);

INSTANTIATE_TEST_SUITE_P(
    Entries, MobileControlOrders,
    ::testing::Values(
        Order{"ControlledThenNot", kMixedDiesel, kMixedDiesel},
        Order{"NotThenControlled", entry(kDiesel, "14,2", false) + entry(kDiesel, "21", true),
              kMixedDiesel},
        Order{"TwoOfEach",
              entry(kDiesel, "10,5", true) + entry(kDiesel, "7,1", false) +
                  entry(kDiesel, "10,5", true) + entry(kDiesel, "7,1", false),
              kMixedDiesel},
        Order{
            "OneFuelControlledAnotherNot",
            entry(kKerosene, "3", true) + entry(kDiesel, "5", false) + entry(kKerosene, "2", true),
            entry(kKerosene, "5", true) + entry(kDiesel, "5", false)},
        Order{"CheckBoxChangedThroughChange",
              entry(kDiesel, "21", true) + entry(kDiesel, "14,2", true) +
                  "entry GroupBox22 2\npopup GroupBox22 \"Изменить запись\"\nclick CheckBox26\n"
                  "add\n",
              kMixedDiesel},
        Order{"ARemoval",
              entry(kDiesel, "21", true) + entry(kDiesel, "5", false) +
                  entry(kDiesel, "14,2", false) +
                  "entry GroupBox22 2\npopup GroupBox22 \"Удалить запись\"\n",
              kMixedDiesel},
        // "Добавить" undone: the inputs hold the amount again, and are counted.
        Order{"AnEntryUndone", kMixedDiesel + entry(kDiesel, "3", false) + "undo\n",
              entry(kDiesel, "21", true) + entry(kDiesel, "17,2", false)},
        // The inputs not added are one more entry, with their own check box.
        Order{"InputsNotAdded", entry(kDiesel, "21", true) + entry(kDiesel, "14,2", false, false),
              kMixedDiesel},
        Order{"ChangedBackOneWay",
              kMixedDiesel + "entry GroupBox22 2\npopup GroupBox22 \"Изменить запись\"\n"
                             "click CheckBox26\nadd\n",
              entry(kDiesel, "21", true) + entry(kDiesel, "14,2", true)}),
    [](const auto& info) { return std::string(info.param.name); });

// As first seen: 21 t of diesel with control and 14,2 t without were charged as 35,2 t
// without control. Each part is charged at its own rate, "ЕСТЬ" before "НЕТ".
TEST(MobileControl, AMixedFuelIsChargedInTwoRows) {
  Harness h;
  const std::string page = core::fromCp1251(mobilePage(h, kMixedDiesel));
  const payment::FeeLedger ledger = h.program().form4.feeLedger();
  const payment::LedgerTable& table = ledger.report(payment::SummaryRow::Mobile)->tables.front();
  ASSERT_EQ(table.rows.size(), 2u);
  using C = payment::LedgerColumn;
  for (const payment::LedgerRow& row : table.rows) {
    EXPECT_EQ(row.cells.front().text, kDiesel);  // the catalogue's name in both
  }
  EXPECT_EQ(table.rows[0].cells[1].text, "ЕСТЬ");
  EXPECT_DOUBLE_EQ(table.rows[0].number(C::Amount), 21);
  EXPECT_DOUBLE_EQ(table.rows[0].number(C::Total), 100.80);
  EXPECT_EQ(table.rows[1].cells[1].text, "НЕТ");
  EXPECT_DOUBLE_EQ(table.rows[1].number(C::Amount), 14.2);
  EXPECT_DOUBLE_EQ(table.rows[1].number(C::Total), 340.80);
  EXPECT_DOUBLE_EQ(ledger.report(payment::SummaryRow::Mobile)->grandTotal, 441.60);
  EXPECT_NE(page.find("<td><center>ЕСТЬ"), std::string::npos);
  EXPECT_LT(page.find("<td><center>ЕСТЬ"), page.find("<td><center>НЕТ"));

  // The structure of the fee tells the two rows apart by their labels; a fuel entered one
  // way only keeps its own.
  const payment::FeeStructure structure = payment::feeStructure(ledger);
  std::vector<std::string> labels;
  for (const payment::StructureRow& row : structure.rows) labels.push_back(row.label);
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "Дизельное топливо (контроля нет) — передвижные источники",
                        "Дизельное топливо (контроль есть) — передвижные источники"}));
  h.run(entry(kKerosene, "2", true) + "click BitBtn1\n");
  const payment::FeeStructure more = payment::feeStructure(h.program().form4.feeLedger());
  EXPECT_EQ(more.rows.back().label, "Керосин — передвижные источники");
}

}  // namespace
