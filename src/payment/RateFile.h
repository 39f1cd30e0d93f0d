#pragma once
// The rate file cena.dat: a plain sequence of 24-byte little-endian records (substance
// index, category, two rates) and the table of rates by category that the payment
// window loads from it at every activation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace payment {

inline constexpr std::size_t kRecordSize = 24;
inline constexpr int kCategoryCount = 8;

// Categories of the rate file.
enum Category : int {
  kAir = 0,         // air pollutants from stationary sources
  kWater = 1,       // pollutants discharged into water bodies
  kFuel = 2,        // fuels of mobile sources
  kWasteFirst = 3,  // waste of hazard class I ...
  kWasteLast = 7,   // ... to class V
};

struct RateRecord {
  std::int32_t index = 0;     // catalogue index
  std::int32_t category = 0;  // 0 to 7
  double rate1 = 0;           // roubles per tonne; per cubic metre in the waste half-year table
  double rate2 = 0;           // roubles per tonne of the second half-year (waste only)
  friend bool operator==(const RateRecord&, const RateRecord&) = default;
};

// What makes a record damaged. The program and the rate tool judge records alike.
enum class RecordFault { None, Category, Index, Rate };
RecordFault checkRecord(const RateRecord& record);
// The fault in words, for the rate tool.
std::string_view faultText(RecordFault fault);

// Bytes of one record, and back.
RateRecord decodeRecord(const unsigned char* bytes);
std::string encodeRecord(const RateRecord& record);

// The whole records of a rate file in file order, up to the first fault.
struct RecordRead {
  enum class Status { Ok, CannotOpen, ReadError, Damaged };
  Status status = Status::Ok;
  std::vector<RateRecord> records;  // the records before any fault
  RecordFault fault = RecordFault::None;
  std::size_t trailingBytes = 0;  // a last piece shorter than a record, not read
  bool ok() const { return status == Status::Ok; }
};
RecordRead readRecords(const std::string& file);

// The loaded rates: per category the records in the order of the file. A category may
// hold any number of records.
class RateTable {
 public:
  const std::vector<RateRecord>& category(int c) const {
    return lists_[static_cast<std::size_t>(c)];
  }
  void clear();
  void append(const RateRecord& record);  // a record that checkRecord accepts
  // The first record of category c for substance i, or nullptr.
  const RateRecord* first(int c, int i) const;
  // Whether any category from `from` to `to` rates substance i.
  bool rates(int from, int to, int i) const;

 private:
  std::array<std::vector<RateRecord>, kCategoryCount> lists_;
};

}  // namespace payment
