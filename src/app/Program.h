#pragma once
// The running program: the application object and its three windows.

#include <string>

#include "app/Unit1.h"
#include "payment/Details.h"
#include "payment/Unit4.h"
#include "payment/Unit6.h"

namespace app {

class Program {
 public:
  // programFile: the full path of the program file, whose folder holds the data files.
  Program(std::string programFile, ui::MessageService& messages, ui::DialogService& dialogs);

  // Program start: the title, the windows created, the main window shown.
  void start();

  ui::Application app;
  core::Totals totals;
  TForm1 form1;
  payment::TTSave tsave;
  payment::TForm4 form4;
  payment::TDetails details;
};

}  // namespace app
