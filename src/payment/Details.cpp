/*
 * Runs the modal dialog for an enterprise's details and holds its texts to one set of rules.
 * reasonOf judges a text by its entry in kTextFields; faultOf applies it to a plain
 * EnterpriseDetails, while refusal applies it to a control, both for the OK button and for a text
 * a document brings into the closed dialog. The entries are matched by position, so the table,
 * textsOf and the edits in refusal must keep the same order. Open records the fields before
 * showing the form and puts them back unless the result is Ok.
 */
#include "payment/Details.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace payment {

namespace {

constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2100;

// An empty text passes too, so callers test the length as well. Only ASCII digits count, which
// makes the byte size of a passing text its number of digits.
bool digits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// What a text field must hold besides its length.
enum class Rule { Text, Inn, Year };

// The text fields of the dialog in the order of its rows: the name a box gives each, its
// length at most (characters) and its rule.
struct TextField {
  std::string_view name;
  std::size_t maxLength;
  Rule rule;
};
// The period has no entry because it is picked from a list. A new text field needs its place here,
// in textsOf and in the edits of refusal, at the same index.
constexpr auto kTextFields = std::to_array<TextField>({
    {"Наименование", 300, Rule::Text},
    {"ИНН", 100, Rule::Inn},
    {"Адрес", 300, Rule::Text},
    {"Отчетный год", 100, Rule::Year},
    {"Расчет выполнил", 100, Rule::Text},
});

// A control character of C0, DEL or C1 (U+0080 to U+009F, in UTF-8 C2 80 to C2 9F).
bool hasControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // The second byte decides: C2 85 is a control character, while C2 A0, the no-break space, is
    // allowed. The bound on i keeps a C2 at the very end from being looked up past the text.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      return true;
    }
  }
  return false;
}

// Characters of UTF-8: every byte but the continuing ones.
std::size_t characters(std::string_view text) {
  // A Cyrillic letter takes two bytes, so "ИНН" has six bytes but counts as 3, and a limit of 300
  // admits 300 such letters.
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool yearFits(std::string_view year) {
  int value = 0;
  // The parse must use up the whole text: "2025a" stops before the letter and fails, as do a
  // leading blank and a number too large for int.
  const auto [end, error] = std::from_chars(year.data(), year.data() + year.size(), value);
  return error == std::errc() && end == year.data() + year.size() && value >= kFirstYear &&
         value <= kLastYear;
}

// Why the text may not stand in the field; empty when it may.
std::string reasonOf(const TextField& field, std::string_view text) {
  // The checks run in a fixed order and the first that fails gives the reason, so a text with
  // several faults is reported for one at a time.
  if (hasControl(text)) return "в тексте не может быть управляющих символов.";
  const bool given = !text.empty();
  if (field.rule == Rule::Inn && given &&
      (!digits(text) || (text.size() != 10 && text.size() != 12))) {
    return "ИНН состоит из 10 или 12 цифр или не указан.";
  }
  if (field.rule == Rule::Year && given && !yearFits(text)) {
    return "год от 1990 до 2100 или не указан.";
  }
  if (characters(text) > field.maxLength) {
    return "не более " + std::to_string(field.maxLength) + " знаков.";
  }
  return {};
}

// The views point into d and are valid only while it lives unchanged.
std::vector<std::string_view> textsOf(const EnterpriseDetails& d) {
  return {d.name, d.inn, d.address, d.year, d.author};
}

// The label and the edit of one field, in one row of the dialog.
constexpr int kRow = 32;
constexpr int kLabelWidth = 176;
constexpr int kFieldLeft = 192;
constexpr int kFieldWidth = 360;

// The label starts 4 lower than its field and is 4 less high: in row 3 the label's top is 12 + 96
// = 108 and the field's 8 + 96 = 104.
ui::Rect labelAt(int row) {
  return {8, 12 + row * kRow, kLabelWidth, 20};
}
ui::Rect fieldAt(int row, int width = kFieldWidth) {
  return {kFieldLeft, 8 + row * kRow, width, 24};
}

}  // namespace

std::string faultOf(const EnterpriseDetails& d) {
  const std::vector<std::string_view> texts = textsOf(d);
  for (std::size_t i = 0; i < kTextFields.size(); ++i) {
    if (!reasonOf(kTextFields[i], texts[i]).empty()) return std::string(kTextFields[i].name);
  }
  return {};
}

