// ecofee-script: runs a scenario script against the program's windows without a display,
// or writes the reports of a saved enterprise.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "Compare.h"
#include "Reports.h"
#include "ScriptRunner.h"
#include "Summary.h"
#include "core/CommandLine.h"
#include "core/WholeFile.h"
#include "document/Replay.h"

namespace {

// One text serves both --help, which gets all of it, and usage(), which prints only the part
// before the "       ecofee-script --help" line. That line must keep its seven leading spaces and
// its wording, and every synopsis that a mistaken command should show must stand above it.
constexpr std::string_view kUsage =
    "использование: ecofee-script [--program-folder ПАПКА] [--recovery ФАЙЛ] [СЦЕНАРИЙ]\n"
    "       ecofee-script [--program-folder ПАПКА] --reports ПАПКА [--xlsx ФАЙЛ] ДОКУМЕНТ\n"
    "       ecofee-script [--program-folder ПАПКА] --summary ФАЙЛ.csv|.xlsx [-j N] ДОКУМЕНТ...\n"
    "       ecofee-script [--program-folder ПАПКА] --compare ДРУГОЙ [--compare-rates СТАВКИ]\n"
    "                     --xlsx ФАЙЛ ДОКУМЕНТ\n"
    "       ecofee-script --help | --version\n"
    "Выполняет сценарий (из файла или со стандартного ввода) в окнах программы без экрана.\n"
    "  --program-folder ПАПКА  папка программы: из нее читаются cena.dat и rasch.dat,\n"
    "                          в нее пишутся отчеты; без него - папка самого ecofee-script\n"
    "  --recovery ФАЙЛ         дописывает в ФАЙЛ каждое принятое действие, как журнал\n"
    "                          восстановления программы\n"
    "  --reports ПАПКА         пишет шесть отчетов сохраненного предприятия ДОКУМЕНТ в ПАПКУ;\n"
    "                          вещества без ставки называет строка потока ошибок\n"
    "                          ДОКУМЕНТ: не начислено (нет ставки): ИМЯ, ИМЯ (код\n"
    "                          завершения от нее не меняется)\n"
    "  --xlsx ФАЙЛ             с --reports: пишет и таблицу платы (.xlsx) в ФАЙЛ;\n"
    "                          с --compare: пишет в ФАЙЛ сравнение вместо платы\n"
    "  --compare ДРУГОЙ        сравнивает плату ДОКУМЕНТА с платой документа ДРУГОЙ\n"
    "                          (прошлого года): строки, их изменения и причины\n"
    "  --compare-rates СТАВКИ  с --compare: ДРУГОЙ рассчитывается со своим файлом\n"
    "                          ставок СТАВКИ (cena.dat прошлого года)\n"
    "  --summary ФАЙЛ          сводка: по строке на каждый ДОКУМЕНТ (файл, предприятие, ИНН,\n"
    "                          год, период, по каждому отчету три уровня и всего, итог;\n"
    "                          причина в столбце \"Ошибка\"), затем строка сумм; ФАЙЛ.csv -\n"
    "                          текст (UTF-8, поля через ;), ФАЙЛ.xlsx - книга; код 1,\n"
    "                          если какой-то документ не посчитан или ФАЙЛ не записан\n"
    "  -j N                    с --summary: N процессов расчета (по умолчанию - по числу\n"
    "                          процессоров); ФАЙЛ от N не зависит\n"
    "Команды: select, type, click, add, popup, cell, entry, note, activate, close, dialog,\n"
    "dump, new, open, save, undo, redo (см. man ecofee-script).\n"
    "entry ГРУППА K - выбирает K-ю добавленную запись группы (с 1; 0 - никакую);\n"
    "popup ГРУППА \"Изменить запись\" | \"Удалить запись\" действует на выбранную;\n"
    "note ГРУППА K \"ТЕКСТ\" - примечание K-й записи (до 80 знаков; \"\" - убрать).\n"
    "dump totals | module КЛАСС | matrix | folders | pages | pending | undo | hint ЭЛЕМЕНТ |\n"
    "ЭЛЕМЕНТ;\n"
    "dump pages - каждая страница последнего \"Расчет платы\": 1 записана, 0 нет;\n"
    "dump pending - группы, чьи недобавленные значения учел последний \"РАСЧЕТ\";\n"
    "dump ГРУППА - и выбранная запись, ГРУППА.Entry K, и примечания, ГРУППА.Note K \"ТЕКСТ\";\n"
    "dump ЖУРНАЛ - и блок недобавленного,\n"
    "ЖУРНАЛ.Pending[K].\n"
    "Поток ошибок --reports, --xlsx, --summary и --compare: каждая строка о\n"
    "документе - ДОКУМЕНТ: ТЕКСТ, о его строке N (действие, которое программа\n"
    "отклонила) - ДОКУМЕНТ:N: ТЕКСТ; строки окна сообщения соединены пробелом.\n"
    "Строки о самой команде начинаются с ecofee-script:.\n"
    "Код завершения --reports: 0 отчеты (и таблица --xlsx) записаны; 1 какой-то отчет\n"
    "или таблица не записаны; 3 записаны, но документ содержит отклоненные действия.\n"
    "Код завершения --compare: 0 таблица записана; 1 один из документов не открыт или\n"
    "не рассчитан, или таблица не записана; 3 записана, но один из документов содержит\n"
    "отклоненные действия; 2 ошибка в команде.\n";

// Returns the exit code as well as printing, so a caller ends with "return usage()". Code 2 keeps
// a mistake of the command apart from 1, which main gives for a scenario that fails.
int usage() {
  // If the marker is not found, find gives npos and substr then yields the whole text, so a
  // changed marker shows up as a long message rather than a crash.
  std::cerr << kUsage.substr(0, kUsage.find("       ecofee-script --help"));
  return 2;
}

// The /proc link gives the real location whatever the current folder is or however the program was
// called. Where it can't be read, argv0 is resolved against the current folder instead.
std::filesystem::path executable(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self;
}

// What the command line asks for.
struct Arguments {
  // Without --program-folder the data files are those beside the runner itself: the
  // build copies them there, an install puts them there.
  std::filesystem::path programFile;
  // A scenario, or a saved document for --reports and --compare. Empty or "-" means standard
  // input, which only a scenario run accepts.
  std::string scriptName;
  std::filesystem::path recoveryFile;
  std::filesystem::path reportFolder;
  // Optional rather than an empty path, so that readArguments can tell a repeated option from a
  // first one.
  std::optional<std::filesystem::path> workbook;
  std::optional<std::filesystem::path> compared;
  std::optional<std::filesystem::path> comparedRates;
};

// The arguments, or nothing for a mistake of the command.
std::optional<Arguments> readArguments(int argc, char** argv) {
  Arguments a{.programFile = executable(argv[0])};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--program-folder" || arg == "--recovery" || arg == "--reports" || arg == "--xlsx" ||
        arg == "--compare" || arg == "--compare-rates") {
      // Steps onto the value, so from here argv[i] is the value while arg still holds the option's
      // name. The value is taken as it stands, even if it begins with a dash.
      if (++i >= argc) return std::nullopt;
      // One workbook, one other document, one rate file, each named: an empty name or a
      // second one is a mistake of the command.
      for (const auto& [option, given] :
           {std::pair{"--xlsx", &a.workbook}, std::pair{"--compare", &a.compared},
            std::pair{"--compare-rates", &a.comparedRates}}) {
        if (arg != option) continue;
        // "*given" is the optional itself, so this tests whether a value was stored earlier, not
        // what the value is.
        if (*given || argv[i][0] == '\0') return std::nullopt;
        *given = argv[i];
      }
      // programFile names a file inside the folder, not the folder, hence the added last part:
      // "data" given in /home/u becomes /home/u/data/ecofee. For this option, --recovery and
      // --reports a later occurrence replaces the earlier one.
      if (arg == "--program-folder") a.programFile = std::filesystem::absolute(argv[i]) / "ecofee";
      if (arg == "--recovery") a.recoveryFile = std::filesystem::absolute(argv[i]);
      if (arg == "--reports") a.reportFolder = argv[i];
    } else if ((!arg.empty() && arg[0] == '-' && arg != "-") || !a.scriptName.empty()) {
      return std::nullopt;  // an unknown option, or a second script
    } else {
      // A lone "-" also lands here and counts as the one script, so a further name after it is
      // refused.
      a.scriptName = arg;
    }
  }
  return a;
}

