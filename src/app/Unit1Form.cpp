// The controls of the main window, declared like a form file.
#include <string>
#include <vector>

#include "app/Unit1.h"

namespace app {

namespace {

ui::Form& styled(ui::Form& form) {
  form.setLook(ui::Look{.background = ui::Rgb{192, 220, 192}, .fontPx = 16});
  return form;
}

template <class T>
T& looking(T& control, const ui::Look& look) {
  control.setLook(look);
  return control;
}

constexpr ui::Look kListLook{.fontPx = 12};

std::vector<std::string> mediumCaptions() {
  std::vector<std::string> items;
  items.reserve(kMedia.size());
  for (const MediumRow& row : kMedia) items.emplace_back(row.caption);
  return items;
}

// The items of a medium's source list, in the roster's order.
std::vector<std::string> sourceItems(Medium medium) {
  std::vector<std::string> items;
  for (const SourceRow& row : kSources) {
    if (row.medium == medium) items.emplace_back(row.item);
  }
  return items;
}

}  // namespace

TForm1::TForm1(ui::Application& app, core::Totals& totals, std::function<void()> showPayment)
    : form("Form1", "", ui::Rect{0, 0, 784, 520}, ui::Frame::Main),
      GroupBox5(
          looking(form.add<ui::GroupBox>("GroupBox5", styled(form), "", ui::Rect{0, 0, 784, 56}),
                  ui::Look{.background = ui::Rgb{166, 202, 240}})),
      Label66(looking(
          form.add<ui::Label>("Label66", GroupBox5,
                              "Программа для рассчета количества вредных веществ от предприятия, а "
                              "также для расчета платы за загрязнение окружающей природной среды.",
                              ui::Rect{8, 6, 768, 44}),
          ui::Look{.wordWrap = true})),
      // The longest medium and source names fit the left column in a smaller font.
      ComboBox10(looking(form.add<ui::ComboBox>("ComboBox10", form, "", ui::Rect{8, 64, 200, 24}),
                         kListLook)),
      ListBox1(looking(form.add<ui::ListBox>("ListBox1", form, "", ui::Rect{8, 96, 200, 296}),
                       kListLook)),
      ListBox2(looking(form.add<ui::ListBox>("ListBox2", form, "", ui::Rect{8, 96, 200, 296}),
                       kListLook)),
      BitBtn1(looking(form.add<ui::Button>("BitBtn1", form, "РАСЧЕТ", ui::Rect{8, 400, 200, 56}),
                      ui::Look{.fontColour = ui::Rgb{128, 0, 0},
                               .family = ui::FontFamily::Serif,
                               .fontPx = 24,
                               .bold = true})),
      BitBtn2(looking(form.add<ui::Button>("BitBtn2", form, "Сброс", ui::Rect{8, 464, 200, 44}),
                      ui::Look{.fontColour = ui::Rgb{0, 128, 0}, .bold = true})),
      Panel1(form.add<ui::Panel>("Panel1", form, "", ui::Rect{212, 64, 568, 448})),
      PopupMenu1(form.add<ui::PopupMenu>("PopupMenu1", form)),
      N1(form.add<ui::MenuItem>("N1", PopupMenu1, "Добавить")),
      groups(form, Panel1, PopupMenu1),
      app_(app),
      totals_(totals),
      showPayment_(std::move(showPayment)) {
  ComboBox10.setItems(mediumCaptions());
  ListBox1.setItems(sourceItems(Medium::Air));
  ListBox2.setItems(sourceItems(Medium::Waste));
  BitBtn2.setEnabled(false);
  form.OnCreate = [this] { FormCreate(); };
  ComboBox10.OnChange = [this] { ComboBox10Change(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  ListBox2.OnClick = [this] { ListBox2Click(); };
  N1.OnClick = [this] { N1Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

}  // namespace app
