/*
 * Turns the tab-separated rate table into records and back, and lists the catalogue with what is
 * rated or still lacks a rate. Reading drops comments, wants the header as the first other line,
 * then splits, parses and range-checks each row before comparing its name with the catalogue,
 * because that lookup uses the index. The first bad line throws with its number and no records are
 * returned. Writing looks names up without a check, so ratesToText needs records whose index is
 * valid.
 */
#include "payment/RateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Lines.h"

namespace payment {

namespace {

// Empty pieces count as fields, also after a last tab: a, tab, tab, b, tab gives four fields, the
// second and fourth empty. The views point into the line and live no longer than its text.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

std::string quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::int32_t integer(std::string_view text, std::string_view column, int line) {
  std::int32_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end pointer is compared too: 12x
  // would otherwise pass as 12. A leading space or plus sign is refused as well.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    throw RateTextError(line, std::string(column) + ": не целое число " + quote(text));
  }
  return value;
}

// A decimal comma, as the program's edits take it, or a point.
double rate(std::string_view typed, std::string_view column, int line) {
  std::string text(typed);
  // Commas change only when there is no point: 1,5 becomes 1.5, while 1,234.5 stays as typed and
  // fails at its comma instead of being read as some other number. Texts such as inf and nan do
  // parse here; checkRecord refuses them later.
  if (text.find('.') == std::string::npos) std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    throw RateTextError(line, std::string(column) + ": не число " + quote(typed));
  }
  return value;
}

std::string number(double value) {
  // Fixed notation never uses an exponent, so the text can be long: the largest double has 309
  // digits before the point. 512 characters hold any finite value in its shortest form.
  std::array<char, 512> buffer{};
  const auto r =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), r.ptr);
}

}  // namespace

std::vector<RateRecord> ratesFromText(std::string_view text) {
  std::vector<RateRecord> records;
  bool header = false;
  core::forEachLine(text, [&records, &header](int number, std::string_view line) {
    // Tested before the header, so comments may stand above it. An empty line may not: it is
    // skipped only below the header and above it fails as a wrong first line.
    if (line.starts_with('#')) return;  // a comment, such as a substance still to be rated
    if (!header) {
      if (line != kRateTableHeader) {
        throw RateTextError(
            number, "первая строка должна быть заголовком: " + std::string(kRateTableHeader));
      }
      header = true;
      return;
    }
    if (line.empty()) return;
    const auto f = fields(line);
    // Six fields mean five tabs even when the source is empty, which is why ratesToText ends each
    // row with a tab. The sixth field is counted but not stored.
    if (f.size() != 6) {
      throw RateTextError(number,
                          "нужно 6 полей через табуляцию, а их " + std::to_string(f.size()));
    }
    RateRecord r;
    r.index = integer(f[0], "index", number);
    r.category = integer(f[2], "category", number);
    r.rate1 = rate(f[3], "rate1", number);
    r.rate2 = rate(f[4], "rate2", number);
    if (const RecordFault fault = checkRecord(r); fault != RecordFault::None) {
      throw RateTextError(number, std::string(faultText(fault)));
    }
    // The index is within the catalogue here because checkRecord has already accepted it.
    const std::string_view name = core::SubstanceCatalogue[static_cast<std::size_t>(r.index)];
    if (f[1] != name) {
      throw RateTextError(number, "name: у вещества " + std::to_string(r.index) + " имя " +
                                      quote(name) + ", а не " + quote(f[1]));
    }
    records.push_back(r);
  });
  if (!header) throw RateTextError(1, "нет заголовка: " + std::string(kRateTableHeader));
  return records;
}

std::string ratesToText(const std::vector<RateRecord>& records) {
  std::string out(kRateTableHeader);
  out += '\n';
  for (const RateRecord& r : records) {
    out += std::to_string(r.index) + '\t' +
           std::string(core::SubstanceCatalogue[static_cast<std::size_t>(r.index)]) + '\t' +
           std::to_string(r.category) + '\t' + number(r.rate1) + '\t' + number(r.rate2) + "\t\n";
  }
  return out;
}

namespace {

// A record of any category counts, not only one of the category a comment line would name.
bool rated(const std::vector<RateRecord>& records, std::size_t index) {
  return std::any_of(records.begin(), records.end(), [index](const RateRecord& r) {
    return static_cast<std::size_t>(r.index) == index;
  });
}

// The kinds as the list names them, and the category that rates each kind of the table's
// comment lines (-1: none is written).
struct KindText {
  core::SubstanceKind kind;
  std::string_view name;
  int commentCategory;
};
// Each kind that kindOf can return needs an entry, since kindText dereferences what it finds
// without a test.
constexpr auto kKinds = std::to_array<KindText>({
    {core::SubstanceKind::AirPollutant, "воздух", 0},
    {core::SubstanceKind::Waste, "отходы", -1},
    {core::SubstanceKind::Vehicle, "транспорт", -1},
    {core::SubstanceKind::Fuel, "топливо", -1},
    {core::SubstanceKind::WaterPollutant, "вода", 1},
});
static_assert(kKinds.size() == 5);

const KindText& kindText(std::size_t index) {
  const core::SubstanceKind kind = core::kindOf(index);
  return *std::find_if(kKinds.begin(), kKinds.end(),
                       [kind](const KindText& k) { return k.kind == kind; });
}

}  // namespace

std::string unratedLines(const std::vector<RateRecord>& records) {
  std::string out;
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    const int category = kindText(i).commentCategory;
    if (category < 0 || rated(records, i)) continue;
    // Without its leading mark and space the line has five tabs, so it splits into the six fields
    // that ratesFromText expects.
    out += "# " + std::to_string(i) + '\t' + std::string(core::SubstanceCatalogue[i]) + '\t' +
           std::to_string(category) + "\t\t\t\n";
  }
  return out;
}

std::string substanceList(const std::vector<RateRecord>& records) {
  std::string out;
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    out += std::to_string(i) + '\t' + std::string(kindText(i).name) + '\t' +
           std::string(core::SubstanceCatalogue[i]) + '\t' + (rated(records, i) ? "да" : "нет") +
           '\n';
  }
  return out;
}

}  // namespace payment
