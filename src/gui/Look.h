#pragma once
// The look of the windows: the fonts that the set-up installs, the style and palette of
// the whole program, and a control's own colours and font.

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "ui/Control.h"

namespace gui {

// Sans-serif of every window (fonts-dejavu-core) and the serif of the look's Serif
// family (fonts-liberation); both have Cyrillic glyphs.
inline constexpr const char* kSansFamily = "DejaVu Sans";
inline constexpr const char* kSerifFamily = "Liberation Serif";
// The windows are designed around a 16-pixel font.
inline constexpr int kWindowFontPx = 16;
// The text of a disabled control.
inline const QColor kDisabledText{96, 96, 96};

// Fusion style with its own palette, so that a desktop theme changes neither sizes nor
// colours, the window font as the default font, and Qt's own texts in Russian.
void setUpApplication(QApplication& qt);

// Which palette roles carry a control's background: the face of a box or label, the
// field of an input, the face of a button.
enum class Surface { Face, Field, Button };
Surface surfaceOf(ui::Kind kind);

// The look's colours and font on the widget; what the look leaves open is inherited
// from the parent widget.
void applyLook(QWidget& widget, const ui::Look& look, Surface surface);

QString toQt(const std::string& text);
std::string fromQt(const QString& text);
// A caption for a widget that reads '&' as a mnemonic mark: shown as written.
QString literalCaption(const std::string& text);

// A label of a window's own that tells a note: plain text, wrapped, selectable for a copy.
void noteLabel(QLabel& label);

// A plain window of the view (not a form of the program) that Escape closes, as a
// desktop's viewers do; nothing of it goes to the document.
void closeOnEscape(QWidget& window);

}  // namespace gui
