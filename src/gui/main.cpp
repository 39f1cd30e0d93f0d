// ecofee: the desktop program.
#include <QApplication>

#include "app/Program.h"
#include "gui/Desktop.h"
#include "gui/Look.h"

int main(int argc, char** argv) {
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
