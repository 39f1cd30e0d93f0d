// The desktop tests run real widgets; without a display they run offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/Look.h"

namespace {

QtMessageHandler standard = nullptr;

// The offscreen platform can neither raise a window nor grab the keyboard for a popup
// menu; it says so each time.
void quietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QStringLiteral("does not support raise")) ||
      text.contains(QStringLiteral("does not support grabbing"))) {
    return;
  }
  if (standard != nullptr) standard(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  standard = qInstallMessageHandler(quietAboutRaise);
  QApplication qt(argc, argv);
  gui::setUpApplication(qt);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
