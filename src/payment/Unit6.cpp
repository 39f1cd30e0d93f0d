#include "payment/Unit6.h"

#include <filesystem>

namespace payment {

TTSave::TTSave(ui::Application& app, std::string programFile)
    : form("TSave", "Сохранение отчетов...", ui::Rect{0, 0, 360, 320}, ui::Frame::Dialog),
      app_(app),
      programFile_(std::move(programFile)) {
  form.OnCreate = [this] { FormCreate(); };
}

void TTSave::FormCreate() {
  programFolder_ = std::filesystem::path(programFile_).parent_path().string();
  if (programFolder_.empty() || programFolder_.back() != '/') programFolder_ += '/';
  reportFolder_ = programFolder_;
}

}  // namespace payment
