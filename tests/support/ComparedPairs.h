#pragma once
// Pairs of enterprises, last year's and this year's, each differing in one input of the
// fee, saved as documents for the batch comparisons: the runner's workbook and the PDF of
// `ecofee --pdf --compare`.

#include <filesystem>
#include <string>
#include <vector>

#include "document/Comparing.h"
#include "document/DocumentFixture.h"
#include "payment/FeeLedger.h"
#include "payment/Format.h"
#include "payment/RateFile.h"

namespace test_support {

// A coal boiler of `tonnes` with `more` before "РАСЧЕТ", then `payment` typed in the
// payment window's air tab.
inline std::string enterprise(const std::string& tonnes, const std::string& more = "",
                              const std::string& payment = "") {
  return document_test::kBoiler + "type Edit2 " + tonnes + "\nadd\n" + more +
         "click BitBtn1\nselect Form4.PageControl1 Воздух\n" + payment;
}

// Diesel burned by the vehicles, under control or not.
inline std::string vehicles(bool controlled) {
  return std::string(
             "select ComboBox10 \"Передвижные источники\"\nclick CheckBox22\n"
             "select ComboBox23 \"Дизельное топливо\"\ntype Edit31 21\n") +
         (controlled ? "click CheckBox26\n" : "") + "add\n";
}

struct ComparedPair {
  const char* name;
  std::string other;  // script of last year's document
  std::string now;    // script of this year's; empty: the same file as last year's
  int doubledRate;    // a substance whose rate last year's rate file doubles, or -1
  // Each listed row as "REPORT, SUBSTANCE: REASONS", in the comparison's order.
  std::vector<std::string> rows;
};

inline void PrintTo(const ComparedPair& pair, std::ostream* out) {
  *out << pair.name;
}

inline const std::vector<ComparedPair>& comparedPairs() {
  static const std::vector<ComparedPair> pairs = {
      {"AmountChanged",
       enterprise("100"),
       enterprise("120"),
       -1,
       {"воздух, Углеводород черный (сажа): количество", "воздух, Диоксид серы: количество",
        "воздух, Бензапирен: количество", "воздух, Оксид азота: количество"}},
      // "Оксид азота" twice as dear last year.
      {"RateOfItsOwn", enterprise("100"), enterprise("100"), 0, {"воздух, Оксид азота: ставка"}},
      // A ПДВ below the amount: the part above it is charged at the dearer tier.
      {"LimitMovesATier",
       enterprise("100"),
       enterprise("100", "", "cell Form4.StringGrid1 1 0 0,1\n"),
       -1,
       {"воздух, Оксид азота: лимит"}},
      {"EcologicalCoefficient",
       enterprise("100"),
       enterprise("100", "", "type Form4.Edit1 2\n"),
       -1,
       {"воздух, Углеводород черный (сажа): коэффициент экоситуации",
        "воздух, Диоксид серы: коэффициент экоситуации",
        "воздух, Бензапирен: коэффициент экоситуации",
        "воздух, Оксид азота: коэффициент экоситуации"}},
      {"ResortZone",
       enterprise("100"),
       enterprise("100", "", "click Form4.CheckBox8\n"),
       -1,
       {"воздух, Углеводород черный (сажа): курортная зона", "воздух, Диоксид серы: курортная зона",
        "воздух, Бензапирен: курортная зона", "воздух, Оксид азота: курортная зона"}},
      // The same diesel, last year under control: one row keyed by the fuel.
      {"VehicleControl",
       enterprise("100", vehicles(true)),
       enterprise("100", vehicles(false)),
       -1,
       {"передвижные источники, Дизельное топливо: контроль"}},
      {"SubstanceInOneOnly",
       enterprise("100"),
       enterprise("100",
                  "select ComboBox10 \"Сброс на рельеф\"\nclick CheckBox23\n"
                  "type Edit30 20\n"),
       -1,
       {"вода, Взвешенные вещества: только в «2026.ecofee»",
        "вода, БПК полн.: только в «2026.ecofee»", "вода, Фосфаты: только в «2026.ecofee»",
        "вода, Азот аммонийный: только в «2026.ecofee»", "вода, Хлориды: только в «2026.ecofee»"}},
      {"Itself", enterprise("100"), "", -1, {}},
  };
  return pairs;
}

// The two documents of a pair saved in `folder`, and last year's rate file when it has one
// of its own (else empty).
struct SavedPair {
  std::filesystem::path other;
  std::filesystem::path now;
  std::string rates;
};

inline SavedPair savePair(const document_test::DocumentFolder& folder, const ComparedPair& pair) {
  const auto save = [&folder](const std::string& name, const std::string& script) {
    const std::filesystem::path file = folder.path() / name;
    document_test::Runner made(folder);
    made.run(script);
    EXPECT_TRUE(made.session().saveAs(file).ok);
    return file;
  };
  SavedPair saved{.other = save("2025.ecofee", pair.other)};
  saved.now = pair.now.empty() ? saved.other : save("2026.ecofee", pair.now);
  if (pair.doubledRate >= 0) {
    std::vector<payment::RateRecord> records =
        payment::readRecords((folder.path() / "cena.dat").string()).records;
    for (payment::RateRecord& r : records) {
      if (r.index == pair.doubledRate) r.rate1 *= 2;
    }
    saved.rates = (folder.path() / "2025.dat").string();
    document_test::writeBytes(saved.rates, payment_test::recordBytes(records));
  }
  return saved;
}

// A document that cannot be opened: its one action is on a control that does not exist.
inline std::filesystem::path brokenDocument(const document_test::DocumentFolder& folder) {
  const std::filesystem::path broken = folder.path() / "broken.ecofee";
  document_test::writeBytes(broken, "# ecofee document 1\nclick Form1.Nowhere\n");
  return broken;
}

// A line the program refuses (a letter O among the digits) put after the boiler's lines.
inline void refuseALine(const std::filesystem::path& document) {
  std::string text = document_test::readBytes(document);
  text.insert(document_test::kBoilerLines.size(),
              "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n");
  document_test::writeBytes(document, text);
}

// This year's grand total of the summary less last year's, each rounded to kopecks as the
// summary shows it: what the comparison's "Итого" must say.
inline double summariesChange(const document_test::DocumentFolder& folder, const SavedPair& saved) {
  const auto total = [&folder](const std::filesystem::path& file, const std::string& rates) {
    const document::ComparedDocument side =
        document::computeForComparison(folder.programFile(), file, rates);
    EXPECT_TRUE(side.ledger) << side.notes;
    if (!side.ledger) return 0.0;
    return payment::roundedTo(
        side.ledger->matrix[payment::at(payment::SummaryRow::All)][payment::kRowTotal], 2);
  };
  return total(saved.now, "") - total(saved.other, saved.rates);
}

}  // namespace test_support
