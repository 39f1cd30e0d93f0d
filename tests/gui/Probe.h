/*
 * Builds a test window whose controls count their events, plus a second window and a modal dialog
 * that both windows can open. Building a Probe makes the service objects first, then the controls,
 * and its constructor connects the handlers before handing the three forms to the application.
 * User actions then show up as changed counters, while the outcome of a dialog lands in one shared
 * result. The handlers capture the Probe's address, so it must stay where it was built.
 */
#pragma once
// A window with a control of every kind, run by its own application object with the
// desktop's error box and dialog loop, as the program runs its windows.

#include <stdexcept>

#include "GuiSupport.h"
#include "gui/Desktop.h"

namespace gui_test {

// The dialog service of the probe: the desktop's loop, unless a test runs something
// of its own while the dialog is open.
struct ProbeDialogs : ui::DialogService {
  gui::Modals& real;
  // Empty by default, which selects the real loop. Once set, it replaces that loop for each later
  // dialog until it is cleared, so the function itself must do whatever the dialog needs before
  // returning.
  std::function<void(ui::Form&)> whileOpen;
  explicit ProbeDialogs(gui::Modals& modals) : real(modals) {}
  void runModal(ui::Form& dialog) override {
    if (whileOpen) {
      whileOpen(dialog);
    } else {
      real.runModal(dialog);
    }
  }
};

struct Probe {
  // Members are built in declaration order: dialogs keeps a reference to modals, and app is given
  // both, so these three must stay in this order and ahead of the forms.
  gui::Modals modals;
  ProbeDialogs dialogs{modals};
  ui::Application app{modals, dialogs};

  // Rectangles are left, top, width, height: the right-hand column starts at 244 and is 388 wide,
  // ending at 632 inside the 640 of the window.
  ui::Form form{"Probe", "Проба", ui::Rect{0, 0, 640, 400}, ui::Frame::Main};
  ui::Label& label = form.add<ui::Label>("Label1", form, "Количество:", ui::Rect{8, 8, 120, 20});
  ui::Edit& edit = form.add<ui::Edit>("Edit1", form, "0", ui::Rect{136, 6, 100, 24});
  ui::ComboBox& combo = form.add<ui::ComboBox>("ComboBox1", form, "", ui::Rect{8, 40, 228, 24});
  ui::ListBox& list = form.add<ui::ListBox>("ListBox1", form, "", ui::Rect{8, 72, 228, 100});
  ui::CheckBox& check =
      form.add<ui::CheckBox>("CheckBox1", form, "Наличие", ui::Rect{8, 180, 228, 20});
  ui::GroupBox& box =
      form.add<ui::GroupBox>("GroupBox1", form, "Группа", ui::Rect{244, 8, 388, 120});
  ui::RadioButton& radio1 =
      form.add<ui::RadioButton>("RadioButton1", box, "Норма", ui::Rect{8, 24, 180, 20});
  // Placed relative to the group box, its parent: 196 + 180 = 376 stays within the box's width of
  // 388.
  ui::RadioButton& radio2 =
      form.add<ui::RadioButton>("RadioButton2", box, "Факт", ui::Rect{196, 24, 180, 20});
  ui::Label& boxLabel =
      form.add<ui::Label>("Label2", box, "Подпись в группе", ui::Rect{8, 56, 300, 20});
  ui::Memo& memo = form.add<ui::Memo>("Memo1", form, "Добавленно:", ui::Rect{244, 136, 388, 96});
  ui::Button& button = form.add<ui::Button>("Button1", form, "РАСЧЕТ", ui::Rect{8, 208, 228, 32});
  ui::Button& opener = form.add<ui::Button>("Button2", form, "Диалог", ui::Rect{8, 248, 228, 32});
  ui::StringGrid& grid =
      form.add<ui::StringGrid>("StringGrid1", form, ui::Rect{244, 240, 388, 72}, 3, 4);
  ui::PageControl& pages =
      form.add<ui::PageControl>("PageControl1", form, "", ui::Rect{8, 288, 228, 104});
  ui::TabSheet& sheet1 = form.add<ui::TabSheet>("TabSheet1", pages, "Воздух", ui::Rect{});
  ui::TabSheet& sheet2 = form.add<ui::TabSheet>("TabSheet2", pages, "Вода", ui::Rect{});
  ui::Edit& onSheet2 = form.add<ui::Edit>("Edit2", sheet2, "1,6", ui::Rect{8, 8, 100, 24});
  ui::Panel& panel = form.add<ui::Panel>("Panel1", form, "", ui::Rect{244, 320, 388, 72});
  ui::PopupMenu& popup = form.add<ui::PopupMenu>("PopupMenu1", form);
  ui::MenuItem& addItem = form.add<ui::MenuItem>("N1", popup, "Добавить");

