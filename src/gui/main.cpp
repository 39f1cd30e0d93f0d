// ecofee: the desktop program.
#include <QApplication>
#include <iostream>

#include "core/CommandLine.h"
#include "document/Recovery.h"
#include "document/Session.h"
#include "gui/DocumentDesktop.h"
#include "gui/Look.h"
#include "gui/PdfRun.h"

namespace {

constexpr std::string_view kUsage =
    "использование: ecofee [--help | --version] [ПАРАМЕТРЫ Qt] [ФАЙЛ]\n"
    "       ecofee --pdf PDF ДОКУМЕНТ\n"
    "Расчет количества вредных веществ от предприятия и платы за загрязнение окружающей\n"
    "природной среды. Данные cena.dat и rasch.dat читаются из папки программы.\n"
    "ФАЙЛ: описание предприятия (*.ecofee), которое открывается при запуске.\n"
    "--pdf PDF ДОКУМЕНТ: пишет расчет платы сохраненного предприятия в PDF без окон, с той\n"
    "точки документа, что и ecofee-script --reports. Код завершения: 0 записан; 1 не\n"
    "записан; 3 записан, но документ содержит отклоненные действия.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before QApplication, which would need a display.
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee", kUsage, std::cout)) {
    return *answered;
  }
  core::ignoreFileSizeSignal();
  if (argc > 1 && std::string_view(argv[1]) == "--pdf") {
    if (argc != 4) {
      std::cerr << kUsage.substr(0, kUsage.find("ФАЙЛ:"));
      return 2;
    }
    // No window is shown: the offscreen platform, as converters on the command line do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    return gui::writePdfOf(QCoreApplication::applicationFilePath().toStdString(), argv[3], argv[2],
                           std::cerr);
  }
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ecofee"));
  gui::setUpApplication(qt);
  // What Qt left of the arguments: the program's name, then the documents.
  QStringList files = QCoreApplication::arguments().mid(1);
  files.removeAll(QStringLiteral("--"));

  gui::Modals modals;
  // The program's folder, which holds the data files, is the folder of this file; the
  // recovery journal goes where the user's state is kept.
  document::Session session(
      document::Session::Options{
          .programFile = QCoreApplication::applicationFilePath().toStdString(),
          .recoveryFile = document::recoveryFileOf(document::recoveryFolder()),
          .findOrphans = true},
      modals, modals);
  gui::DocumentDesktop desktop(session, modals);
  desktop.start(files);
  return QApplication::exec();
}
