#include "ScriptRunner.h"

#include <array>
#include <charconv>
#include <filesystem>

namespace script {

std::string number(double value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

ScriptRunner::ScriptRunner(const std::string& programFile, std::ostream& out)
    : out_(out), program_(programFile, *this, *this) {
  commands_ = {
      {"select", [this](const Words& w) { select(w); }},
      {"type", [this](const Words& w) { type(w); }},
      {"click", [this](const Words& w) { click(w); }},
      {"add", [this](const Words& w) { add(w); }},
      {"cell", [this](const Words& w) { cell(w); }},
      {"activate", [this](const Words& w) { activate(w); }},
      {"dialog", [this](const Words& w) { dialog(w); }},
      {"dump", [this](const Words& w) { dump(w); }},
  };
  dumps_ = {
      {"totals",
       [this](const Words& w) {
         need(w, 2);
         dumpTotals();
       }},
      {"folders",
       [this](const Words& w) {
         need(w, 2);
         dumpFolders();
       }},
      {"module",
       [this](const Words& w) {
         need(w, 3);
         dumpModule(w[2]);
       }},
      {"matrix",
       [this](const Words& w) {
         need(w, 2);
         dumpMatrix();
       }},
      {"pages",
       [this](const Words& w) {
         need(w, 2);
         dumpPages();
       }},
  };
  program_.start();
}

void ScriptRunner::run(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    line_ = command.line;
    const auto found = commands_.find(command.words.front());
    if (found == commands_.end()) throw ScriptError("неизвестная команда " + command.words.front());
    found->second(command.words);
  }
  if (!answers_.empty()) {
    line_ = answers_.front().line;
    throw ScriptError("ответ диалогу не использован");
  }
}

void ScriptRunner::showMessage(const std::string& text) {
  out_ << "message " << script::quoted(text) << '\n';
}

void ScriptRunner::runModal(ui::Form& dialog) {
  if (answers_.empty()) throw ScriptError("диалог " + dialog.name() + " открыт, ответа нет");
  const Answer answer = answers_.front();
  answers_.pop_front();
  if (!answer.ok) {
    perform(ui::Action{.kind = ui::ActionKind::Close, .form = &dialog});
    return;
  }
  auto* folders = dialog.find("DirectoryListBox1");
  auto* ok = dialog.find("OKBtn");
  if (folders == nullptr || ok == nullptr) throw ScriptError("у диалога нет списка папок");
  perform(ui::Action{.kind = ui::ActionKind::Folder, .target = folders, .text = answer.folder});
  perform(ui::Action{.kind = ui::ActionKind::Click, .target = ok});
}

void ScriptRunner::perform(const ui::Action& action) {
  const ui::Outcome outcome = program_.app.perform(action);
  if (!outcome.accepted) throw ScriptError(outcome.refusal);
}

void ScriptRunner::need(const Words& words, std::size_t count) {
  if (words.size() != count) {
    throw ScriptError("у команды " + words.front() +
                      " должно быть слов: " + std::to_string(count - 1));
  }
}

ui::Form& ScriptRunner::window(const std::string& name) const {
  ui::Form* form = program_.app.find(name);
  if (form == nullptr) throw ScriptError("нет окна " + name);
  return *form;
}

ui::Control& ScriptRunner::control(const std::string& name) const {
  const auto dot = name.find('.');
  ui::Form& form = window(dot == std::string::npos ? "Form1" : name.substr(0, dot));
  const std::string own = dot == std::string::npos ? name : name.substr(dot + 1);
  ui::Control* c = form.find(own);
  if (c == nullptr || c == &form) throw ScriptError("нет элемента " + name);
  return *c;
}

void ScriptRunner::select(const Words& w) {
  need(w, 3);
  ui::Control& c = control(w[1]);
  std::vector<std::string> items;
  if (c.kind() == ui::Kind::PageControl) {
    for (auto* page : static_cast<ui::PageControl&>(c).pages()) items.push_back(page->text());
  } else if (c.kind() == ui::Kind::ComboBox || c.kind() == ui::Kind::ListBox ||
             c.kind() == ui::Kind::DriveList) {
    items = static_cast<ui::ItemList&>(c).items();
  } else {
    throw ScriptError(w[1] + ": выбирать можно только в списке или на вкладках");
  }
  int index = -1;
  const std::string& item = w[2];
  if (item.size() > 1 && item[0] == '#') {
    const auto r = std::from_chars(item.data() + 1, item.data() + item.size(), index);
    if (r.ec != std::errc() || r.ptr != item.data() + item.size()) index = -1;
  } else {
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (items[k] == item) {
        index = static_cast<int>(k);
        break;
      }
    }
  }
  if (index < 0 || index >= static_cast<int>(items.size())) {
    throw ScriptError("в " + w[1] + " нет пункта " + item);
  }
  perform(ui::Action{.kind = ui::ActionKind::Pick, .target = &c, .index = index});
}

