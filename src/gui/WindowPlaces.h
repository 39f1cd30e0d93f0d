#pragma once
// Where the user left the resizable windows: each one's size, place and maximised state,
// kept in the program's settings file (ecofee.ini) by the desktop alone, and put back
// before the window is first shown, inside the screen as it is now.

#include <QMargins>
#include <QRect>
#include <QSettings>
#include <QWidget>
#include <string>

namespace gui {

// A window's place: its frame's top left corner and the size of its contents.
struct WindowPlace {
  QRect place;
  bool maximized = false;
};

// The saved place on the screen as it stands: the frame (the contents and `frame` around
// them) no larger than `available` unless the window's least size is, and moved inside it.
QRect clampedPlace(QRect saved, QSize least, QRect available, QMargins frame);

// The size of a window that the user never placed, as its screen's available area holds it
// with a window manager's frame around: its own where there is room, never below its
// least size.
QSize fittedSize(const QWidget& window);

class WindowPlaces {
 public:
  WindowPlaces();

  // Puts the window where it was left, if it was: its size, place and maximised state.
  // False: nothing was kept for it.
  bool restore(const std::string& form, QWidget& window) const;
  void keep(const std::string& form, const QWidget& window);

 private:
  mutable QSettings settings_;  // the program's settings file
};

}  // namespace gui
