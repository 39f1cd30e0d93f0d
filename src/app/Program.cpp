#include "app/Program.h"

namespace app {

inline constexpr const char* kTitle = "ООО \"Зотрил\" --- расчет платы";

Program::Program(std::string programFile, ui::MessageService& messages, ui::DialogService& dialogs)
    : app(messages, dialogs),
      form1(app, totals, [this] { app.show(form4.form); }),
      tsave(app, std::move(programFile)),
      // The mobile-sources report reads the module's flags as they stand when it runs.
      form4(app, totals, tsave,
            [this] { return payment::FuelControlFlags(form1.modules().avto->FuelControlFlags()); }),
      details(app) {}

void Program::start() {
  app.setTitle(kTitle);
  // The main window first: it is the application's main form.
  for (ui::Form* form : {&form1.form, &form4.form, &tsave.form, &details.form}) {
    app.addForm(*form);
    app.guarded([form] {
      if (form->OnCreate) form->OnCreate();
    });
  }
  app.show(form1.form);
}

}  // namespace app
