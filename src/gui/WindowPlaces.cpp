/*
 * Keeps a window's size, position and maximised state under three keys for each form, and puts
 * them back within the screen found at that time. The position is the frame's and the size is the
 * contents', so saving and restoring must hold to the same split. Restored and first-time sizes
 * pass through the same clamping, done for each axis on its own.
 */
#include "gui/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace gui {

namespace {

// The frame that a window manager puts around a window is known once the window is
// shown: before that, room for a title bar and thin borders, in pixels.
constexpr QMargins kFrameAllowance{4, 32, 4, 4};

QString key(const std::string& form, const char* what) {
  return QString::fromStdString(form) + QLatin1Char('/') + QLatin1String(what);
}

// One direction: the frame's start within [from, from + room), as large as it may be.
std::pair<int, int> fitted(int start, int length, int least, int from, int room, int frame) {
  // The least length wins over the room. With start 1800, length 800, least 400, from 0, room 1920
  // and frame 8, shown is 800, last is 1112 and the start becomes 1112.
  const int shown = std::max(least, std::min(length, room - frame));
  const int last = from + room - (shown + frame);
  // If the least length does not fit, last falls before from; the outer max then keeps the near
  // edge on the screen.
  return {std::max(from, std::min(start, last)), shown};
}

}  // namespace

QRect clampedPlace(QRect saved, QSize least, QRect available, QMargins frame) {
  const auto [x, width] = fitted(saved.x(), saved.width(), least.width(), available.x(),
                                 available.width(), frame.left() + frame.right());
  const auto [y, height] = fitted(saved.y(), saved.height(), least.height(), available.y(),
                                  available.height(), frame.top() + frame.bottom());
  return {x, y, width, height};
}

QSize fittedSize(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return window.size();
  const QRect available = screen->availableGeometry();
  return clampedPlace(QRect(available.topLeft(), window.size()), window.minimumSize(), available,
                      kFrameAllowance)
      .size();
}

WindowPlaces::WindowPlaces()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ecofee"),
                QStringLiteral("ecofee")) {}

bool WindowPlaces::restore(const std::string& form, QWidget& window) const {
  const QSize size = settings_.value(key(form, "size")).toSize();
  // A missing entry converts to an invalid size, which marks a form that was never kept.
  if (!size.isValid()) return false;
  const QPoint position = settings_.value(key(form, "position")).toPoint();
  // The middle of the saved window picks the screen, so a window across two goes to the one
  // holding its centre.
  const QScreen* screen =
      QGuiApplication::screenAt(position + QPoint(size.width(), size.height()) / 2);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QRect place = clampedPlace(QRect(position, size), window.minimumSize(),
                                   screen->availableGeometry(), kFrameAllowance);
  window.resize(place.size());
  window.move(place.topLeft());
  // Set after size and place, so that leaving the maximised state returns to them.
  if (settings_.value(key(form, "maximized")).toBool()) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  }
  return true;
}

void WindowPlaces::keep(const std::string& form, const QWidget& window) {
  // A maximised window keeps the place it returns to.
  const QPoint frame = window.geometry().topLeft() - window.frameGeometry().topLeft();
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  settings_.setValue(key(form, "size"), normal.size());
  // move() places the frame, so the contents' offset is taken off: contents at y 132 under a 32
  // pixel title bar are kept as 100.
  settings_.setValue(key(form, "position"), normal.topLeft() - frame);
  settings_.setValue(key(form, "maximized"), window.isMaximized());
}

}  // namespace gui
