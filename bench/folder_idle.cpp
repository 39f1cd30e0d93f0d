// The desktop program left idle, before and after the report-folder dialog has been opened
// and closed: the processor time it takes meanwhile (utime + stime of /proc/self/stat), as
// a share of one core. The program is made as main() makes it, in a program folder and a
// home of its own (temporary), on the display that QT_QPA_PLATFORM and DISPLAY give.
//
//   ecofee-folder-idle [SECONDS]    (60 by default, for each of the two waits)
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/Session.h"
#include "gui/DocumentDesktop.h"
#include "gui/Look.h"

namespace {

// The processor time of this process so far, in seconds.
double processorSeconds() {
  std::ifstream in("/proc/self/stat");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // After the command's name in parentheses, which may hold blanks, the state is the 3rd
  // field of the line; utime and stime are the 14th and 15th, in clock ticks.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long ticks = 0;
  for (int k = 3; k <= 15 && rest >> field; ++k) {
    if (k >= 14) ticks += std::stoull(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The event loop left to itself for `seconds`; the processor time it took.
double idle(int seconds) {
  const double before = processorSeconds();
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  return processorSeconds() - before;
}

void report(const char* when, double used, int seconds) {
  std::printf("%s: %.2f s of processor time in %d s, %.2f %% of a core\n", when, used, seconds,
              100.0 * used / seconds);
  std::fflush(stdout);
}

QAbstractButton* button(gui::DocumentDesktop& desktop, ui::Form& form) {
  return qobject_cast<QAbstractButton*>(desktop.desktop().view(form)->widgetOf("BitBtn1"));
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  const std::filesystem::path top =
      std::filesystem::temp_directory_path() / ("ecofee-folder-idle-" + std::to_string(getpid()));
  const std::filesystem::path folder = top / "program";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(top / "home");
  for (const char* data : {"cena.dat", "rasch.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(ECOFEE_BENCH_DATA) / data, folder / data);
  }
  // The user's own settings and recovery journals stay untouched.
  setenv("HOME", (top / "home").c_str(), 1);
  setenv("XDG_STATE_HOME", (top / "home" / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (top / "home" / "config").c_str(), 1);
  int status = 0;
  {
    QApplication qt(argc, argv);
    gui::setUpApplication(qt);
    gui::Modals modals;
    document::Session session(
        document::Session::Options{
            .programFile = (folder / "ecofee").string(),
            .recoveryFile = document::recoveryFileOf(document::recoveryFolder()),
            .findOrphans = true},
        modals, modals);
    gui::DocumentDesktop desktop(session, modals);
    desktop.start({});
    idle(2);  // the start's own work done
    report("before the dialog", idle(seconds), seconds);

    // "РАСЧЕТ" opens the payment window, its "Расчет платы" the dialog, which the close
    // box ends a few seconds later: the run is cancelled.
    app::Program& program = session.program();
    button(desktop, program.form1.form)->click();
    bool opened = false;
    QTimer::singleShot(3000, [&opened] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dialog != nullptr;
      if (opened) dialog->close();
    });
    button(desktop, program.form4.form)->click();
    if (!opened || QApplication::activeModalWidget() != nullptr) {
      std::fprintf(stderr, "the report-folder dialog was not opened and closed\n");
      status = 1;
    }
    report("after the dialog", idle(seconds), seconds);
  }
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return status;
}
