#pragma once
// The fees of the payment reports as functions of an amount, its limits, its rate and the
// report coefficient. Each payment is evaluated in the extended type, stored as a double
// and rounded to kopecks, as the reports write it and add it to their sums.

#include "core/Number.h"

namespace payment {

// The coefficient of a report: inflation × ecological, doubled in a resort zone.
core::Ext reportCoefficient(double inflation, double ecological, bool resortZone);

// Roubles for one substance charged in three tiers against two limits, tonnes per year:
// up to the permitted limit (ПДВ, ПДС) at the rate, from there up to the agreed limit
// (ВСВ, ВСС) at five times the rate, beyond the agreed limit at 25 times the rate.
struct TieredFee {
  double withinNorms = 0;
  double withinLimit = 0;
  double overLimit = 0;
  double total() const;
  // A report's sums: each tier added as a double, row after row.
  TieredFee& operator+=(const TieredFee& row);
};
TieredFee tieredFee(double amount, double permitted, double agreed, double rate, core::Ext k);

// Roubles for waste placed against its limit on placement: up to the limit at the rate,
// beyond it at five times the rate.
struct PlacementFee {
  double within = 0;
  double over = 0;
  double total() const;
  PlacementFee& operator+=(const PlacementFee& row);
};
PlacementFee placementFee(double amount, double limit, double rate, core::Ext k);

// One half-year of waste: cubic metres and roubles per cubic metre in the first, tonnes
// and roubles per tonne in the second.
struct HalfYear {
  double amount = 0;
  double limit = 0;
  double rate = 0;
};
// Both half-years in one fee: the second half's parts are added to the first's in the
// extended type before they are stored, and only the sum is rounded.
PlacementFee halfYearPlacementFee(const HalfYear& first, const HalfYear& second, core::Ext k);

// Roubles for the fuel burned by vehicles, tonnes (cubic metres for the gases): at the
// rate where control of the vehicles is in place, at five times the rate where not.
struct MobileFee {
  double permissible = 0;
  double excess = 0;
  double total() const;
  MobileFee& operator+=(const MobileFee& row);
};
MobileFee mobileFee(double fuel, double rate, core::Ext k, bool controlled);

}  // namespace payment
