#pragma once
// What the document's files and replays tell the user, in one place.

#include <string>

namespace document::texts {

inline std::string openFailed(const std::string& path, const std::string& reason) {
  return "Не удалось открыть «" + path + "»: " + reason;
}
inline std::string openFailed(const std::string& path, int line, const std::string& reason) {
  return "Не удалось открыть «" + path + "»: строка " + std::to_string(line) + ": " + reason;
}
inline std::string saveFailed(const std::string& path, const std::string& reason) {
  return "Не удалось сохранить «" + path + "»: " + reason;
}

inline const std::string NotFound = "файл не найден";
inline const std::string NoAccess = "нет доступа";
inline const std::string IsFolder = "это папка, а не файл";
inline const std::string TooLarge = "файл слишком велик";
inline const std::string NoFolder = "нет такой папки";
inline const std::string NoFormatLine = "первая строка должна быть «# ecofee document 1»";
inline std::string NewerFormat(const std::string& version) {
  return "документ версии " + version + " новее этой программы, она читает версию 1";
}
inline const std::string NotUtf8 = "текст не в кодировке UTF-8";
inline std::string NotInDocument(const std::string& command) {
  return "в документе не бывает команды «" + command + "»";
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
inline std::string RefusedMore(std::size_t count) {
  return "и еще " + std::to_string(count);
}

inline const std::string NewDocument = "Новое предприятие";
inline const std::string RecoveredDocument = "Восстановленное предприятие";

}  // namespace document::texts
