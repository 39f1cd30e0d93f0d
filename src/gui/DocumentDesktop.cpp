#include "gui/DocumentDesktop.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string_view>

#include "app/Help.h"
#include "document/FileName.h"
#include "document/Texts.h"
#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "gui/ReportFolderSetting.h"

namespace gui {

namespace {

// One menu item, with the title of the menu it stands in.
struct MenuRow {
  Command command;
  std::string_view menu;
  std::string_view text;
  std::string_view keys;  // portable text, "; " between two shortcuts
};

// Rows of one menu have to stand together, since buildMenus starts a new menu whenever the title
// differs from that of the row before.
constexpr auto kMenus = std::to_array<MenuRow>({
    {Command::New, menu::kFile, menu::kNew, "Ctrl+N"},
    {Command::Open, menu::kFile, menu::kOpen, "Ctrl+O"},
    {Command::Save, menu::kFile, menu::kSave, "Ctrl+S"},
    {Command::SaveAs, menu::kFile, menu::kSaveAs, "Ctrl+Shift+S"},
    {Command::Exit, menu::kFile, menu::kExit, "Ctrl+Q"},
    {Command::Undo, menu::kEdit, menu::kUndo, "Ctrl+Z"},
    {Command::Redo, menu::kEdit, menu::kRedo, "Ctrl+Y; Ctrl+Shift+Z"},
    {Command::Manual, menu::kHelp, menu::kManual, "F1"},
    {Command::Sample, menu::kHelp, menu::kSample, ""},
});
static_assert(kMenus.size() == kCommandCount);

// A command's row is found by its value.
constexpr bool menusInCommandOrder() {
  // Undo, for example, has the value 5 and so must be the sixth row; rowOf and actions_ both rely
  // on such an index.
  for (std::size_t i = 0; i < kMenus.size(); ++i) {
    if (kMenus[i].command != static_cast<Command>(i)) return false;
  }
  return true;
}
static_assert(menusInCommandOrder());

// Free in every window of the program, Qt's own edits included.
constexpr std::string_view kFeeStructureKeys = "Ctrl+T";

// The ending also stands in kSuffix and in the name that askPath proposes for a new file; the
// three have to agree.
constexpr std::string_view kFilter = "Описание предприятия (*.ecofee)";
constexpr std::string_view kSuffix = "ecofee";

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const MenuRow& rowOf(Command command) {
  return kMenus[static_cast<std::size_t>(command)];
}

QList<QKeySequence> keysOf(Command command) {
  // "Ctrl+Y; Ctrl+Shift+Z" gives two sequences, both of which trigger the command.
  return QKeySequence::listFromString(fromView(rowOf(command).keys), QKeySequence::PortableText);
}

// "Отменить ввод «Количество» (Отопление)" with the access key of the command's caption
// "&Отменить"; an "&" in a control's name is no access key.
QString withAccessKey(Command command, const std::string& text) {
  const QString caption = fromView(rowOf(command).text);
  QString plain = caption;
  plain.remove(QLatin1Char('&'));
  QString shown = toQt(text);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // With the caption "&Отменить", the text "Отменить A&B" becomes "&Отменить A&&B": the first
  // eight letters are exchanged for the caption and the doubled "&" shows as one. A text that
  // begins otherwise is shown without an access key.
  if (!shown.startsWith(plain)) return shown;
  return caption + shown.mid(plain.size());
}

}  // namespace

DocumentDesktop::DocumentDesktop(document::Session& session, Modals& modals)
    : session_(session), modals_(modals) {
  modals_.attach(session_.program().app);
  restoreReportFolder(session_.program().tsave);
  // The main window is shown once, with its menus, bars and title.
  desktop_ = std::make_unique<Desktop>(session_.program().app, Desktop::MainShown::Later);
  desktop_->setPlaces(&places_);
  desktop_->setRoute([this](const ui::Action& action) {
    ui::Outcome outcome = session_.perform(action);
    keepReportFolder(session_.program().tsave, action);
    return outcome;
  });
  session_.onDocumentChanged([this] {
    showState();
    if (feeStructure_ != nullptr) feeStructure_->refresh();
    if (comparison_ != nullptr) comparison_->refresh();
  });
  session_.onProgramReplaced([this](app::Program&, app::Program& current) {
    modals_.attach(current.app);
    desktop_->rebind(current.app);
    if (feeStructure_ != nullptr) feeStructure_->refresh();
    if (comparison_ != nullptr) comparison_->refresh();
  });
  QList<QKeySequence> documentKeys = keysOf(Command::Undo);
  documentKeys += keysOf(Command::Redo);
  editKeys_ = std::make_unique<EditKeys>(documentKeys);
  manual_ = std::make_unique<Manual>(
      session_, *desktop_, [this](const std::string& text) { modals_.showMessage(text); });
  buildMenus();
  buildFeeStructure();
  mainWindow().setMayClose([this] { return !busy() && mayDiscard(); });
  showState();
  desktop_->showMain();
}

DocumentDesktop::~DocumentDesktop() {
  // The session is held by reference and outlives this object; its handlers capture this, so they
  // are emptied here.
  session_.onDocumentChanged({});
  session_.onProgramReplaced({});
}

FeeStructureWindow& DocumentDesktop::feeStructure() const {
  // Made when first opened: its charts are no part of the first window.
  if (feeStructure_ == nullptr) {
    feeStructure_ = new FeeStructureWindow(
        [this]() -> app::Program& { return session_.program(); },
        [this](const ui::Action& action) { return session_.perform(action); }, &mainWindow());
  }
  return *feeStructure_;
}

QAction& DocumentDesktop::action(Command command) const {
  // The pointers are null until buildMenus has run, so this must not be called earlier.
  return *actions_[static_cast<std::size_t>(command)];
}

QString DocumentDesktop::titleBefore(const std::string& name, bool changed) {
  return toQt(name) + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" — ");
}

