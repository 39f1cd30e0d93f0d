/*
 * Edits the note of a log's selected entry in a modal prompt and hands the accepted text to the
 * view as an action, without changing the log directly.
 */
#include "gui/EntryNote.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace gui {

void askNote(QWidget* parent, FormView& view, ui::Control& host) {
  ui::Memo* log = ui::entryLogOf(host);
  if (log == nullptr || log->selectedEntry() == 0) return;
  // Taken once: the prompt, its starting text and the action all name this entry, even if the
  // selection moves while the dialog runs.
  const int k = log->selectedEntry();
  QInputDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Примечание"));
  dialog.setLabelText(QStringLiteral("Примечание к записи %1 (пусто — без примечания):").arg(k));
  dialog.setTextValue(QString::fromStdString(log->entryNote(k)));
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Отмена"));
  // One line of the header: no line break or tab gets in, typed or pasted.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    // Counted in UTF-16 units; the action's text is UTF-8, where a Cyrillic letter takes two
    // bytes.
    edit->setMaxLength(static_cast<int>(ui::kNoteChars));
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\t\\r\\n]*")), edit));
  }
  if (dialog.exec() != QDialog::Accepted) return;
  // Empty text is performed too.
  view.perform(ui::Action{.kind = ui::ActionKind::Note,
                          .target = log,
                          .index = k,
                          .text = dialog.textValue().toStdString()});
}

}  // namespace gui
