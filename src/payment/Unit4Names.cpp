/*
 * Gives the controls of the payment window their hints, declared names and column headers in a
 * single pass over an already built window. The two-limit grids go through one helper that takes
 * the column names from the captions of the boxes above them, while the two waste grids are
 * described one by one because their columns differ. It keeps no state and must run after all
 * controls exist with their captions set.
 */
#include "payment/Unit4Names.h"

#include <string>

#include "payment/Unit4.h"

namespace payment {

namespace {

constexpr std::string_view kSubstance = "Наименование загрязняющего вещества";
constexpr std::string_view kMass = "Масса, т/год";
// Begins with a full stop because it is appended to a meaning that ends without one.
constexpr std::string_view kZeros = ". Флажок заполняет столбец нулями";

// The limits' names and meanings as a reader of the rules knows them.
constexpr std::string_view kPdv = "Предельно допустимый выброс, т/год";
constexpr std::string_view kVsv = "Временно согласованный выброс, т/год";
constexpr std::string_view kPds = "Предельно допустимый сброс, т/год";
constexpr std::string_view kVss = "Временно согласованный сброс, т/год";
constexpr std::string_view kPlacement = "Лимит на размещение отходов, т/год";
constexpr std::string_view kHalf1 = "Лимит на размещение отходов в I-м полугодии, куб.м";
constexpr std::string_view kHalf2 = "Лимит на размещение отходов во II-м полугодии, т";
constexpr std::string_view kEcology =
    "Коэффициент экологической ситуации и экологической значимости района для этой среды: "
    "ставки платы умножаются на него";

std::string withZeros(std::string_view meaning) {
  return std::string(meaning) + std::string(kZeros);
}

// A pair of limit columns and the box over each, then the amounts.
void limits(ui::StringGrid& grid, ui::CheckBox& first, std::string_view firstMeaning,
            ui::CheckBox& second, std::string_view secondMeaning) {
  // The lists go by column index: name, first limit, second limit, amount. Using the box captions
  // keeps header and box alike, so StringGrid1 gets "ПДВ" and "ВСВ" here.
  grid.setColumnNames({std::string(kSubstance), first.text(), second.text(), std::string(kMass)});
  // The empty strings hold the places of the name and amount columns; without the first, each hint
  // would shift one column to the left.
  grid.setColumnHints({"", std::string(firstMeaning), std::string(secondMeaning), ""});
  first.setHint(withZeros(firstMeaning));
  second.setHint(withZeros(secondMeaning));
}

}  // namespace

void describeControls(TForm4& f) {
  f.Edit5.setHint("Коэффициент индексации ставок платы на инфляцию: ставки умножаются на него");
  f.CheckBox8.setHint("Предприятие в курортной зоне: плата по всем расчетам удваивается");
  // One text serves all four because each box stands on the sheet of its own medium.
  for (ui::Edit* coefficient : {&f.Edit1, &f.Edit3, &f.Edit2, &f.Edit4}) {
    coefficient->setHint(std::string(kEcology));
  }
  f.StringGrid1.setDeclaredName("Выбросы в атмосферу");
  limits(f.StringGrid1, f.CheckBox2, kPdv, f.CheckBox3, kVsv);
  f.StringGrid2.setDeclaredName("Сбросы");
  limits(f.StringGrid2, f.CheckBox4, kPds, f.CheckBox5, kVss);
  f.StringGrid4.setDeclaredName("Сбросы");
  limits(f.StringGrid4, f.CheckBox9, kPds, f.CheckBox10, kVss);
  f.StringGrid3.setDeclaredName("Отходы за год");
  f.StringGrid3.setColumnNames({std::string(kSubstance), f.CheckBox6.text(), std::string(kMass)});
  f.StringGrid3.setColumnHints({"", std::string(kPlacement), ""});
  f.CheckBox6.setHint(withZeros(kPlacement));
  f.StringGrid5.setDeclaredName("Отходы по полугодиям");
  // Written out instead of taken from a caption: one box covers both limit columns, and the two
  // halves differ in unit.
  f.StringGrid5.setColumnNames({std::string(kSubstance), "I-е полугодие, куб.м",
                                "II-е полугодие, т", "I пол., куб.м", "II пол., т"});
  f.StringGrid5.setColumnHints({"", std::string(kHalf1), std::string(kHalf2), "", ""});
  // Its caption is the same as that of CheckBox6 on the same sheet, so the declared name tells the
  // two apart.
  f.CheckBox1.setDeclaredName("Лимит на размещение по полугодиям");
  f.CheckBox1.setHint(
      "Лимиты на размещение отходов по полугодиям: I-е в куб.м, II-е в тоннах. Флажок "
      "заполняет оба столбца нулями");
  f.Memo1.setDeclaredName("Вещества без ставки");
}

}  // namespace payment
