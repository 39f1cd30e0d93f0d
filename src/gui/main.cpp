// ecofee: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QHashFunctions>
#include <iostream>
#include <optional>
#include <vector>

#include "core/CommandLine.h"
#include "document/Recovery.h"
#include "document/Session.h"
#include "gui/DocumentDesktop.h"
#include "gui/Look.h"
#include "gui/PdfRun.h"

namespace {

constexpr std::string_view kUsage =
    "использование: ecofee [--help | --version] [ПАРАМЕТРЫ Qt] [ФАЙЛ]\n"
    "       ecofee [ПАРАМЕТРЫ Qt] --pdf PDF ДОКУМЕНТ\n"
    "       ecofee [ПАРАМЕТРЫ Qt] --pdf PDF --compare ДРУГОЙ [--compare-rates СТАВКИ] ДОКУМЕНТ\n"
    "Расчет количества вредных веществ от предприятия и платы за загрязнение окружающей\n"
    "природной среды. Данные cena.dat и rasch.dat читаются из папки программы.\n"
    "ФАЙЛ: описание предприятия (*.ecofee), которое открывается при запуске.\n"
    "--pdf PDF ДОКУМЕНТ (или --pdf=PDF): пишет расчет платы сохраненного предприятия в PDF без "
    "окон, с той\n"
    "точки документа, что и ecofee-script --reports. Код завершения: 0 записан; 1 не\n"
    "записан; 3 записан, но документ содержит отклоненные действия. Поток ошибок: каждая\n"
    "строка о документе - ДОКУМЕНТ: ТЕКСТ, о его строке N - ДОКУМЕНТ:N: ТЕКСТ; строки окна\n"
    "сообщения соединены пробелом. Вещества без ставки называет строка\n"
    "ДОКУМЕНТ: не начислено (нет ставки): ИМЯ, ИМЯ.\n"
    "--compare ДРУГОЙ: с --pdf пишет в PDF сравнение платы ДОКУМЕНТА с платой документа\n"
    "ДРУГОЙ (прошлого года) - строки, их изменения и причины, диаграмму наибольших\n"
    "изменений; --compare-rates СТАВКИ: ДРУГОЙ рассчитывается со своим файлом ставок.\n"
    "Код завершения: 0 записан; 1 один из документов не открыт или не рассчитан, или PDF\n"
    "не записан; 3 записан, но один из документов содержит отклоненные действия.\n"
    "Код 2: ошибка в команде.\n";

std::string_view withoutFiles() {
  return kUsage.substr(0, kUsage.find("ФАЙЛ:"));
}

// `--pdf` among the arguments before "--", as `--pdf FILE` or `--pdf=FILE`: known before
// the application object exists, which must already have its platform.
bool asksForPdf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") return false;
    if (arg == "--pdf" || arg.starts_with("--pdf=")) return true;
  }
  return false;
}

// The bytes of the argument that Qt's parser read as `value` (of `option`, "--pdf=" as
// its prefix; of none, empty): a file's name is kept as given, even where it is not UTF-8
// and Qt's text of it is not the name.
std::string bytesOf(const QString& value, const std::vector<std::string>& raw,
                    std::string_view prefix) {
  for (const std::string& given : raw) {
    const std::string_view arg = given;
    const std::string_view bytes =
        !prefix.empty() && arg.starts_with(prefix) ? arg.substr(prefix.size()) : arg;
    if (QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size())) == value) {
      return std::string(bytes);
    }
  }
  return value.toStdString();
}

// `ecofee [QT OPTIONS] --pdf PDF DOCUMENT`, without a window.
int pdfMode(int argc, char** argv) {
  // No window is shown: the offscreen platform, as converters on the command line do.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The fonts are kept in Qt's hashes, whose order the PDF follows: one seed, one file.
  QHashSeed::setDeterministicGlobalSeed();
  // Qt's own warnings (a runtime folder missing) are not for the user of a converter.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication qt(argc, argv);  // takes its own options out of argv
  std::vector<std::string> raw(argv + 1, argv + argc);
  QStringList args(QStringLiteral("ecofee"));
  for (const std::string& arg : raw) args << QString::fromLocal8Bit(arg.data());
  QCommandLineParser parser;
  const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("PDF"));
  const QCommandLineOption compare(QStringLiteral("compare"), QString(), QStringLiteral("ДРУГОЙ"));
  const QCommandLineOption rates(QStringLiteral("compare-rates"), QString(),
                                 QStringLiteral("СТАВКИ"));
  parser.addOptions({pdf, compare, rates});
  const bool parsed = parser.parse(args);
  const QStringList files = parser.values(pdf);
  const QStringList others = parser.values(compare);
  const QStringList otherRates = parser.values(rates);
  const QStringList documents = parser.positionalArguments();
  // Each option once at most, named; the rate file only for the other document.
  const auto once = [](const QStringList& values) {
    return values.size() <= 1 && (values.isEmpty() || !values.front().isEmpty());
  };
  if (!parsed || files.size() != 1 || !once(files) || !once(others) || !once(otherRates) ||
      (others.isEmpty() && !otherRates.isEmpty()) || documents.size() != 1) {
    std::cerr << withoutFiles();
    return 2;
  }
  const std::string programFile = QCoreApplication::applicationFilePath().toStdString();
  const std::string document = bytesOf(documents.front(), raw, {});
  const std::string file = bytesOf(files.front(), raw, "--pdf=");
  if (others.isEmpty()) return gui::writePdfOf(programFile, document, file, std::cerr);
  return gui::writeComparisonPdfOf(
      programFile, document, bytesOf(others.front(), raw, "--compare="),
      otherRates.isEmpty() ? std::string() : bytesOf(otherRates.front(), raw, "--compare-rates="),
      file, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before QApplication, which would need a display.
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee", kUsage, std::cout)) {
    return *answered;
  }
  core::ignoreFileSizeSignal();
  if (asksForPdf(argc, argv)) return pdfMode(argc, argv);
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ecofee"));
  gui::setUpApplication(qt);
  // What Qt left of the arguments: the program's name, then the documents.
  QStringList files = QCoreApplication::arguments().mid(1);
  files.removeAll(QStringLiteral("--"));

  gui::Modals modals;
  // The program's folder, which holds the data files, is the folder of this file; the
  // recovery journal goes where the user's state is kept.
  document::Session session(
      document::Session::Options{
          .programFile = QCoreApplication::applicationFilePath().toStdString(),
          .recoveryFile = document::recoveryFileOf(document::recoveryFolder()),
          .findOrphans = true},
      modals, modals);
  gui::DocumentDesktop desktop(session, modals);
  desktop.start(files);
  return QApplication::exec();
}
