// The row classes that share one shape read it the same way from the fixture: the building level
// rows, the cargo and passenger automation rows, the city buildings' rows, the locomotive and
// passenger train stat and info rows, and the rows that carry train conditions.
#include <cstdint>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Definitions/PassengerTrainUpgradePriceDefinition.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"

namespace Definitions {
namespace {

using namespace Game::Model::Identifiers;

// Not a test class itself: each typed fixture below inherits it next to ::testing::Test, so all of
// them load the definitions in the same way.
class SharedRowShapesFixture {
protected:
    SharedRowShapesFixture() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    // Declared before definitions, so it is constructed first and destroyed last and is in place
    // while the definitions are loaded.
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
};

// ---- the level rows: level 2 costs money or gems from 1931; level 1 has empty columns

template <class Row>
struct LevelRow;
// Holds the expected numbers for one row class. The primary template is only declared, so adding a
// class to the type list without a specialisation here fails to compile instead of passing
// unchecked.
template <>
struct LevelRow<WarehouseLevelDefinition> {
    static constexpr std::int32_t Duration = 600, Money = 1000, Gems = 40;
};
template <>
struct LevelRow<LocomotiveDepotLevelDefinition> {
    static constexpr std::int32_t Duration = 600, Money = 500, Gems = 25;
};
template <>
struct LevelRow<CargoCraneLevelDefinition> {
    static constexpr std::int32_t Duration = 600, Money = 1000, Gems = 50;
};
template <>
struct LevelRow<FuelStationLevelDefinition> {
    static constexpr std::int32_t Duration = 900, Money = 800, Gems = 40;
};

// The body is empty because the row class reaches the tests as TypeParam; the fixture needs the
// parameter only to be a template that the typed suite can instantiate.
template <class Row>
class BuildingLevelRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using LevelRows = ::testing::Types<WarehouseLevelDefinition, LocomotiveDepotLevelDefinition, CargoCraneLevelDefinition,
                                   FuelStationLevelDefinition>;
// Each TYPED_TEST of this suite runs once for every class in the list, with a new fixture object
// each time.
TYPED_TEST_SUITE(BuildingLevelRowTest, LevelRows);

TYPED_TEST(BuildingLevelRowTest, ReadsTheUpgradeColumnsOnceAndAnEmptyColumnAsNoPrice) {
    // The fixture depends on the type parameter, so its members need this->, and the member
    // template call needs the template keyword to parse.
    const auto second = this->definitions.template Get<TypeParam>(2);
    EXPECT_EQ(second->Key(), 2);
    EXPECT_EQ(second->UpgradeDuration, LevelRow<TypeParam>::Duration);
    EXPECT_EQ(second->BuildingVisualIndex, 2);
    EXPECT_EQ(second->RequiredEraYear(), EraYearId("1931"));
    EXPECT_EQ(second->GemRequiredEraYear(), EraYearId("1931"));
    // Money and gems are two separate prices: this one is looked up in UpgradePrice, the next in
    // GemPrice. For the warehouse they are 1000 money and 40 gems.
    EXPECT_EQ(second->UpgradePrice().GetMaterialAmount(MaterialId("money")), LevelRow<TypeParam>::Money);
    EXPECT_EQ(second->GemPrice().GetMaterialAmount(MaterialId("gem")), LevelRow<TypeParam>::Gems);
    // Compares addresses, not values: both calls must hand out the same stored object, so a
    // reference taken from the accessor is not replaced by a later call.
    EXPECT_EQ(&second->UpgradePrice(), &second->UpgradePrice()) << "parsed once";

    // The level 1 row covers the empty columns: they must read as empty prices, not raise a parse
    // error.
    const auto first = this->definitions.template Get<TypeParam>(1);
    EXPECT_TRUE(first->UpgradePrice().IsEmpty());
    EXPECT_TRUE(first->GemPrice().IsEmpty());
    // An empty era column still gives an id, one with empty text.
    EXPECT_EQ(first->RequiredEraYear(), EraYearId(""));
}

// ---- the automation lines' slots and milestones

template <class Row>
struct AutomationRows;
// Expected values for one kind of automation line: a slot without a price at position 1 and a
// priced slot at position 3. The ids must exist in the fixture under exactly these names.
template <>
struct AutomationRows<CargoAutomationLineSlotDefinition> {
    static constexpr const char* Line = "cargo_line_1";
    static constexpr const char* FreeSlot = "cl1_s1";
    static constexpr const char* PaidSlot = "cl1_s3";
    static constexpr std::int32_t Price = 50;
};
// The passenger price differs from the cargo one (30 against 50), so a mix-up of the two tables
// would show.
template <>
struct AutomationRows<PassengerAutomationLineSlotDefinition> {
    static constexpr const char* Line = "passenger_line_1";
    static constexpr const char* FreeSlot = "pl1_s1";
    static constexpr const char* PaidSlot = "pl1_s3";
    static constexpr std::int32_t Price = 30;
};

template <class Row>
class AutomationSlotRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using SlotRows = ::testing::Types<CargoAutomationLineSlotDefinition, PassengerAutomationLineSlotDefinition>;
TYPED_TEST_SUITE(AutomationSlotRowTest, SlotRows);

// Reads two slots of one line, so the priced and the unpriced form of the same columns are both
// covered.
TYPED_TEST(AutomationSlotRowTest, ReadsItsLineItsPositionAndItsPrice) {
    using Rows = AutomationRows<TypeParam>;
    // The constants are C strings, so the key is made a std::string to select the lookup by text
    // key.
    const auto paid = this->definitions.template Get<TypeParam>(std::string(Rows::PaidSlot));
    EXPECT_EQ(paid->Key(), Rows::PaidSlot);
    // Key gives the plain text and Id a typed wrapper; both must come from the same column.
    EXPECT_EQ(paid->Id().Id(), Rows::PaidSlot);
    EXPECT_EQ(paid->LineId().Id(), Rows::Line);
    EXPECT_EQ(paid->SlotOrderId, 3);
    EXPECT_EQ(paid->RequiredEraYear(), EraYearId("1940"));
    EXPECT_EQ(paid->UnlockPrice().GetMaterialAmount(MaterialId("money")), Rows::Price);
    // A price does not imply conditions: this slot has none. The slot with conditions is used in
    // the train condition test further down.
    EXPECT_TRUE(paid->TrainConditions().empty());

    const auto free = this->definitions.template Get<TypeParam>(std::string(Rows::FreeSlot));
    // An empty price means the slot costs nothing to unlock; it is a valid value and not a missing
    // one.
    EXPECT_TRUE(free->UnlockPrice().IsEmpty());
    EXPECT_EQ(free->SlotOrderId, 1);
}

template <class Row>
class AutomationMilestoneRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using MilestoneRows =
    ::testing::Types<CargoAutomationLineMilestoneDefinition, PassengerAutomationLineMilestoneDefinition>;
TYPED_TEST_SUITE(AutomationMilestoneRowTest, MilestoneRows);

TYPED_TEST(AutomationMilestoneRowTest, ReadsItsLevelItsLineAndItsIncome) {
    // A compile-time constant, because it also selects the branch of the if constexpr below.
    constexpr bool cargo = std::is_same_v<TypeParam, CargoAutomationLineMilestoneDefinition>;
    const std::string id = cargo ? "cl1_m2" : "pl1_m2";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->LineId().Id(), cargo ? "cargo_line_1" : "passenger_line_1");
    EXPECT_EQ(row->Level, 2);
    // The amount is the plain number taken from the income: 80 for the cargo row and 120 for the
    // passenger row.
    EXPECT_EQ(row->IncomeAmount(), cargo ? 80 : 120);
    EXPECT_EQ(&row->IncomeReward(), &row->IncomeReward()) << "parsed once";
    // The two row classes have different requirement members. With if constexpr the branch for the
    // other class is discarded, so it may name members that this class lacks.
    if constexpr (cargo) {
        EXPECT_EQ(row->MinPower, 50);
    } else {
        EXPECT_EQ(row->MinCapacity, 40);
        EXPECT_EQ(row->UsePassengers, 80);
    }
}

// ---- the city buildings and their stats

template <class Row>
class CityBuildingRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using CityBuildingRows = ::testing::Types<BuildingResidentialDefinition, BuildingServiceDefinition>;
TYPED_TEST_SUITE(CityBuildingRowTest, CityBuildingRows);

// The expected sprite and offer ids are built from the row's id, so the fixture has to keep that
// naming: res_tall goes with res_tall_asset and offer_res_tall.
TYPED_TEST(CityBuildingRowTest, ReadsItsLookQualityFootprintAndOffer) {
    constexpr bool residential = std::is_same_v<TypeParam, BuildingResidentialDefinition>;
    const std::string id = residential ? "res_tall" : "svc_school";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->PreviewSpriteId(), id + "_asset");
    // The quality differs between the two rows, so a value taken from the other table would fail.
    EXPECT_EQ(row->Quality(), BuildingQualityId(residential ? "superior" : "advanced"));
    EXPECT_EQ(row->RegularContentOfferId(), RegularContentOfferId("offer_" + id));
    // The two sides differ, 2 by 3, so swapping them while parsing would be noticed.
    EXPECT_EQ(row->Size().SizeX, 2);
    EXPECT_EQ(row->Size().SizeY, 3);
    EXPECT_EQ(&row->Size(), &row->Size()) << "parsed once";
}

