#pragma once
// The main window: the medium and the kind of source are picked on the left, the
// source's group of inputs is shown on the right; "РАСЧЕТ" runs the calculation.

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Modules.h"
#include "app/SourceTable.h"
#include "core/Catalogue.h"
#include "core/ModuleKit.h"
#include "ui/Application.h"

namespace app {

// The status bar after "Сброс", which empties the whole enterprise without a question.
inline constexpr std::string_view kCleared = "Предприятие очищено. Отменить: Ctrl+Z";

class TForm1 : public core::SwitchListener {
 public:
  // showPayment shows the payment window when the calculation run has filled the totals.
  TForm1(ui::Application& app, core::Totals& totals, std::function<void()> showPayment);

  ui::Form form;
  ui::GroupBox& GroupBox5;
  ui::Label& Label66;
  ui::ComboBox& ComboBox10;
  ui::ListBox& ListBox1;
  ui::ListBox& ListBox2;
  ui::Button& BitBtn1;
  ui::Button& BitBtn2;
  ui::Panel& Panel1;
  ui::Label& Label79;  // the hint while no group is on show
  ui::PopupMenu& PopupMenu1;
  ui::MenuItem& N1;
  ui::MenuItem& N2;  // "Изменить запись"
  ui::MenuItem& N3;  // "Удалить запись"
  ui::MenuItem& N4;  // "Примечание…": the view asks for the note
  SourceGroups groups;

  void FormCreate();
  void GroupBoxFalse();
  void ComboBox10Change();
  void ListBox1Click();
  void ListBox2Click();
  void N1Click();
  void N2Click();
  void N3Click();
  void Proverka_sbros(bool on) override;
  void BitBtn1Click();
  void BitBtn2Click();

  std::uint8_t SwitchedOnCount() const { return switchedOnCount_; }
  // The groups that keep entries whose inputs not added the last "РАСЧЕТ" counted, in
  // the roster's order, each by its medium and list item ("Воздух: Отопление").
  const std::vector<std::string>& countedPending() const { return countedPending_; }
  // The status bar's line of them ("" when there are none).
  std::string pendingStatus() const;
  // The log of every group that waits for it shows the block of what its inputs hold
  // without "Добавить".
  void showPending();
  // The group that holds `changed` waits for its log's block; a control outside the
  // groups makes every group wait.
  void markPending(const ui::Control& changed);
  Modules& modules() { return modules_; }
  // The choices of the medium and of the item in its list that show a hidden group, as
  // navigation; none for any other control.
  std::vector<ui::Action> wayTo(const ui::Control& hidden);

 private:
  void createModules();
  // The source list of a medium (nullptr for a medium with one group) and its OnClick.
  ui::ListBox* sourceList(Medium medium);
  void listClick(Medium medium);
  // Calls f with the module whose entry "Добавить" and the entry items act on: the
  // group of each visible list's item, then that of a medium with one group.
  template <class F>
  void onShow(F&& f);
  // The entry items shown for a group that keeps entries, usable while one is selected.
  void showEntryItems();

  ui::Application& app_;
  core::Totals& totals_;
  std::function<void()> showPayment_;
  Modules modules_;
  std::uint8_t switchedOnCount_ = 0;
  bool created_ = false;
  std::vector<std::string> countedPending_;
  // The groups whose logs' blocks wait to be brought up to date: those in which a control
  // changed; every group after a change outside them. A block is the group's own inputs
  // put through its formulas, and bringing all of them up to date after each action was
  // a quarter of a whole scenario's instructions.
  std::bitset<kSources.size()> pendingStale_;
};

}  // namespace app
