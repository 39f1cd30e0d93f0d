/*
 * Turns a system error code into a Russian reason and composes the sentences about an output file.
 * systemReason searches a fixed table; writeFailed puts a ready reason after the quoted path, so
 * the caller looks up the code first.
 */
#include "core/SystemErrors.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "core/Messages.h"

namespace core {

namespace {

struct SystemError {
  int code;
  // Points at a string literal, which lives as long as the program.
  std::string_view text;
};

// The errors of opening, reading, writing, renaming and removing files, with their text.
constexpr auto kSystemErrors = std::to_array<SystemError>({
    {ENOENT, "файл не найден"},
    {ENOTDIR, "нет такой папки"},
    {EISDIR, "это папка, а не файл"},
    {EACCES, "нет доступа"},
    {EPERM, "операция не разрешена"},
    {EROFS, "диск только для чтения"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена квота диска"},
    {EFBIG, "файл слишком велик"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {EEXIST, "файл уже существует"},
    {EIO, "ошибка ввода-вывода"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ELOOP, "слишком много символических ссылок"},
    {EXDEV, "файл на другом диске"},
    {EBUSY, "файл занят"},
    {ETXTBSY, "файл занят: он выполняется"},
    {ENOTEMPTY, "папка не пуста"},
    {EINVAL, "недопустимое имя или действие"},
    {ENOMEM, "не хватает памяти"},
    {ESTALE, "файл на сетевом диске больше не доступен"},
    {EAGAIN, "файл временно недоступен"},
    {EINTR, "операция прервана"},
    {ENXIO, "устройство не подключено"},
    {ENODEV, "нет такого устройства"},
    {EOVERFLOW, "файл слишком велик для этой программы"},
});
// The array takes its size from the rows, so adding or dropping one means changing this number
// too.
static_assert(kSystemErrors.size() == 27);

}  // namespace

std::string systemReason(int error) {
  for (const SystemError& row : kSystemErrors) {
    if (row.code == error) return std::string(row.text);
  }
  // A code without a row keeps its number: 32 gives "ошибка системы (32)", and 0 is treated the
  // same way.
  return "ошибка системы (" + std::to_string(error) + ")";
}

}  // namespace core

namespace core {

// Only the path is shortened: past 80 characters it loses its end, the file name included, while
// the reason stays whole.
std::string writeFailed(const std::string& path, const std::string& reason) {
  return "Не удалось записать «" + messages::quotedWord(path) + "»: " + reason;
}

std::string outputIsDocument(const std::string& path) {
  return "«" + messages::quotedWord(path) + "» — это документ предприятия";
}

}  // namespace core