template <class Row>
class CityBuildingStatRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using CityBuildingStatRows = ::testing::Types<BuildingResidentialStatDefinition, BuildingServiceStatDefinition>;
TYPED_TEST_SUITE(CityBuildingStatRowTest, CityBuildingStatRows);

TYPED_TEST(CityBuildingStatRowTest, ReadsItsCategoryAndEra) {
    constexpr bool residential = std::is_same_v<TypeParam, BuildingResidentialStatDefinition>;
    // The id text also spells out the category and era expected below, but both are read from
    // their own columns.
    const std::string id = residential ? "res_stat_1_era_2" : "svc_stat_1_era_2";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->CategoryIdRaw, 1);
    EXPECT_EQ(row->Era(), EraId("era_2"));
    // The era id is built once and kept in the row, so repeated calls return the same object.
    EXPECT_EQ(&row->Era(), &row->Era()) << "made once";
}

// ---- the locomotive and passenger train stat rows: one curve each, the main stat power or capacity

template <class Row>
struct StatRow;
// Expected numbers plus thin adapters. The two stat classes name the same calculations
// differently, for example GetLocomotiveMaxLevel and GetTrainMaxLevel, and the adapters let one
// test body call either.
template <>
struct StatRow<LocomotiveStatDefinition> {
    static constexpr const char* Id = "stat_era_1_1";
    static constexpr std::int32_t BaseUpgrade = 100, Basic = 3, Advanced = 2;
    // Each stat is a starting value and a growth per upgrade; the maximums in the test are
    // computed from these pairs.
    static constexpr std::int32_t MainBase = 4, MainGrowth = 1, Durability = 10, DurabilityGrowth = 5, Speed = 40,
                                  SpeedGrowth = 10, Fuel = 2, FuelGrowth = 1;
    static std::int32_t MaxLevel(const LocomotiveStatDefinition& row) { return row.GetLocomotiveMaxLevel(); }
    // The main stat is power for a locomotive and capacity for a passenger train; this is where
    // the two are brought under one name.
    static std::int32_t MaxMain(const LocomotiveStatDefinition& row) { return row.GetLocomotiveMaxPowerBasic(); }
    static std::int32_t MaxMainAdvanced(const LocomotiveStatDefinition& row) {
        return row.GetLocomotiveMaxPowerAdvanced();
    }
    static std::int32_t MaxDurability(const LocomotiveStatDefinition& row) { return row.GetLocomotiveMaxDurability(); }
    static std::int32_t MaxSpeed(const LocomotiveStatDefinition& row) { return row.GetLocomotiveMaxSpeed(); }
    static std::int32_t MaxFuel(const LocomotiveStatDefinition& row) { return row.GetLocomotiveMaxFuelEfficiency(); }
    static std::string IdOf(const LocomotiveStatDefinition& row) { return row.Id().Id(); }
};
// Nearly all numbers differ from the locomotive's, and here there are fewer basic than advanced
// upgrades (2 and 3, against 3 and 2), so exchanging the two counts changes the results.
template <>
struct StatRow<PassengerTrainStatDefinition> {
    static constexpr const char* Id = "pt_stat_era_1_1";
    static constexpr std::int32_t BaseUpgrade = 300, Basic = 2, Advanced = 3;
    static constexpr std::int32_t MainBase = 50, MainGrowth = 10, Durability = 12, DurabilityGrowth = 4, Speed = 30,
                                  SpeedGrowth = 5, Fuel = 1, FuelGrowth = 1;
    static std::int32_t MaxLevel(const PassengerTrainStatDefinition& row) { return row.GetTrainMaxLevel(); }
    static std::int32_t MaxMain(const PassengerTrainStatDefinition& row) { return row.GetTrainMaxCapacityBasic(); }
    static std::int32_t MaxMainAdvanced(const PassengerTrainStatDefinition& row) {
        return row.GetTrainMaxCapacityAdvanced();
    }
    static std::int32_t MaxDurability(const PassengerTrainStatDefinition& row) { return row.GetTrainMaxDurability(); }
    static std::int32_t MaxSpeed(const PassengerTrainStatDefinition& row) { return row.GetTrainMaxSpeed(); }
    static std::int32_t MaxFuel(const PassengerTrainStatDefinition& row) { return row.GetTrainMaxFuelEfficiency(); }
    static std::string IdOf(const PassengerTrainStatDefinition& row) { return row.Id().Id(); }
};