void DocumentDesktop::buildMenus() {
  QMenuBar* bar = mainWindow().menuBar();
  QMenu* menu = nullptr;
  for (const MenuRow& row : kMenus) {
    if (menu == nullptr || menu->title() != fromView(row.menu)) {
      menu = bar->addMenu(fromView(row.menu));
    }
    if (row.command == Command::Exit) {
      fileMenu_ = menu;
      menu->addSeparator();
      // The items of the last documents go between these two separators; showRecent inserts them
      // above the second.
      beforeExit_ = menu->addSeparator();
    }
    QAction* action = menu->addAction(fromView(row.text));
    action->setShortcuts(keysOf(row.command));
    // The program's shortcuts, whichever of its windows is active.
    action->setShortcutContext(Qt::ApplicationShortcut);
    const Command command = row.command;
    QObject::connect(action, &QAction::triggered, action, [this, command] { run(command); });
    actions_[static_cast<std::size_t>(command)] = action;
  }
  // The folder is asked for through the session at each call, because the program may have been
  // replaced since.
  help_ = std::make_unique<HelpMenu>(*bar, mainWindow(),
                                     [this] { return session_.program().tsave.ProgramFolder(); });
  // Made after the loop, as it needs both the file menu and the finished "save as" action.
  outputs_ = std::make_unique<OutputMenu>(session_, modals_, *fileMenu_, action(Command::SaveAs),
                                          mainWindow());
  showRecent();
}

