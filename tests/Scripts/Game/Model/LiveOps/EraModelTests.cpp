/*
 * Checks how the era model walks the chain of eras and years, unlocks the next era, applies year
 * rewards and scales material rewards, and how the era tables are read. LoadEra places the player
 * in an era and a year with a given stock of map points, fetches the model and records its events
 * as text. Changes then go through the command processor or through the shared reward helpers, and
 * the tests compare state, stock, events and messages. The era and its year are stored apart and
 * can move separately, which several tests depend on.
 */
#include "Scripts/Game/Model/Era/EraModel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/Era/Definitions/EraDefinitionExtension.h"
#include "Scripts/Game/Model/Era/Definitions/TrainYardBuildingDefinition.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Era/EraUnlockNextCommand.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Model::Era {
namespace {

using namespace Identifiers;
using ::Definitions::ItemCategoryEnum;
using ValueObjects::Item;

std::vector<std::string> Texts(const std::vector<EraId>& ids) {
    std::vector<std::string> texts;
    for (const auto& id : ids) texts.push_back(id.Id());
    return texts;
}

// A missing era reads "none", so the case tables can hold plain texts instead of optionals.
std::string Text(const std::optional<EraId>& id) { return id ? id->Id() : "none"; }

class EraModelTest : public Testing::LiveOpsTest {
protected:
    // The unlock time is fixed well in the past, so a later unlock shows as a changed UnlockedAt.
    // The map points become the single material in the warehouse, which leaves the others at their
    // starting amount.
    void LoadEra(const std::string& era, const std::string& year, std::int32_t mapPoints = 0) {
        LoadWith({{"era", R"({"DefinitionId": ")" + era + R"(", "YearDefinitionId": ")" + year +
                              R"(", "UnlockedAt": "2026-01-01T00:00:00Z"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "map_point", "Amount": )" +
                                    std::to_string(mapPoints) + "}]}"}});
        model = context->Get<EraModel>();
        Listen<EraModelEvents::EraYearChangedEvent>(
            [](const EraModelEvents::EraYearChangedEvent&) -> std::string { return "year changed"; });
        // The event pairs the year the player leaves with the era being entered, so leaving year
        // 1940 for era 1950 reads "from 1940 to 1950".
        Listen<EraModelEvents::EraChangedEvent>([](const EraModelEvents::EraChangedEvent& e) -> std::string {
            return "era changed from " + e.FromEraYearId.Id() + " to " + e.EraId.Id();
        });
    }
    std::int32_t MapPoints() { return Stock().GetAmount(Warehouse::MaterialIds::MapPoint); }

    EraModel* model = nullptr;
};

TEST_F(EraModelTest, TheEraOrderFollowsTheNextEraChainFromTheFirstEra) {
    LoadEra("1930", "1930");

    EXPECT_EQ(Texts(model->EraOrder()), (std::vector<std::string>{"1930", "1950", "1970"}));
    struct Case {
        const char* Era;
        const char* Previous;
        const char* Next;
        std::int32_t Index;
    };
    // era_1 has a row but lies outside the chain that starts at 1930, so it has no neighbours and
    // its index is -1.
    for (const Case& c : {Case{"1930", "none", "1950", 0}, Case{"1950", "1930", "1970", 1},
                          Case{"1970", "1950", "none", 2}, Case{"era_1", "none", "none", -1}}) {
        SCOPED_TRACE(c.Era);
        EXPECT_EQ(Text(model->GetPreviousEra(EraId(c.Era))), c.Previous);
        EXPECT_EQ(Text(model->GetNextEra(EraId(c.Era))), c.Next);
        EXPECT_EQ(model->GetEraIdOrderIndex(EraId(c.Era)), c.Index);
    }
    EXPECT_EQ(model->GetNextEraName(EraId("1930")), std::optional<std::string>("era_1950_name"));
    EXPECT_EQ(model->GetNextEraName(EraId("1970")), std::nullopt);
    // Without an argument the lookup starts from the current era, here 1930.
    EXPECT_EQ(model->GetNextEraId(), EraId("1950"));
    EXPECT_EQ(model->GetCurrentEraMapAsset(), "Map1930");
    EXPECT_EQ(model->GetEraMapAsset(EraId("1970")), "Map1970");
}

