#pragma once
// What the desktop tests share: a watch over the boxes and dialogs that open, and the
// gestures of a user on real widgets.

#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/FormView.h"

// Texts in the failures of the tests as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace gui_test {

// Watches, while any event loop runs, for message boxes, file dialogs and modal windows.
// Each box is recorded and answered with "OK", or a question with the next expected
// button (else taken back, as Escape does); each file dialog and modal window is answered
// by the next expected answer, or recorded as unexpected and closed, so that no test
// hangs.
class DialogWatch {
 public:
  DialogWatch();
  ~DialogWatch();

  struct Box {
    std::string text;
    QMessageBox::Icon icon;
    int buttons;
    std::string okText;
    std::string informative;  // under the text: the place the box is about
  };
  const std::vector<Box>& boxes() const { return boxes_; }
  std::vector<std::string> texts() const;
  const std::vector<std::string>& unexpected() const { return unexpected_; }

  // The next modal window that opens is answered by this.
  void expectDialog(std::function<void(gui::FormView&)> answer) {
    answers_.push_back(std::move(answer));
  }
  // The next question box is answered by the button with this text.
  void expectQuestion(const QString& button) { buttons_.push_back(button); }
  // The next file dialog chooses this file; an empty path cancels it.
  void expectFile(const std::filesystem::path& path) { files_.push_back(path); }
  // The next text question is answered with this text and "OK".
  void expectText(const QString& text) { inputs_.push_back(text); }
  // The texts that the text questions started from, in order.
  const std::vector<QString>& askedFrom() const { return askedFrom_; }
  std::size_t pendingAnswers() const {
    return answers_.size() + buttons_.size() + files_.size() + inputs_.size();
  }

 private:
  void look();

  QTimer timer_;
  std::vector<Box> boxes_;
  std::vector<std::string> unexpected_;
  std::deque<std::function<void(gui::FormView&)>> answers_;
  std::deque<QString> buttons_;
  std::deque<std::filesystem::path> files_;
  std::deque<QString> inputs_;
  std::vector<QString> askedFrom_;
  bool answering_ = false;
};

// Takes the place of the user's browser: the addresses that the program asked it to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit UrlCatcher(const QString& scheme);
  ~UrlCatcher() override;
  std::vector<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.push_back(url); }

 private:
  QString scheme_;
};

// Shows nothing that is not on screen: waits until the view's window is exposed.
void waitShown(QWidget& window);
// Lets queued events (activation, paint) run.
void settle();

// User gestures.
void click(QWidget* widget);
void rightClick(QWidget* widget, QPoint at = QPoint(4, 4));
void clickListItem(QWidget* list, int row);
void clickTab(QWidget* tabWidget, int index);
// Picks an item of a closed combo box with the keys, as a user does.
void pickWithKeys(QWidget* combo, int index);
// Key strokes, one per character, Cyrillic letters included.
void typeKeys(QWidget* widget, const QString& text);
// Replaces the text of a line edit by typing.
void typeInto(QWidget* edit, const QString& text);
// Types into a grid cell and presses Enter.
void typeIntoCell(QWidget* grid, int row, int col, const QString& text);
// Triggers the item of the popup menu that is open.
bool chooseFromPopup(const QString& text);

// Where grabbed pictures go: ECOFEE_GRAB_DIR, else the build folder's.
std::filesystem::path grabFolder();

}  // namespace gui_test