void DocumentDesktop::buildFeeStructure() {
  // The last item of the enterprise's, above the documents and "Выход".
  const QList<QAction*> items = fileMenu_->actions();
  const qsizetype exit = items.indexOf(beforeExit_);
  QAction* before = exit > 0 ? items[exit - 1] : beforeExit_;
  feeStructureAction_ = new QAction(fromView(menu::kFeeStructure), fileMenu_);
  feeStructureAction_->setShortcuts(
      QKeySequence::listFromString(fromView(kFeeStructureKeys), QKeySequence::PortableText));
  feeStructureAction_->setShortcutContext(Qt::ApplicationShortcut);
  fileMenu_->insertAction(before, feeStructureAction_);
  const auto open = [this] { feeStructure().open(); };
  QObject::connect(feeStructureAction_, &QAction::triggered, &mainWindow(), open);
  QObject::connect(&mainWindow().feeStructure(), &QPushButton::clicked, &mainWindow(), open);
  // "Сравнить с…" right after it.
  const QList<QAction*> now = fileMenu_->actions();
  const qsizetype at = now.indexOf(feeStructureAction_);
  comparison_ = std::make_unique<ComparisonMenu>(
      session_, modals_, *fileMenu_, at + 1 < now.size() ? now[at + 1] : nullptr, mainWindow(),
      [this](const ui::Action& action) { return session_.perform(action); });
}

void DocumentDesktop::showRecent() {
  for (QAction* item : recent_) {
    fileMenu_->removeAction(item);
    delete item;
  }
  recent_.clear();
  const QStringList paths = recentDocuments_.paths();
  for (int i = 0; i < paths.size(); ++i) {
    QString shown = QDir::toNativeSeparators(paths[i]);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number doubles as access key: the first path reads "&1 ...". The path is filled in last,
    // so a "%1" inside it stays as it is.
    auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), fileMenu_);
    const QString& path = paths[i];  // the handler keeps a copy
    QObject::connect(item, &QAction::triggered, item, [this, path] {
      // This handler does not pass through run, so it makes these checks itself.
      if (busy() || !mayDiscard()) return;
      openFile(path);
    });
    fileMenu_->insertAction(beforeExit_, item);
    recent_.push_back(item);
  }
  // Without documents one separator is enough.
  beforeExit_->setVisible(!paths.isEmpty());
}

void DocumentDesktop::showState() {
  // Title, enabling and captions are read afresh from the session, so calling this once too often
  // does no harm.
  mainWindow().duties().setTitleBefore(titleBefore(session_.displayName(), session_.changed()));
  action(Command::Undo).setEnabled(session_.canUndo());
  action(Command::Redo).setEnabled(session_.canRedo());
  action(Command::Undo).setText(withAccessKey(Command::Undo, session_.undoText()));
  action(Command::Redo).setText(withAccessKey(Command::Redo, session_.redoText()));
}

bool DocumentDesktop::busy() const {
  // A box or dialog of the program, or a question of a command, is open: the program
  // must not be replaced under it.
  return running_ || session_.program().app.modalOpen();
}

void DocumentDesktop::run(Command command) {
  // The manual replaces nothing: it opens whatever is under way.
  if (command == Command::Manual) {
    manual_->showForFocus();
    return;
  }
  if (busy()) return;
  // Set before the step starts: its boxes and dialogs run their own event loops, in which another
  // command could arrive and is then turned away by busy.
  running_ = true;
  switch (command) {
    case Command::New:
      newDocument();
      break;
    case Command::Open:
      openDocument();
      break;
    case Command::Save:
      save();
      break;
    case Command::SaveAs:
      saveAs();
      break;
    case Command::Exit:
      // Cleared before closing, because the function given to setMayClose answers no while busy is
      // true.
      running_ = false;
      mainWindow().close();
      return;
    case Command::Undo:
      show(session_.undo());
      break;
    case Command::Redo:
      show(session_.redo());
      break;
    // Handled at the top of the method; the case is here so that the switch names every command.
    case Command::Manual:
      break;
    case Command::Sample:
      openSample();
      break;
  }
  running_ = false;
  showState();
}

