// ecofee: the desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QLabel label("ecofee");
  label.show();
  return QApplication::exec();
}
