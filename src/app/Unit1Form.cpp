// The controls of the main window, declared like a form file.
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "ui/Naming.h"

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

constexpr std::string_view kNoGroupHint =
    "Выберите вид деятельности в списке слева и отметьте его флажок.";
constexpr std::string_view kAddHint = "Enter или правая кнопка мыши — Добавить";

// The hint of a group that keeps entries: Enter adds, and the popup menu's other items
// ("Изменить запись", "Удалить запись", "Примечание…") are named beside it.
std::string addHint(const ui::PopupMenu& menu, const ui::MenuItem& add) {
  std::string others;
  for (const ui::MenuItem* item : menu.items()) {
    if (item != &add) others += ", " + item->text();
  }
  if (others.empty()) return std::string(kAddHint);
  return "Enter — " + add.text() + "; правая кнопка мыши — " + add.text() + others;
}

// The buttons below the lists of activities keep to the bottom of the window.
constexpr ui::Anchor kKeepBelow{.down = ui::Follow::Move};

}  // namespace

TForm1::TForm1(ui::Application& app, core::Totals& totals, std::function<void()> showPayment)
    : form("Form1", "", ui::Rect{0, 0, 864, 520}, ui::Frame::Main),
      GroupBox5(ui::anchored(
          looking(form.add<ui::GroupBox>("GroupBox5", styled(form), "", ui::Rect{0, 0, 864, 56}),
                  ui::Look{.background = ui::Rgb{166, 202, 240}}),
          ui::kGrowAcross)),
      Label66(looking(
          form.add<ui::Label>("Label66", GroupBox5,
                              "Программа для рассчета количества вредных веществ от предприятия, а "
                              "также для расчета платы за загрязнение окружающей природной среды.",
                              ui::Rect{8, 6, 848, 44}),
          ui::Look{.wordWrap = true})),
      // The left column is wide enough for the longest medium and source names in the
      // window font, so that lists, combo boxes and groups share one font and size.
      ComboBox10(form.add<ui::ComboBox>("ComboBox10", form, "", ui::Rect{8, 64, 280, 24})),
      // The two lists share one place, taller as the window is; the buttons keep below them.
      ListBox1(ui::anchored(form.add<ui::ListBox>("ListBox1", form, "", ui::Rect{8, 96, 280, 296}),
                            ui::kGrowDown)),
      ListBox2(ui::anchored(form.add<ui::ListBox>("ListBox2", form, "", ui::Rect{8, 96, 280, 296}),
                            ui::kGrowDown)),
      BitBtn1(ui::anchored(
          looking(form.add<ui::Button>("BitBtn1", form, "РАСЧЕТ", ui::Rect{8, 400, 280, 56}),
                  ui::Look{.fontColour = ui::Rgb{128, 0, 0},
                           .family = ui::FontFamily::Serif,
                           .fontPx = 24,
                           .bold = true}),
          kKeepBelow)),
      BitBtn2(ui::anchored(
          looking(form.add<ui::Button>("BitBtn2", form, "Сброс", ui::Rect{8, 464, 280, 44}),
                  ui::Look{.fontColour = ui::Rgb{0, 128, 0}, .bold = true}),
          kKeepBelow)),
      // The groups on the right share the panel's place and grow with it.
      Panel1(ui::anchored(form.add<ui::Panel>("Panel1", form, "", ui::Rect{292, 64, 568, 448}),
                          ui::kGrow)),
      Label79(looking(form.add<ui::Label>("Label79", Panel1, std::string(kNoGroupHint),
                                          ui::Rect{16, 16, 536, 44}),
                      ui::Look{.fontColour = ui::Rgb{96, 96, 96}, .wordWrap = true})),
      PopupMenu1(form.add<ui::PopupMenu>("PopupMenu1", form)),
      N1(form.add<ui::MenuItem>("N1", PopupMenu1, "Добавить")),
      N2(form.add<ui::MenuItem>("N2", PopupMenu1, "Изменить запись")),
      N3(form.add<ui::MenuItem>("N3", PopupMenu1, "Удалить запись")),
      N4(form.add<ui::MenuItem>("N4", PopupMenu1, "Примечание…")),
      groups(form, Panel1, PopupMenu1),
      app_(app),
      totals_(totals),
      showPayment_(std::move(showPayment)) {
  form.setHelpTopic("main");
  ComboBox10.setItems(mediumCaptions());
  ListBox1.setItems(sourceItems(Medium::Air));
  ListBox2.setItems(sourceItems(Medium::Waste));
  BitBtn2.setEnabled(false);
  form.OnCreate = [this] { FormCreate(); };
  ComboBox10.OnChange = [this] { ComboBox10Change(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  ListBox2.OnClick = [this] { ListBox2Click(); };
  N1.OnClick = [this] { N1Click(); };
  N2.OnClick = [this] { N2Click(); };
  N3.OnClick = [this] { N3Click(); };
  N4.setAsksNote(true);
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
  // Tab as the eye reads the window: the medium, the list, the group on show, the buttons.
  form.setTabOrder({&ComboBox10, &ListBox1, &ListBox2, &Panel1, &BitBtn1, &BitBtn2});
  ComboBox10.setDeclaredName("Среда");
  ListBox1.setDeclaredName("Источники выбросов");
  ListBox2.setDeclaredName("Источники отходов");
  // The medium and the lists of activities only show another group.
  ComboBox10.setRole(ui::Role::Navigation);
  ListBox1.setRole(ui::Role::Navigation);
  ListBox2.setRole(ui::Role::Navigation);
  Panel1.setRole(ui::Role::Groups);
  // A group is called by its item in the medium's list, or by the medium that has it
  // alone; the medium tells apart the groups of the same item.
  for (const SourceRow& row : kSources) {
    ui::GroupBox& box = groupBoxOf(groups, row.id);
    const std::string_view medium = captionOf(row.medium);
    box.setDeclaredName(std::string(row.item.empty() ? medium : row.item));
    box.setContext(ui::lowerFirst(medium));
  }
  // The groups whose "Добавить" adds an entry take Enter for it and say so; those with
  // the window's popup menu share one hint, written once.
  const std::string windowMenuHint = addHint(PopupMenu1, N1);
  for (const SourceRow& row : kSources) {
    if (!addsEntry(row.id)) continue;
    ui::GroupBox& box = groupBoxOf(groups, row.id);
    box.setEnterItem(&N1);
    const ui::PopupMenu* menu = box.popupMenu();
    if (menu == &PopupMenu1) {
      box.setHint(windowMenuHint);
    } else {
      box.setHint(menu != nullptr ? addHint(*menu, N1) : std::string(kAddHint));
    }
  }
  // A group not on show is reached as the user reaches it: its medium, then its item.
  app.setWayIn(form, [this](const ui::Control& hidden) { return wayTo(hidden); });
  // The logs' blocks of what is not added follow the inputs, once each action has run.
  form.observe([this](const ui::Change& change) {
    if (change.prop != ui::Prop::Pending) markPending(change.control);
  });
  app.observeSettled([this] {
    if (pendingStale_.any()) showPending();
  });
  // The entry items follow the group on show and the entry selected in its log.
  form.observe([this](const ui::Change& change) {
    // The hint's showing alone changes nothing of them.
    const bool group = change.prop == ui::Prop::Visible && change.control.parent() == &Panel1 &&
                       &change.control != &Label79;
    const bool log = change.control.kind() == ui::Kind::Memo &&
                     (change.prop == ui::Prop::Selection || change.prop == ui::Prop::Visible);
    if (group || log) showEntryItems();
  });
  // The hint stands in the empty right side while no group is on show.
  form.observe([this](const ui::Change& change) {
    if (change.prop != ui::Prop::Visible || change.control.parent() != &Panel1 ||
        &change.control == &Label79) {
      return;
    }
    bool any = false;
    for (const ui::Control* c : Panel1.children()) any = any || (c != &Label79 && c->visible());
    Label79.setVisible(!any);
  });
}

}  // namespace app
