/*
 * Builds the Russian texts that say why an action was refused: fixed strings where the reason
 * needs no name, and functions that put the item, window or control into the sentence. The strings
 * are built at start-up, so a static initialiser in another source file must not count on them
 * being ready.
 */
#pragma once
// Why the entry point refused a user action: what a user could not have done.

#include <string>

namespace ui::refusal {

inline const std::string NoTarget = "нет такого окна или элемента";
inline const std::string NoSuchItem = "нет такого пункта";
inline const std::string NoSuchCell = "нет такой ячейки";
inline const std::string ReadOnlyCell = "ячейка только для чтения";
inline const std::string NoSuchEntry = "нет такой записи";
inline const std::string NoteTooLong = "примечание длиннее 80 знаков";
inline const std::string NoteBreaks = "в примечании перевод строки или табуляция";
// The words after "note" are literal placeholders for the user to fill in; only `item` is
// substituted, inside the «» quotes.
inline std::string AsksText(const std::string& item) {
  return "«" + item + "» спрашивает текст: note ГРУППА K \"ТЕКСТ\"";
}
inline std::string WindowHidden(const std::string& form) {
  return "окно " + form + " не показано";
}
inline std::string ModalOpen(const std::string& form) {
  return "открыто модальное окно " + form;
}
inline std::string Hidden(const std::string& c) {
  return c + " не виден";
}
inline std::string Disabled(const std::string& c) {
  return c + " недоступен";
}
inline std::string NoPopup(const std::string& c) {
  return "у " + c + " нет всплывающего меню";
}
inline std::string WrongKind(const std::string& c) {
  return c + ": такое действие с ним невозможно";
}

}  // namespace ui::refusal