void DocumentDesktop::start(const QStringList& files) {
  // One question for each journal left behind, newest first: "Нет" gives up that one,
  // "Да" restores it and leaves the others for the next start.
  for (const std::filesystem::path& orphan : session_.orphans()) {
    // One that does not replay is offered for removal; "Нет" keeps it for the next start.
    if (!session_.replays(orphan)) {
      if (ask(toQt(session_.recoveryQuestion(orphan)), false) == Answer::Yes) {
        session_.discardOrphan(orphan);
      }
      continue;
    }
    if (ask(toQt(session_.recoveryQuestion(orphan)), false) == Answer::No) {
      session_.discardOrphan(orphan);
      continue;
    }
    const document::Session::Result result = session_.recover(orphan);
    replaced(result);
    // The program that crashed left its lock: stale, gone with this look. The recovered
    // document takes none until saved.
    if (result.ok && session_.hasFile()) document::heldBy(session_.file());
    show(result);
    showState();
    // The recovered work is what the user wants to see; a file named at start waits.
    if (result.ok) return;
  }
  if (!files.isEmpty()) openFile(files.front());
}

void DocumentDesktop::replaced(const document::Session::Result& result) {
  if (!result.ok) return;
  // A comparison of the document given up would compare another one: it closes.
  if (comparison_ != nullptr) comparison_->close();
  // So does its lock, unless the document is the same file opened anew.
  if (!session_.hasFile() || !lock_.holds(session_.file())) lock_.release();
}

void DocumentDesktop::relock(bool takeOver) {
  if (!session_.hasFile() || lock_.holds(session_.file())) return;
  // Where none can be written the document stands without one, unasked.
  if (takeOver) {
    lock_.takeOver(session_.file());
  } else {
    lock_.take(session_.file());
  }
}

