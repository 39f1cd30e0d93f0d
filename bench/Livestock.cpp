#include "Livestock.h"

namespace bench {

namespace {

constexpr int kLivestockItem = 3;  // "Животноводческий комплекс" in ListBox1
constexpr int kCattle = 0;         // "КРС" in ComboBox2
constexpr int kLinesPerEntry = 3;  // header, kind, head count

}  // namespace

Livestock::Livestock()
    : program_(std::make_unique<app::Program>(folder_.programFile(), boxes_, boxes_)) {
  program_->start();
  perform_ = [this](const ui::Action& a) { return program_->app.perform(a); };
}

void Livestock::act(const ui::Action& action) {
  const ui::Outcome outcome = perform_(action);
  if (!outcome.accepted) throw std::runtime_error("refused: " + outcome.refusal);
}

void Livestock::open() {
  app::TForm1& f = program_->form1;
  act(ui::Action{.kind = ui::ActionKind::Pick, .target = &f.ListBox1, .index = kLivestockItem});
  act(ui::Action{.kind = ui::ActionKind::Click, .target = &f.groups.korovi.CheckBox2});
}

void Livestock::addEntry() {
  sources::KoroviControls& c = program_->form1.groups.korovi;
  act(ui::Action{.kind = ui::ActionKind::Pick, .target = &c.ComboBox2, .index = kCattle});
  act(ui::Action{.kind = ui::ActionKind::Type, .target = &c.Edit3, .text = "100"});
  act(ui::Action{.kind = ui::ActionKind::Popup, .target = &c.GroupBox3, .text = "Добавить"});
}

int Livestock::logged() const {
  const auto lines = program_->form1.groups.korovi.Memo3.lines().size();
  return static_cast<int>((lines - 1) / kLinesPerEntry);
}

}  // namespace bench