// A document's outputs: its reports (and workbook), or its comparison's workbook.
int writeOutputs(const Arguments& a) {
  // Outputs need a document named on the command line: standard input won't do, and --recovery
  // belongs to scenario runs only.
  const bool document = !a.scriptName.empty() && a.scriptName != "-" && a.recoveryFile.empty();
  if (a.compared || a.comparedRates) {
    // --compare-rates alone gets in here too and is refused for want of --compare. A comparison
    // has no output but its workbook, so --xlsx is required and --reports is excluded.
    if (!a.compared || !a.workbook || !a.reportFolder.empty() || !document) return usage();
    return script::writeComparison(a.programFile.string(), a.scriptName, *a.compared,
                                   a.comparedRates.value_or("").string(), *a.workbook, std::cerr);
  }
  // Reached with --xlsx alone as well, which is refused: without --compare the workbook only
  // accompanies the reports.
  if (a.reportFolder.empty() || !document) return usage();
  return script::writeReports(a.programFile.string(), a.scriptName, a.reportFolder, std::cerr,
                              a.workbook.value_or(std::filesystem::path()));
}

}  // namespace

// ecofee-script [--program-folder DIR] --summary FILE DOCUMENT…
int summary(std::filesystem::path programFile, const std::vector<std::string>& args) {
  std::filesystem::path file;
  std::vector<std::filesystem::path> documents;
  // hardware_concurrency may return 0 when the count is unknown, and the default must be at least
  // one job.
  unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--program-folder" || args[i] == "--summary" || args[i] == "-j") {
      if (++i >= args.size() || args[i].empty()) return usage();
      if (args[i - 1] == "-j") {
        const std::string& n = args[i];
        // Parsing stops at the first character that is not a digit, so the end must be checked
        // too: "4x" gives 4 but stops before the x and is refused. "-2" fails at once because the
        // target is unsigned, a number too large for unsigned sets the error, and "0" is caught by
        // the last test.
        const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), jobs);
        if (error != std::errc() || end != n.data() + n.size() || jobs == 0) return usage();
      } else if (args[i - 1] == "--summary") {
        if (!file.empty()) return usage();
        file = args[i];
      } else {
        programFile = std::filesystem::absolute(args[i]) / "ecofee";
      }
    } else if (args[i].starts_with('-')) {
      // Options of the other modes, such as --xlsx, end here, and so does a lone "-": a summary
      // doesn't read standard input.
      return usage();
    } else {
      // Documents keep the order of the command line, and a name given twice is kept twice.
      documents.emplace_back(args[i]);
    }
  }
  // This also catches a missing file name, whose extension is empty. The match is exact: "a.CSV"
  // is refused, and so is a bare ".csv", which the library treats as a name without an extension.
  if (documents.empty() || (file.extension() != ".csv" && file.extension() != ".xlsx")) {
    return usage();
  }
  return script::writeSummary(programFile.string(), file, documents, jobs, std::cerr);
}

