#pragma once
// The enterprise's details dialog ("Файл" → "Сведения о предприятии…"): the name, ИНН,
// address, reporting year and period, and who computed the fee, which the printout, the
// PDF and the workbook carry in their heading. Its fields belong to the document: what
// "OK" accepted stays in them while the dialog is closed; "Отмена" and the close box
// put back what they held when it opened.

#include <string>

#include "payment/Heading.h"
#include "ui/Application.h"

namespace payment {

// The periods of the year a fee is computed for.
inline constexpr auto kPeriods = std::to_array<std::string_view>(
    {"год", "I квартал", "II квартал", "III квартал", "IV квартал"});
static_assert(kPeriods.size() == 5);

// The field at fault, or an empty text when the details may be accepted: ИНН empty or
// of 10 or 12 digits, the year empty or from 1990 to 2100, no control characters in any
// text, the name and the address at most 300 characters, the others 100.
std::string faultOf(const EnterpriseDetails& details);

class TDetails {
 public:
  explicit TDetails(ui::Application& app);

  ui::Form form;
  ui::Label& Label1;
  ui::Edit& Edit1;  // name
  ui::Label& Label2;
  ui::Edit& Edit2;  // ИНН
  ui::Label& Label3;
  ui::Edit& Edit3;  // address
  ui::Label& Label4;
  ui::Edit& Edit4;  // year
  ui::Label& Label5;
  ui::ComboBox& ComboBox1;  // period
  ui::Label& Label6;
  ui::Edit& Edit5;  // who computed it
  ui::Button& OKBtn;
  ui::Button& CancelBtn;

  // Shows the dialog modally; returns whether "OK" accepted it.
  bool Open();
  void OKBtnClick();
  void CancelBtnClick();

  // The details as the fields hold them.
  EnterpriseDetails details() const;
  // The fields in the order a document writes them.
  std::vector<ui::Control*> fields() const;
  // Why a text may not stand in a text field, as the box of "OK" says it ("Неверное поле
  // «ИНН»:\r…"); empty when it may.
  std::string refusal(const ui::Control& field, std::string_view text) const;

 private:
  ui::Application& app_;
};

}  // namespace payment
