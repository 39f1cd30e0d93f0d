#pragma once
// The application object: it knows the windows, which one is active and the stack of
// modal boxes and dialogs, and it is the one checked entry point of every user action,
// used alike by the desktop view and by the script runner.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/Observers.h"
#include "ui/Pages.h"
#include "ui/UserError.h"

namespace ui {

// Shows a modal message box with the error icon and one "OK" button, and returns when
// it is answered. `where` is its informative text: the place the box is about (a group
// and its field, a grid's column and substance) or what it concerns, a line each; empty:
// none.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual void showMessage(const std::string& text, const std::string& where) = 0;
  // A box about no place.
  void showMessage(const std::string& text) { showMessage(text, {}); }
};

// Runs a modal dialog until its modal result is set.
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual void runModal(Form& dialog) = 0;
};

enum class ActionKind {
  Pick,      // combo box, list box, drive list or page control: item `index`
  Type,      // edit: replace its text with `text`
  Click,     // check box, radio button, button
  Popup,     // the popup menu of `target`: the item named `text`
  Cell,      // grid cell `col`, `row` := `text`
  Activate,  // window `form`
  Close,     // window `form`: its close box
  Folder,    // folder list: highlight folder `text`
  Entry,     // memo that keeps entries: select entry `index` (from 1; 0: none)
  Note,      // memo that keeps entries: the note of entry `index` (from 1) := `text`
};

struct Action {
  ActionKind kind;
  Control* target = nullptr;
  Form* form = nullptr;
  int index = -1;
  int col = -1;
  int row = -1;
  std::string text;
};

// Told of each top-level action that the entry point accepted, not of those a handler
// performs inside another (a dialog's steps). A user acting on another window activates it
// first; the observer is told of that activation as an action of its own.
class ActionObserver {
 public:
  virtual ~ActionObserver() = default;
  virtual void beforeAction(const Action& action) = 0;
  virtual void afterAction(const Action& action) = 0;
};

struct Outcome {
  bool accepted = true;
  std::string refusal;  // why a user could not have done it
  static Outcome refused(std::string why) { return Outcome{false, std::move(why)}; }
};

// Where an error box's text was read, by the naming rule: the group and its field
// ("Сброс на рельеф — Количество человек"), or a grid cell by its column and substance
// ("ВСС, Взвешенные вещества"); empty: no place.
std::string placeText(const Place& place);

// What Enter performs in a control: the popup item of the nearest container that has one
// for Enter, as the action the user would take from that container's menu.
std::optional<Action> enterAction(Control& control);

class Application {
 public:
  Application(MessageService& messages, DialogService& dialogs);

  // A program built by a replay runs with services that answer nothing, and gets the real
  // ones when it goes live.
  void setServices(MessageService& messages, DialogService& dialogs) {
    messages_ = &messages;
    dialogs_ = &dialogs;
  }
  // nullptr: no one is told.
  void setActionObserver(ActionObserver* observer) { observer_ = observer; }

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // The first form added is the main window.
  void addForm(Form& form);
  const std::vector<Form*>& forms() const { return forms_; }
  Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  Form* activeForm() const { return active_; }
  bool modalOpen() const { return modalDepth_ > 0; }
  // The modal dialog on top, if one runs.
  Form* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
  Form* find(const std::string& name) const;

  // Showing a window activates it; hiding the active one activates the main window.
  void show(Form& form);
  void hide(Form& form);
  // Activating the active window does nothing; otherwise its OnActivate runs.
  void activate(Form& form);
  // A modal dialog: shown and activated, run by the dialog service; when it closes the
  // window below becomes active again without an activation.
  ModalResult showModal(Form& dialog);
  void showMessage(const std::string& text, const std::string& where = {});

  // The one checked entry point of user actions. A refused action changes nothing; an
  // accepted one runs its handlers to completion, a UserError among them shown in the
  // error box.
  Outcome perform(const Action& action);

  // Runs code as a handler would run: a UserError stops it and is shown in the error box.
  // Returns whether the code ran to its end.
  bool guarded(const std::function<void()>& code);

  using ActivationObserver = std::function<void(Form*)>;
  void observeActivation(ActivationObserver observer) { activation_.add(std::move(observer)); }

  // The control of an error that was shown, if it is on show: told once the box is closed.
  int observeErrorPlace(std::function<void(const Place&)> observer) {
    return errorPlaces_.add(std::move(observer));
  }
  void unobserveErrorPlace(int id) { errorPlaces_.remove(id); }
  // The place of the last error box the last top-level action showed, on show or not;
  // none when it showed none or its error had no place.
  const Place& lastErrorPlace() const { return lastErrorPlace_; }
  // Takes the user to a place on show, as after an error box: its observers are told.
  void showPlace(const Place& place) {
    if (place.control != nullptr && place.control->showing()) errorPlaces_.tell(place);
  }

  // The steps a user takes to bring a hidden container of a window into view (the group
  // that the main window shows for the medium and the list item chosen), in order; none:
  // no navigation shows it. A tab sheet needs none of these: its tab is chosen.
  using WayIn = std::function<std::vector<Action>(const Control& hidden)>;
  void setWayIn(const Form& form, WayIn way);
  // After a live action whose error box named a place that is not on show: the user is
  // taken there as the user would go, each step through the entry point (navigation, which
  // the journal records), and the focus goes there. Nothing during a replay, an open or an
  // undo, whose boxes are held back: their programs never call it.
  void goToErrorPlace();

  // Told once each action the user took has run to its end (not the steps inside it):
  // what depends on many controls at once is brought up to date there.
  int observeSettled(std::function<void()> observer) { return settled_.add(std::move(observer)); }

  // A line for the main window's status bar ("" : nothing to say), told to whoever shows it.
  void tellStatus(const std::string& text) { status_.tell(text); }
  int observeStatus(std::function<void(const std::string&)> observer) {
    return status_.add(std::move(observer));
  }
  void unobserveStatus(int id) { status_.remove(id); }

  // What a run of the reports wrote, told to whoever shows it.
  void reportPages(const PagesReport& report) { pages_.tell(report); }
  int observePages(std::function<void(const PagesReport&)> observer) {
    return pages_.add(std::move(observer));
  }
  void unobservePages(int id) { pages_.remove(id); }

 private:
  Outcome check(const Action& action) const;
  // The navigation that brings a control into view, outermost first; a hidden container
  // that no way of its window shows is passed over.
  std::vector<Action> wayTo(const Control& control) const;
  void run(const Action& action);
  void setActive(Form* form);

  MessageService* messages_;
  DialogService* dialogs_;
  ActionObserver* observer_ = nullptr;
  int performing_ = 0;  // actions under way, the outermost first
  std::string title_;
  std::vector<Form*> forms_;
  std::vector<Form*> modalStack_;
  Form* active_ = nullptr;
  int modalDepth_ = 0;  // message boxes and dialogs
  Observers<Form*> activation_;
  Observers<const Place&> errorPlaces_;
  std::vector<std::pair<const Form*, WayIn>> ways_;
  Place lastErrorPlace_;
  Observers<const PagesReport&> pages_;
  Observers<> settled_;
  Observers<const std::string&> status_;
};

}  // namespace ui
