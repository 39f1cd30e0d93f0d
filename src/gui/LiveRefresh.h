#pragma once
// A window computed from the live program (the structure of the fee, a comparison): asked
// to compute again after every action and command, it does so once the one under way has
// ended, and once for many of them. The program may be replaced meanwhile, and a click's
// chart may be the one that is redrawn.

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace gui {

class LiveRefresh : public QObject {
 public:
  // Also computed again whenever the window is shown.
  LiveRefresh(QWidget& window, std::function<void()> recompute)
      : window_(window), recompute_(std::move(recompute)) {
    window_.installEventFilter(this);
  }

  // Computed again soon, while the window is on show.
  void ask() {
    if (!window_.isVisible() || pending_) return;
    pending_ = true;
    QTimer::singleShot(0, &window_, [this] {
      pending_ = false;
      if (window_.isVisible()) recompute_();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) ask();
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> recompute_;
  bool pending_ = false;
};

// A window of the program's shown, raised and given the focus.
inline void bringUp(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace gui
