#pragma once
// "Файл" → "Сравнить с…": the enterprise on show against another document, in a window of
// its own that is computed again after every action. The other document is computed
// once, when chosen, with the program's rate file or one of its own (last year's rates);
// a command that replaces the document closes the window.

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <optional>

#include "document/Comparing.h"
#include "document/Session.h"
#include "gui/ComparisonWindow.h"
#include "gui/Desktop.h"
#include "gui/FormView.h"

namespace gui {

class ComparisonMenu {
 public:
  // The item goes into `menu` before `before`.
  ComparisonMenu(document::Session& session, Modals& modals, QMenu& menu, QAction* before,
                 QWidget& parent, FormView::Route route);
  ComparisonMenu(const ComparisonMenu&) = delete;
  ComparisonMenu& operator=(const ComparisonMenu&) = delete;

  QAction& item() const { return *item_; }
  // The window, while a comparison is open; else null.
  ComparisonWindow* window() const { return window_; }

  // The window opened on `other`, computed with `rateFile` (empty: the program's); a box
  // says why when the other document cannot be computed, and no window opens.
  void compareWith(const std::filesystem::path& other, const std::string& rateFile);
  // Computed again (after an action, an undo, a replaced program), while on show.
  void refresh();
  // The document was replaced ("Новый", "Открыть", a recent one, the sample, a recovery).
  void close();

 private:
  void ask();
  ComparisonShown shown();
  std::string choose(const payment::ComparedRow& row);
  void exportPdf(const ComparisonShown& shown, const QImage& chart);
  void exportWorkbook(const ComparisonShown& shown);
  QString askPath(const QString& caption, const QString& filter, const QString& suffix);

  document::Session& session_;
  Modals& modals_;
  QWidget& parent_;
  FormView::Route route_;
  QAction* item_;
  ComparisonWindow* window_ = nullptr;
  std::optional<document::ComparedDocument> other_;
};

}  // namespace gui
