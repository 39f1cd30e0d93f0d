/*
 * Compares the session's document with a second one picked from a menu item. The second document
 * is computed once and kept in other_; the session's own is computed anew each time the window
 * asks through shown(). The window knows neither document: it gets its content, the jump to a row
 * and both exports from callbacks into this class. other_ must be set before the window
 * recomputes, since shown() returns an empty result without it.
 */
#include "gui/ComparisonMenu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "gui/SavePath.h"
#include "payment/FeeSource.h"
#include "payment/FeeStructure.h"
#include "payment/Heading.h"
#include "print/ComparisonPdf.h"
#include "sheet/ComparisonBook.h"

namespace gui {

namespace {

// The notes of a run as one box: its lines, the program's own prefix left out.
std::string told(const std::string& notes) {
  // Only line feeds at the end go: "a\nb\n\n" becomes "a\nb", and notes made of nothing else
  // become empty.
  std::string text = notes;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

ComparisonMenu::ComparisonMenu(document::Session& session, Modals& modals, QMenu& menu,
                               QAction* before, QWidget& parent, FormView::Route route)
    : session_(session),
      modals_(modals),
      parent_(parent),
      route_(std::move(route)),
      item_(new QAction(toQt(std::string(menu::kCompare)), &menu)) {
  menu.insertAction(before, item_);
  // The lambda holds this, but the connection ends with parent_ or the item, so this object must
  // be alive whenever the item can be triggered.
  QObject::connect(item_, &QAction::triggered, &parent_, [this] { ask(); });
}

void ComparisonMenu::ask() {
  const QString other =
      QFileDialog::getOpenFileName(&parent_, QStringLiteral("Сравнить с"), QString(),
                                   QStringLiteral("Предприятия (*.ecofee);;Все файлы (*)"));
  if (other.isEmpty()) return;
  QMessageBox box(
      QMessageBox::Question, toQt(session_.program().app.title()),
      QStringLiteral("Рассчитать «%1» со своим файлом ставок?").arg(QFileInfo(other).fileName()),
      QMessageBox::NoButton, &parent_);
  QPushButton* own = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* program = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  // Enter, Escape and closing the box all mean "Нет", so a separate rate file is asked for only
  // after an explicit "Да".
  box.setDefaultButton(program);
  box.setEscapeButton(program);
  box.exec();
  QString rates;
  if (box.clickedButton() == own) {
    rates = QFileDialog::getOpenFileName(&parent_, QStringLiteral("Файл ставок"), QString(),
                                         QStringLiteral("Ставки (*.dat);;Все файлы (*)"));
    // Cancelling here drops the whole comparison instead of falling back on the program's rates;
    // an empty name goes on only after "Нет".
    if (rates.isEmpty()) return;
  }
  compareWith(fromQt(other), fromQt(rates));
}

void ComparisonMenu::compareWith(const std::filesystem::path& other, const std::string& rateFile) {
  // Computed into a local first: a failure leaves other_, and a window already open on it, as they
  // were.
  document::ComparedDocument computed =
      document::computeForComparison(session_.programFile(), other, rateFile);
  if (!computed.ledger) {
    modals_.showMessage("Не удалось сравнить с «" + other.filename().string() + "»:\r" +
                        told(computed.notes));
    return;
  }
  other_ = std::move(computed);
  // The window is made at the first successful comparison and reused by later ones; parent_ owns
  // it.
  if (window_ == nullptr) {
    window_ = new ComparisonWindow(
        [this] { return shown(); }, [this](const payment::ComparedRow& row) { return choose(row); },
        [this](const ComparisonShown& s, const QImage& chart) { exportPdf(s, chart); },
        [this](const ComparisonShown& s, const QImage&) { exportWorkbook(s); }, &parent_);
  }
  window_->open();
  window_->recompute();
}

ComparisonShown ComparisonMenu::shown() {
  ComparisonShown out;
  if (!other_) return out;
  // This side comes from the session's journal text and display name, not from a path as the other
  // one does.
  const document::ComparedDocument current = document::computeForComparison(
      session_.programFile(), session_.journal().text(), session_.displayName(), {});
  if (!current.ledger) {
    out.failure = told(current.notes);
    return out;
  }
  out.comparison = document::compareDocuments(*other_, current);
  out.heading = document::comparisonHeading(*out.comparison, *other_, current);
  out.unrated = document::unratedLines(*out.comparison, *other_, current);
  return out;
}

// The row must be one this document has, because thisGridRow is its place in this document's grid;
// ComparisonWindow::chooseLine() checks inThis before calling.
std::string ComparisonMenu::choose(const payment::ComparedRow& row) {
  // Found again by its substance: a closed payment window is shown first, its grids
  // listed anew.
  const payment::StructureRow spot{
      .report = row.report,
      .substance = row.name,
      .grid = payment::tableGrid(row.report, static_cast<std::size_t>(row.table)),
      .gridRow = row.thisGridRow};
  app::Program& program = session_.program();
  const ui::Outcome outcome = payment::showSource(program.app, program.form4, spot, route_);
  // An empty string stands for success, and the window shows anything else as its note.
  return outcome.accepted ? std::string() : outcome.refusal;
}

QString ComparisonMenu::askPath(const QString& caption, const QString& filter,
                                const QString& suffix) {
  // For the suffix "pdf" the name passed is "Сравнение.pdf".
  return askSavePath(window_, caption, filter, suffix, QStringLiteral("Сравнение.") + suffix);
}

// Needs shown.comparison to be set, as it is dereferenced unchecked; the window's export buttons
// call this only when it is.
void ComparisonMenu::exportPdf(const ComparisonShown& shown, const QImage& chart) {
  const QString path = askPath(QStringLiteral("Экспорт в PDF"),
                               QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  const std::string failed =
      print::writeComparisonPdf(fromQt(path), payment::comparisonView(*shown.comparison),
                                shown.heading, chart, payment::outputClock());
  if (!failed.empty()) modals_.showMessage(failed);
}

void ComparisonMenu::exportWorkbook(const ComparisonShown& shown) {
  const QString path = askPath(QStringLiteral("Экспорт в таблицу"),
                               QStringLiteral("Книга Excel (*.xlsx)"), QStringLiteral("xlsx"));
  if (path.isEmpty()) return;
  // The writer returns its error text, empty on success.
  const std::string failed =
      sheet::writeComparisonWorkbook(fromQt(path), payment::comparisonView(*shown.comparison),
                                     shown.heading, payment::outputClock());
  if (!failed.empty()) modals_.showMessage(failed);
}

void ComparisonMenu::refresh() {
  if (window_ != nullptr) window_->refresh();
}

void ComparisonMenu::close() {
  // Dropped before the window closes, so a recomputation that still arrives finds no other
  // document and yields an empty result.
  other_.reset();
  if (window_ != nullptr) window_->close();
}

}  // namespace gui
