// ecofee-bare-window: the yardstick of the first-window figure. A bare Qt program that
// shows a main window of the desktop program's size (864 x 576 pixels: the client of
// 864 x 520 with the bars under Xvfb's default fonts) with a menu bar, a label and a
// status bar, and nothing else: no style, translations, data, modules or other windows.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QMainWindow window;
  // Not the program's name, which Qt also gives a hidden window of its own.
  window.setWindowTitle(QStringLiteral("Голое окно"));
  window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
  window.menuBar()->addMenu(QStringLiteral("Правка"))->addAction(QStringLiteral("Отменить"));
  auto* label = new QLabel(QStringLiteral("Расчет платы"));
  window.setCentralWidget(label);
  window.statusBar()->showMessage(QStringLiteral("Готово"));
  window.setFixedSize(864, 576);
  window.show();
  return QApplication::exec();
}
