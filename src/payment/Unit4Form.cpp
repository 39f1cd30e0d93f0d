// The controls of the payment window, declared like a form file.
#include "payment/Texts.h"
#include "payment/Unit4.h"
#include "payment/Unit4Names.h"

namespace payment {

namespace {

// Each grid of the window gets this many rows up front, however few substances a listing names.
// The rows past the names stay unnamed, and the limit code in Unit4Limits.cpp passes over them, so
// a listing has to fit within this number.
constexpr int kRows = 100;
// The four tab sheets share this rectangle, given as left, top, width and height inside
// PageControl1: 4 + 916 = 920 of its 924 pixels across, 28 + 468 = 496 of its 500 down. The
// controls of a sheet count from the sheet's own corner, so the tall grids, at 66 with a height of
// 394, end at 460 of 468.
constexpr ui::Rect kSheet{4, 28, 916, 468};
const ui::Look kSilver{.background = ui::Rgb{192, 192, 192}};

// Hands back the very control it was given, so a control can be created, coloured and bound to its
// reference member within one initializer.
template <class T>
T& looking(T& control, const ui::Look& look) {
  control.setLook(look);
  return control;
}

// Called inside the arguments of the first control's creation. Arguments are evaluated before the
// call they belong to, so the font is set once the form exists and before any control is added to
// it. A control put ahead of Label8 would have to take this call over.
ui::Form& styled(ui::Form& form) {
  form.setLook(ui::Look{.fontPx = 16});
  return form;
}

// Column 0 names the substance; the limits follow, then from `firstAmount` on the
// amounts that the report charges, shown and never typed. A grid grows with the window
// unless another stands below it.
ui::StringGrid& grid(ui::Form& form, const char* name, ui::Control& sheet, ui::Rect rect,
                     std::vector<int> widths, int firstAmount, ui::Anchor anchor = ui::kGrow) {
  // The list of widths also decides the number of columns: {368, 96, 96, 136} makes four. Its size
  // has to be read here, because the list is moved away two lines below.
  auto& g = form.add<ui::StringGrid>(name, sheet, rect, static_cast<int>(widths.size()), kRows);
  g.setAnchor(anchor);
  // The captions and check boxes above a grid are placed by hand to match these widths. In
  // StringGrid1, which starts at 8, the columns after the names begin at 376, 472 and 568, and
  // CheckBox2, CheckBox3 and Label14 stand at 378, 474 and 570. A changed width means moving what
  // stands above it.
  g.setColWidths(std::move(widths));
  g.setNumbersFrom(1);
  // This border is also what KeptLimits goes by: a column after the names that is not read-only
  // counts as a limit, to be kept and restored. With 3, columns 1 and 2 are limits; with the 2 of
  // StringGrid3, only column 1 is. Set too high, it would let a restore write limit texts over the
  // amounts.
  g.setReadOnlyFrom(firstAmount);
  g.setNamedRows(true);  // a limit belongs to a substance
  return g;
}

}  // namespace

// Members are initialized in the order the header declares them, not in the order written here, so
// there the form must come first and each sheet before the controls placed on it. The names given
// as strings matter as well: bindLimits finds the boxes and grids by them, and KeptLimits files
// its texts under the grid's name. A label names its edit by string because that edit is created
// only after it. The application, totals and save dialog are held by reference and must outlive
// the window.
TForm4::TForm4(ui::Application& app, core::Totals& totals, TTSave& save,
               std::function<FuelControlSplit()> fuelControl)
    : form("Form4", "Form4", ui::Rect{0, 0, 940, 684}, ui::Frame::Sizeable),
      Label8(form.add<ui::Label>("Label8", styled(form), "Коэффициент инфляции:",
                                 ui::Rect{8, 12, 224, 20}, ui::LabelFor{"Edit5"})),
      Edit5(form.add<ui::Edit>("Edit5", form, "1,2", ui::Rect{236, 8, 64, 24})),
      CheckBox8(
          form.add<ui::CheckBox>("CheckBox8", form, "Курортная зона", ui::Rect{320, 10, 176, 20})),
      PageControl1(ui::anchored(
          form.add<ui::PageControl>("PageControl1", form, "", ui::Rect{8, 40, 924, 500}),
          ui::kGrow)),
      // "Воздух"
      TabSheet1(form.add<ui::TabSheet>("TabSheet1", PageControl1, "Воздух", kSheet)),
      Label3(form.add<ui::Label>("Label3", TabSheet1, "Коэффициент экоситуации:",
                                 ui::Rect{8, 10, 244, 20}, ui::LabelFor{"Edit1"})),
      Edit1(form.add<ui::Edit>("Edit1", TabSheet1, "1,6", ui::Rect{256, 6, 64, 24})),
      Label9(looking(form.add<ui::Label>("Label9", TabSheet1, "Наименование загрязняющего вещества",
                                         ui::Rect{8, 40, 369, 24}),
                     kSilver)),
      CheckBox2(form.add<ui::CheckBox>("CheckBox2", TabSheet1, "ПДВ", ui::Rect{378, 42, 94, 20})),
      CheckBox3(form.add<ui::CheckBox>("CheckBox3", TabSheet1, "ВСВ", ui::Rect{474, 42, 94, 20})),
      StringGrid1(
          grid(form, "StringGrid1", TabSheet1, ui::Rect{8, 66, 716, 394}, {368, 96, 96, 136}, 3)),
      Label14(
          form.add<ui::Label>("Label14", TabSheet1, "Масса, т/год", ui::Rect{570, 42, 134, 20})),
      // "Вода"
      TabSheet2(form.add<ui::TabSheet>("TabSheet2", PageControl1, "Вода", kSheet)),
      Label1(form.add<ui::Label>("Label1", TabSheet2, "Коэффициент экоситуации:",
                                 ui::Rect{8, 10, 244, 20}, ui::LabelFor{"Edit3"})),
      Edit3(form.add<ui::Edit>("Edit3", TabSheet2, "1,6", ui::Rect{256, 6, 64, 24})),
      Label2(looking(form.add<ui::Label>("Label2", TabSheet2, "Наименование загрязняющего вещества",
                                         ui::Rect{8, 40, 369, 24}),
                     kSilver)),
      CheckBox4(form.add<ui::CheckBox>("CheckBox4", TabSheet2, "ПДС", ui::Rect{378, 42, 94, 20})),
      CheckBox5(form.add<ui::CheckBox>("CheckBox5", TabSheet2, "ВСС", ui::Rect{474, 42, 94, 20})),
      StringGrid2(
          grid(form, "StringGrid2", TabSheet2, ui::Rect{8, 66, 716, 394}, {368, 96, 96, 136}, 3)),
      Label15(
          form.add<ui::Label>("Label15", TabSheet2, "Масса, т/год", ui::Rect{570, 42, 134, 20})),
      // "Неорганизованный сброс"
      TabSheet3(
          form.add<ui::TabSheet>("TabSheet3", PageControl1, "Неорганизованный сброс", kSheet)),
      Label4(form.add<ui::Label>("Label4", TabSheet3, "Коэффициент экоситуации:",
                                 ui::Rect{8, 10, 244, 20}, ui::LabelFor{"Edit2"})),
      Edit2(form.add<ui::Edit>("Edit2", TabSheet3, "1,6", ui::Rect{256, 6, 64, 24})),
      Label5(looking(form.add<ui::Label>("Label5", TabSheet3, "Наименование загрязняющего вещества",
                                         ui::Rect{8, 40, 369, 24}),
                     kSilver)),
      CheckBox9(form.add<ui::CheckBox>("CheckBox9", TabSheet3, "ПДС", ui::Rect{378, 42, 94, 20})),
      CheckBox10(form.add<ui::CheckBox>("CheckBox10", TabSheet3, "ВСС", ui::Rect{474, 42, 94, 20})),
      StringGrid4(
          grid(form, "StringGrid4", TabSheet3, ui::Rect{8, 66, 716, 394}, {368, 96, 96, 136}, 3)),
      Label16(
          form.add<ui::Label>("Label16", TabSheet3, "Масса, т/год", ui::Rect{570, 42, 134, 20})),
      // "Отходы": the yearly table above, the half-year table below
      TabSheet4(form.add<ui::TabSheet>("TabSheet4", PageControl1, "Отходы", kSheet)),
      Label6(form.add<ui::Label>("Label6", TabSheet4, "Коэффициент экоситуации:",
                                 ui::Rect{8, 10, 244, 20}, ui::LabelFor{"Edit4"})),
      Edit4(form.add<ui::Edit>("Edit4", TabSheet4, "1,9", ui::Rect{256, 6, 64, 24})),
      Label7(looking(form.add<ui::Label>("Label7", TabSheet4, "Наименование загрязняющего вещества",
                                         ui::Rect{8, 40, 369, 24}),
                     kSilver)),
      CheckBox6(form.add<ui::CheckBox>("CheckBox6", TabSheet4, "Лимит на размещение",
                                       ui::Rect{378, 42, 214, 20})),
      StringGrid3(grid(form, "StringGrid3", TabSheet4, ui::Rect{8, 66, 740, 150}, {369, 216, 136},
                       2, ui::kGrowAcross)),
      Label17(
          form.add<ui::Label>("Label17", TabSheet4, "Масса, т/год", ui::Rect{596, 42, 134, 20})),
      Label10(
          looking(form.add<ui::Label>("Label10", TabSheet4, "Наименование загрязняющего вещества",
                                      ui::Rect{8, 270, 369, 24}),
                  kSilver)),
      CheckBox1(form.add<ui::CheckBox>("CheckBox1", TabSheet4, "Лимит на размещение",
                                       ui::Rect{378, 224, 224, 20})),
      // The blanks inside the two headers put their second half over column 2: the first
      // half-year column is as wide as "I-е полугодие   " in the window font.
      Label11(form.add<ui::Label>("Label11", TabSheet4, "I-е полугодие   II-е полугодие",
                                  ui::Rect{378, 248, 264, 20})),
      Label12(form.add<ui::Label>("Label12", TabSheet4, "куб.м                тонн",
                                  ui::Rect{382, 272, 260, 20})),
      StringGrid5(grid(form, "StringGrid5", TabSheet4, ui::Rect{8, 296, 894, 164},
                       {369, 128, 136, 120, 120}, 3)),
      Label18(
          form.add<ui::Label>("Label18", TabSheet4, "I пол., куб.м", ui::Rect{642, 272, 118, 20})),
      Label19(form.add<ui::Label>("Label19", TabSheet4, "II пол., т", ui::Rect{762, 272, 118, 20})),
      // The unrated list and its button keep to the bottom of the window, the list as wide
      // as the window lets it be.
      Label13(ui::anchored(form.add<ui::Label>("Label13", form, std::string(texts::kUnratedTitle),
                                               ui::Rect{8, 548, 720, 20}),
                           ui::Anchor{.down = ui::Follow::Move})),
      Memo1(ui::anchored(form.add<ui::Memo>("Memo1", form, "", ui::Rect{8, 570, 720, 104}),
                         ui::Anchor{.across = ui::Follow::Grow, .down = ui::Follow::Move})),
      BitBtn1(ui::anchored(
          form.add<ui::Button>("BitBtn1", form, "Расчет платы", ui::Rect{744, 618, 188, 56}),
          ui::Anchor{.across = ui::Follow::Move, .down = ui::Follow::Move})),
      app_(app),
      totals_(totals),
      save_(save),
      fuelControl_(std::move(fuelControl)) {
  form.setHelpTopic("payment");
  // Pages count from 0 in the order the sheets were added, so a sheet inserted before "Отходы"
  // would shift this number.
  PageControl1.setActivePageIndex(3);  // "Отходы" when the window first opens
  // The heading and the list below it start hidden together: no rate file has been read yet, so
  // there is nothing to say about unrated substances.
  Label13.setVisible(false);
  Memo1.setVisible(false);
  BitBtn1.setEnabled(false);  // until the rates are loaded
  BitBtn1.setRole(ui::Role::WritesPages);
  // Receives the whole window, so it runs in the body, where every control reference is already
  // bound.
  describeControls(*this);
  // The handlers set here capture this, so the window must stay at one address for as long as its
  // form can call them.
  form.OnActivate = [this] { FormActivate(); };
  // Looks its controls up by name and uses the result without a null check, so it must follow the
  // creation of all of them. From here on a click on a limit box rewrites its columns: CheckBox2
  // fills column 1 of StringGrid1 with "0" or empties it, CheckBox1 does so for columns 1 and 2 of
  // StringGrid5. CheckBox8 is not a limit box and gets no handler there.
  bindLimits();
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

}  // namespace payment
