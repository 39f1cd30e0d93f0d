#pragma once
// The texts of the reports as the program's own outputs hand them in (the print, the PDF,
// the workbook): the pages' typos corrected and double blanks made one. The pages and the
// ledger keep their texts to the character, as their readers have always seen them.

#include <array>
#include <string>
#include <string_view>

#include "payment/FeeLedger.h"

namespace payment {

// A typo of the pages' texts and its correction.
struct Correction {
  std::string_view typed;
  std::string_view meant;
};
inline constexpr auto kCorrections = std::to_array<Correction>({
    {"Всего по предпиятию", "Всего по предприятию"},
    {"установленых", "установленных"},
    {"при выбросе за загрязняющих", "при выбросе загрязняющих"},
    {"с бросы", "сбросы"},
});

// A ledger's text (a cell's or a name's) as handed in.
inline std::string corrected(std::string text) {
  for (const Correction& c : kCorrections) {
    for (std::size_t at = 0; (at = text.find(c.typed, at)) != std::string::npos;) {
      text.replace(at, c.typed.size(), c.meant);
      at += c.meant.size();
    }
  }
  for (std::size_t at = 0; (at = text.find("  ", at)) != std::string::npos;) text.erase(at, 1);
  return text;
}

// A page's text (with its markup) as handed in, as plain text.
inline std::string handedText(std::string_view html) {
  return corrected(plainText(html));
}

}  // namespace payment
