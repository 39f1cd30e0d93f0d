#include "sheet/PageSetup.h"

#include <vector>

#include "sheet/Xlsx.h"

namespace sheet {

namespace {

constexpr std::uint8_t kPaperA4 = 9;  // the spreadsheet format's paper code

bool starts(unsigned char c) {
  return (c & 0xC0U) != 0x80U;
}

// The text with each "&" doubled, within `room` characters: cut at a whole character
// (never between the two "&" of one) with "…" where it is longer. `room` is left with
// what remains.
std::string literal(std::string_view text, std::size_t& room) {
  // Each character of the text as written: its bytes, and the characters it takes.
  std::vector<std::pair<std::string, std::size_t>> units;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i + 1;
    while (end < text.size() && !starts(static_cast<unsigned char>(text[end]))) ++end;
    if (text[i] == '&') {
      units.emplace_back("&&", 2);
    } else {
      units.emplace_back(std::string(text.substr(i, end - i)), 1);
    }
    i = end;
  }
  std::size_t all = 0;
  for (const auto& unit : units) all += unit.second;
  std::string out;
  if (all <= room) {
    for (const auto& unit : units) out += unit.first;
    room -= all;
    return out;
  }
  if (room == 0) return out;
  std::size_t used = 1;  // "…"
  for (const auto& [bytes, count] : units) {
    if (used + count > room) break;
    out += bytes;
    used += count;
  }
  room -= used;
  return out + "…";
}

}  // namespace

std::string headerText(std::string_view enterprise, std::string_view title) {
  constexpr std::string_view kLeft = "&L";
  constexpr std::string_view kRight = "&R";
  std::size_t room = kMaxHeaderFooter - kLeft.size() - kRight.size();
  const std::string right = literal(title, room);
  const std::string left = literal(enterprise, room);
  return (left.empty() ? std::string() : std::string(kLeft) + left) + std::string(kRight) + right;
}

std::string setUpPrinting(const Xlsx& x, lxw_worksheet* sheet, const PrintSetup& setup) {
  x.worksheet_set_paper(sheet, kPaperA4);
  if (setup.landscape) {
    x.worksheet_set_landscape(sheet);
  } else {
    x.worksheet_set_portrait(sheet);
  }
  x.worksheet_fit_to_pages(sheet, 1, 0);
  if (x.worksheet_repeat_rows(sheet, setup.repeatedFirst, setup.repeatedLast) != LXW_NO_ERROR ||
      x.worksheet_print_area(sheet, 0, 0, setup.lastRow, setup.lastCol) != LXW_NO_ERROR) {
    return "область печати листа не задана";
  }
  if (x.worksheet_set_header(sheet, setup.header.c_str()) != LXW_NO_ERROR ||
      x.worksheet_set_footer(sheet, std::string(kFooter).c_str()) != LXW_NO_ERROR) {
    return "колонтитул листа не задан";
  }
  return {};
}

}  // namespace sheet
