#include "payment/Fees.h"

#include "payment/Format.h"

namespace payment {

namespace {

constexpr std::uint8_t kKopecks = 2;

// A payment as the reports write it and add it up.
double kopecks(double payment) {
  return roundedTo(payment, kKopecks);
}

// What an amount over `limit` costs at `times` the rate, and the amount left at the limit.
core::Ext overLimit(double& amount, double limit, double rate, core::Ext k, long double times) {
  const core::Ext over = core::Ext(times) * rate * k * (core::Ext(amount) - limit);
  amount = limit;
  return over;
}

void add(double& sum, double payment) {
  sum = (core::Ext(sum) + payment).toDouble();
}

// One placement against its limit, added to what an earlier half-year cost (0 for the
// first): each part is summed in the extended type, then stored unrounded. The second
// test always holds once the amount is capped at the limit; it stands as the rule is
// written, "then, if M is not greater than L".
void place(double m, double limit, double rate, core::Ext k, double& within, double& over) {
  if (m > limit) over = (overLimit(m, limit, rate, k, 5.0L) + over).toDouble();
  if (!(m > limit)) within = (core::Ext(rate) * k * m + within).toDouble();
}

}  // namespace

core::Ext reportCoefficient(double inflation, double ecological, bool resortZone) {
  core::Ext k = core::Ext(inflation) * ecological;
  if (resortZone) k = k * 2.0L;
  return k;
}

TieredFee& TieredFee::operator+=(const TieredFee& row) {
  add(withinNorms, row.withinNorms);
  add(withinLimit, row.withinLimit);
  add(overLimit, row.overLimit);
  return *this;
}

PlacementFee& PlacementFee::operator+=(const PlacementFee& row) {
  add(within, row.within);
  add(over, row.over);
  return *this;
}

MobileFee& MobileFee::operator+=(const MobileFee& row) {
  add(permissible, row.permissible);
  add(excess, row.excess);
  return *this;
}

double TieredFee::total() const {
  return (core::Ext(withinNorms) + withinLimit + overLimit).toDouble();
}

double PlacementFee::total() const {
  return (core::Ext(within) + over).toDouble();
}

double MobileFee::total() const {
  return (core::Ext(permissible) + excess).toDouble();
}

TieredFee tieredFee(double amount, double permitted, double agreed, double rate, core::Ext k) {
  double norm = 0;
  double lim = 0;
  double over = 0;
  double m = amount;
  // Each tier caps the amount at its limit; the last test therefore always holds, and
  // stands as the rule is written, "then, if M is not greater than P".
  if (m > agreed) over = overLimit(m, agreed, rate, k, 25.0L).toDouble();
  if (m > permitted) lim = overLimit(m, permitted, rate, k, 5.0L).toDouble();
  if (!(m > permitted)) norm = (core::Ext(rate) * k * m).toDouble();
  return {kopecks(norm), kopecks(lim), kopecks(over)};
}

PlacementFee placementFee(double amount, double limit, double rate, core::Ext k) {
  double within = 0;
  double over = 0;
  place(amount, limit, rate, k, within, over);
  return {kopecks(within), kopecks(over)};
}

PlacementFee halfYearPlacementFee(const HalfYear& first, const HalfYear& second, core::Ext k) {
  double within = 0;
  double over = 0;
  place(first.amount, first.limit, first.rate, k, within, over);
  place(second.amount, second.limit, second.rate, k, within, over);
  return {kopecks(within), kopecks(over)};
}

MobileFee mobileFee(double fuel, double rate, core::Ext k, bool controlled) {
  if (controlled) return {kopecks((core::Ext(fuel) * (core::Ext(rate) * k)).toDouble()), 0};
  return {0, kopecks((core::Ext(5.0L) * rate * k * fuel).toDouble())};
}

}  // namespace payment