template <class Row>
class TrainStatRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using TrainStatRows = ::testing::Types<LocomotiveStatDefinition, PassengerTrainStatDefinition>;
TYPED_TEST_SUITE(TrainStatRowTest, TrainStatRows);

// Restates the formulas instead of listing results. For the locomotive row the maximum level is 2
// + 4 * 3 + 1 = 15, for the passenger train row 3 + 4 * 2 + 1 = 12.
TYPED_TEST(TrainStatRowTest, ReadsItsCurvesAndGivesTheMaximumsOfItsUpgrades) {
    using Expected = StatRow<TypeParam>;
    const auto row = this->definitions.template Get<TypeParam>(std::string(Expected::Id));
    EXPECT_EQ(row->Key(), Expected::Id);
    EXPECT_EQ(Expected::IdOf(*row), Expected::Id);
    EXPECT_EQ(row->EraId(), EraId("era_1"));
    EXPECT_EQ(&row->EraId(), &row->EraId()) << "made once";
    // Both classes give the same id type here, so the passenger train row also holds a
    // LocomotiveUpgradePriceId.
    EXPECT_EQ(row->BaseUpgradeId(), LocomotiveUpgradePriceId(Expected::BaseUpgrade));
    EXPECT_EQ(row->UpgradesBasic, Expected::Basic);
    EXPECT_EQ(row->UpgradesAdvanced, Expected::Advanced);
    // Four steps per basic upgrade, one per advanced one, from level 1.
    EXPECT_EQ(Expected::MaxLevel(*row), Expected::Advanced + 4 * Expected::Basic + 1);
    // Basic upgrades alone: 4 + 1 * 3 = 7 power for the locomotive, 50 + 10 * 2 = 70 capacity for
    // the passenger train.
    EXPECT_EQ(Expected::MaxMain(*row), Expected::MainBase + Expected::MainGrowth * Expected::Basic);
    // The advanced maximum counts both kinds of upgrade: 4 + 1 * (3 + 2) = 9 power, and 50 + 10 *
    // (2 + 3) = 100 capacity.
    EXPECT_EQ(Expected::MaxMainAdvanced(*row),
              Expected::MainBase + Expected::MainGrowth * (Expected::Basic + Expected::Advanced));
    // Durability, speed and fuel efficiency grow with the basic upgrades only. The locomotive ends
    // at 10 + 5 * 3 = 25 durability, where counting the advanced upgrades too would give 35.
    EXPECT_EQ(Expected::MaxDurability(*row), Expected::Durability + Expected::DurabilityGrowth * Expected::Basic);
    EXPECT_EQ(Expected::MaxSpeed(*row), Expected::Speed + Expected::SpeedGrowth * Expected::Basic);
    EXPECT_EQ(Expected::MaxFuel(*row), Expected::Fuel + Expected::FuelGrowth * Expected::Basic);
}

