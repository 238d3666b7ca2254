// The row classes that share one shape read it the same way from the fixture: the building level
// rows, the cargo and passenger automation rows and the city buildings' rows.
#include <cstdint>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"

namespace Definitions {
namespace {

using namespace Game::Model::Identifiers;

class SharedRowShapesFixture {
protected:
    SharedRowShapesFixture() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
};

// ---- the level rows: level 2 costs money or gems from era_1_year_1; level 1 has empty columns

template <class Row>
struct LevelRow;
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

template <class Row>
class BuildingLevelRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using LevelRows = ::testing::Types<WarehouseLevelDefinition, LocomotiveDepotLevelDefinition, CargoCraneLevelDefinition,
                                   FuelStationLevelDefinition>;
TYPED_TEST_SUITE(BuildingLevelRowTest, LevelRows);

TYPED_TEST(BuildingLevelRowTest, ReadsTheUpgradeColumnsOnceAndAnEmptyColumnAsNoPrice) {
    const auto second = this->definitions.template Get<TypeParam>(2);
    EXPECT_EQ(second->Key(), 2);
    EXPECT_EQ(second->UpgradeDuration, LevelRow<TypeParam>::Duration);
    EXPECT_EQ(second->BuildingVisualIndex, 2);
    EXPECT_EQ(second->RequiredEraYear(), EraYearId("era_1_year_1"));
    EXPECT_EQ(second->GemRequiredEraYear(), EraYearId("era_1_year_1"));
    EXPECT_EQ(second->UpgradePrice().GetMaterialAmount(MaterialId("money")), LevelRow<TypeParam>::Money);
    EXPECT_EQ(second->GemPrice().GetMaterialAmount(MaterialId("gem")), LevelRow<TypeParam>::Gems);
    EXPECT_EQ(&second->UpgradePrice(), &second->UpgradePrice()) << "parsed once";

    const auto first = this->definitions.template Get<TypeParam>(1);
    EXPECT_TRUE(first->UpgradePrice().IsEmpty());
    EXPECT_TRUE(first->GemPrice().IsEmpty());
    EXPECT_EQ(first->RequiredEraYear(), EraYearId(""));
}

// ---- the automation lines' slots and milestones

template <class Row>
struct AutomationRows;
template <>
struct AutomationRows<CargoAutomationLineSlotDefinition> {
    static constexpr const char* Line = "cargo_line_1";
    static constexpr const char* FreeSlot = "cl1_s1";
    static constexpr const char* PaidSlot = "cl1_s3";
    static constexpr std::int32_t Price = 50;
};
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

TYPED_TEST(AutomationSlotRowTest, ReadsItsLineItsPositionAndItsPrice) {
    using Rows = AutomationRows<TypeParam>;
    const auto paid = this->definitions.template Get<TypeParam>(std::string(Rows::PaidSlot));
    EXPECT_EQ(paid->Key(), Rows::PaidSlot);
    EXPECT_EQ(paid->Id().Id(), Rows::PaidSlot);
    EXPECT_EQ(paid->LineId().Id(), Rows::Line);
    EXPECT_EQ(paid->SlotOrderId, 3);
    EXPECT_EQ(paid->RequiredEraYear(), EraYearId("year_2"));
    EXPECT_EQ(paid->UnlockPrice().GetMaterialAmount(MaterialId("money")), Rows::Price);
    EXPECT_TRUE(paid->TrainConditions().empty());

    const auto free = this->definitions.template Get<TypeParam>(std::string(Rows::FreeSlot));
    EXPECT_TRUE(free->UnlockPrice().IsEmpty());
    EXPECT_EQ(free->SlotOrderId, 1);
}

template <class Row>
class AutomationMilestoneRowTest : public SharedRowShapesFixture, public ::testing::Test {};

using MilestoneRows = ::testing::Types<CargoAutomationLineMilestoneDefinition, PassengerAutomationLineMilestoneDefinition>;
TYPED_TEST_SUITE(AutomationMilestoneRowTest, MilestoneRows);

TYPED_TEST(AutomationMilestoneRowTest, ReadsItsLevelItsLineAndItsIncome) {
    constexpr bool cargo = std::is_same_v<TypeParam, CargoAutomationLineMilestoneDefinition>;
    const std::string id = cargo ? "cl1_m2" : "pl1_m2";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->LineId().Id(), cargo ? "cargo_line_1" : "passenger_line_1");
    EXPECT_EQ(row->Level, 2);
    EXPECT_EQ(row->IncomeAmount(), cargo ? 80 : 120);
    EXPECT_EQ(&row->IncomeReward(), &row->IncomeReward()) << "parsed once";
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

TYPED_TEST(CityBuildingRowTest, ReadsItsLookQualityFootprintAndOffer) {
    constexpr bool residential = std::is_same_v<TypeParam, BuildingResidentialDefinition>;
    const std::string id = residential ? "res_tall" : "svc_school";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->PreviewSpriteId(), id + "_asset");
    EXPECT_EQ(row->Quality(), BuildingQualityId(residential ? "superior" : "advanced"));
    EXPECT_EQ(row->RegularContentOfferId(), RegularContentOfferId("offer_" + id));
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
    const std::string id = residential ? "res_stat_1_era_2" : "svc_stat_1_era_2";
    const auto row = this->definitions.template Get<TypeParam>(id);
    EXPECT_EQ(row->Key(), id);
    EXPECT_EQ(row->Id().Id(), id);
    EXPECT_EQ(row->CategoryIdRaw, 1);
    EXPECT_EQ(row->Era(), EraId("era_2"));
    EXPECT_EQ(&row->Era(), &row->Era()) << "made once";
}

} // namespace
} // namespace Definitions
