/*
 * Makes the gestures of a user on Qt widgets and answers the dialogs they open. DialogWatch looks
 * over the top-level windows from a timer, which also fires inside the event loop of a modal
 * dialog, so a test queues its answers first and then makes the gesture that opens the dialog. The
 * gestures send mouse and key events straight to the widgets. Those whose effect comes through
 * queued events end in settle(), so that the test can look at the result at once.
 */
#include "GuiSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace gui_test {

DialogWatch::DialogWatch() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
  timer_.start();
}

DialogWatch::~DialogWatch() {
  timer_.stop();
}

std::vector<std::string> DialogWatch::texts() const {
  std::vector<std::string> all;
  for (const Box& box : boxes_) all.push_back(box.text);
  return all;
}

// Deals with one dialog at most and returns, leaving the next to a later tick. The list of windows
// was taken before the answer, which may destroy some of them, so the loop must not go on after
// it.
void DialogWatch::look() {
  // An answer may run the event loop, for instance through settle(); without this flag a tick in
  // there would find the same window still open and spend the next answer on it.
  if (answering_) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      // Recorded before any button is clicked, as the click closes the box. A box without an OK
      // button is taken as a question and has an empty okText.
      boxes_.push_back(Box{box->text().toStdString(), box->icon(),
                           static_cast<int>(box->buttons().size()),
                           ok != nullptr ? ok->text().toStdString() : std::string(),
                           box->informativeText().toStdString()});
      QAbstractButton* answer = ok;
      // A question uses up one expected button even when none of its buttons has that text; it is
      // then rejected. The texts must be equal to the letter, a mnemonic's "&" included.
      if (answer == nullptr && !buttons_.empty()) {
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == buttons_.front()) answer = button;
        }
        buttons_.pop_front();
      }
      if (answer != nullptr) {
        answer->click();
      } else {
        box->reject();
      }
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(widget)) {
      if (files_.empty()) {
        unexpected_.push_back("file dialog " + files->windowTitle().toStdString());
        files->reject();
        return;
      }
      const std::filesystem::path chosen = files_.front();
      files_.pop_front();
      if (chosen.empty()) {
        files->reject();
      } else {
        // As typed: selectFile leaves alone a name field that has the focus.
        const QString path = QString::fromStdString(chosen.string());
        files->selectFile(path);
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          name->setText(path);
        }
        // QFileDialog keeps accept() protected, so it is called by its name.
        QMetaObject::invokeMethod(files, "accept");  // the Open or Save button
      }
      return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(widget)) {
      // Read before setTextValue() below overwrites it.
      askedFrom_.push_back(input->textValue());
      if (inputs_.empty()) {
        unexpected_.push_back("text question " + input->labelText().toStdString());
        input->reject();
        return;
      }
      input->setTextValue(inputs_.front());
      inputs_.pop_front();
      input->accept();
      return;
    }
    auto* view = dynamic_cast<gui::FormView*>(widget);
    // Modeless forms, such as a main window left open, are passed over and use up no answer.
    if (view == nullptr || view->windowModality() == Qt::NonModal) continue;
    answering_ = true;
    if (!answers_.empty()) {
      // Taken off the queue before it runs, so the answer may itself queue more and
      // pendingAnswers() no longer counts it.
      auto answer = std::move(answers_.front());
      answers_.pop_front();
      answer(*view);
    } else {
      unexpected_.push_back(view->form().name());
      view->close();
    }
    answering_ = false;
    return;
  }
}

UrlCatcher::UrlCatcher(const QString& scheme) : scheme_(scheme) {
  QDesktopServices::setUrlHandler(scheme_, this, "open");
}

// The handler is registered for the whole application, so it has to go before this object does.
UrlCatcher::~UrlCatcher() {
  QDesktopServices::unsetUrlHandler(scheme_);
}

// Waits two seconds at most and goes on even if the window was not exposed by then.
void waitShown(QWidget& window) {
  (void)QTest::qWaitForWindowExposed(window.window(), 2000);
  settle();
}

// Handling one event may post others, hence several rounds. Timers run here too, so a DialogWatch
// may answer a dialog meanwhile.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}

void typeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      // A letter of a Russian keyboard: a key without a Latin code, with its text.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void rightClick(QWidget* widget, QPoint at) {
  // What the window system makes of a right click: a context menu event that goes up
  // the parents until one takes it.
  QTest::mouseClick(widget, Qt::RightButton, {}, at);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  settle();
}

// The item's rectangle is in the coordinates of the viewport, which is also what takes the mouse.
// The row must exist and be scrolled into view.
void clickListItem(QWidget* list, int row) {
  auto* view = qobject_cast<QListWidget*>(list);
  const QRect place = view->visualItemRect(view->item(row));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

void clickTab(QWidget* tabWidget, int index) {
  QTabBar* bar = qobject_cast<QTabWidget*>(tabWidget)->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Home goes to the first item and Down steps on from there: for index 3, with Home landing on 0,
// Down is pressed three times. The box passes through the items between. An index of -1 counts as
// 0.
void pickWithKeys(QWidget* combo, int index) {
  auto* box = qobject_cast<QComboBox*>(combo);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = std::max(box->currentIndex(), 0); i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
}

void typeInto(QWidget* edit, const QString& text) {
  edit->setFocus();
  // The typed text replaces what is selected.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // With nothing to type, the selection would stay as it was, so Delete clears it.
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  typeKeys(edit, text);
}

void typeIntoCell(QWidget* grid, int row, int col, const QString& text) {
  auto* table = qobject_cast<QTableWidget*>(grid);
  table->setFocus();
  table->setCurrentCell(row, col);
  QTest::keyClick(table, Qt::Key_F2);
  // The editor that F2 opens takes the focus, which is how it is found; the window must be active
  // for that.
  QWidget* editor = QApplication::focusWidget();
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  typeKeys(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits the text through a queued call after Return, so the cell holds it only
  // once the events have run.
  settle();
}

// False means that no menu was open, or that no enabled item has exactly this text; in the second
// case the menu is closed, so that it does not block later gestures.
bool chooseFromPopup(const QString& text) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return false;
  for (QAction* action : menu->actions()) {
    if (action->text() == text && action->isEnabled()) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      settle();
      return true;
    }
  }
  menu->close();
  return false;
}

std::filesystem::path grabFolder() {
  // An empty variable counts as not set.
  const QByteArray chosen = qgetenv("ECOFEE_GRAB_DIR");
  std::filesystem::path folder = chosen.isEmpty() ? std::filesystem::path(ECOFEE_GRAB_DEFAULT)
                                                  : std::filesystem::path(chosen.toStdString());
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace gui_test
