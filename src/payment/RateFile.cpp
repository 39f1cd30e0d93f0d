/*
 * Converts rate records between their byte form and RateRecord, judges their values and keeps
 * accepted ones in lists by category. Reading a file cuts it into whole records, decodes and
 * checks each in turn, and stops at the first faulty one while keeping those before it. RateTable
 * indexes its lists by category without a check of its own, so a record has to pass checkRecord
 * before it is appended.
 */
#include "payment/RateFile.h"

#include <bit>
#include <cmath>

#include "core/Catalogue.h"
#include "core/WholeFile.h"

namespace payment {

namespace {

// Starts from the last byte so that the first ends up lowest: the bytes 02 01 give 1, then (1 <<
// 8) | 2 = 258. Shifting makes the result independent of the machine's byte order.
std::uint64_t littleEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = (value << 8) | bytes[k];
  return value;
}

void putLittleEndian(std::string& out, std::uint64_t value, int count) {
  for (int k = 0; k < count; ++k) {
    out += static_cast<char>(value & 0xFF);
    value >>= 8;
  }
}

// The finite test refuses NaN and both infinities; zero passes, so a rate of 0 is valid.
bool validRate(double rate) {
  return std::isfinite(rate) && !(rate < 0);
}

}  // namespace

RecordFault checkRecord(const RateRecord& record) {
  // The order decides which fault is told when a record has several: category, then index, then
  // rate.
  if (record.category < 0 || record.category >= kCategoryCount) return RecordFault::Category;
  if (record.index < 0 || record.index >= static_cast<int>(core::SUBSTANCE_COUNT)) {
    return RecordFault::Index;
  }
  if (!validRate(record.rate1) || !validRate(record.rate2)) return RecordFault::Rate;
  return RecordFault::None;
}

std::string_view faultText(RecordFault fault) {
  switch (fault) {
    case RecordFault::Category:
      return "категория вне 0-7";
    case RecordFault::Index:
      return "индекс вещества вне 0-128";
    case RecordFault::Rate:
      return "ставка отрицательна или не число";
    case RecordFault::None:
      break;
  }
  return "";
}

RateRecord decodeRecord(const unsigned char* bytes) {
  RateRecord r;
  // Goes through the unsigned type to keep the 32 bits as they are: four FF bytes become -1, which
  // checkRecord refuses.
  r.index = static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(bytes, 4)));
  r.category = static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(bytes + 4, 4)));
  r.rate1 = std::bit_cast<double>(littleEndian(bytes + 8, 8));
  r.rate2 = std::bit_cast<double>(littleEndian(bytes + 16, 8));
  return r;
}

std::string encodeRecord(const RateRecord& record) {
  std::string out;
  out.reserve(kRecordSize);
  putLittleEndian(out, static_cast<std::uint32_t>(record.index), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(record.category), 4);
  putLittleEndian(out, std::bit_cast<std::uint64_t>(record.rate1), 8);
  putLittleEndian(out, std::bit_cast<std::uint64_t>(record.rate2), 8);
  return out;
}

RecordRead readRecords(const std::string& file) {
  RecordRead result;
  std::string bytes;
  switch (core::readWholeFile(file, bytes)) {
    case core::FileRead::Ok:
      break;
    case core::FileRead::CannotOpen:
      result.status = RecordRead::Status::CannotOpen;
      return result;
    case core::FileRead::ReadError:
      result.status = RecordRead::Status::ReadError;
      return result;
  }
  // A file of 50 bytes gives two records and 2 trailing bytes; the status stays Ok, so a caller
  // that cares has to look at trailingBytes.
  result.trailingBytes = bytes.size() % kRecordSize;
  const std::size_t count = bytes.size() / kRecordSize;
  result.records.reserve(count);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t n = 0; n < count; ++n) {
    const RateRecord record = decodeRecord(data + n * kRecordSize);
    result.fault = checkRecord(record);
    if (result.fault != RecordFault::None) {
      result.status = RecordRead::Status::Damaged;
      return result;
    }
    result.records.push_back(record);
  }
  return result;
}

void RateTable::clear() {
  for (auto& list : lists_) list.clear();
}

void RateTable::append(const RateRecord& record) {
  lists_[static_cast<std::size_t>(record.category)].push_back(record);
}

// With duplicates the earliest appended record wins. The pointer leads into the list, so a later
// append or clear can leave it dangling.
const RateRecord* RateTable::first(int c, int i) const {
  for (const RateRecord& r : category(c)) {
    if (r.index == i) return &r;
  }
  return nullptr;
}

// Both ends are included; a range with from above to gives false.
bool RateTable::rates(int from, int to, int i) const {
  for (int c = from; c <= to; ++c) {
    if (first(c, i) != nullptr) return true;
  }
  return false;
}

}  // namespace payment
