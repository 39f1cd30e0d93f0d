#include "core/Catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::SubstanceKind;

// The consecutive ranges of the catalogue by what they name; the payment window and the
// reports decide by the kind which substances they list and charge.
struct KindRange {
  const char* label;
  std::size_t first;
  std::size_t last;
  SubstanceKind kind;
};

class CatalogueKinds : public testing::TestWithParam<KindRange> {};

TEST_P(CatalogueKinds, EveryIndexOfTheRangeHasItsKind) {
  const KindRange& r = GetParam();
  for (std::size_t i = r.first; i <= r.last; ++i) {
    EXPECT_EQ(core::kindOf(i), r.kind) << i << " " << core::SubstanceCatalogue[i];
    EXPECT_TRUE(core::isKind(static_cast<int>(i), r.kind)) << i;
  }
  // The neighbours outside the range are of another kind (or outside the catalogue).
  if (r.first > 0) {
    EXPECT_NE(core::kindOf(r.first - 1), r.kind);
  }
  EXPECT_FALSE(core::isKind(static_cast<int>(r.last) + 1, r.kind));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CatalogueKinds,
    testing::Values(KindRange{"air", 0, 62, SubstanceKind::AirPollutant},
                    KindRange{"waste", 63, 85, SubstanceKind::Waste},
                    KindRange{"vehicles", 86, 90, SubstanceKind::Vehicle},
                    KindRange{"fuels", 91, 96, SubstanceKind::Fuel},
                    KindRange{"water", 97, 115, SubstanceKind::WaterPollutant},
                    KindRange{"combustion_air", 116, 118, SubstanceKind::AirPollutant},
                    KindRange{"further_waste", 119, 128, SubstanceKind::Waste}),
    [](const testing::TestParamInfo<KindRange>& info) { return std::string(info.param.label); });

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