void ScriptRunner::type(const Words& w) {
  need(w, 3);
  perform(ui::Action{.kind = ui::ActionKind::Type, .target = &control(w[1]), .text = w[2]});
}

void ScriptRunner::click(const Words& w) {
  need(w, 2);
  perform(ui::Action{.kind = ui::ActionKind::Click, .target = &control(w[1])});
}

void ScriptRunner::add(const Words& w) {
  need(w, 1);
  // The popup menu of the group box on show, or of a panel inside it that carries one.
  ui::Form& form = window("Form1");
  ui::Control* target = nullptr;
  for (const auto& c : form.controls()) {
    if (c->kind() == ui::Kind::GroupBox && c->popupMenu() != nullptr && c->showing() &&
        c->parent() != nullptr && c->parent()->name() == "Panel1") {
      target = c.get();
    }
  }
  if (target == nullptr) {
    for (const auto& c : form.controls()) {
      if (c->kind() == ui::Kind::Panel && c->popupMenu() != nullptr && c->showing()) {
        target = c.get();
      }
    }
  }
  if (target == nullptr) throw ScriptError("на экране нет всплывающего меню");
  perform(ui::Action{.kind = ui::ActionKind::Popup, .target = target, .text = "Добавить"});
}

void ScriptRunner::cell(const Words& w) {
  need(w, 5);
  int col = -1;
  int row = -1;
  auto parse = [&](const std::string& s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
      throw ScriptError("не номер: " + s);
    }
  };
  parse(w[2], col);
  parse(w[3], row);
  perform(ui::Action{.kind = ui::ActionKind::Cell,
                     .target = &control(w[1]),
                     .col = col,
                     .row = row,
                     .text = w[4]});
}

void ScriptRunner::activate(const Words& w) {
  need(w, 2);
  perform(ui::Action{.kind = ui::ActionKind::Activate, .form = &window(w[1])});
}

void ScriptRunner::dialog(const Words& w) {
  if (w.size() == 2 && w[1] == "close") {
    answers_.push_back(Answer{false, "", line_});
    return;
  }
  if (w.size() == 3 && w[1] == "ok") {
    std::error_code error;
    const auto folder = std::filesystem::absolute(w[2], error);
    if (error || !std::filesystem::is_directory(folder, error)) {
      throw ScriptError("нет папки " + w[2]);
    }
    answers_.push_back(Answer{true, folder.lexically_normal().string(), line_});
    return;
  }
  throw ScriptError("dialog ok ПАПКА или dialog close");
}

void ScriptRunner::dump(const Words& w) {
  if (w.size() < 2) throw ScriptError("что выводить?");
  const auto found = dumps_.find(w[1]);
  if (found != dumps_.end()) {
    found->second(w);
    return;
  }
  need(w, 2);
  dumpControl(control(w[1]));
}

}  // namespace script
