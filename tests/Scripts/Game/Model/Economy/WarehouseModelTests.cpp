/*
 * Tests WarehouseModel directly, without going through commands: stock, occupancy and capacity,
 * gem prices for missing materials, money reductions, reward filtering and the upgrade timer. A
 * test loads a save, calls Listen if it checks events, changes the model and compares its state
 * and the text lines gathered in events. Material changes reach that list with the next Tick,
 * while level points, the start of an upgrade and a level-up appear there at once, and the end of
 * the timer appears as Advance moves the clock. Stock stays between steps of a test, so tests that
 * loop over cases reset it first.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialColor.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"

namespace Game::Model::Testing {
namespace {

using ::Definitions::ItemCategoryEnum;
using ::Definitions::MaterialDefinition;
using Identifiers::BoostId;
using Identifiers::MaterialId;
using System::TimeSpan;
using ValueObjects::Item;
using ValueObjects::ItemCollectionVO;
using ValueObjects::Material;
using Warehouse::WarehouseEvents;
using Warehouse::WarehouseModel;

// GetRemainingCapacity returns this largest 32-bit value for materials that take no room. Adding
// to it would overflow, so compare with it and do not calculate with it.
constexpr std::int32_t Unlimited = std::numeric_limits<std::int32_t>::max();

class WarehouseModelTest : public EconomyTest {
protected:
    // A "warehouse" block at the level with the stock given as (id, amount) pairs.
    void LoadWarehouse(const std::vector<std::pair<std::string, int>>& stock, int level = 1,
                       const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z", const std::string& boosts = "") {
        std::string list;
        for (const auto& [id, amount] : stock) {
            // The comma goes in front of each entry but the first, so the array stays valid JSON
            // for an empty, single or longer list.
            if (!list.empty()) list += ",";
            list += R"({"DefinitionId": ")" + id + R"(", "Amount": )" + std::to_string(amount) + "}";
        }
        LoadWith({{"warehouse", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Materials": [)" + list +
                                    R"(], "NextRefuelAt": "0001-01-01T00:00:00Z", "UpgradeFinishedAt": ")" +
                                    upgradeFinishedAt + R"("})"},
                  {"boost", boosts},
                  {"player", R"({"Id": "p1", "Level": 1, "IsTester": false})"}});
    }
    // The boost began a minute before the test clock and ends an hour after it, so it is active at
    // load and stays so while a test advances by less than an hour.
    std::string RunningBoost(const std::string& id) {
        return R"({"Boosts": [{"DefinitionId": ")" + id + R"(", "ActivatedAt": ")" +
               Iso(now - TimeSpan::FromMinutes(1)) + R"(", "ExpireAt": ")" + Iso(now + TimeSpan::FromHours(1)) +
               R"("}]})";
    }
    WarehouseModel& Stock() { return *context->Get<WarehouseModel>(); }

    struct EventLog {
        std::vector<std::string>* lines;
        WarehouseModel* warehouse;
        void OnChanged(const WarehouseEvents::MaterialChangedEvent& e) {
            lines->push_back(e.MaterialId.Id() + " " + std::to_string(e.Amount) + " " + std::to_string(e.TotalAmount));
        }
        void OnUpgradeEnd(const WarehouseEvents::WarehouseUpgradeEndEvent& e) {
            // Records whether the event carries a level, since the timer's end is expected to come
            // without one.
            lines->push_back(std::string("end ") + (e.Level ? "with level" : "empty"));
        }
        void OnUpgraded(const WarehouseEvents::WarehouseUpgradedEvent& e) {
            lines->push_back("upgraded " + std::to_string(e.Level->Level));
        }
        void OnStarted(const Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& e) {
            lines->push_back("started " + e.BuildingId.Id());
        }
        void OnLevelPoints(const Player::PlayerEvents::PlayerLevelPointsChangedEvent&) {
            lines->push_back("level points");
        }
    };
    // Call it after loading, because it registers on the current context's aggregator, and before
    // the change to be observed. The handlers write to one shared list, so the order between
    // different kinds of event is checked too.
    void Listen() {
        auto* bus = context->EventAggregator();
        bus->Register<WarehouseEvents::MaterialChangedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnChanged>(&log_));
        bus->Register<WarehouseEvents::WarehouseUpgradeEndEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnUpgradeEnd>(&log_));
        bus->Register<WarehouseEvents::WarehouseUpgradedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnUpgraded>(&log_));
        bus->Register<Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnStarted>(&log_));
        bus->Register<Player::PlayerEvents::PlayerLevelPointsChangedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnLevelPoints>(&log_));
    }

    std::vector<std::string> events;
    EventLog log_{&events, nullptr};
};

TEST_F(WarehouseModelTest, StartUpReadsTheStockAndTheLevel) {
    LoadWarehouse({{"coal", 30}, {"money", 900}, {"coal", 40}, {"plank_crate", 2}});
    // A later pair of the same material replaces the earlier one; only resources take room.
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 40);
    EXPECT_EQ(Stock().GetAmount(MaterialId("fuel")), 0);
    EXPECT_EQ(Stock().Occupancy(), 40);
    EXPECT_EQ(Stock().Capacity(), 500);
    EXPECT_EQ(Stock().Level(), 1);
    ASSERT_NE(Stock().NextLevelDefinition(), nullptr);
    EXPECT_EQ(Stock().NextLevelDefinition()->Level, 2);
    EXPECT_TRUE(Stock().HasAnotherLevel());
    std::vector<const MaterialData*> held;
    Stock().GetMaterials(held);
    ASSERT_EQ(held.size(), 3U);
    EXPECT_EQ(held[0]->MaterialId, MaterialId("coal"));
    // Cleared so that the count below covers the filtered call alone. Of 40 coal, 2 crates and 900
    // money, the amount filter keeps the money.
    held.clear();
    Stock().GetMaterials(held, [](const MaterialData& m) { return m.Amount > 100; });
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0]->MaterialId, MaterialId("money"));
}

TEST_F(WarehouseModelTest, TheWarehouseDataFollowsTheStock) {
    LoadWarehouse({{"coal", 30}, {"money", 900}, {"coal", 40}});
    // Reads the saved form of the stock anew on each call, so it shows whether the data to be
    // stored follows the live entries.
    const auto amounts = [this] {
        std::vector<std::pair<std::string, int>> listed;
        for (const Material& m : Stock().GetWarehouseData().Materials) listed.emplace_back(m.DefinitionId.Id(), m.Amount);
        return listed;
    };
    Stock().Add(MaterialId("coal"), 5);
    Stock().Add(MaterialId("fuel"), 7);
    Stock().Remove(MaterialId("money"), 100);
    // 40 + 5 = 45 coal and 900 - 100 = 800 money keep their places; fuel is new and goes to the
    // end.
    EXPECT_EQ(amounts(), (std::vector<std::pair<std::string, int>>{{"coal", 45}, {"money", 800}, {"fuel", 7}}));
    // The overload taking a list deletes the entry itself, so coal leaves the data and is not
    // listed with 0.
    Stock().Remove(std::vector<MaterialId>{MaterialId("coal")});
    EXPECT_EQ(amounts(), (std::vector<std::pair<std::string, int>>{{"money", 800}, {"fuel", 7}}));
}

TEST_F(WarehouseModelTest, WithoutABlockTheWarehouseStartsAtLevelZeroWithNoRoom) {
    Load();
    EXPECT_EQ(Stock().Level(), 0);
    // Level 0 has no definition, so code that reads LevelDefinition() must expect null when the
    // save has no warehouse block.
    EXPECT_EQ(Stock().LevelDefinition(), nullptr);
    EXPECT_EQ(Stock().Capacity(), 0);
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 0);
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("money")), Unlimited);
}

TEST_F(WarehouseModelTest, MaterialsOfAnEventThatIsOverDoNotCountAtStartUp) {
    LoadWarehouse({{"event_ore", 30}, {"coal", 10}});
    EXPECT_EQ(Stock().Occupancy(), 10);
    // Afterwards every change counts, whatever the event's phase.
    Stock().Add(MaterialId("event_ore"), 5);
    // 10 coal + 5 new ore = 15. The 30 ore from the save are still left out, so occupancy need not
    // equal the sum of the stored resources.
    EXPECT_EQ(Stock().Occupancy(), 15);
}

TEST_F(WarehouseModelTest, OnlyResourcesTakeRoom) {
    LoadWarehouse({});
    Stock().Add(MaterialId("coal"), 50);
    EXPECT_EQ(Stock().Occupancy(), 50);
    Stock().Add(MaterialId("money"), 50);
    Stock().Add(MaterialId("plank_crate"), 50);
    EXPECT_EQ(Stock().Occupancy(), 50);
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("money")), Unlimited);
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("plank_crate")), Unlimited);
    // 500 of capacity - 50 coal = 450; the money and the crates added above do not lower it.
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 450);
    EXPECT_TRUE(Stock().IsCountedForStorageLimit(MaterialId("coal")));
    EXPECT_FALSE(Stock().IsCountedForStorageLimit(MaterialId("gem")));
    // With true as the second argument the limit is half the room left: 450 / 2 = 225 passes and
    // 226 does not. Without it, as in the fit checks below, the full 450 is usable.
    EXPECT_TRUE(Stock().CanAdd(Material(MaterialId("coal"), 225), true));
    EXPECT_FALSE(Stock().CanAdd(Material(MaterialId("coal"), 226), true));
    // A request above the room left is cut down to it, 600 to 450, and not refused.
    EXPECT_EQ(Stock().GetMaxAvailableCapacityToFit(Material(MaterialId("coal"), 600)), 450);
    EXPECT_TRUE(Stock().CanMaterialFitIntoCapacity(Material(MaterialId("coal"), 450)));
    EXPECT_FALSE(Stock().CanMaterialFitIntoCapacity(Material(MaterialId("coal"), 451)));
    EXPECT_TRUE(Stock().IsMaterialThatFillsWarehouse(Item(ItemCategoryEnum::material, "coal", 1)));
    EXPECT_FALSE(Stock().IsMaterialThatFillsWarehouse(Item(ItemCategoryEnum::material, "money", 1)));
}

TEST_F(WarehouseModelTest, PriceMarkersAreNeverStoredAndAlwaysHeld) {
    LoadWarehouse({});
    Listen();
    for (const char* marker : {"16", "17"}) {
        SCOPED_TRACE(marker);
        Stock().Add(MaterialId(marker), 10);
        Stock().Remove(MaterialId(marker), 10);
        // The marker's amount stays 0 although HasEnough accepts 1,000 of it, so one must not be
        // worked out from the other.
        EXPECT_EQ(Stock().GetAmount(MaterialId(marker)), 0);
        EXPECT_TRUE(Stock().HasEnough(Material(MaterialId(marker), 1000)));
    }
    Tick();
    EXPECT_TRUE(events.empty());
    // An amount of 0 is covered even by a material with no entry in the stock.
    EXPECT_TRUE(Stock().HasEnough(Material(MaterialId("coal"), 0)));
    EXPECT_FALSE(Stock().HasEnough(Material(MaterialId("coal"), 1)));
}

TEST_F(WarehouseModelTest, EveryChangeIsAnnouncedOnTheNextTickWithItsTotal) {
    LoadWarehouse({{"coal", 10}});
    Listen();
    Stock().Add(MaterialId("coal"), 5);
    Stock().Remove(MaterialId("coal"), 12);
    // Adding 0 is no change and leaves no line in the expected events.
    Stock().Add(MaterialId("coal"), 0);
    EXPECT_TRUE(events.empty());
    Tick();
    // Each event carries the total as it was after its own change: 10 + 5 = 15, then 15 - 12 = 3.
    // The two changes are neither merged nor both given the final total.
    EXPECT_EQ(events, (std::vector<std::string>{"coal 5 15", "coal -12 3"}));
    events.clear();
    // Removing all of a material keeps its entry at 0; removing the entries deletes them.
    Stock().Remove(MaterialId("coal"));
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"coal -3 0"}));
    EXPECT_NE(Stock().GetMaterial(MaterialId("coal")), nullptr);
    Stock().Add(MaterialId("fuel"), 7);
    Tick();
    events.clear();
    // diesel was never in stock, so asking to delete it does nothing and announces nothing; fuel
    // is announced with its full 7 as the loss.
    Stock().Remove(std::vector<MaterialId>{MaterialId("fuel"), MaterialId("diesel")});
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"fuel -7 0"}));
    EXPECT_EQ(Stock().GetMaterial(MaterialId("fuel")), nullptr);
    EXPECT_EQ(Stock().Occupancy(), 0);
}

TEST_F(WarehouseModelTest, AnInvalidMaterialIsLoggedAndAddsNothing) {
    LoadWarehouse({});
    Stock().Add(Material(MaterialId(""), 5));
    EXPECT_TRUE(log.Contains("[Warehouse] Invalid Material id="));
    EXPECT_EQ(Stock().Occupancy(), 0);
    // An id that is present but not defined is treated more harshly than a missing one: it throws
    // out of Add and is not just logged.
    EXPECT_THROW(Stock().Add(MaterialId("no_such_material"), 5), ::Definitions::DefinitionNotFoundException);
}

TEST_F(WarehouseModelTest, LevelPointsTellThePlayerModel) {
    LoadWarehouse({});
    Listen();
    Stock().Add(MaterialId("level_point"), 3);
    // No Tick has run: the player event arrives at once, and the material change for the same Add
    // is not in the list yet.
    EXPECT_EQ(events, std::vector<std::string>{"level points"});
    EXPECT_EQ(context->Get<Player::PlayerModel>()->LevelPoints(), 3);
}

TEST_F(WarehouseModelTest, TheCapacityIsBoosted) {
    // 500 + 20 %: 600.
    LoadWarehouse({{"coal", 580}}, 1, "0001-01-01T00:00:00Z", RunningBoost("warehouse_plus_20"));
    EXPECT_EQ(Stock().Capacity(), 600);
    // The boost is already in the 600, so 600 - 580 leaves 20.
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 20);
    EXPECT_FALSE(Stock().IsFull());
    // Add does not stop at the capacity: 580 + 70 = 650 is stored. GetRemainingCapacity then
    // reports 0, while GetRemainingOccupancy goes negative, 600 - 650 = -50.
    Stock().Add(MaterialId("coal"), 70);
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 0);
    EXPECT_EQ(Stock().GetRemainingOccupancy(), -50);
    EXPECT_TRUE(Stock().IsFull());
    EXPECT_FALSE(Stock().HasEnoughStorageForUnload(MaterialId("coal")));
}

TEST_F(WarehouseModelTest, ANewCapacityBoostAppliesWhenTheBoostModelAnnouncesIt) {
    LoadWarehouse({});
    EXPECT_EQ(Stock().Capacity(), 500);
    Boosts().Add(BoostId("warehouse_plus_20"), 60);
    // The boost joins a model that is already running, so a Tick passes before the capacity is
    // read again.
    Tick();
    EXPECT_EQ(Stock().Capacity(), 600);
}

TEST_F(WarehouseModelTest, MissingMaterialsArePricedInDecimalGems) {
    // HasResult and IsValid tell two outcomes apart. No result means nothing is missing; an
    // invalid result means something is missing that gems cannot buy, and it carries price 0 and
    // no materials.
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, int>> Stock;
        std::vector<std::pair<std::string, int>> Wanted;
        bool HasResult;
        bool IsValid;
        int Gems;
        std::vector<std::pair<std::string, int>> Missing;
    };
    // The price covers what is missing, not what is wanted, and is rounded up: 10 wanted - 4 held
    // = 6 planks, 0.3 x 6 = 1.8, so 2 gems. In "several", 0.3 x 10 = 3 and 0.07 x 100 = 7 add up
    // to 10.
    const std::vector<Case> cases{
        {"0.3 x 6", {{"plank", 4}}, {{"plank", 10}}, true, true, 2, {{"plank", 6}}},
        // Full price ceil(3) is over the cap of 2: ceil(6 / 10 x 2).
        {"capped", {{"brick", 4}}, {{"brick", 10}}, true, true, 2, {{"brick", 6}}},
        // Exact in decimal; 0.07 x 100 in double is just over 7.
        {"0.07 x 100", {}, {{"nail", 100}}, true, true, 7, {{"nail", 100}}},
        {"several", {}, {{"plank", 10}, {"nail", 100}}, true, true, 10, {{"plank", 10}, {"nail", 100}}},
        // Money has no gem price: an empty, invalid result whatever the rest costs.
        {"one not for gems", {}, {{"plank", 10}, {"money", 5}}, true, false, 0, {}},
        {"nothing missing", {{"plank", 10}}, {{"plank", 10}}, false, false, 0, {}},
    };
    LoadWarehouse({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one model, so leftovers of the previous case are deleted before the new
        // stock goes in.
        Stock().Remove(std::vector<MaterialId>{MaterialId("plank"), MaterialId("brick"), MaterialId("nail")});
        for (const auto& [id, amount] : c.Stock) Stock().Add(MaterialId(id), amount);
        std::vector<Material> wanted;
        for (const auto& [id, amount] : c.Wanted) wanted.emplace_back(MaterialId(id), amount);
        const auto result = Stock().GetMissingPurchasableMaterials(wanted);
        // Ends the test on a mismatch; a case that rightly has no result is skipped next, before
        // result is dereferenced.
        ASSERT_EQ(result.has_value(), c.HasResult);
        if (!result) continue;
        EXPECT_EQ(result->IsValid(), c.IsValid);
        EXPECT_EQ(result->GemPrice, c.Gems);
        std::vector<std::pair<std::string, int>> missing;
        for (const auto& m : result->Materials) missing.emplace_back(m.DefinitionId.Id(), m.Amount);
        EXPECT_EQ(missing, c.Missing);
    }
}

TEST_F(WarehouseModelTest, TheCappedShareRoundsTheDecimalQuotient) {
    // tile: 2 gems each, capped at 3. 2 of 3 missing: 2 / 3 is 0.6666666666666666666666666667, so
    // the share of the cap is just over 2 and costs 3 (exact arithmetic would say 2).
    LoadWarehouse({{"tile", 1}});
    // The full price 2 x 2 = 4 is over the cap, so the share applies. Dividing before multiplying
    // by the cap is what makes it 3; computing 2 x 3 / 3 would give 2.
    const auto result = Stock().GetMissingPurchasableMaterials({Material(MaterialId("tile"), 3)});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->GemPrice, 3);
}

TEST_F(WarehouseModelTest, MoneyReductionFollowsTheErasMilestones) {
    // Index is the number of milestones reached: 0 for 500, 1 for 5,000 and 2 for 20,000. Max is
    // true once the highest one is reached.
    struct Case {
        int Money;
        int Paid;
        bool Reduced;
        bool Max;
        int Index;
        bool Active;
    };
    LoadWarehouse({});
    // era_3: 1,000 takes 10 %, 10,000 takes 30 %.
    Eras().era = "era_3";
    for (const Case& c : {Case{5000, 90, true, false, 1, true}, Case{20000, 70, true, true, 2, true},
                          Case{500, 100, false, false, 0, false}}) {
        SCOPED_TRACE(c.Money);
        // Remove followed by Add sets the balance to exactly c.Money, whatever the previous case
        // left.
        Stock().Remove(MaterialId("money"));
        Stock().Add(MaterialId("money"), c.Money);
        bool reduced = false;
        bool max = false;
        // The highest milestone reached replaces the lower one and does not add to it: with 20,000
        // money, 100 becomes 70, not 60.
        EXPECT_EQ(Stock().ApplyMoneyReduction(100, reduced, max), c.Paid);
        EXPECT_EQ(reduced, c.Reduced);
        EXPECT_EQ(max, c.Max);
        EXPECT_EQ(Stock().GetMoneyReductionIndex(), c.Index);
        bool isMax = false;
        EXPECT_EQ(Stock().IsMoneyReductionActive(isMax), c.Active);
        EXPECT_EQ(isMax, c.Max);
    }
    // An era without rows reduces nothing.
    Eras().era = "era_9";
    // Starts as true so that the check below proves the call writes false to it even when there is
    // nothing to reduce.
    bool isMax = true;
    EXPECT_FALSE(Stock().IsMoneyReductionActive(isMax));
    EXPECT_FALSE(isMax);
}

TEST_F(WarehouseModelTest, RewardsAreFilteredToTheRoomLeft) {
    LoadWarehouse({{"coal", 470}});
    const ItemCollectionVO rewards(std::vector<Item>{
        Item(ItemCategoryEnum::material, "coal", 20), Item(ItemCategoryEnum::material, "fuel", 25),
        Item(ItemCategoryEnum::material, "money", 1000), Item(ItemCategoryEnum::boost, "speed_20", 60)});
    // Room is handed out in list order: 500 - 470 = 30, coal takes 20, and fuel is cut from 25 to
    // the 10 left. Money passes whole because it takes no room, and the boost is dropped because
    // it is not a material.
    const ItemCollectionVO passed = Stock().FilterObtainableRewards(rewards);
    ASSERT_EQ(passed.Items()->size(), 3U);
    EXPECT_EQ((*passed.Items())[0].Amount, 20);
    EXPECT_EQ((*passed.Items())[1].Amount, 10);
    EXPECT_EQ((*passed.Items())[2].Value, "money");
    EXPECT_EQ((*passed.Items())[2].Amount, 1000);

    // The cast picks the overload that takes a pointer; null gives an empty optional.
    EXPECT_FALSE(Stock().FilterObtainableRewards(static_cast<const ValueObjects::MaterialItems*>(nullptr)).has_value());
    const ValueObjects::MaterialItems materials(std::vector<Material>{Material(MaterialId("coal"), 50)});
    const auto fromMaterials = Stock().FilterObtainableRewards(&materials);
    ASSERT_TRUE(fromMaterials.has_value());
    // Filtering stores nothing, so the room is still 30 after the first call and 50 coal are cut
    // to 30.
    EXPECT_EQ((*fromMaterials->Items())[0].Amount, 30);
}

TEST_F(WarehouseModelTest, AScaledMaterialFallsBackToEarlierErasThenToItself) {
    LoadWarehouse({});
    auto& definitions = context->RequireDefinitions();
    const auto voucher = definitions.Get<MaterialDefinition>("voucher_1");
    // The stand-in's eras: only the era itself, so era_2 has no voucher and era_3 has its own.
    EXPECT_EQ(Stock().GetScaledMaterialDefinition(voucher, Identifiers::EraId("era_3"))->IdRaw, "voucher_3");
    // Neither era_2 nor an earlier era offers a voucher here, so the definition passed in comes
    // back.
    EXPECT_EQ(Stock().GetScaledMaterialDefinition(voucher, Identifiers::EraId("era_2"))->IdRaw, "voucher_1");
    const auto plank = definitions.Get<MaterialDefinition>("plank");
    EXPECT_EQ(Stock().GetScaledMaterialDefinition(plank, Identifiers::EraId("era_1"))->IdRaw, "plank");
    // Coefficient rows of the material and era.
    const auto scale = Stock().GetMaterialScaleDefinition(MaterialId("money"), Identifiers::EraId("era_2"));
    ASSERT_TRUE(scale.has_value());
    EXPECT_FLOAT_EQ(scale->Coefficient, 1.5f);
    EXPECT_TRUE(Stock().HasMaterialScaleDefinition(MaterialId("money")));
    EXPECT_FALSE(Stock().HasMaterialScaleDefinition(MaterialId("coal")));
}

TEST_F(WarehouseModelTest, LevelUpAppliesTheNewCapacityAtOnce) {
    LoadWarehouse({{"coal", 600}});
    // A save may hold more than the capacity: all 600 coal are loaded against 500, and the room is
    // reported as 0, not as -100.
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 0);
    Listen();
    Stock().LevelUpBuilding();
    EXPECT_EQ(Stock().Level(), 2);
    EXPECT_EQ(Stock().GetWarehouseData().LevelDefinitionId, Identifiers::WarehouseLevelId(2));
    // Level 2 holds 800, so 800 - 600 = 200. The level, the saved level id and the room are all up
    // to date without a Tick.
    EXPECT_EQ(Stock().GetRemainingCapacity(MaterialId("coal")), 200);
    EXPECT_EQ(Stock().NextLevelDefinition()->Level, 3);
    EXPECT_EQ(events, std::vector<std::string>{"upgraded 2"});
}

TEST_F(WarehouseModelTest, TheUpgradeTimerRunsOnTheServerClock) {
    LoadWarehouse({});
    Listen();
    // The stock is empty, yet the timer starts: BeginUpgrade does not check the price, so a caller
    // must have seen to the payment.
    Stock().BeginUpgrade();
    EXPECT_EQ(events, std::vector<std::string>{"started warehouse"});
    EXPECT_EQ(Stock().UpgradeFinishedAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_TRUE(Stock().IsUpgrading());
    EXPECT_FALSE(Stock().CanFinishUpgrade());
    Advance(TimeSpan::FromSeconds(599));
    // One second short of 600 nothing more is announced; the next second reaches the finish time
    // exactly and ends the upgrade.
    EXPECT_EQ(events.size(), 1U);
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(events, (std::vector<std::string>{"started warehouse", "end empty"}));
    EXPECT_FALSE(Stock().IsUpgrading());
    EXPECT_TRUE(Stock().CanFinishUpgrade());
    // The end only announces: the level changes with the claim.
    EXPECT_EQ(Stock().Level(), 1);
    Advance(TimeSpan::FromSeconds(600));
    // The end is announced once: another 600 seconds with the upgrade unclaimed add no second
    // event.
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(WarehouseModelTest, AFinishTimeAlreadyPassedAtStartUpIsReadyToClaim) {
    LoadWarehouse({}, 1, Iso(now - TimeSpan::FromMinutes(5)));
    Listen();
    EXPECT_TRUE(Stock().CanFinishUpgrade());
    Advance(TimeSpan::FromSeconds(5));
    // The timer never ran in this session, so no end event comes; a listener must ask
    // CanFinishUpgrade() after loading to learn of it.
    EXPECT_TRUE(events.empty());
}

TEST_F(WarehouseModelTest, TheUnixEpochCountsAsNoUpgrade) {
    LoadWarehouse({}, 1, "1970-01-01T00:00:00Z");
    // This date also lies in the past, but unlike the finish time five minutes ago it must not
    // offer a level to claim.
    EXPECT_FALSE(Stock().CanFinishUpgrade());
    EXPECT_FALSE(Stock().IsUpgrading());
}

TEST_F(WarehouseModelTest, BeginUpgradeAtTheLastLevelLogsAndChangesNothing) {
    LoadWarehouse({}, 5);
    EXPECT_FALSE(Stock().HasAnotherLevel());
    EXPECT_FALSE(Stock().CanUpgrade());
    Stock().BeginUpgrade();
    EXPECT_TRUE(log.Contains("NextLevelDefinition is null"));
    // The finish time keeps its default value, so a refused start cannot look like a running or
    // finished upgrade.
    EXPECT_EQ(Stock().UpgradeFinishedAt(), System::DateTime());
}

TEST_F(WarehouseModelTest, MaterialColours) {
    EXPECT_EQ(Warehouse::MaterialColor::GetColor(MaterialId("gem")).g, 1.0f);
    // Channels run from 0 to 1, so a byte value such as 245 is divided by 255.
    EXPECT_FLOAT_EQ(Warehouse::MaterialColor::GetColor(MaterialId("money")).r, 245.0f / 255.0f);
    const auto white = Warehouse::MaterialColor::GetColor(MaterialId("xp"));
    // With channels of at most 1, a sum of 4 means that all four are 1: opaque white.
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4.0f);
}

} // namespace
} // namespace Game::Model::Testing
