#pragma once
// What an added entry keeps, in the least room: its amount vectors as the cells that
// differ from nothing, and the module's fields of the entry as plain values that can be
// written out and read back.

#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Catalogue.h"

namespace core {

// The cells of an amount vector whose bits are not those of +0.0 (a −0.0 is kept), in
// catalogue order: an entry touches a handful of the 129 substances.
class SparseAmounts {
 public:
  struct Cell {
    std::uint16_t index;
    double value;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  SparseAmounts() = default;
  explicit SparseAmounts(const SubstanceVector& dense);
  // Read back as written (the cells it lacks as +0.0).
  static SparseAmounts fromCells(std::vector<Cell> cells);

  SubstanceVector dense() const;
  std::span<const Cell> cells() const { return cells_; }
  bool empty() const { return cells_.empty(); }
  double at(std::size_t index) const;
  // sum += these cells, each in the checked extended type: exactly as adding the whole
  // vector would, since adding a zero leaves a cell as it is.
  void addInto(SubstanceVector& sum) const;

  friend bool operator==(const SparseAmounts&, const SparseAmounts&) = default;

 private:
  std::vector<Cell> cells_;
};

inline double cell(const SparseAmounts& v, Substance s) {
  return v.at(indexOf(s));
}

// One field of a module's entry: a count or an index, a number, or an amount vector.
using FieldValue = std::variant<std::int64_t, double, SparseAmounts>;
using EntryFields = std::vector<FieldValue>;

namespace detail {

template <class T>
FieldValue fieldValue(const T& field) {
  if constexpr (std::is_same_v<T, SubstanceVector>) {
    return SparseAmounts(field);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(field);
  } else {
    static_assert(std::is_integral_v<T>, "an entry's field is a count, a number or a vector");
    return static_cast<std::int64_t>(field);
  }
}

template <class T>
void readField(T& field, const FieldValue& value) {
  if constexpr (std::is_same_v<T, SubstanceVector>) {
    field = std::get<SparseAmounts>(value).dense();
  } else if constexpr (std::is_floating_point_v<T>) {
    field = static_cast<T>(std::get<double>(value));
  } else {
    field = static_cast<T>(std::get<std::int64_t>(value));
  }
}

}  // namespace detail

// The fields (a std::tie of them) written out in their order.
template <class... T>
EntryFields writeFields(const std::tuple<T&...>& fields) {
  EntryFields values;
  values.reserve(sizeof...(T));
  std::apply([&values](const auto&... f) { (values.push_back(detail::fieldValue(f)), ...); },
             fields);
  return values;
}

// The fields set from values that writeFields gave for fields of the same kinds.
template <class... T>
void readFields(const EntryFields& values, std::tuple<T&...> fields) {
  std::size_t i = 0;
  std::apply([&](auto&... f) { (detail::readField(f, values.at(i++)), ...); }, fields);
}

}  // namespace core
