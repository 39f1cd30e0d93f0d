#pragma once
// What the document's files and replays tell the user, in one place. Every path or word
// they quote is cut as core::messages::quotedWord cuts it.

#include <algorithm>
#include <string>

#include "core/Messages.h"
#include "core/SystemErrors.h"

namespace document::texts {

inline std::string quote(const std::string& word) {
  return "«" + core::messages::quotedWord(word) + "»";
}

inline std::string openFailed(const std::string& path, const std::string& reason) {
  return "Не удалось открыть " + quote(path) + ": " + reason;
}
inline std::string atLine(int line, const std::string& reason) {
  return "строка " + std::to_string(line) + ": " + reason;
}
inline std::string openFailed(const std::string& path, int line, const std::string& reason) {
  return "Не удалось открыть " + quote(path) + ": " + atLine(line, reason);
}
inline std::string saveFailed(const std::string& path, const std::string& reason) {
  return "Не удалось сохранить " + quote(path) + ": " + reason;
}
// Before a save over a file that another program (or person) changed since it was
// opened or saved here.
inline std::string changedOnDisk(const std::string& name) {
  return "Файл " + quote(name) + " изменен после открытия. Перезаписать его?";
}
// At start, one question for each journal a program left; `written`: DD.MM.YYYY HH:MM.
inline std::string recoverQuestion(const std::string& name, const std::string& written) {
  return "Восстановить несохраненные изменения в " + quote(name) + " (" + written + ")?";
}

// At start, for a journal whose lines cannot be replayed; `where`: "строка N: WHY".
inline std::string unreplayedJournal(const std::string& name, const std::string& where) {
  return "Журнал " + quote(name) + " не удалось восстановить: " + where + ". Удалить его?";
}

// A recovery journal's record of an undo or redo that does not read.
inline const std::string BadKeptRecord = "запись отмены или повтора не читается";

inline const std::string TooLarge = "файл слишком велик";
inline const std::string NotRegular(core::kNotRegular);
inline const std::string NoFormatLine = "первая строка должна быть «# ecofee document 1»";
inline std::string NewerFormat(const std::string& version) {
  return "документ версии " + version + " новее этой программы, она читает версию 1";
}
inline const std::string NotUtf8 = "текст не в кодировке UTF-8";
inline std::string NotInDocument(const std::string& command) {
  return "в документе не бывает команды " + quote(command);
}
inline const std::string PaymentInDocument =
    "«Расчет платы» записывается в документе отметкой «# Расчет платы»";

// After an open whose limits name substances that no row of their grid lists: one line
// "NAME: REASON" each.
inline std::string SkippedLimits(const std::string& lines) {
  return "Лимиты этих веществ не восстановлены:\n" + lines;
}
inline std::string NoRate(const std::string& rateFile) {
  return "в «" + rateFile + "» нет ставки";
}
inline const std::string NoAmount = "нет количества";

// After an open whose lines showed boxes that the user never saw: "строка N: TEXT" each.
inline const std::string RefusedOnOpen = "Действия, отклоненные при открытии:";
inline std::string RefusedLine(int line, const std::string& text) {
  return "строка " + std::to_string(line) + ": " + text;
}
// After a refused line's box about a text that is not a number: the line that typed it.
inline std::string TypedOnLine(int line, const std::string& command) {
  return "(введено в строке " + std::to_string(line) + ": " + command + ")";
}
// After the reason of a line that stopped an open: the first line refused before it, with
// its box on one line.
inline std::string CauseLine(int line, const std::string& command, std::string box) {
  std::ranges::replace(box, '\r', ' ');
  return "причина — строка " + std::to_string(line) + ": " + command + " — " + box;
}
inline std::string RefusedMore(std::size_t count) {
  return "и еще " + std::to_string(count);
}

inline const std::string NewDocument = "Новое предприятие";
// After an open that stopped at a line: the offer of what stands before it, and the name
// of the unsaved copy it opens.
inline std::string OpenBeforeQuestion(int line) {
  return "Открыть документ до строки " + std::to_string(line) + "?";
}
inline std::string BeforeLine(const std::string& name, int line) {
  return name + " (до строки " + std::to_string(line) + ")";
}
// "Открыть копию" of a document that another program holds: an unsaved copy.
inline std::string ReadOnlyCopy(const std::string& name) {
  return name + " (только чтение)";
}

}  // namespace document::texts