// The form is declared before the control references and so is built first, as each control is
// added to it. The handlers capture this, so the object must stay at its address while the form
// can call them.
TDetails::TDetails(ui::Application& app)
    : form("Details", "Сведения о предприятии", ui::Rect{0, 0, 560, 248}, ui::Frame::Dialog),
      Label1(
          form.add<ui::Label>("Label1", form, "Наименование:", labelAt(0), ui::LabelFor{"Edit1"})),
      Edit1(form.add<ui::Edit>("Edit1", form, "", fieldAt(0))),
      Label2(form.add<ui::Label>("Label2", form, "ИНН:", labelAt(1), ui::LabelFor{"Edit2"})),
      Edit2(form.add<ui::Edit>("Edit2", form, "", fieldAt(1, 160))),
      Label3(form.add<ui::Label>("Label3", form, "Адрес:", labelAt(2), ui::LabelFor{"Edit3"})),
      Edit3(form.add<ui::Edit>("Edit3", form, "", fieldAt(2))),
      Label4(
          form.add<ui::Label>("Label4", form, "Отчетный год:", labelAt(3), ui::LabelFor{"Edit4"})),
      Edit4(form.add<ui::Edit>("Edit4", form, "", fieldAt(3, 80))),
      Label5(form.add<ui::Label>("Label5", form, "Период:", labelAt(4), ui::LabelFor{"ComboBox1"})),
      ComboBox1(form.add<ui::ComboBox>("ComboBox1", form, "", fieldAt(4, 160))),
      Label6(form.add<ui::Label>("Label6", form, "Расчет выполнил:", labelAt(5),
                                 ui::LabelFor{"Edit5"})),
      Edit5(form.add<ui::Edit>("Edit5", form, "", fieldAt(5))),
      OKBtn(form.add<ui::Button>("OKBtn", form, "OK", ui::Rect{376, 208, 80, 32})),
      CancelBtn(form.add<ui::Button>("CancelBtn", form, "Отмена", ui::Rect{464, 208, 88, 32})),
      app_(app) {
  form.setKeepsFields(true);
  form.setHelpTopic("details");
  std::vector<std::string> periods(kPeriods.begin(), kPeriods.end());
  ComboBox1.setItems(std::move(periods));
  // Index 0 is "год", the period a new dialog starts with; the list is filled first so that the
  // index has an item to select.
  ComboBox1.setItemIndex(0);
  OKBtn.setDefault(true);
  CancelBtn.setCancel(true);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  // A document's line for a field of the closed dialog is held to the rule of "OK".
  form.OnKeptFieldText = [this](const ui::Control& field, const std::string& text) {
    const std::string refused = refusal(field, text);
    if (!refused.empty()) throw ui::UserError(refused);
  };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
}

// Read straight from the controls, so while the dialog is open this includes typing that has not
// been accepted yet.
EnterpriseDetails TDetails::details() const {
  return {.name = Edit1.text(),
          .inn = Edit2.text(),
          .address = Edit3.text(),
          .year = Edit4.text(),
          .period = ComboBox1.text(),
          .author = Edit5.text()};
}

// The members are references, so even this const method can hand out controls that Open may
// change.
std::vector<ui::Control*> TDetails::fields() const {
  return {&Edit1, &Edit2, &Edit3, &Edit4, &ComboBox1, &Edit5};
}

std::string TDetails::refusal(const ui::Control& field, std::string_view text) const {
  const std::array<const ui::Edit*, kTextFields.size()> edits = {&Edit1, &Edit2, &Edit3, &Edit4,
                                                                 &Edit5};
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // The field is recognised by its address, not by its name or text.
    if (edits[i] != &field) continue;
    const std::string reason = reasonOf(kTextFields[i], text);
    if (reason.empty()) return {};
    return "Неверное поле «" + std::string(kTextFields[i].name) + "»:\r" + reason;
  }
  // Reached for a control that is not one of the edits, such as ComboBox1: it has no text rule, so
  // nothing is refused.
  return {};
}

bool TDetails::Open() {
  struct Field {
    ui::Control* control;
    std::string text;
    int index;
  };
  std::vector<Field> before;
  for (ui::Control* c : fields()) {
    // The kind is tested before the cast. An index of -1 marks a control that is to be restored by
    // its text.
    const auto* list = c->kind() == ui::Kind::ComboBox ? static_cast<ui::ItemList*>(c) : nullptr;
    before.push_back({c, c->text(), list != nullptr ? list->itemIndex() : -1});
  }
  const bool accepted = app_.showModal(form) == ui::ModalResult::Ok;
  // Any result other than Ok counts as a cancel, so closing the window another way restores the
  // fields too.
  if (!accepted) {
    for (const Field& f : before) {
      // A period chosen from the list goes back by index, for example 2 for "II квартал"; a combo
      // box that had nothing selected takes the text branch like the edits.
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
  // Stops at the first refused field and leaves the modal result unset, so one message is shown
  // and Open does not see an acceptance.
  for (const ui::Control* field : fields()) {
    const std::string refused = refusal(*field, field->text());
    if (!refused.empty()) {
      app_.showMessage(refused);
      return;
    }
  }
  form.setModalResult(ui::ModalResult::Ok);
}

// Only the result is set here; Open puts the old values back once showModal returns.
void TDetails::CancelBtnClick() {
  form.setModalResult(ui::ModalResult::Cancel);
}

}  // namespace payment