int main(int argc, char** argv) {
  // Comes before all other parsing, so a request for help is not judged by the rules of the modes
  // below.
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee-script", kUsage, std::cout)) {
    return *answered;
  }
  core::ignoreFileSizeSignal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for ahead of readArguments, which knows neither --summary nor -j and accepts only one
  // name without a dash.
  if (std::ranges::find(args, "--summary") != args.end()) return summary(executable(argv[0]), args);
  const std::optional<Arguments> arguments = readArguments(argc, argv);
  if (!arguments) return usage();
  const Arguments& a = *arguments;
  // Any one of these options leaves the scenario path; writeOutputs then decides whether the
  // combination makes sense. Below this point only --program-folder and --recovery can have been
  // given.
  if (a.workbook || a.compared || a.comparedRates || !a.reportFolder.empty()) {
    return writeOutputs(a);
  }
  const std::string& scriptName = a.scriptName;
  const std::filesystem::path& programFile = a.programFile;
  const std::filesystem::path& recoveryFile = a.recoveryFile;

  std::string text;
  // Stands in for the file name in messages about piped input, as in "-:3: ...".
  std::string shownName = "-";
  if (scriptName.empty() || scriptName == "-") {
    std::ostringstream piped;
    // Empty input sets the fail bit on piped, which is harmless here: the text simply stays empty.
    piped << std::cin.rdbuf();
    text = std::move(piped).str();
  } else {
    // In one read: a scenario is tens of kilobytes, which a stream would copy twice more.
    // A script that cannot be read (a folder, a failing disk) is not run in part.
    const core::FileRead read = core::readWholeFile(scriptName, text);
    if (read == core::FileRead::CannotOpen) {
      std::cerr << scriptName << ": файл не найден\n";
      return usage();
    }
    if (read == core::FileRead::ReadError) {
      std::cerr << scriptName << ": не удалось прочитать файл\n";
      return usage();
    }
    shownName = scriptName;
  }

  // Both kinds of input end up as the same list of commands, so one runner plays either. Nothing
  // runs until the whole text has been read, so a LineError on the last line still means that no
  // command was carried out.
  std::vector<document::Command> commands;
  try {
    // The content decides, not the name or extension, so a saved document can also be piped in.
    if (document::looksLikeDocument(text)) {
      // The program's windows tell which button writes the pages.
      document::Silence silence;
      const auto declared = document::freshProgram(programFile.string(), silence);
      commands = document::readDocument(text, *declared);
    } else {
      commands = document::parseScript(text);
    }
  } catch (const document::LineError& error) {
    std::cerr << shownName << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  }
  // Declared outside the try block because the handler asks it for the line of the failed command.
  script::ScriptRunner runner(programFile.string(), std::cout, recoveryFile);
  try {
    runner.run(commands);
  } catch (const script::ScriptError& error) {
    // Puts the output of the commands already run ahead of the error message when both streams go
    // to the same place.
    std::cout.flush();
    std::cerr << shownName << ':' << runner.line() << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