bool DocumentDesktop::mayOpen(const std::filesystem::path& file, bool& takeOver) {
  takeOver = false;
  if (lock_.holds(file)) return true;
  const std::optional<document::LockOwner> owner = document::heldBy(file);
  if (!owner) return true;
  const std::string name = file.filename().string();
  switch (ask(toQt(document::heldQuestion(name, *owner)), true, QStringLiteral("Открыть копию"),
              QStringLiteral("Открыть все равно"))) {
    case Answer::Yes: {
      const document::Session::Result result =
          session_.openCopy(file, document::texts::ReadOnlyCopy(name));
      replaced(result);
      show(result);
      return false;
    }
    case Answer::No:
      takeOver = true;
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

bool DocumentDesktop::mayWrite(const std::filesystem::path& file) {
  if (lock_.holds(file) || !document::heldBy(file)) return true;
  modals_.showMessage(document::heldRefusal(file.filename().string()));
  return false;
}

void DocumentDesktop::newDocument() {
  if (!mayDiscard()) return;
  const document::Session::Result result = session_.newDocument();
  replaced(result);
  show(result);
}

void DocumentDesktop::openDocument() {
  // Asked before the file dialog, so a user who takes back the command does not have to choose a
  // file first.
  if (!mayDiscard()) return;
  const QString path = askPath(false);
  if (!path.isEmpty()) openFile(path);
}

void DocumentDesktop::openFile(const QString& path) {
  const std::filesystem::path file(fromQt(path));
  bool takeOver = false;
  if (!mayOpen(file, takeOver)) {
    showState();
    return;
  }
  const document::Session::Result result = session_.open(file);
  replaced(result);
  if (result.ok) {
    relock(takeOver);
    recentDocuments_.add(path);
  } else if (!QFileInfo::exists(path)) {
    recentDocuments_.remove(path);
  }
  showRecent();
  showState();
  show(result);
  // A line stopped the replay: what stands before it may still be the user's work.
  if (result.stoppedAt > 1 &&
      ask(toQt(document::texts::OpenBeforeQuestion(result.stoppedAt)), false) == Answer::Yes) {
    const document::Session::Result before = session_.openBefore(file, result.stoppedAt);
    replaced(before);
    show(before);
    showState();
  }
}

void DocumentDesktop::openSample() {
  if (!mayDiscard()) return;
  // Opened as a copy: the installed file is never written, nor named among the last
  // documents.
  const std::filesystem::path sample = manual_->folder() / app::kSampleFile;
  const document::Session::Result result = session_.openCopy(sample, std::string(app::kSampleName));
  replaced(result);
  show(result);
}

bool DocumentDesktop::save() {
  if (!session_.hasFile()) return saveAs();
  // A recovered document holds no lock yet: its file may have been opened elsewhere since.
  if (!mayWrite(session_.file())) return false;
  return saved(session_.save(), session_.file());
}

bool DocumentDesktop::saveAs() {
  const QString path = askPath(true);
  if (path.isEmpty()) return false;
  const std::filesystem::path file(fromQt(path));
  if (!mayWrite(file)) return false;
  return saved(session_.saveAs(file), file);
}

bool DocumentDesktop::saved(document::Session::Result result, const std::filesystem::path& file) {
  if (result.changedOnDisk) {
    // Someone changed the file since it was read here: overwrite it, save elsewhere, or
    // take back the command.
    switch (ask(toQt(result.message), true)) {
      case Answer::Yes:
        result = session_.saveAs(file, true);
        break;
      case Answer::No:
        return saveAs();
      case Answer::Cancel:
        return false;
    }
  }
  if (result.ok) {
    // A save under a new name moves the lock to it.
    if (!lock_.holds(file)) lock_.release();
    relock();
    recentDocuments_.add(toQt(file.string()));
    showRecent();
  }
  show(result);
  showState();
  return result.ok;
}

bool DocumentDesktop::mayDiscard() {
  if (!session_.changed()) return true;
  const QString text =
      QStringLiteral("Сохранить изменения в «%1»?").arg(toQt(session_.displayName()));
  switch (ask(text, true)) {
    case Answer::Yes:
      // The document may go only if the save succeeded: an error, or a cancelled file dialog for a
      // document without a file, counts as a no.
      return save();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

DocumentDesktop::Answer DocumentDesktop::ask(const QString& text, bool withCancel,
                                             const QString& yesText, const QString& noText) {
  QMessageBox box(QMessageBox::Question, toQt(session_.program().app.title()), text,
                  QMessageBox::NoButton, &mainWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* yes = box.addButton(yesText, QMessageBox::YesRole);
  QPushButton* no = box.addButton(noText, QMessageBox::NoRole);
  QPushButton* cancel =
      withCancel ? box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole) : nullptr;
  box.setDefaultButton(yes);
  // The close box and Escape take back the command, or say "Нет" where it cannot be.
  box.setEscapeButton(cancel != nullptr ? cancel : no);
  box.exec();
  if (box.clickedButton() == yes) return Answer::Yes;
  if (box.clickedButton() == no || cancel == nullptr) return Answer::No;
  return Answer::Cancel;
}

QString DocumentDesktop::askPath(bool forSaving) {
  const QString folder =
      session_.hasFile() ? toQt(session_.file().parent_path().string()) : recentDocuments_.folder();
  const Command command = forSaving ? Command::SaveAs : Command::Open;
  QString caption = fromView(rowOf(command).text);
  caption.remove(QChar(u'…'));
  caption.remove(QLatin1Char('&'));
  QFileDialog dialog(&mainWindow(), caption, folder, fromView(kFilter));
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (forSaving) {
    dialog.setDefaultSuffix(fromView(kSuffix));
    const QString name =
        toQt(session_.hasFile()
                 ? session_.file().filename().string()
                 : document::proposedFileName(session_.program().details.details(), kSuffix));
    dialog.selectFile(name);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void DocumentDesktop::show(const document::Session::Result& result) {
  // An empty message opens no box, so callers can pass on a result whether it succeeded or not.
  if (!result.message.empty()) modals_.showMessage(result.message);
}

}  // namespace gui
