/*
 * Carries out user actions on the program's windows and keeps track of which window is active and
 * which dialogs are open. An action enters through perform, which lets check accept or refuse it,
 * activates its window if needed and then hands it to run. Handlers run inside guarded, which
 * turns a UserError into a message box and remembers the control at fault. Later, goToErrorPlace
 * can replay the steps that bring that control into view.
 */
#include "ui/Application.h"

#include <algorithm>

#include "ui/Naming.h"
#include "ui/Refusals.h"

namespace ui {

namespace {

// Characters, not bytes: the bytes of UTF-8 that begin one.
std::size_t utf8Length(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx and are skipped. "Ж" is the bytes D0 96: D0 & C0 is
  // C0 and counts, 96 & C0 is 80 and does not, so the length is 1.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// An entry of the log to choose (0: none), or an existing one to note on one line of its
// header.
Outcome checkEntry(const Memo& log, const Action& action) {
  const int least = action.kind == ActionKind::Note ? 1 : 0;
  if (action.index < least || action.index > log.entryCount()) {
    return Outcome::refused(refusal::NoSuchEntry);
  }
  if (action.kind != ActionKind::Note) return Outcome{};
  if (utf8Length(action.text) > kNoteChars) return Outcome::refused(refusal::NoteTooLong);
  if (action.text.find_first_of("\r\n\t") != std::string::npos) {
    return Outcome::refused(refusal::NoteBreaks);
  }
  return Outcome{};
}

}  // namespace

std::string placeText(const Place& place) {
  if (place.control == nullptr) return {};
  // A negative column or row means the place is the grid as a whole, which is named like other
  // controls below.
  if (place.control->kind() == Kind::StringGrid && place.col >= 0 && place.row >= 0) {
    return cellName(static_cast<const StringGrid&>(*place.control), place.col, place.row);
  }
  const std::string name = nameOf(*place.control);
  const std::string group = placeOf(*place.control);
  // With one part missing the other stands alone, without the dash.
  if (group.empty() || name.empty()) return name.empty() ? group : name;
  return group + " — " + name;
}

Application::Application(MessageService& messages, DialogService& dialogs)
    : messages_(&messages), dialogs_(&dialogs) {}

void Application::addForm(Form& form) {
  // Only the pointer is kept, so the form must stay alive as long as it can be looked up here.
  // With duplicate names, find returns the form added first.
  forms_.push_back(&form);
}

Form* Application::find(const std::string& name) const {
  for (Form* f : forms_) {
    if (f->name() == name) return f;
  }
  return nullptr;
}

void Application::setActive(Form* form) {
  if (form == active_) return;
  Form* previous = active_;
  // Changed before anything is published, so listeners to either form already see the new active
  // window. A null form means that no window is active.
  active_ = form;
  if (previous != nullptr) previous->publish(Change{*previous, Prop::Active});
  if (form != nullptr) form->publish(Change{*form, Prop::Active});
  activation_.tell(form);
}

void Application::activate(Form& form) {
  // Going back to the active window does not run OnActivate again, and a hidden window cannot
  // become active.
  if (&form == active_ || !form.shown()) return;
  setActive(&form);
  if (form.OnActivate) form.OnActivate();
}

void Application::show(Form& form) {
  // Must come before activate, which ignores a form that is not shown.
  form.setShown(true);
  activate(form);
}

void Application::hide(Form& form) {
  const bool wasActive = &form == active_;
  form.setShown(false);
  if (wasActive) {
    // Cleared first, so that activating the main window does not treat the hidden one as its
    // predecessor. If the main window is the one being hidden, no window is active afterwards.
    active_ = nullptr;
    if (Form* main = mainForm(); main != nullptr && main != &form && main->shown()) {
      activate(*main);
    }
  }
}

ModalResult Application::showModal(Form& dialog) {
  Form* below = active_;
  // Clears the result of an earlier showing, which would otherwise be returned if this one ends
  // without setting any.
  dialog.modalResult_ = ModalResult::None;
  ++dialog.modalShows_;
  modalStack_.push_back(&dialog);
  ++modalDepth_;
  dialog.setShown(true);
  activate(dialog);
  // Undoes the showing when the function is left, also when runModal throws. For a dialog opened
  // from another dialog, the window below is that first dialog, which becomes active again.
  struct Close {
    Application& app;
    Form& dialog;
    Form* below;
    ~Close() {
      dialog.setShown(false);
      app.modalStack_.pop_back();
      --app.modalDepth_;
      // Back to the window below, without its activation procedure.
      app.setActive(below);
    }
  } close{*this, dialog, below};
  dialogs_->runModal(dialog);
  // The result is read before the destructor of close hides the dialog.
  return dialog.modalResult();
}

void Application::showMessage(const std::string& text, const std::string& where) {
  // A message box counts towards the modal depth but is not put on modalStack_, since it has no
  // Form.
  ++modalDepth_;
  struct Close {
    int& depth;
    ~Close() { --depth; }
  } close{modalDepth_};
  messages_->showMessage(text, where);
}

bool Application::guarded(const std::function<void()>& code) {
  try {
    code();
    return true;
  } catch (const UserError& error) {
    // Stored before the box is shown, so the place is already known while the box is open. Only
    // UserError is handled here; other exceptions pass on to the caller.
    lastErrorPlace_ = error.place();
    showMessage(error.what(), placeText(error.place()));
    const Place& place = error.place();
    // Listeners hear only of controls that can be seen now. For a hidden control, goToErrorPlace
    // has to open the way first.
    if (place.control != nullptr && place.control->showing()) errorPlaces_.tell(place);
    return false;
  }
}

void Application::setWayIn(const Form& form, WayIn way) {
  // wayTo uses the first entry it finds for a form, so a second one for the same form has no
  // effect.
  ways_.emplace_back(&form, std::move(way));
}

std::vector<Action> Application::wayTo(const Control& control) const {
  std::vector<Action> way;
  // Climbs from the control to its form and collects the steps that each hidden level needs.
  for (const Control* c = &control; c != nullptr && c->kind() != Kind::Form; c = c->parent()) {
    std::vector<Action> steps;
    if (c->kind() == Kind::TabSheet) {
      auto* pages = static_cast<PageControl*>(c->parent());
      const std::vector<TabSheet*> sheets = pages->pages();
      const auto index = static_cast<int>(std::ranges::find(sheets, c) - sheets.begin());
      // A sheet that is already in front needs no step.
      if (index != pages->activePageIndex()) {
        steps.push_back(Action{.kind = ActionKind::Pick, .target = pages, .index = index});
      }
    } else if (!c->visible()) {
      const auto own = std::ranges::find(ways_, &c->form(), &std::pair<const Form*, WayIn>::first);
      if (own != ways_.end()) steps = own->second(*c);
    }
    // Outer levels are reached later in the climb but must be opened first, so their steps go in
    // front. For a sheet nested in another sheet, the way picks the outer page and then the inner
    // one.
    way.insert(way.begin(), steps.begin(), steps.end());
  }
  return way;
}

void Application::goToErrorPlace() {
  if (performing_ > 0) return;  // a step inside an action: the action's end decides
  // A copy is needed, because each perform below clears lastErrorPlace_ when it starts.
  const Place place = lastErrorPlace_;
  if (place.control == nullptr || place.control->showing() || !place.control->form().shown()) {
    return;  // on show, the focus is already there; a closed window stays closed
  }
  for (const Action& step : wayTo(*place.control)) {
    // A step that is refused, or shows a box of its own, ends the way where it stands.
    if (!perform(step).accepted || lastErrorPlace_.control != nullptr) return;
  }
  showPlace(place);
}

// Decides without changing anything whether the action can be carried out now. It goes from the
// window to the open dialogs, then to the state of the control and last to its kind. The casts in
// run rely on this having accepted the action.
Outcome Application::check(const Action& action) const {
  Form* form = action.target != nullptr ? &action.target->form() : action.form;
  if (form == nullptr) return Outcome::refused(refusal::NoTarget);
  // A hidden form that keeps its fields still takes text and choices. Its controls need not be
  // showing, but they must be usable.
  const bool keptField = !form->shown() && form->keepsFields() &&
                         (action.kind == ActionKind::Type || action.kind == ActionKind::Pick);
  // A closed window of its own (not a dialog) is shown again by activating it, as the user
  // does when going back to it.
  const bool reopened = !form->shown() && action.kind == ActionKind::Activate &&
                        form->frame() != Frame::Dialog && form != mainForm();
  if (!form->shown() && !keptField && !reopened) {
    return Outcome::refused(refusal::WindowHidden(form->name()));
  }
  // Only the topmost dialog takes actions; the dialogs and windows beneath it wait.
  if (!modalStack_.empty() && modalStack_.back() != form) {
    return Outcome::refused(refusal::ModalOpen(modalStack_.back()->name()));
  }
  if (action.kind == ActionKind::Activate || action.kind == ActionKind::Close) {
    return Outcome{};
  }
  Control* target = action.target;
  if (target == nullptr) return Outcome::refused(refusal::NoTarget);
  if (!keptField && !target->showing()) return Outcome::refused(refusal::Hidden(target->name()));
  if (!target->usable()) return Outcome::refused(refusal::Disabled(target->name()));

  const Kind kind = target->kind();
  auto is = [kind](std::initializer_list<Kind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  };
  // A case left by break means that the control is of the wrong kind for the action, and ends in
  // the WrongKind refusal below the switch.
  switch (action.kind) {
    case ActionKind::Pick: {
      if (!is({Kind::ComboBox, Kind::ListBox, Kind::DriveList, Kind::PageControl})) break;
      std::vector<std::string> captions;
      const int count = static_cast<int>(pickItems(*target, captions).size());
      // Valid items run from 0 to count - 1, so an empty list refuses every choice.
      if (action.index < 0 || action.index >= count) return Outcome::refused(refusal::NoSuchItem);
      return Outcome{};
    }
    case ActionKind::Type:
      if (!is({Kind::Edit})) break;
      return Outcome{};
    case ActionKind::Click:
      if (!is({Kind::CheckBox, Kind::RadioButton, Kind::Button})) break;
      return Outcome{};
    case ActionKind::Popup: {
      PopupMenu* menu = target->popupMenu();
      if (menu == nullptr) return Outcome::refused(refusal::NoPopup(target->name()));
      for (MenuItem* item : menu->items()) {
        if (item->text() != action.text || !item->enabled() || !item->visible()) continue;
        // An item that needs a text from the user cannot be chosen by its caption alone.
        if (item->asksNote()) return Outcome::refused(refusal::AsksText(item->text()));
        return Outcome{};
      }
      return Outcome::refused(refusal::NoSuchItem);
    }
    case ActionKind::Cell: {
      if (!is({Kind::StringGrid})) break;
      auto* grid = static_cast<StringGrid*>(target);
      if (action.col < 0 || action.col >= grid->colCount() || action.row < 0 ||
          action.row >= grid->rowCount()) {
        return Outcome::refused(refusal::NoSuchCell);
      }
      if (!grid->editable(action.col, action.row)) return Outcome::refused(refusal::ReadOnlyCell);
      return Outcome{};
    }
    case ActionKind::Folder:
      if (!is({Kind::FolderList})) break;
      return Outcome{};
    case ActionKind::Entry:
    case ActionKind::Note:
      if (!is({Kind::Memo}) || !static_cast<Memo*>(target)->keepsEntries()) break;
      return checkEntry(*static_cast<Memo*>(target), action);
    case ActionKind::Activate:
    case ActionKind::Close:
      return Outcome{};
  }
  return Outcome::refused(refusal::WrongKind(target->name()));
}

void Application::run(const Action& action) {
  Control* target = action.target;
  switch (action.kind) {
    case ActionKind::Pick:
      switch (target->kind()) {
        case Kind::ComboBox:
          static_cast<ComboBox*>(target)->pick(action.index);
          break;
        case Kind::ListBox:
          static_cast<ListBox*>(target)->pick(action.index);
          break;
        case Kind::DriveList:
          static_cast<DriveList*>(target)->pick(action.index);
          break;
        default:
          // check lets only four kinds through for Pick, so what remains here is a PageControl.
          static_cast<PageControl*>(target)->pick(action.index);
          break;
      }
      break;
    case ActionKind::Type: {
      const Form& form = target->form();
      // The handler is called while the control still holds its old text, so it can compare the
      // two.
      if (!form.shown() && form.OnKeptFieldText) form.OnKeptFieldText(*target, action.text);
      target->setText(action.text);
      break;
    }
    case ActionKind::Click:
      switch (target->kind()) {
        case Kind::CheckBox: {
          auto* box = static_cast<CheckBox*>(target);
          box->setChecked(!box->checked());
          break;
        }
        case Kind::RadioButton:
          // Clicking a radio button that is already on leaves it on, unlike a check box, which
          // toggles.
          static_cast<RadioButton*>(target)->setChecked(true);
          break;
        default:
          static_cast<Button*>(target)->click();
          break;
      }
      break;
    case ActionKind::Popup:
      for (MenuItem* item : target->popupMenu()->items()) {
        if (item->text() == action.text) {
          if (item->OnClick) item->OnClick();
          break;
        }
      }
      break;
    case ActionKind::Cell: {
      auto* grid = static_cast<StringGrid*>(target);
      // The cell is written first, so that OnSetEditText finds the new text in the grid.
      grid->setCell(action.col, action.row, action.text);
      if (grid->OnSetEditText) grid->OnSetEditText(action.col, action.row);
      break;
    }
    case ActionKind::Folder:
      static_cast<FolderList*>(target)->setFolder(action.text);
      break;
    case ActionKind::Entry:
      static_cast<Memo*>(target)->pickEntry(action.index);
      break;
    case ActionKind::Note:
      static_cast<Memo*>(target)->noteEntry(action.index, action.text);
      break;
    case ActionKind::Activate:
      break;
    case ActionKind::Close: {
      Form* form = action.form;
      if (!modalStack_.empty() && modalStack_.back() == form) {
        // An open dialog is given a result and not hidden here; showModal hides it and restores
        // the window below once runModal returns.
        form->setModalResult(ModalResult::Cancel);
      } else {
        hide(*form);
      }
      break;
    }
  }
}

std::optional<Action> enterAction(Control& control) {
  if (control.kind() != Kind::Edit && control.kind() != Kind::ComboBox) return std::nullopt;
  // The search starts at the parent and the nearest container with an enter item wins. The action
  // targets that container, whose popup menu check then searches for the caption.
  for (Control* c = control.parent(); c != nullptr; c = c->parent()) {
    if (MenuItem* item = c->enterItem()) {
      return Action{.kind = ActionKind::Popup, .target = c, .text = item->text()};
    }
  }
  return std::nullopt;
}

Outcome Application::perform(const Action& action) {
  // Cleared only for the outermost action, so an error in a nested step can still be seen when the
  // outer one ends.
  if (performing_ == 0) lastErrorPlace_ = {};
  Outcome outcome = check(action);
  // From here on the outcome is accepted even if a handler raises an error, since guarded has
  // already shown it. A caller that needs to know looks at lastErrorPlace_ as well, as
  // goToErrorPlace does.
  if (!outcome.accepted) return outcome;
  Form& form = action.target != nullptr ? action.target->form() : *action.form;
  // Observers are told of the outermost action only, not of actions performed inside its handlers.
  ActionObserver* observer = performing_ == 0 ? observer_ : nullptr;
  ++performing_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{performing_};
  // A user acting on another shown window activates it first; an error box raised by its
  // activation stops the action. A dialog's kept field is set with the dialog closed.
  bool going = true;
  if (action.kind != ActionKind::Activate && &form != active_ && form.shown()) {
    const Action activation{.kind = ActionKind::Activate, .form = &form};
    if (observer != nullptr) observer->beforeAction(activation);
    going = guarded([&] { activate(form); });
    if (observer != nullptr) observer->afterAction(activation);
  }
  if (going) {
    if (observer != nullptr) observer->beforeAction(action);
    guarded([&] {
      if (action.kind == ActionKind::Activate) {
        // Uses show and not activate, because the window may be a closed one that check allowed to
        // be reopened.
        show(form);
      } else {
        run(action);
      }
    });
    // Told once per outermost action, also when its handler raised an error, and before the
    // observer hears that the action is over.
    if (performing_ == 1) settled_.tell();
    if (observer != nullptr) observer->afterAction(action);
  }
  return outcome;
}

}  // namespace ui