// Both lists run backwards, from the given era down to the first. This is the reverse of EraOrder.
TEST_F(EraModelTest, TheCurrentEraUnlocksItselfAndTheErasBeforeIt) {
    LoadEra("1950", "1950");

    EXPECT_EQ(Texts(model->GetCurrentAndPreviousEras()), (std::vector<std::string>{"1950", "1930"}));
    EXPECT_TRUE(model->IsEraUnlocked(EraId("1930")));
    EXPECT_TRUE(model->IsEraUnlocked(EraId("1950")));
    EXPECT_FALSE(model->IsEraUnlocked(EraId("1970")));
    // The walk back works for an era that is still locked: 1970 is listed although the player is
    // in 1950.
    EXPECT_EQ(Texts(model->GetEraAndAllPreviousEras(EraId("1970"))),
              (std::vector<std::string>{"1970", "1950", "1930"}));
    EXPECT_EQ(model->GetNextEraId(), EraId("1970"));
}

// The current year is 1950 (sorting 3); sorting runs through all eras.
TEST_F(EraModelTest, AVisitedYearComparesTheSortingAcrossEras) {
    LoadEra("1950", "1950");

    struct Case {
        const char* Year;
        bool Visited;
    };
    // 1955 counts as visited because it shares its sorting with the current year 1950, whereas
    // 1960 sorts higher. The years 1930 and 1940 show that the comparison reaches into the era
    // before.
    for (const Case& c : {Case{"1930", true}, Case{"1940", true}, Case{"1950", true}, Case{"1955", true},
                          Case{"1960", false}, Case{"1970", false}}) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(model->VisitedEraYear(EraYearId(c.Year)), c.Visited);
    }
    // A year without a row throws and is not answered with false.
    EXPECT_THROW(model->VisitedEraYear(EraYearId("1990_1")), ::Definitions::DefinitionNotFoundException);
}

TEST_F(EraModelTest, MapPointsAreCollectedWhenTheStockReachesWhatTheEraAsks) {
    struct Case {
        std::int32_t Stock;
        bool Collected;
    };
    // The era 1930 asks for 40 map points, so 39 and 40 mark the boundary and 41 shows that a
    // surplus still counts.
    for (const Case& c : {Case{0, false}, Case{39, false}, Case{40, true}, Case{41, true}}) {
        SCOPED_TRACE(c.Stock);
        TearDown();
        SetUp();
        LoadEra("1930", "1930", c.Stock);
        // The first number is the raw stock and is not capped, so 41 points read as 41 of 40.
        EXPECT_EQ(model->GetMapPointProgressInEra(EraId("1930")), std::make_pair(c.Stock, 40));
        EXPECT_EQ(model->HasCollectedAllMapPoints(EraId("1930")), c.Collected);
    }
}

TEST_F(EraModelTest, UnlockingTheNextEraGrantsItsRewardsClearsTheMapPointsAndMovesTheYearOnce) {
    // 1940 is the last year of the era 1930, and the year following it is already 1950, the first
    // year of the next era. Here the era and the year can move together.
    LoadEra("1930", "1940", 40);
    // The clock moves on after loading so that UnlockedAt can be told from the loaded time and
    // from the time of the start.
    now = now + System::TimeSpan::FromMinutes(5);

    context->CommandProcessor().Process(EraUnlockNextInput{});

    EXPECT_EQ(model->GetCurrentEra(), EraId("1950"));
    EXPECT_EQ(model->GetCurrentEraYear(), EraYearId("1950"));
    // The definition is checked besides the id because it has to follow the new year as well. The
    // assertion stops the test before a null pointer is used.
    ASSERT_NE(model->CurrentEraYearDefinition(), nullptr);
    EXPECT_EQ(model->CurrentEraYearDefinition()->Id(), EraYearId("1950"));
    EXPECT_EQ(model->Data().UnlockedAt, now);
    EXPECT_EQ(MapPoints(), 0);
    // The reward arrives as the row states it: 10 planks, not the 15 that the coefficient 1.5 of
    // the new era would make of them.
    EXPECT_EQ(Stock().GetAmount(MaterialId("plank")), 10);
    // Listeners hear of the year before the era, and the single "year changed" shows that the year
    // moved one step.
    EXPECT_EQ(journal, (std::vector<std::string>{"year changed", "era changed from 1940 to 1950"}));
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "Era:UnlockNext");
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

