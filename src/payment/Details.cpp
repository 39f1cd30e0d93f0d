/*
 * Builds the enterprise dialog, checks what is typed and hands it out as a plain record. The
 * controls themselves store the data, so accepted values stay readable after the dialog closes.
 * Open() copies the fields, runs the form modally and puts the copies back unless the result is
 * Ok. Meanwhile the OK handler passes details() to faultOf() and sets the Ok result only when no
 * fault is named.
 */
#include "payment/Details.h"

#include <algorithm>
#include <charconv>

namespace payment {

namespace {

constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2100;

bool digits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The label and the edit of one field, in one row of the dialog.
constexpr int kRow = 32;
constexpr int kLabelWidth = 176;
constexpr int kFieldLeft = 192;
constexpr int kFieldWidth = 360;

ui::Rect labelAt(int row) {
  return {8, 12 + row * kRow, kLabelWidth, 20};
}
ui::Rect fieldAt(int row, int width = kFieldWidth) {
  // Row 5 puts its field at y = 8 + 5 * 32 = 168, ending at 192, which leaves 16 above the buttons
  // at 208; another row would run into them.
  return {kFieldLeft, 8 + row * kRow, width, 24};
}

}  // namespace

std::string faultOf(const EnterpriseDetails& d) {
  // size() counts bytes, which equals the number of digits only because digits() rules out every
  // other character.
  if (!d.inn.empty() && (!digits(d.inn) || (d.inn.size() != 10 && d.inn.size() != 12))) {
    return "ИНН";
  }
  if (!d.year.empty()) {
    int year = 0;
    const auto [end, error] = std::from_chars(d.year.data(), d.year.data() + d.year.size(), year);
    // The end test refuses "1995a", where from_chars stops early without an error. A leading blank
    // or plus sign and an overflowing number come back as errors, while "01995" reads as 1995 and
    // passes.
    if (error != std::errc() || end != d.year.data() + d.year.size() || year < kFirstYear ||
        year > kLastYear) {
      return "Отчетный год";
    }
  }
  return {};
}

// The class declares form before the control references, so it is constructed first and can create
// the controls they bind to.
TDetails::TDetails(ui::Application& app)
    : form("Details", "Сведения о предприятии", ui::Rect{0, 0, 560, 248}, ui::Frame::Dialog),
      Label1(form.add<ui::Label>("Label1", form, "Наименование:", labelAt(0))),
      Edit1(form.add<ui::Edit>("Edit1", form, "", fieldAt(0))),
      Label2(form.add<ui::Label>("Label2", form, "ИНН:", labelAt(1))),
      Edit2(form.add<ui::Edit>("Edit2", form, "", fieldAt(1, 160))),
      Label3(form.add<ui::Label>("Label3", form, "Адрес:", labelAt(2))),
      Edit3(form.add<ui::Edit>("Edit3", form, "", fieldAt(2))),
      Label4(form.add<ui::Label>("Label4", form, "Отчетный год:", labelAt(3))),
      Edit4(form.add<ui::Edit>("Edit4", form, "", fieldAt(3, 80))),
      Label5(form.add<ui::Label>("Label5", form, "Период:", labelAt(4))),
      ComboBox1(form.add<ui::ComboBox>("ComboBox1", form, "", fieldAt(4, 160))),
      Label6(form.add<ui::Label>("Label6", form, "Расчет выполнил:", labelAt(5))),
      Edit5(form.add<ui::Edit>("Edit5", form, "", fieldAt(5))),
      OKBtn(form.add<ui::Button>("OKBtn", form, "OK", ui::Rect{376, 208, 80, 32})),
      CancelBtn(form.add<ui::Button>("CancelBtn", form, "Отмена", ui::Rect{464, 208, 88, 32})),
      app_(app) {
  form.setKeepsFields(true);
  form.setHelpTopic("details");
  std::vector<std::string> periods(kPeriods.begin(), kPeriods.end());
  ComboBox1.setItems(std::move(periods));
  ComboBox1.setItemIndex(0);
  OKBtn.setDefault(true);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
}

EnterpriseDetails TDetails::details() const {
  return {.name = Edit1.text(),
          .inn = Edit2.text(),
          .address = Edit3.text(),
          .year = Edit4.text(),
          .period = ComboBox1.text(),
          .author = Edit5.text()};
}

std::vector<ui::Control*> TDetails::fields() const {
  return {&Edit1, &Edit2, &Edit3, &Edit4, &ComboBox1, &Edit5};
}

bool TDetails::Open() {
  struct Field {
    ui::Control* control;
    std::string text;
    int index;
  };
  std::vector<Field> before;
  for (ui::Control* c : fields()) {
    const auto* list = c->kind() == ui::Kind::ComboBox ? static_cast<ui::ItemList*>(c) : nullptr;
    // Index -1 marks a control to be restored by its text: an edit, or a list with nothing
    // selected.
    before.push_back({c, c->text(), list != nullptr ? list->itemIndex() : -1});
  }
  const bool accepted = app_.showModal(form) == ui::ModalResult::Ok;
  if (!accepted) {
    for (const Field& f : before) {
      if (f.index >= 0) {
        static_cast<ui::ItemList*>(f.control)->setItemIndex(f.index);
      } else {
        f.control->setText(f.text);
      }
    }
  }
  return accepted;
}

void TDetails::OKBtnClick() {
  const std::string fault = faultOf(details());
  if (!fault.empty()) {
    app_.showMessage("Неверное поле «" + fault + "»:\r" +
                     (fault == "ИНН" ? "ИНН состоит из 10 или 12 цифр или не указан."
                                     : "год от 1990 до 2100 или не указан."));
    // Returning without a modal result keeps the dialog open with the typed text, so the user can
    // correct it.
    return;
  }
  form.setModalResult(ui::ModalResult::Ok);
}

void TDetails::CancelBtnClick() {
  form.setModalResult(ui::ModalResult::Cancel);
}

}  // namespace payment
