// The pictures of the user manual, taken from the program itself: the sample enterprise
// opened step by step, each window grabbed as the user sees it. Run by make-pictures.sh
// under Xvfb, with a home folder of neutral name, so that no path of the machine that
// made them shows in them.
//
//   ecofee-manual-pictures PROGRAM_FOLDER OUTPUT_FOLDER
//
// PROGRAM_FOLDER holds the data files and manual/ (the program's folder as the user has
// it); the pictures are written into OUTPUT_FOLDER as PNG.
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

#include "app/Help.h"
#include "document/Session.h"
#include "gui/DocumentDesktop.h"
#include "gui/Look.h"

namespace {

void settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Camera {
 public:
  explicit Camera(std::filesystem::path out) : out_(std::move(out)) {}
  void take(QWidget& window, const char* name) {
    settle();
    const QString path = QString::fromStdString((out_ / name).string());
    if (!window.grab().save(path, "PNG")) {
      std::cerr << "ecofee-manual-pictures: " << path.toStdString() << " not written\n";
      failed_ = true;
    }
  }
  bool failed() const { return failed_; }

 private:
  std::filesystem::path out_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "использование: ecofee-manual-pictures ПАПКА_ПРОГРАММЫ ПАПКА_КАРТИНОК\n";
    return 2;
  }
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ecofee"));
  gui::setUpApplication(qt);
  const std::filesystem::path folder = argv[1];
  Camera camera(argv[2]);

  gui::Modals modals;
  document::Session session(document::Session::Options{.programFile = (folder / "ecofee").string()},
                            modals, modals);
  gui::DocumentDesktop desktop(session, modals);
  desktop.start({});
  gui::MainWindow& main = desktop.mainWindow();
  settle();
  camera.take(main, "main-window.png");

  // The sample, as "Открыть пример" opens it, then replayed up to each step shown.
  const std::filesystem::path sample = desktop.manual().folder() / app::kSampleFile;
  const std::string name(app::kSampleName);
  session.openCopy(sample, name);
  const std::size_t steps = session.journal().entries().size();
  auto upTo = [&](std::size_t count) {
    session.openCopy(sample, name);
    session.keepFirst(count);
    settle();
  };
  auto perform = [&](ui::Control& target, ui::ActionKind kind, int index) {
    session.perform(ui::Action{.kind = kind, .target = &target, .index = index});
    settle();
  };
  upTo(2);  // "Отопление" chosen, its group switched on
  camera.take(main, "heating-on.png");
  upTo(6);  // the boiler, the coal, 120 t and "Добавить"
  camera.take(main, "heating-added.png");
  upTo(12);  // welding
  camera.take(main, "welding.png");
  upTo(18);  // household waste of the office
  camera.take(main, "waste-activity.png");
  upTo(29);  // the two fuels of the vehicles
  camera.take(main, "mobile.png");
  upTo(32);  // the staff's waste water
  camera.take(main, "relief.png");

  upTo(steps);  // "РАСЧЕТ" and the limits: the payment window on the tab "Отходы"
  app::Program& program = session.program();
  QWidget* payment = gui::windowOf(program.form4.form);
  if (payment == nullptr) return 1;
  camera.take(*payment, "payment-waste.png");
  perform(program.form4.PageControl1, ui::ActionKind::Pick, 0);
  camera.take(*payment, "payment-air.png");

  // "Расчет платы": the report-folder dialog, then the status bar of the main window.
  QTimer::singleShot(500, [&] {
    app::Program& now = session.program();
    QWidget* dialog = gui::windowOf(now.tsave.form);
    // The folders from the home folder down: the folders at the top of the machine's
    // tree are the machine's.
    if (auto* tree = dialog != nullptr ? dialog->findChild<QTreeView*>() : nullptr) {
      const QModelIndex home = tree->currentIndex().parent().parent();
      if (home.isValid()) tree->scrollTo(home, QAbstractItemView::PositionAtTop);
    }
    if (dialog != nullptr) camera.take(*dialog, "report-folder.png");
    session.perform(ui::Action{.kind = ui::ActionKind::Click, .target = &now.tsave.OKBtn});
  });
  perform(program.form4.BitBtn1, ui::ActionKind::Click, -1);
  settle();
  camera.take(main, "reports-written.png");

  // "Структура платы" as a screen of 1366×768 holds it: the bars its chart has room for,
  // the rest in "прочие", the table below.
  gui::FeeStructureWindow& structure = desktop.feeStructure();
  structure.open();
  constexpr QSize kStructureSize(1200, 730);
  structure.resize(kStructureSize);
  settle();
  camera.take(structure, "fee-structure.png");
  structure.close();

  // "Печать…": the preview of the pages as the user sees it before printing, on the air
  // report's page.
  desktop.outputs().setPreviewRunner([&](QPrintPreviewDialog& preview, QPrinter&) {
    constexpr QSize kPreviewSize(1100, 800);
    preview.resize(kPreviewSize);
    preview.show();
    settle();
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
      pages->setCurrentPage(2);
      pages->fitInView();
    }
    camera.take(preview, "print-preview.png");
    preview.close();
  });
  QAction& print = desktop.outputs().printItem();
  emit qobject_cast<QMenu*>(print.parent())->aboutToShow();  // as the menu opens
  print.trigger();
  settle();

  // "Сравнить с…": the sample against last year's, when the boiler burned 100 t of coal.
  {
    std::ifstream in(sample, std::ios::binary);
    std::string last((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string burned = "type Form1.Edit2 120\n";
    if (const std::size_t at = last.find(burned); at != std::string::npos) {
      last.replace(at, burned.size(), "type Form1.Edit2 100\n");
    }
    const std::filesystem::path lastYear = folder / "2025.ecofee";
    std::ofstream(lastYear, std::ios::binary) << last;
    desktop.comparison().compareWith(lastYear, {});
    settle();
    if (gui::ComparisonWindow* window = desktop.comparison().window()) {
      camera.take(*window, "comparison.png");
      window->close();
    } else {
      std::cerr << "ecofee-manual-pictures: окно сравнения не открылось\n";
      return 1;
    }
  }

  desktop.manual().show(QStringLiteral("payment"));
  settle();
  if (gui::HelpWindow* help = desktop.manual().window()) camera.take(*help, "help-window.png");
  return camera.failed() ? 1 : 0;
}
