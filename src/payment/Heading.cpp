/*
 * Builds the heading that goes with a report's output, and fetches the ledger it is written from.
 * headingOf copies the payment window's texts and the clock into an OutputHeading, whose lines()
 * later turns them into labelled lines. outputLedger turns a user error raised while the ledger is
 * computed into a message and a place, which placeText puts in words. The times shown all depend
 * on SOURCE_DATE_EPOCH, read from the environment anew at each use, so it must not change between
 * building a heading and writing its lines.
 */
#include "payment/Heading.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The whole value must be a non-negative decimal number: "12a" stops the parse before its end and
// "-5" is below zero, so both count as unset, as does an empty value.
std::optional<std::time_t> sourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr || *text == '\0') return std::nullopt;
  long long seconds = 0;
  const std::string_view s(text);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), seconds);
  if (error != std::errc() || end != s.data() + s.size() || seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

}  // namespace

std::time_t outputClock() {
  return sourceDateEpoch().value_or(std::time(nullptr));
}

// Returns 0 when the file cannot be examined, which lines() takes as no date to show. With an
// epoch set, a later time is lowered to it: for epoch 1000, 1500 gives 1000 while 500 stays.
std::time_t fileTime(const std::string& file) {
  struct stat about {};
  if (::stat(file.c_str(), &about) != 0) return 0;
  const std::time_t t = about.st_mtime;
  const std::optional<std::time_t> epoch = sourceDateEpoch();
  return epoch && t > *epoch ? *epoch : t;
}

std::string dateTimeText(std::time_t time) {
  std::tm parts{};
  // A fixed epoch also fixes the zone to UTC; in local time the same moment would read differently
  // from one machine to another.
  if (sourceDateEpoch()) {
    gmtime_r(&time, &parts);
  } else {
    localtime_r(&time, &parts);
  }
  std::array<char, 32> text{};
  const std::size_t n = std::strftime(text.data(), text.size(), "%d.%m.%Y %H:%M", &parts);
  return {text.data(), n};
}

std::vector<HeadingLine> OutputHeading::lines() const {
  std::vector<HeadingLine> out;
  const auto add = [&out](std::string_view label, const std::string& text,
                          bool coefficient = false) {
    // An empty text drops its whole line, label included.
    if (!text.empty()) out.push_back({std::string(label), text, coefficient});
  };
  add("Предприятие", details.name);
  add("ИНН", details.inn);
  add("Адрес", details.address);
  if (!details.year.empty()) {
    // Year "2024" with no period or with "год" gives "2024 год"; with "I квартал" it gives "I
    // квартал 2024 г.".
    const bool year = details.period.empty() || details.period == "год";
    out.push_back({"Отчетный период",
                   year ? details.year + " год" : details.period + " " + details.year + " г."});
  }
  add("Расчет выполнил", details.author);
  add("Дата расчета", dateTimeText(made));
  // With no file name the time is 0 too, so the text stays empty and add leaves the line out.
  add("Файл ставок",
      rateFile + (rateFileTime != 0 ? ", изменен " + dateTimeText(rateFileTime) : ""));
  add("Коэффициент инфляции", inflation, true);
  for (const HeadingLine& e : ecological) {
    add("Экологический коэффициент (" + e.label + ")", e.text, true);
  }
  out.push_back({"Курортная зона", resort ? "да (плата удваивается)" : "нет"});
  return out;
}

std::string placeText(const TForm4& f, const ui::Place& place) {
  struct Edit {
    const ui::Edit& edit;
    const ui::Label& label;
  };
  for (const Edit& e : {Edit{f.Edit5, f.Label8}, Edit{f.Edit1, f.Label3}, Edit{f.Edit3, f.Label1},
                        Edit{f.Edit2, f.Label4}, Edit{f.Edit4, f.Label6}}) {
    // Controls are matched by address, so the place must come from this very form.
    if (place.control != &e.edit) continue;
    const ui::Control* tab = e.edit.parent();
    const bool onTab = tab != nullptr && tab->kind() == ui::Kind::TabSheet;
    return (onTab ? tab->text() + ": " : std::string()) + e.label.text();
  }
  // The limit columns 1 and 2 of each grid, as the check boxes above them name them.
  struct Grid {
    const ui::StringGrid& grid;
    std::string_view tab;
    std::array<std::string_view, 2> columns;
  };
  for (const Grid& g :
       {Grid{f.StringGrid1, "Воздух", {"ПДВ", "ВСВ"}}, Grid{f.StringGrid2, "Вода", {"ПДС", "ВСС"}},
        Grid{f.StringGrid4, "Неорганизованный сброс", {"ПДС", "ВСС"}},
        Grid{f.StringGrid3, "Отходы", {"лимит за год", ""}},
        Grid{f.StringGrid5, "Отходы", {"лимит за I полугодие", "лимит за II полугодие"}}}) {
    // Column 0 holds the row's name, quoted below; columns 1 and 2 map to indexes 0 and 1, and the
    // range test keeps that index in bounds.
    if (place.control != &g.grid || place.col < 1 || place.col > 2) continue;
    return std::string(g.tab) + ": «" + g.grid.cell(0, place.row) + "», " +
           std::string(g.columns[static_cast<std::size_t>(place.col - 1)]);
  }
  return {};
}

// Catches ui::UserError alone; other exceptions pass through to the caller. An empty ledger in the
// outcome marks the failure.
LedgerOutcome outputLedger(const TForm4& form4) {
  LedgerOutcome outcome;
  try {
    outcome.ledger = form4.feeLedger();
  } catch (const ui::UserError& error) {
    outcome.error = error.what();
    outcome.place = error.place();
    outcome.where = placeText(form4, error.place());
  }
  return outcome;
}

// An empty result means the user has already been told, so the caller just stops.
std::optional<FeeLedger> outputLedger(ui::Application& app, const TForm4& form4) {
  LedgerOutcome outcome = outputLedger(form4);
  if (!outcome.ledger) {
    // The error's own text, as every box of a number that cannot be read; its place under it.
    app.showMessage(outcome.error, outcome.where);
    app.showPlace(outcome.place);
  }
  return std::move(outcome.ledger);
}

OutputHeading headingOf(const TForm4& form4, const TTSave& /*save*/, EnterpriseDetails details) {
  OutputHeading h{.details = std::move(details), .made = outputClock()};
  h.rateFile = form4.rateFile();
  // Needs rateFile set on the line before.
  h.rateFileTime = fileTime(h.rateFile);
  h.inflation = form4.Edit5.text();
  // The edits do not follow the order of the reports: water reads Edit3 and runoff Edit2. Their
  // texts are taken as typed, without being parsed.
  h.ecological = {{"воздух и передвижные источники", form4.Edit1.text()},
                  {"вода", form4.Edit3.text()},
                  {"неорганизованный сброс", form4.Edit2.text()},
                  {"отходы", form4.Edit4.text()}};
  h.resort = form4.CheckBox8.checked();
  return h;
}

}  // namespace payment
