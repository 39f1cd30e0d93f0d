#pragma once
// A program folder with the built data files, the user's state and home folders pointed
// into it, and runners that work in document sessions there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ScriptRunner.h"
#include "app/SourceTable.h"
#include "payment/PaymentFiles.h"
#include "support/ScopedCwd.h"
#include "support/ScopedEnv.h"

namespace document_test {

// A coal boiler with its amount field on show.
inline const std::string kBoiler =
    "select ListBox1 Отопление\nclick CheckBox6\nselect ComboBox1 ВОДОГРЕЙНЫЙ\n"
    "select ComboBox5 УГОЛЬ\n";
// The same as a document writes it.
inline const std::string kBoilerLines =
    "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n"
    "select Form1.ComboBox1 \"ВОДОГРЕЙНЫЙ\"\nselect Form1.ComboBox5 \"УГОЛЬ\"\n";
// The boiler added and "РАСЧЕТ": the payment window lists its substances, on the waste tab.
inline const std::string kCalculated = kBoiler + "type Edit2 100\nadd\nclick BitBtn1\n";
inline const std::string kAirTab = "select Form4.PageControl1 Воздух\n";
// What a batch run tells after the document's path for the coal boiler: the substances
// the shipped rates do not rate.
inline const std::string kBoilerUnrated =
    ": не начислено (нет ставки): Оксид углерода, Пыль неорганическая, содержащая SiO2 "
    "(20-70%)\n";

using payment_test::readBytes;
using payment_test::writeBytes;

using test_support::ScopedEnv;

class DocumentFolder {
 public:
  DocumentFolder()
      : path_(fresh()),
        state_("XDG_STATE_HOME", (path_ / "state").string()),
        home_("HOME", (path_ / "home").string()) {
    for (const char* data : {"cena.dat", "rasch.dat"}) {
      std::filesystem::copy_file(std::filesystem::path(ECOFEE_BUILT_DATA) / data, path_ / data);
    }
    std::filesystem::create_directories(path_ / "home");
  }
  ~DocumentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DocumentFolder(const DocumentFolder&) = delete;
  DocumentFolder& operator=(const DocumentFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string programFile() const { return (path_ / "ecofee").string(); }

 private:
  static std::filesystem::path fresh() {
    static int counter = 0;
    auto p = std::filesystem::temp_directory_path() /
             ("ecofee-doc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
  }

  std::filesystem::path path_;
  ScopedEnv state_;
  ScopedEnv home_;
};

// A runner whose output is kept.
class Runner {
 public:
  explicit Runner(const DocumentFolder& folder, const std::filesystem::path& recovery = {})
      : folder_(folder.path()), runner_(folder.programFile(), out_, recovery) {}

  // Runs script lines from the program's folder; returns what they printed.
  std::string run(const std::string& lines) {
    out_.str("");
    const test_support::ScopedCwd here(folder_);
    runner_.run(document::parseScript(lines));
    return out_.str();
  }
  script::ScriptRunner& runner() { return runner_; }
  document::Session& session() { return runner_.session(); }
  // What a user could see and the program holds: every control of the windows, which
  // are shown and active, the totals and every module; the summary matrix and the
  // folders (the report-folder dialog's lists among them) aside.
  std::string state() {
    std::string dumps;
    app::Program& p = session().program();
    std::string windows;
    for (const ui::Form* form : p.app.forms()) {
      windows += form->name() + (form->shown() ? " shown" : " hidden") +
                 (p.app.activeForm() == form ? " active\n" : "\n");
      if (form == &p.tsave.form) continue;
      for (const auto& c : form->controls()) {
        if (c.get() != form) dumps += "dump " + form->name() + "." + c->name() + "\n";
      }
    }
    dumps += "dump totals\n";
    for (const app::SourceRow& row : app::kSources) {
      dumps += "dump module " + std::string(row.className) + "\n";
    }
    return windows + run(dumps);
  }

 private:
  std::filesystem::path folder_;
  std::ostringstream out_;
  script::ScriptRunner runner_;
};

}  // namespace document_test
