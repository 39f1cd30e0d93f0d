#pragma once
// The binders of each kind of control, made by makeBinder.

#include "gui/Binder.h"

namespace gui {

std::unique_ptr<Binder> makeLabelBinder(ui::Control& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeGroupBoxBinder(ui::Control& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makePanelBinder(ui::Control& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeButtonBinder(ui::Button& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeCheckBoxBinder(ui::CheckBox& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeRadioButtonBinder(ui::RadioButton& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeEditBinder(ui::Control& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeMemoBinder(ui::Memo& c, FormView& v, QWidget* parent);
// Combo boxes and drive lists: pick-only lists that drop down.
std::unique_ptr<Binder> makeComboBoxBinder(ui::ItemList& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeListBoxBinder(ui::ListBox& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makeGridBinder(ui::StringGrid& c, FormView& v, QWidget* parent);
std::unique_ptr<Binder> makePageControlBinder(ui::PageControl& c, FormView& v, QWidget* parent);
// A tab of the page control whose binder is `pages`.
std::unique_ptr<Binder> makeTabSheetBinder(ui::Control& c, FormView& v, QWidget* parent,
                                           Binder* pages);
std::unique_ptr<Binder> makeFolderListBinder(ui::FolderList& c, FormView& v, QWidget* parent);

}  // namespace gui
