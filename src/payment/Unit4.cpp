#include "payment/Unit4.h"

namespace payment {

TForm4::TForm4(ui::Application& app, core::Totals& totals, TTSave& save)
    : form("Form4", "Form4", ui::Rect{0, 0, 640, 480}), app_(app), totals_(totals), save_(save) {
  form.OnActivate = [this] { FormActivate(); };
}

void TForm4::FormActivate() {}

}  // namespace payment
