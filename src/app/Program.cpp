#include "app/Program.h"

namespace app {

inline constexpr const char* kTitle = "ООО \"Зотрил\" --- расчет платы";

Program::Program(std::string programFile, ui::MessageService& messages, ui::DialogService& dialogs)
    : app(messages, dialogs),
      form1(app, totals, [this] { app.show(form4.form); }),
      tsave(app, std::move(programFile)),
      // The mobile-sources report reads the module's split by control as it stands when it
      // runs.
      form4(app, totals, tsave,
            [this] {
              payment::FuelControlSplit split;
              static_assert(std::tuple_size_v<payment::FuelControlSplit> ==
                            sources::TAvto::kFuelCount);
              const auto& kept = form1.modules().avto->FuelByControl();
              for (std::size_t k = 0; k < split.size(); ++k) {
                split[k] = {kept[k].withControl, kept[k].withoutControl};
              }
              return split;
            }),
      details(app) {}

void Program::start() {
  app.setTitle(kTitle);
  // The main window first: it is the application's main form.
  for (ui::Form* form : {&form1.form, &form4.form, &tsave.form, &tsave.nameForm, &details.form}) {
    app.addForm(*form);
    app.guarded([form] {
      if (form->OnCreate) form->OnCreate();
    });
  }
  app.show(form1.form);
}

}  // namespace app
