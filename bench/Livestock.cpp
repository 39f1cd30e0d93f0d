/*
 * Drives the livestock group by user-level actions and builds documents of a chosen length. The
 * opening, selecting, typing and popup methods each hand their actions to one private step, which
 * passes them through a replaceable function and throws on refusal. Document building takes
 * another route: it runs a generated script in a runner of its own and saves that session.
 */
#include "Livestock.h"

namespace bench {

namespace {

constexpr int kLivestockItem = 3;  // "Животноводческий комплекс" in ListBox1
constexpr int kCattle = 0;         // "КРС" in ComboBox2
constexpr int kLinesPerEntry = 3;  // header, kind, head count

}  // namespace

std::filesystem::path livestockDocument(const MemoryFolder& folder, int actions) {
  std::string script = "select ListBox1 \"Животноводческий комплекс\"\nclick CheckBox2\n";
  // The two opening lines count as actions and each entry adds three, so the total is rounded
  // down: 1000 gives 332 entries and 998 script lines.
  for (int n = 2; n + 3 <= actions; n += 3) script += "select ComboBox2 КРС\ntype Edit3 100\nadd\n";
  std::ostringstream out;
  script::ScriptRunner runner(folder.programFile(), out);
  runner.run(script::parseScript(script));
  const auto file = folder.path() / ("livestock-" + std::to_string(actions) + ".ecofee");
  // Text in the stream also counts as failure, even when the save succeeded.
  if (!runner.session().saveAs(file).ok || !out.str().empty()) {
    throw std::runtime_error("the document could not be made");
  }
  return file;
}

Livestock::Livestock()
    : program_(std::make_unique<app::Program>(folder_.programFile(), boxes_, boxes_)) {
  program_->start();
  // Looks the program up through this object at each call, until performThrough replaces the
  // function.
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
  typeHeads("100");
  popup("Добавить");
}

void Livestock::selectEntry(int k) {
  act(ui::Action{
      .kind = ui::ActionKind::Entry, .target = &program_->form1.groups.korovi.Memo3, .index = k});
}

void Livestock::popup(const std::string& item) {
  act(ui::Action{.kind = ui::ActionKind::Popup,
                 .target = &program_->form1.groups.korovi.GroupBox3,
                 .text = item});
}

void Livestock::typeHeads(const std::string& heads) {
  act(ui::Action{
      .kind = ui::ActionKind::Type, .target = &program_->form1.groups.korovi.Edit3, .text = heads});
}

int Livestock::logged() const {
  // The first line belongs to no entry, so 7 lines make 2 entries.
  const auto lines = program_->form1.groups.korovi.Memo3.lines().size();
  return static_cast<int>((lines - 1) / kLinesPerEntry);
}

}  // namespace bench