TEST_F(EraModelTest, TheLastEraHasNoNextEraToUnlock) {
    LoadEra("1970", "1970", 5);

    // The command ends quietly when no era follows: no event, no message, and the 5 map points
    // stay.
    context->CommandProcessor().Process(EraUnlockNextInput{});

    EXPECT_EQ(model->GetCurrentEra(), EraId("1970"));
    EXPECT_EQ(model->GetCurrentEraYear(), EraYearId("1970"));
    EXPECT_EQ(MapPoints(), 5);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(network.sent.empty());
    // The end of the chain gives an empty id here, where GetNextEra gives an empty optional.
    EXPECT_EQ(model->GetNextEraId(), EraId());
    // Called directly, the model throws in the state where the command did nothing, so callers
    // that bypass the command must check for a next era first.
    EXPECT_THROW(model->UnlockNextEra(), System::InvalidOperationException);
}

TEST_F(EraModelTest, EachAppliedYearRewardMovesTheYearOnAlongItsChain) {
    LoadEra("1930", "1930");
    // The item carries no year id, since the year it leads to comes from the chain of the current
    // year.
    const Item year{ItemCategoryEnum::year, "", 1, false, 0};

    // Two year items in one collection apply one after the other: 1930 to 1940, then 1940 to 1950.
    GameModelExtensions::AddReward(*context, ValueObjects::ItemCollectionVO(std::vector<Item>{year, year}));

    EXPECT_EQ(model->GetCurrentEraYear(), EraYearId("1950"));
    // The year 1950 belongs to the era 1950, so a year may run ahead of the era the player is in.
    EXPECT_EQ(model->GetCurrentEra(), EraId("1930")) << "a year reward never changes the era";
    EXPECT_EQ(journal, (std::vector<std::string>{"year changed", "year changed"}));
}