// ---- the locomotive and passenger train info rows: the facts as stored, under their own key column

template <class Row>
class TrainInfoRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using TrainInfoRows = ::testing::Types<LocomotiveInfoDefinition, PassengerTrainInfoDefinition>;
TYPED_TEST_SUITE(TrainInfoRowTest, TrainInfoRows);

// These columns are display text: years, lengths and weights keep their units and are compared as
// strings, with no conversion to numbers.
TYPED_TEST(TrainInfoRowTest, ReadsTheFactsAsStored) {
    constexpr bool locomotive = std::is_same_v<TypeParam, LocomotiveInfoDefinition>;
    const std::string id = locomotive ? "loco_steam_1" : "pt_steam_1";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->BuildDate, locomotive ? "1904" : "1925");
    EXPECT_EQ(row->Country, locomotive ? "Nordland" : "Nowhere");
    EXPECT_EQ(row->Engine, locomotive ? "Two-cylinder" : "steam");
    // This column and the two at the end have the same text in both fixture rows, so they need no
    // choice by type.
    EXPECT_EQ(row->Whyte, "4-6-2");
    EXPECT_EQ(row->Length, locomotive ? "21.3 m" : "21 m");
    EXPECT_EQ(row->Weight, locomotive ? "96 t" : "150 t");
    EXPECT_EQ(row->TractiveEffort, "140 kN");
    EXPECT_EQ(row->PowerUnits, "1");
}