  // A second window, not modal, as the payment window is.
  ui::Form other{"Other", "Form4", ui::Rect{0, 0, 320, 160}};
  // Button1 and Button2 repeat names used on the first form, so a lookup by name must go through
  // the right form.
  ui::Button& failing =
      other.add<ui::Button>("Button1", other, "Расчет платы", ui::Rect{8, 8, 200, 32});
  ui::Button& otherOpener =
      other.add<ui::Button>("Button2", other, "Диалог", ui::Rect{8, 48, 200, 32});

  // A modal dialog with an "OK" and an "Отмена" that set its result.
  ui::Form dialog{"Dialog1", "Сохранение отчетов...", ui::Rect{0, 0, 240, 120}, ui::Frame::Dialog};
  ui::Button& ok = dialog.add<ui::Button>("OKBtn", dialog, "OK", ui::Rect{64, 80, 80, 32});
  ui::Button& cancel =
      dialog.add<ui::Button>("CancelBtn", dialog, "Отмена", ui::Rect{152, 80, 80, 32});
  // Both openers write here once showModal returns, so a second dialog overwrites the first one's
  // result, and the value is not yet updated while a dialog is open.
  ui::ModalResult result = ui::ModalResult::None;

  // What the handlers saw.
  int comboChanges = 0;
  int listClicks = 0;
  int checkClicks = 0;
  int radioClicks = 0;
  int buttonClicks = 0;
  int pageChanges = 0;
  int adds = 0;
  int activations = 0;
  int otherActivations = 0;

  Probe() {
    app.setTitle("Проба --- программа");
    // app is built from modals, so modals can only be told of app afterwards, here.
    modals.attach(app);
    combo.setItems({"Уголь", "Мазут", "Газ"});
    list.setItems({"Отопление", "Лакокраска", "Хлеб"});
    box.setPopupMenu(&popup);
    // One width for each of the three columns: 200 + 90 + 90 = 380, inside the grid's 388.
    grid.setColWidths({200, 90, 90});
    // Connected after the lists are filled, so filling them cannot raise the counters.
    combo.OnChange = [this] { ++comboChanges; };
    list.OnClick = [this] { ++listClicks; };
    check.OnClick = [this] { ++checkClicks; };
    // radio1 has no handler, so its own clicks are not counted.
    radio2.OnClick = [this] { ++radioClicks; };
    button.OnClick = [this] { ++buttonClicks; };
    pages.OnChange = [this] { ++pageChanges; };
    addItem.OnClick = [this] { ++adds; };
    form.OnActivate = [this] { ++activations; };
    opener.OnClick = [this] { result = app.showModal(dialog); };
    ok.OnClick = [this] { dialog.setModalResult(ui::ModalResult::Ok); };
    ok.setDefault(true);
    cancel.setCancel(true);
    cancel.OnClick = [this] { dialog.setModalResult(ui::ModalResult::Cancel); };
    other.OnActivate = [this] { ++otherActivations; };
    // Throws on each click, so the exception passes to whatever called OnClick. The message has a
    // bare carriage return between its sentence and the file path.
    failing.OnClick = [] {
      throw ui::UserError("Невозможно создать файл!\rотчеты/Расчет платы.html");
    };
    otherOpener.OnClick = [this] { result = app.showModal(dialog); };
    // Registered after the OnActivate handlers are set, so activations from here on are counted.
    app.addForm(form);
    app.addForm(other);
    app.addForm(dialog);
  }
};

}  // namespace gui_test