TEST_F(EraModelTest, AYearWithoutANextYearStaysWhenAYearRewardIsApplied) {
    LoadEra("1970", "1970");

    // Without a next year the reward is dropped with a log line; it neither throws nor raises an
    // event.
    GameModelExtensions::AddReward(*context, Item{ItemCategoryEnum::year, "", 1, false, 0});

    EXPECT_EQ(model->GetCurrentEraYear(), EraYearId("1970"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("No era year follows 1970"));
}

// plank scales by 1.5 in 1950 and by 1.25 (packs 2.0 more) in 1970; 1930 has no row.
TEST_F(EraModelTest, MaterialRewardsScaleByTheCurrentErasCoefficient) {
    struct Case {
        const char* Era;
        const char* Year;
        bool Pack;
        std::int32_t Amount;
    };
    // In 1970 the plain reward is 10 * 1.25 = 12.5 and comes out as 13. The pack gives 10 * 1.25 *
    // 2.0 = 25, not 26, so rounding has to come after both factors. Without a row, as in 1930, the
    // amount stays 10.
    for (const Case& c : {Case{"1930", "1930", false, 10}, Case{"1950", "1950", false, 15},
                          Case{"1970", "1970", false, 13}, Case{"1970", "1970", true, 25}}) {
        SCOPED_TRACE(std::string(c.Era) + (c.Pack ? " pack" : ""));
        TearDown();
        SetUp();
        LoadEra(c.Era, c.Year);
        const Item scaled =
            GameModelExtensions::ScaleReward(*context, Item{ItemCategoryEnum::material, "plank", 10, false, 0}, c.Pack);
        EXPECT_EQ(scaled.Amount, c.Amount);
    }
}

TEST_F(EraModelTest, TheFirstAndLastYearOfAnEraFollowTheirSorting) {
    LoadEra("1930", "1930");
    auto& definitions = context->RequireDefinitions();

    std::vector<std::string> years;
    for (const auto& row : EraYearDefinitionExtension::GetEraYearDefinitionsByEraId(definitions, EraId("1950")))
        years.push_back(row->IdRaw);
    // The rows come in table order, not by sorting, so 1960 stands before 1950. The first and last
    // year therefore have to be found by comparing the sorting.
    EXPECT_EQ(years, (std::vector<std::string>{"1960", "1950", "1955"}));
    // 1950 and 1955 share the lowest sorting: the first in table order wins.
    EXPECT_EQ(EraYearDefinitionExtension::GetFirstEraYearDefinitionInEra(definitions, EraId("1950"))->IdRaw, "1950");
    EXPECT_EQ(EraYearDefinitionExtension::GetLastEraYearDefinitionInEra(definitions, EraId("1950"))->IdRaw, "1960");
    EXPECT_EQ(EraYearDefinitionExtension::GetFirstEraYearDefinitionInEra(definitions, EraId("1970"))->IdRaw, "1970");
    // An era without years gives a null pointer in both lookups, so a caller has to check the
    // result before using it.
    EXPECT_EQ(EraYearDefinitionExtension::GetFirstEraYearDefinitionInEra(definitions, EraId("1990")), nullptr);
    EXPECT_EQ(EraYearDefinitionExtension::GetLastEraYearDefinitionInEra(definitions, EraId("1990")), nullptr);
}

TEST_F(EraModelTest, EraRowsReadTheirChainRewardsAndCars) {
    LoadEra("1930", "1930");
    auto& definitions = context->RequireDefinitions();

    std::vector<std::string> eras;
    for (const auto& row : EraDefinitionExtension::GetEraDefinitions(definitions)) eras.push_back(row->IdRaw);
    // The table holds more eras than the chain: 5 rows against the 3 that EraOrder returns.
    EXPECT_EQ(eras.size(), 5u) << "era_1, era_2 and the 1930 chain";

    const auto first = definitions.Get<::Definitions::EraDefinition>("1930");
    // The ends of the chain read as empty optionals: 1930 has no previous era and 1970 below has
    // no next one.
    EXPECT_EQ(first->PreviousEraId(), std::nullopt);
    EXPECT_EQ(first->NextEraId(), std::optional<EraId>(EraId("1950")));
    // The size is asserted first because the next check reads the second element.
    ASSERT_EQ(first->Cars().size(), 2u);
    EXPECT_EQ(first->Cars()[1], CarId("car_truck"));
    EXPECT_TRUE(first->Reward().IsEmpty());
    EXPECT_EQ(first->PreviewSpriteId(), "icon_era_1930");
    EXPECT_TRUE(first->IsAvailable);

    const auto second = definitions.Get<::Definitions::EraDefinition>("1950");
    EXPECT_EQ(second->PreviousEraId(), std::optional<EraId>(EraId("1930")));
    EXPECT_TRUE(second->Cars().empty());
    EXPECT_EQ(second->Reward().GetMaterialAmount(MaterialId("plank")), 10);
    EXPECT_EQ(second->RequiredMapPoints, 60);
    EXPECT_FLOAT_EQ(second->FuelCostCoefficient, 1.5f);

    const auto last = definitions.Get<::Definitions::EraDefinition>("1970");
    EXPECT_EQ(last->NextEraId(), std::nullopt);
    EXPECT_FALSE(last->IsAvailable);
    EXPECT_EQ(last->RequiredCargoAutomations, 3);
    EXPECT_EQ(last->RequiredPassengerAutomations, 2);

    const auto year = definitions.Get<::Definitions::EraYearDefinition>("1940");
    EXPECT_EQ(year->EraId(), EraId("1930"));
    EXPECT_EQ(year->EraName, "1930");
    // On a year row NextEraId holds the id of a year, not of an era. For 1940 that is 1950, across
    // the border of its own era 1930.
    EXPECT_EQ(year->NextEraId(), EraYearId("1950"));
    EXPECT_EQ(year->EraOrder, 2);
    EXPECT_FLOAT_EQ(year->RecipeCoefficient, 1.25f);

    EXPECT_EQ(definitions.Get<::Definitions::TrainYardBuildingDefinition>("fuel_station")->NameLocaKey,
              "building_fuel_station");
}

// The column is compared as text, so "true" counts as no graphics just like "0" and an empty
// column. The row is filled by hand and needs no tables, hence no fixture.
TEST(RegionDefinitionTest, ARegionHasGraphicsExactlyWhenItsColumnReadsOne) {
    struct Case {
        const char* Text;
        bool HasGraphics;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"true", false}, Case{"", false}}) {
        SCOPED_TRACE(c.Text);
        ::Definitions::RegionDefinition row;
        row.HasGraphicsRaw = c.Text;
        EXPECT_EQ(row.HasGraphics(), c.HasGraphics);
    }
}

} // namespace
} // namespace Game::Model::Era