// ---- the rows with a train condition column: jobs, mega-job locomotive slots, automation slots

template <class Row>
struct ConditionRows;
// Names one row with conditions and one without for each class; both must exist in the fixture.
template <>
struct ConditionRows<JobDefinition> {
    static constexpr const char* WithConditions = "job_coal_1";
    static constexpr const char* Without = "job_ore_raw";
};
template <>
struct ConditionRows<MegaJobLocomotiveSlotDefinition> {
    static constexpr const char* WithConditions = "slot_c";
    static constexpr const char* Without = "slot_A";
};
// The slot without conditions is the same one that serves as the free slot in the slot test.
template <>
struct ConditionRows<CargoAutomationLineSlotDefinition> {
    static constexpr const char* WithConditions = "cl1_s2";
    static constexpr const char* Without = "cl1_s1";
};

template <class Row>
class TrainConditionRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using TrainConditionRowTypes =
    ::testing::Types<JobDefinition, MegaJobLocomotiveSlotDefinition, CargoAutomationLineSlotDefinition>;
TYPED_TEST_SUITE(TrainConditionRowTest, TrainConditionRowTypes);

TYPED_TEST(TrainConditionRowTest, ReadsItsConditionsOnceAndAnEmptyListOrColumnAsNone) {
    using Rows = ConditionRows<TypeParam>;
    const auto row = this->definitions.template Get<TypeParam>(std::string(Rows::WithConditions));
    // The reference points into the row, so row has to stay in a local variable for as long as the
    // conditions are used.
    const auto& conditions = row->TrainConditions();
    // Stops the test here on an empty list, because front() below would then be undefined
    // behaviour.
    ASSERT_FALSE(conditions.empty());
    EXPECT_EQ(conditions.front().type, TrainConditionTypeEnum::stat);
    EXPECT_EQ(&row->TrainConditions(), &conditions) << "parsed once";
    // The job row carries two conditions of different types, which also shows that their stored
    // order is kept: first speed 40, then the steam engine type. Each type fills its own members,
    // so different ones are checked.
    if constexpr (std::is_same_v<TypeParam, JobDefinition>) {
        ASSERT_EQ(conditions.size(), 2u);
        EXPECT_EQ(conditions[0].stat_name, "Speed");
        EXPECT_EQ(conditions[0].amount, 40);
        EXPECT_EQ(conditions[1].type, TrainConditionTypeEnum::engine_type);
        EXPECT_EQ(conditions[1].engine_type, "steam");
    } else {
        // The other two rows hold one and the same condition, power 3, so they share this branch.
        ASSERT_EQ(conditions.size(), 1u);
        EXPECT_EQ(conditions[0].stat_name, "Power");
        EXPECT_EQ(conditions[0].amount, 3);
    }
    // The row is a temporary here; it lives until the end of the full expression, which is long
    // enough for the empty() call.
    EXPECT_TRUE(this->definitions.template Get<TypeParam>(std::string(Rows::Without))->TrainConditions().empty());
}

} // namespace
} // namespace Definitions
