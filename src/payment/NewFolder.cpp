// "Создать папку…" of the report-folder dialog: a folder made inside the highlighted one
// under a name the user gives, then highlighted, so that "OK" takes it.
#include <sys/stat.h>

#include <cerrno>

#include "core/SystemErrors.h"
#include "payment/Unit6.h"

namespace payment {

namespace {

// A name that names one folder inside another: not empty, no separator, not "." or "..".
bool folderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void TTSave::MkdirBtnClick() {
  NameEdit.setText("");
  if (app_.showModal(nameForm) != ui::ModalResult::Ok) return;
  const std::string name = NameEdit.text();
  if (!folderName(name)) {
    app_.showMessage("Недопустимое имя папки");
    return;
  }
  std::string inside = DirectoryListBox1.folder();
  if (inside.empty() || inside.back() != '/') inside += '/';
  const std::string made = inside + name;
  // 0777 less the user's mask, as any program makes a folder.
  if (::mkdir(made.c_str(), 0777) != 0) {
    const int error = errno;
    app_.showMessage(error == EEXIST
                         ? "Папка «" + name + "» уже есть"
                         : "Не удалось создать папку «" + name + "»: " + core::systemReason(error));
    return;
  }
  DirectoryListBox1.setFolder(made);
}

}  // namespace payment
