#pragma once
// The control layer: headless windows and controls that the forms and the source
// modules live in. A view (the Qt program) or the script runner observes them; neither
// owns their state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class MenuItem;
class PopupMenu;

enum class Kind {
  Form,
  GroupBox,
  Panel,
  Label,
  Edit,
  Memo,
  ComboBox,
  ListBox,
  CheckBox,
  RadioButton,
  Button,
  StringGrid,
  PageControl,
  TabSheet,
  DriveList,
  FolderList,
  PopupMenu,
  MenuItem,
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class FontFamily { Default, Serif };

// What a view needs beyond kind and geometry: only what the windows' design fixes.
struct Look {
  std::optional<Rgb> background;
  std::optional<Rgb> fontColour;
  FontFamily family = FontFamily::Default;
  int fontPx = 0;  // 0: the form's font
  bool bold = false;
  bool wordWrap = false;
};

// Which property a change notice is about. `index` and `row` say which item, line or cell.
enum class Prop {
  Text,
  Enabled,
  Visible,
  Checked,
  ItemIndex,
  Items,         // the whole item list was replaced or cleared
  ItemAdded,     // one item appended at `index`
  Lines,         // the whole memo was replaced or cleared
  LineAppended,  // one memo line appended at `index`
  Cell,          // grid cell (`index` column, `row` row)
  CellMark,      // the mark of that grid cell
  GridSize,
  Folder,
  Shown,
  Active,
  ModalResult,
  Selection,  // the memo's selected entry, or the entry marked as being changed
  Focus,      // the control asks for the keyboard focus
};

class Control;

struct Change {
  Control& control;
  Prop prop;
  int index = -1;
  int row = -1;
};

using Handler = std::function<void()>;

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, Control* parent, std::string text, Rect rect);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  Form& form() const { return form_; }
  const std::vector<Control*>& children() const { return children_; }

  // Caption of labels, buttons, boxes; text of edits and combo boxes.
  const std::string& text() const { return text_; }
  virtual void setText(std::string text);

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);
  // On screen: this control and every container up to the form visible, on a shown tab.
  bool showing() const;
  // Usable: this control and every container enabled.
  bool usable() const;

  const Rect& geometry() const { return rect_; }
  const Look& look() const { return look_; }
  void setLook(const Look& look) { look_ = look; }

  PopupMenu* popupMenu() const { return popup_; }
  void setPopupMenu(PopupMenu* menu) { popup_ = menu; }

  // The item of this container's popup menu that Enter in one of its edits or closed
  // combo boxes performs; null: Enter does nothing here.
  MenuItem* enterItem() const { return enterItem_; }
  void setEnterItem(MenuItem* item) { enterItem_ = item; }

  // Asks the view to put the keyboard focus here (where the user works next).
  void requestFocus() { notify(Prop::Focus); }

  // What the view shows when the pointer rests on the control.
  const std::string& hint() const { return hint_; }
  void setHint(std::string hint) { hint_ = std::move(hint); }

  // The name a person calls the control by where no text beside it says one (a group by
  // its roster item, an edit without a label); empty: the naming rule finds it.
  const std::string& declaredName() const { return declaredName_; }
  void setDeclaredName(std::string name) { declaredName_ = std::move(name); }
  // The words that tell this control apart from one of the same name elsewhere in its
  // window (a group's medium); a tab sheet is told apart by its caption.
  const std::string& context() const { return context_; }
  void setContext(std::string context) { context_ = std::move(context); }

 protected:
  void notify(Prop prop, int index = -1, int row = -1);
  void setTextQuietly(std::string text) { text_ = std::move(text); }
  void appendTextQuietly(std::string_view more) { text_ += more; }

 private:
  Form& form_;
  Kind kind_;
  std::string name_;
  Control* parent_;
  std::string text_;
  Rect rect_;
  Look look_;
  bool enabled_ = true;
  bool visible_ = true;
  PopupMenu* popup_ = nullptr;
  MenuItem* enterItem_ = nullptr;
  std::string hint_;
  std::string declaredName_;
  std::string context_;
  std::vector<Control*> children_;
};

}  // namespace ui
