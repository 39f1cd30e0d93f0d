#pragma once
// Every edit of the roster's source modules that a user types a number into, with the
// steps that make its entry complete, and what a module keeps of its added entries.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/Groups.h"

namespace hardening {

// What a number typed into an edit of a module's group needs first: the script lines
// after the group is switched on ("" when none are needed), and a number the entry takes.
struct Steps {
  app::ModuleId module;
  const char* steps;
  const char* edit;
  const char* good;
};

using app::ModuleId;

// The edits whose entry needs more than the switch, or a number other than 1. Where an
// edit means another quantity by the kind or the mode chosen, each meaning has its own
// row. Every other edit of the roster's groups is probed with no steps and "1".
inline constexpr Steps kSteps[] = {
    {ModuleId::Toplivo, "select ComboBox1 ПЕЧЬ\nselect ComboBox5 УГОЛЬ", "Edit2", "100"},
    {ModuleId::Toplivo, "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 ГАЗ", "Edit2", "100"},
    {ModuleId::Kraska,
     "select ComboBox6 ПНЕВМАТИЧЕСКИЙ\nselect ComboBox7 ЭМАЛИ\nselect ComboBox8 ПФ-115", "Edit5",
     "100"},
    {ModuleId::Hleb, "", "Edit1", "1000"},
    {ModuleId::Korovi, "select ComboBox2 КРС", "Edit3", "100"},
    {ModuleId::Zerno, "", "Edit4", "1000"},
    {ModuleId::Derevo,
     "select ComboBox3 \"Механическая обработка древесины\"\n"
     "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit6 2000",
     "Edit9", "2"},
    {ModuleId::Derevo,
     "select ComboBox3 \"Механическая обработка древесины\"\n"
     "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2",
     "Edit6", "2000"},
    {ModuleId::Derevo,
     "select ComboBox3 \"Механическая обработка древесины\"\n"
     "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2\ntype Edit6 2000\nclick CheckBox5",
     "Edit8", "1000"},
    {ModuleId::Derevo,
     "select ComboBox3 \"Механическая обработка древесины\"\n"
     "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2\ntype Edit6 2000\nclick CheckBox5",
     "Edit7", "90"},
    {ModuleId::AZS, "select ComboBox9 Бензин", "Edit10", "100"},
    {ModuleId::Dizel, "select ComboBox11 А", "Edit11", "10"},
    {ModuleId::Metall, "select ComboBox12 \"Круглошлифовальный станок\"\nselect ComboBox13 100",
     "Edit15", "1000"},
    {ModuleId::Metall,
     "select ComboBox12 \"Круглошлифовальный станок\"\nselect ComboBox13 100\n"
     "type Edit15 1000\nclick CheckBox11",
     "Edit13", "80"},
    {ModuleId::Svarka, "select ComboBox14 \"Ручная дуговая сварка\"\nselect ComboBox15 УОНИ-13/45",
     "Edit14", "1000"},
    {ModuleId::Svarka,
     "select ComboBox14 \"Резка металов\"\nselect ComboBox15 \"Сталь углеродистая (10 мм)\"\n"
     "type Edit14 250",
     "Edit12", "2"},
    {ModuleId::Material, "select ComboBox16 Цемент\ntype Edit17 100", "Edit16", "10"},
    {ModuleId::Material, "select ComboBox16 Цемент\ntype Edit16 10", "Edit17", "100"},
    {ModuleId::Akkumulator, "select ComboBox17 6СТ-55", "Edit18", "100"},
    // working days and units by the norms, then the actual masses
    {ModuleId::TBOVid, "select ComboBox18 Больница\ntype Edit20 100", "Edit19", "250"},
    {ModuleId::TBOVid, "select ComboBox18 Больница", "Edit20", "100"},
    {ModuleId::TBOVid, "select ComboBox18 \"Учреждение, предприятие\"\nclick CheckBox27", "Edit19",
     "7,5"},
    {ModuleId::TBOVid, "select ComboBox18 Рынок\nclick CheckBox27\ntype Edit20 2,25", "Edit19",
     "3"},
    {ModuleId::TBOVid, "select ComboBox18 Рынок\nclick CheckBox27\ntype Edit19 3", "Edit20",
     "2,25"},
    // sawn wood by halves of the year, shares then actual masses, then the yearly materials
    {ModuleId::TBODerevo, "select ComboBox19 Древесина\ntype Edit26 80", "Edit21", "100"},
    {ModuleId::TBODerevo, "select ComboBox19 Древесина\ntype Edit21 100", "Edit26", "80"},
    {ModuleId::TBODerevo, "select ComboBox19 Древесина\nclick CheckBox32\ntype Edit26 6", "Edit21",
     "4"},
    {ModuleId::TBODerevo, "select ComboBox19 Древесина\nclick CheckBox32\ntype Edit21 4", "Edit26",
     "6"},
    {ModuleId::TBODerevo, "select ComboBox19 \"ДСП, ламплита\"", "Edit21", "50"},
    {ModuleId::TBODerevo, "select ComboBox19 Фанера\nclick CheckBox32", "Edit21", "3"},
    {ModuleId::TBOKorovi, "select ComboBox20 КРС", "Edit22", "10"},
    {ModuleId::TBOSvarka, "select ComboBox21 \"Огарки (электроды)\"", "Edit23", "2"},
    {ModuleId::TBOToplivo, "", "Edit24", "10"},
    // a vehicle's mileage and fuel, then an actual mass alone and with a vehicle
    {ModuleId::TBOAvto, "select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit28 20000",
     "Edit25", "50"},
    {ModuleId::TBOAvto, "select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit25 50",
     "Edit28", "20000"},
    {ModuleId::TBOAvto, "click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"", "Edit35",
     "1,5"},
    {ModuleId::TBOAvto,
     "click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"\n"
     "select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit25 50\ntype Edit28 20000",
     "Edit35", "1,5"},
    {ModuleId::TBOLamp, "", "Edit27", "0,2"},
    {ModuleId::TBOStrMaterial, "", "Edit36", "15"},
    {ModuleId::Avto, "select ComboBox23 Керосин\nclick CheckBox26", "Edit31", "3"},
    {ModuleId::Sbros, "type Edit30 40", "Edit29", "250"},
    {ModuleId::Sbros, "", "Edit30", "40"},
    // an industrial territory, then eroded land, whose formula leaves out the precipitation
    {ModuleId::Voda,
     "select ComboBox24 \"Промышленное предприятие\"\ntype Edit33 400\ntype Edit34 150", "Edit32",
     "10"},
    {ModuleId::Voda,
     "select ComboBox24 \"Промышленное предприятие\"\ntype Edit32 10\ntype Edit34 150", "Edit33",
     "400"},
    {ModuleId::Voda,
     "select ComboBox24 \"Промышленное предприятие\"\ntype Edit32 10\ntype Edit33 400", "Edit34",
     "150"},
    {ModuleId::Voda,
     "select ComboBox24 \"Эродированные и эрозионно опасные земли\"\ntype Edit32 100\n"
     "type Edit34 150",
     "Edit33", "400"},
};

// One probe: a numeric edit of a module, with what its entry needs.
struct NumericEdit {
  ModuleId module;
  std::string edit;
  std::string steps;
  std::string good;
};

// The edits of a module's group box, in the order of its form.
inline std::vector<std::string> editsOf(testing_support::Harness& h, ModuleId module) {
  const ui::Control& group = app::groupBoxOf(h.form1().groups, module);
  std::vector<std::string> edits;
  for (const auto& c : h.form1().form.controls()) {
    if (c->kind() != ui::Kind::Edit) continue;
    for (const ui::Control* up = c->parent(); up != nullptr; up = up->parent()) {
      if (up == &group) {
        edits.push_back(c->name());
        break;
      }
    }
  }
  return edits;
}

// Every edit of every module of the roster, with its rows of kSteps, so that a module or
// an edit added later is probed without being listed here.
inline const std::vector<NumericEdit>& numericEdits() {
  static const std::vector<NumericEdit> probes = [] {
    testing_support::Harness h;
    std::vector<NumericEdit> rows;
    for (const app::SourceRow& source : app::kSources) {
      for (const std::string& edit : editsOf(h, source.id)) {
        bool listed = false;
        for (const Steps& s : kSteps) {
          if (s.module != source.id || s.edit != edit) continue;
          rows.push_back({source.id, edit, s.steps, s.good});
          listed = true;
        }
        if (!listed) rows.push_back({source.id, edit, "", "1"});
      }
    }
    return rows;
  }();
  return probes;
}

// The class name of a module, as the dumps name it.
inline std::string classOf(ModuleId module) {
  for (const app::SourceRow& row : app::kSources) {
    if (row.id == module) return std::string(row.className);
  }
  return "?";
}

inline void PrintTo(const NumericEdit& row, std::ostream* os) {
  *os << classOf(row.module) << " " << row.edit << " after " << script::quoted(row.steps);
}

// A test name: the class and the edit, numbered where one edit has several rows.
inline std::string nameOf(const NumericEdit& row) {
  int rows = 0;
  int ordinal = 0;
  for (const NumericEdit& other : numericEdits()) {
    if (other.module != row.module || other.edit != row.edit) continue;
    ++rows;
    if (other.steps == row.steps) ordinal = rows;
  }
  std::string name = classOf(row.module) + "_" + row.edit;
  if (rows > 1) name += "_" + std::to_string(ordinal);
  return name;
}

// The script lines that make the row's entry complete with `text` typed into its edit.
inline std::string entryWith(const NumericEdit& row, const std::string& text) {
  std::string lines = row.steps;
  if (!lines.empty()) lines += "\n";
  return lines + "type " + row.edit + " " + script::quoted(text) + "\n";
}

inline const ui::Edit& editOf(testing_support::Harness& h, const NumericEdit& row) {
  return static_cast<const ui::Edit&>(*h.form1().form.find(row.edit));
}

// What a multi-entry module keeps of its added entries: their count, their sums and the
// log memo of its group box.
struct Added {
  std::uint8_t count = 0;
  core::SubstanceVector sum{};
  core::SubstanceVector half1{};
  core::SubstanceVector half2{};
  std::vector<std::string> log;
  bool logShown = false;
  friend bool operator==(const Added&, const Added&) = default;
};

inline const ui::Memo* logOf(testing_support::Harness& h, ModuleId module) {
  const ui::Control& group = app::groupBoxOf(h.form1().groups, module);
  for (const auto& c : h.form1().form.controls()) {
    if (c->kind() != ui::Kind::Memo) continue;
    for (const ui::Control* up = c->parent(); up != nullptr; up = up->parent()) {
      if (up == &group) return static_cast<const ui::Memo*>(c.get());
    }
  }
  return nullptr;
}

// Nothing for a single-entry module.
inline std::optional<Added> addedOf(testing_support::Harness& h, ModuleId module) {
  std::optional<Added> added;
  app::visit(h.form1().modules(), module, [&](const auto& m) {
    if constexpr (requires { m.entries; }) {
      const ui::Memo* log = logOf(h, module);
      if (log == nullptr) {
        ADD_FAILURE() << classOf(module) << " has no log memo";
        return;
      }
      added = Added{m.entries.AddedCount(), m.entries.Added, m.entries.AddedHalf1,
                    m.entries.AddedHalf2,   log->lines(),    log->visible()};
    }
  });
  return added;
}

inline bool allZero(const core::Totals& t) {
  const core::SubstanceVector zero{};
  return t.Main == zero && t.Runoff == zero && t.WasteHalf1 == zero && t.WasteHalf2 == zero;
}

}  // namespace hardening
