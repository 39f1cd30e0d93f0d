#include "core/Catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Substance;
using core::SubstanceKind;

// The consecutive ranges of the catalogue by what they name, from their first entry to
// their last; the payment window and the reports decide by the kind which substances
// they list and charge.
struct KindRange {
  const char* label;
  Substance first;
  Substance last;
  SubstanceKind kind;
};

constexpr KindRange kRanges[] = {
    {"air", Substance::NitrogenOxide, Substance::SulphuricAcid, SubstanceKind::AirPollutant},
    {"waste", Substance::HouseholdWaste, Substance::SpentGearOil, SubstanceKind::Waste},
    {"vehicles", Substance::PassengerCar, Substance::RoadOrFarmMachine, SubstanceKind::Vehicle},
    {"fuels", Substance::Kerosene, Substance::CompressedNaturalGas, SubstanceKind::Fuel},
    {"water", Substance::SuspendedMatter, Substance::PhenolsInWater, SubstanceKind::WaterPollutant},
    {"combustion_air", Substance::BlackCarbon, Substance::SuspendedMatterInAir,
     SubstanceKind::AirPollutant},
    {"further_waste", Substance::IndustrialHouseholdWaste, Substance::ConstructionWaste,
     SubstanceKind::Waste},
};

class CatalogueKinds : public testing::TestWithParam<KindRange> {};

TEST_P(CatalogueKinds, EveryIndexOfTheRangeHasItsKind) {
  const KindRange& r = GetParam();
  const std::size_t first = core::indexOf(r.first);
  const std::size_t last = core::indexOf(r.last);
  ASSERT_LE(first, last);
  for (std::size_t i = first; i <= last; ++i) {
    EXPECT_EQ(core::kindOf(i), r.kind) << i << " " << core::SubstanceCatalogue[i];
    EXPECT_TRUE(core::isKind(static_cast<int>(i), r.kind)) << i;
  }
  // The neighbours outside the range are of another kind (or outside the catalogue).
  if (first > 0) {
    EXPECT_NE(core::kindOf(first - 1), r.kind);
  }
  EXPECT_FALSE(core::isKind(static_cast<int>(last) + 1, r.kind));
}

INSTANTIATE_TEST_SUITE_P(Ranges, CatalogueKinds, testing::ValuesIn(kRanges),
                         [](const testing::TestParamInfo<KindRange>& info) {
                           return std::string(info.param.label);
                         });

// An entry added to the catalogue and not to a range above would go unchecked.
TEST(CatalogueRanges, CoverTheCatalogueInOrder) {
  std::size_t next = 0;
  for (const KindRange& r : kRanges) {
    EXPECT_EQ(core::indexOf(r.first), next) << r.label;
    next = core::indexOf(r.last) + 1;
  }
  EXPECT_EQ(next, core::SUBSTANCE_COUNT);
}

TEST(CatalogueIndex, OutsideTheCatalogueIsOfNoKind) {
  for (SubstanceKind k : {SubstanceKind::AirPollutant, SubstanceKind::Waste, SubstanceKind::Vehicle,
                          SubstanceKind::Fuel, SubstanceKind::WaterPollutant}) {
    EXPECT_FALSE(core::isKind(-1, k));
    EXPECT_FALSE(core::isKind(static_cast<int>(core::SUBSTANCE_COUNT), k));
  }
}

// Named entries that formulas and the payment window use, with the name they stand for:
// a constant that drifted off its row would write into a neighbour's cell.
struct Named {
  const char* label;
  core::Substance id;
  std::size_t index;
  std::string_view name;
};

class CatalogueNames : public testing::TestWithParam<Named> {};

TEST_P(CatalogueNames, ConstantStandsForItsEntry) {
  const Named& n = GetParam();
  EXPECT_EQ(core::indexOf(n.id), n.index);
  EXPECT_EQ(core::nameOf(n.id), n.name);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CatalogueNames,
    testing::Values(
        Named{"household", core::Substance::HouseholdWaste, 63, "ТБО"},
        Named{"passenger_car", core::Substance::PassengerCar, 86, "Легковой"},
        Named{"suspended", core::Substance::SuspendedMatter, 97, "Взвешенные вещества"},
        Named{"industrial_household", core::Substance::IndustrialHouseholdWaste, 119, "ТБО пром."},
        Named{"soot", core::Substance::Soot, 43, "Сажа"},
        Named{"sulphur_dioxide", core::Substance::SulphurDioxide, 44, "Диоксид серы"},
        Named{"manganese_twin", core::Substance::ManganeseAndCompounds, 59, "Марганец и соед."},
        Named{"sulphuric_acid", core::Substance::SulphuricAcid, 62, "Серная кислота"},
        Named{"kerosene", core::Substance::Kerosene, 91, "Керосин"},
        Named{"compressed_gas", core::Substance::CompressedNaturalGas, 96, "Сжатый природный газ"},
        Named{"runoff_ammonium", core::Substance::AmmoniumNitrogenOfRunoff, 106, "Азот аммонийный"},
        Named{"black_carbon", core::Substance::BlackCarbon, 116, "Углеводород черный (сажа)"},
        Named{"air_suspended", core::Substance::SuspendedMatterInAir, 118, "Взвешенные вещества"},
        Named{"board_shavings", core::Substance::BoardSawdustShavings, 124, "Опилки, стружка"},
        Named{"construction", core::Substance::ConstructionWaste, 128, "Строительные отходы"}),
    [](const testing::TestParamInfo<Named>& info) { return std::string(info.param.label); });

}  // namespace
