/*
 * Puts an about entry into the menu bar's help menu and shows a box of program lines when it is
 * triggered. The constructor settles on a menu first, then adds the action whose trigger builds
 * the box. A guarded pointer to the open box decides whether a trigger makes a new one.
 */
#include "gui/HelpMenu.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/About.h"
#include "gui/Look.h"
#include "gui/MenuTexts.h"

namespace gui {

namespace {

// The menu "Справка" that the document's commands began (the manual's items), else a new one.
QMenu* helpMenuOf(QMenuBar& bar) {
  const QString title = toQt(std::string(menu::kHelp));
  for (QAction* entry : bar.actions()) {
    // Titles are compared whole, mnemonic ampersand included, so a menu made under a differently
    // written title is not taken up.
    if (entry->menu() != nullptr && entry->menu()->title() == title) return entry->menu();
  }
  return bar.addMenu(title);
}

}  // namespace

HelpMenu::HelpMenu(QMenuBar& bar, QWidget& window, std::function<std::string()> programFolder)
    : window_(window), programFolder_(std::move(programFolder)), menu_(helpMenuOf(bar)) {
  // A menu just made is empty and gets no separator at its top.
  if (!menu_->isEmpty()) menu_->addSeparator();
  about_ = menu_->addAction(toQt(std::string(menu::kAbout)));
  QObject::connect(about_, &QAction::triggered, about_, [this] { showAbout(); });
}

void HelpMenu::showAbout() {
  // The box deletes itself on closing, which resets the QPointer to null, so the next trigger
  // builds a fresh one.
  if (box_ != nullptr) {
    box_->raise();
    box_->activateWindow();
    return;
  }
  auto* box = new QDialog(&window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QString title = toQt(std::string(menu::kAbout));
  box->setWindowTitle(title.remove(QLatin1Char('&')));
  auto* layout = new QVBoxLayout(box);
  QStringList lines;
  // The folder is asked for at each opening, so the lines follow the program live at that moment.
  for (const std::string& line : app::aboutLines(app::aboutProgram(programFolder_()))) {
    lines << toQt(line);
  }
  auto* text = new QLabel(lines.join(QLatin1Char('\n')), box);
  text->setObjectName(QStringLiteral("aboutText"));
  // Plain text keeps characters such as < in a path from being read as markup.
  text->setTextFormat(Qt::PlainText);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  QPushButton* qt = buttons->addButton(QStringLiteral("О Qt"), QDialogButtonBox::ActionRole);
  QObject::connect(qt, &QPushButton::clicked, box, [box] { QMessageBox::aboutQt(box); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  layout->addWidget(buttons);
  box_ = box;
  // Modal to the window, without an event loop of its own.
  box->open();
}

}  // namespace gui
