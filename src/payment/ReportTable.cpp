#include "payment/ReportTable.h"

#include <algorithm>

namespace payment {

namespace {

// Every report's tables, in the order "Расчет платы" writes them.
constexpr auto kDeclaredTables = std::to_array<const ReportTable*>({
    &kAirTable,
    &kMobileTable,
    &kWaterTable,
    &kRunoffTable,
    &kWasteYearTable,
    &kWasteHalfYearTable,
});

}  // namespace

const ReportTable* declaredTable(SummaryRow report, std::size_t index) {
  const auto* found = std::ranges::find_if(kDeclaredTables, [&](const ReportTable* t) {
    return t->report == report && t->index == index;
  });
  return found == kDeclaredTables.end() ? nullptr : *found;
}

}  // namespace payment
