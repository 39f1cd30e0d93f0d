#include "gui/ComparisonMenu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "payment/FeeSource.h"
#include "payment/FeeStructure.h"

namespace gui {

namespace {

// "«2025.ecofee»: ООО «Ромашка», ИНН 7701234567, 2025 год; ставки: /…/cena.dat"
std::string sideLine(const std::string& name, const payment::OutputHeading& heading) {
  std::string line = "«" + name + "»";
  std::string details;
  const payment::EnterpriseDetails& d = heading.details;
  for (const std::string* part : {&d.name, &d.inn, &d.year, &d.period}) {
    if (part->empty()) continue;
    if (!details.empty()) details += ", ";
    if (part == &d.inn) details += "ИНН ";
    details += *part;
  }
  if (!details.empty()) line += ": " + details;
  return line + "; ставки: " + heading.rateFile;
}

std::string unratedLine(const std::string& name, const document::ComparedDocument& side) {
  std::string names;
  for (const std::string& u : side.unrated) names += (names.empty() ? "" : ", ") + u;
  return names.empty() ? std::string() : "«" + name + "», нет ставки: " + names;
}

// The notes of a run as one box: its lines, the program's own prefix left out.
std::string told(const std::string& notes) {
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
  box.setDefaultButton(program);
  box.setEscapeButton(program);
  box.exec();
  QString rates;
  if (box.clickedButton() == own) {
    rates = QFileDialog::getOpenFileName(&parent_, QStringLiteral("Файл ставок"), QString(),
                                         QStringLiteral("Ставки (*.dat);;Все файлы (*)"));
    if (rates.isEmpty()) return;
  }
  compareWith(fromQt(other), fromQt(rates));
}

void ComparisonMenu::compareWith(const std::filesystem::path& other, const std::string& rateFile) {
  document::ComparedDocument computed =
      document::computeForComparison(session_.programFile(), other, rateFile);
  if (!computed.ledger) {
    modals_.showMessage("Не удалось сравнить с «" + other.filename().string() + "»:\r" +
                        told(computed.notes));
    return;
  }
  other_ = std::move(computed);
  if (window_ == nullptr) {
    window_ = new ComparisonWindow([this] { return shown(); },
                                   [this](const payment::ComparedRow& row) { return choose(row); },
                                   {}, {}, &parent_);
  }
  window_->open();
  window_->recompute();
}

ComparisonShown ComparisonMenu::shown() {
  ComparisonShown out;
  if (!other_) return out;
  const document::ComparedDocument current = document::computeForComparison(
      session_.programFile(), session_.journal().text(), session_.displayName(), {});
  if (!current.ledger) {
    out.failure = told(current.notes);
    return out;
  }
  out.comparison = document::compareDocuments(*other_, current);
  out.heading = sideLine(out.comparison->otherName, other_->heading) + "\n" +
                sideLine(out.comparison->thisName, current.heading);
  for (const std::string& line : {unratedLine(out.comparison->otherName, *other_),
                                  unratedLine(out.comparison->thisName, current)}) {
    if (!line.empty()) out.unrated += (out.unrated.empty() ? "" : "\n") + line;
  }
  return out;
}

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
  return outcome.accepted ? std::string() : outcome.refusal;
}

void ComparisonMenu::refresh() {
  if (window_ != nullptr) window_->refresh();
}

void ComparisonMenu::close() {
  other_.reset();
  if (window_ != nullptr) window_->close();
}

}  // namespace gui
