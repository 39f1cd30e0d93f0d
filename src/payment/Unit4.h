#pragma once
// The payment window: the rates, the limits and the coefficients of the fee.

#include "core/Catalogue.h"
#include "payment/Unit6.h"
#include "ui/Application.h"

namespace payment {

class TForm4 {
 public:
  TForm4(ui::Application& app, core::Totals& totals, TTSave& save);

  ui::Form form;

  void FormActivate();

 private:
  ui::Application& app_;
  core::Totals& totals_;
  TTSave& save_;
};

}  // namespace payment
