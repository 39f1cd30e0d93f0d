#pragma once
// A workbook being written with libxlsxwriter: its formats, its sheets and its numbers, and
// the one way every workbook of the program reaches the disk (as core::AtomicFile writes,
// the library's parts in a folder of their own beside the target). The fee's workbook and
// a comparison of two fees are written through it.

#include <xlsxwriter.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "core/AtomicFile.h"

namespace sheet {

struct Xlsx;

class Book {
 public:
  // library: the functions it writes with; parts: the folder for the library's temporary
  // files of the workbook's parts.
  Book(const Xlsx& library, const std::string& file, std::string parts, std::time_t made,
       const char* title);
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  const Xlsx& x() const { return x_; }
  bool ok() const { return book_ != nullptr && error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
  }
  // What the library answered to a cell's write or merge, the first refusal kept as the
  // reason, with the sheet and the cell ("лист «Сводка», ячейка B3: …").
  void check(lxw_error result, const lxw_worksheet* s, lxw_row_t row, lxw_col_t col);

  lxw_worksheet* sheet(std::string_view name);
  // A number with `decimals` decimals, bordered when it stands in a table; money with its
  // thousands grouped, which the reader shows in its locale's way ("1 234,56").
  lxw_format* number(std::uint8_t decimals, bool bordered, bool money);
  lxw_error close();

  lxw_format* bold_ = nullptr;
  lxw_format* header_ = nullptr;
  lxw_format* text_ = nullptr;
  lxw_format* centred_ = nullptr;
  lxw_format* right_ = nullptr;
  lxw_format* wrap_ = nullptr;

 private:
  const Xlsx& x_;
  std::string parts_;
  lxw_workbook* book_ = nullptr;
  lxw_doc_properties properties_{};
  std::map<std::tuple<std::uint8_t, bool, bool>, lxw_format*> numbers_;
  std::string error_;
};

// Each write and merge checked: a refused one is the book's error (Book::check).
void write(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, const std::string& text,
           lxw_format* format);
// One text over the cells from (top, left) to (bottom, right).
void merge(Book& w, lxw_worksheet* s, lxw_row_t top, lxw_col_t left, lxw_row_t bottom,
           lxw_col_t right, const std::string& text, lxw_format* format);
// A number as its page prints it, stored as the number the text denotes.
void write(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
           std::uint8_t decimals, bool bordered, bool money);

// The workbook `fill` puts its sheets into, written into `file` as core::AtomicFile
// writes: replaced only once complete and synced. Returns an empty text, or why it was not
// written ("Не удалось записать «FILE»: REASON"). library: the functions to write with,
// nullptr for libxlsxwriter's (a test's stand-in in their place).
std::string writeBook(const std::string& file, std::time_t made, const char* title,
                      const std::function<void(Book& book)>& fill, core::FileSteps steps = {},
                      const Xlsx* library = nullptr);

}  // namespace sheet
