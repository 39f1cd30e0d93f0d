#include "gui/Look.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace gui {

namespace {

QColor colour(const ui::Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

void setUpApplication(QApplication& qt) {
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setStyle(fusion);
    QPalette palette = fusion->standardPalette();
    // Disabled texts stay readable on the green of the main window and on a field: a
    // contrast of 4.4:1 and more, where the style's own grey gives barely 1.4:1.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    QApplication::setPalette(palette);
  }
  QFont font(kSansFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kWindowFontPx);
  QApplication::setFont(font);
  // The main window's visibility decides the end of the program, not the last window.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own texts (edit menus, box buttons, file dialogs) in the program's language.
  auto* translator = new QTranslator(&qt);
  if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

Surface surfaceOf(ui::Kind kind) {
  switch (kind) {
    case ui::Kind::Edit:
    case ui::Kind::Memo:
    case ui::Kind::ComboBox:
    case ui::Kind::ListBox:
    case ui::Kind::StringGrid:
    case ui::Kind::DriveList:
    case ui::Kind::FolderList:
      return Surface::Field;
    case ui::Kind::Button:
      return Surface::Button;
    default:
      return Surface::Face;
  }
}

void applyLook(QWidget& widget, const ui::Look& look, Surface surface) {
  if (look.background || look.fontColour) {
    QPalette palette = widget.palette();
    if (look.background) {
      const QColor back = colour(*look.background);
      switch (surface) {
        case Surface::Face:
          palette.setColor(QPalette::Window, back);
          widget.setAutoFillBackground(true);
          break;
        case Surface::Field:
          palette.setColor(QPalette::Base, back);
          palette.setColor(QPalette::Button, back);
          break;
        case Surface::Button:
          palette.setColor(QPalette::Button, back);
          break;
      }
    }
    if (look.fontColour) {
      // Disabled text keeps the style's grey, so that a disabled control looks it.
      const QColor text = colour(*look.fontColour);
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
      }
    }
    widget.setPalette(palette);
  }
  if (look.family == ui::FontFamily::Serif || look.fontPx > 0 || look.bold) {
    // Only what the look sets: the rest stays inherited from the parent.
    QFont font;
    font.setResolveMask(0);
    if (look.family == ui::FontFamily::Serif) {
      font.setFamily(kSerifFamily);
      font.setStyleHint(QFont::Serif);
    }
    if (look.fontPx > 0) font.setPixelSize(look.fontPx);
    if (look.bold) font.setBold(true);
    widget.setFont(font);
  }
}

QString toQt(const std::string& text) {
  return QString::fromStdString(text);
}

std::string fromQt(const QString& text) {
  return text.toStdString();
}

QString literalCaption(const std::string& text) {
  return toQt(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void closeOnEscape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void noteLabel(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

}  // namespace gui
