#pragma once
// The control layer: headless windows and controls that the forms and the source
// modules live in. A view (the Qt program) or the script runner observes them; neither
// owns their state.

#include <cstdint>
#include <functional>
#include <memory>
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

// How a control follows its container when the window is larger than declared, along one
// direction: it stays where it was declared, grows by what the container grew (its far
// edge follows the container's), or moves by it (both edges follow).
enum class Follow : std::uint8_t { Stay, Grow, Move };

// Which edges of a control follow the window, across and down. Labels and edits stay; the
// logs, the grids, the lists and the boxes that hold them grow. Controls declared on one
// rectangle follow alike, so that they still cover one another.
struct Anchor {
  Follow across = Follow::Stay;
  Follow down = Follow::Stay;
  friend bool operator==(const Anchor&, const Anchor&) = default;
};

inline constexpr Anchor kGrow{.across = Follow::Grow, .down = Follow::Grow};
inline constexpr Anchor kGrowAcross{.across = Follow::Grow};
inline constexpr Anchor kGrowDown{.down = Follow::Grow};

// What a control is to the record of the user's work that a document keeps and to the
// commands that replay it, declared where the control is: the record asks the control,
// and knows no window's controls by name.
enum class Role : std::uint8_t {
  Plain,
  // Choosing in it only shows another part of its window (the medium, the lists of
  // activities, the tabs): nothing changes, so no step of its own.
  Navigation,
  // Pressing it writes the report pages: kept in no document, never replayed.
  WritesPages,
  // Holds the window's groups, one on show at a time: the runner's short `add` opens the
  // popup menu of the group on show.
  Groups,
};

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
  Pending,       // the memo's block of what is not added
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

  const Anchor& anchor() const { return anchor_; }
  void setAnchor(Anchor anchor) { anchor_ = anchor; }

  PopupMenu* popupMenu() const { return popup_; }
  void setPopupMenu(PopupMenu* menu) { popup_ = menu; }

  // The item of this container's popup menu that Enter in one of its edits or closed
  // combo boxes performs; null: Enter does nothing here.
  MenuItem* enterItem() const { return enterItem_; }
  void setEnterItem(MenuItem* item) { enterItem_ = item; }

  // Asks the view to put the keyboard focus here (where the user works next).
  void requestFocus() { notify(Prop::Focus); }

  Role role() const { return role_; }
  void setRole(Role role) { role_ = role; }

  // What the view shows when the pointer rests on the control.
  const std::string& hint() const { return naming_ ? naming_->hint : noWords(); }
  void setHint(std::string hint) { naming().hint = std::move(hint); }

  // The name a person calls the control by where no text beside it says one (a group by
  // its roster item, an edit without a label); empty: the naming rule finds it.
  const std::string& declaredName() const { return naming_ ? naming_->declaredName : noWords(); }
  void setDeclaredName(std::string name) { naming().declaredName = std::move(name); }
  // The words that tell this control apart from one of the same name elsewhere in its
  // window (a group's medium); a tab sheet is told apart by its caption.
  const std::string& context() const { return naming_ ? naming_->context : noWords(); }
  void setContext(std::string context) { naming().context = std::move(context); }

 protected:
  void notify(Prop prop, int index = -1, int row = -1);
  void setTextQuietly(std::string text) { text_ = std::move(text); }
  void appendTextQuietly(std::string_view more) { text_ += more; }
  void reserveText(std::size_t bytes) { text_.reserve(bytes); }

 private:
  // The words a few controls of a window are given beyond their text: kept apart, so that
  // the hundreds of controls without them are smaller by three strings each.
  struct Naming {
    std::string hint;
    std::string declaredName;
    std::string context;
  };
  // Read by controls made before main (tables of probes) as by any other.
  static const std::string& noWords();
  Naming& naming();

  Form& form_;
  std::string name_;
  Control* parent_;
  std::string text_;
  Rect rect_;
  Look look_;
  Kind kind_;
  Anchor anchor_;
  bool enabled_ = true;
  bool visible_ = true;
  Role role_ = Role::Plain;
  PopupMenu* popup_ = nullptr;
  MenuItem* enterItem_ = nullptr;
  std::unique_ptr<Naming> naming_;
  std::vector<Control*> children_;
};

// The control, anchored: for declaring it where it is declared.
template <class T>
T& anchored(T& control, Anchor anchor) {
  control.setAnchor(anchor);
  return control;
}

}  // namespace ui
