// ecofee: the desktop program.
#include <QApplication>
#include <iostream>

#include "app/Program.h"
#include "core/CommandLine.h"
#include "gui/Desktop.h"
#include "gui/Look.h"

namespace {

constexpr std::string_view kUsage =
    "использование: ecofee [--help | --version] [ПАРАМЕТРЫ Qt]\n"
    "Расчет количества вредных веществ от предприятия и платы за загрязнение окружающей\n"
    "природной среды. Данные cena.dat и rasch.dat читаются из папки программы.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before QApplication, which would need a display.
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee", kUsage, std::cout)) {
    return *answered;
  }
  core::ignoreFileSizeSignal();
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ecofee"));
  gui::setUpApplication(qt);

  gui::Modals modals;
  // The program's folder, which holds the data files, is the folder of this file.
  app::Program program(QCoreApplication::applicationFilePath().toStdString(), modals, modals);
  modals.attach(program.app);
  program.start();
  const gui::Desktop desktop(program.app);
  return QApplication::exec();
}
