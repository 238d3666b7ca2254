#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationStandIns.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace PresentationStandIns;
using namespace Game::Presentation::Popups;
using ::Definitions::JobTypeEnum;
using Game::Presentation::Managers::AutoPopupManager;
using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupOptions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Expands the pack into one entry per type, pairing the type's typeid with its static PopupId. A
// type without a PopupId member does not compile here.
template <class... T>
std::unordered_map<std::type_index, std::string> IdsOf() {
    return {{typeid(T), std::string(T::PopupId)}...};
}

// Built once, on first use, and shared by the tests. A popup type that is absent from this list
// appears as "?" in Outcome, so a newly opened popup has to be added here before a test can name
// it.
const std::unordered_map<std::type_index, std::string>& PopupIds() {
    static const auto ids =
        IdsOf<BuildCompletePopupParameters, BuildBuildingPopupParameters, WarehouseUpgradeCompletePopupParameters,
              LocoDepotUpgradeCompletePopupParameters, WagonDepotUpgradeCompletePopupParameters,
              FuelStationUpgradeCompletePopupParameters, CargoCraneUpgradeCompletePopupParameters,
              PassengerStationUpgradeCompletePopupParameters, FactoryUpgradeCompletePopupParameters,
              WarehousePopupParameters, FactoryPopupParameters, WagonDepotPopupParameters, FuelStationPopupParameters,
              FuelStationUpgradePopupParameters, CargoCranePopupParameters, CargoCraneUpgradePopupParameters,
              AutomatizationCargoLocationPopupParameters, AutomatizationPassengersLocationPopupParameters,
              MarketPopupParameters, TrainListPopupParameters, EraPassPopupParameters,
              LocomotiveDepotPopupParameters>();
    return ids;
}

class AutoPopupManagerTest : public PresentationTest {
protected:
    void SetUp() override {
        // The base goes first because the manager is constructed from what it provides. TearDown
        // runs the opposite way: the manager is disposed and released before the base is torn
        // down.
        PresentationTest::SetUp();
        manager = std::make_unique<AutoPopupManager>(s);
        manager->Init();
        bus.Register<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchStartEvent>(
            Quarrowe::Common::MakeHandler<&AutoPopupManagerTest::OnDispatch>(this));
        bus.Register<Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent>(
            Quarrowe::Common::MakeHandler<&AutoPopupManagerTest::OnAchievements>(this));
        // OpenFactory opens nothing for a factory that is not in this set, so the factory tests
        // share f1 as the one the player has.
        factories.owned.insert("f1");
    }
    void TearDown() override {
        // RepeatsAfterDisposeDoNothing has already disposed the manager when it gets here, so
        // Dispose must tolerate a second call.
        manager->Dispose();
        manager.reset();
        PresentationTest::TearDown();
    }
    void OnDispatch(
        Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchStartEvent evt) {
        // A dispatch without job data is recorded as "dispatch none", which tells it apart from a
        // dispatch that was never raised.
        events.push_back("dispatch " + (evt.JobData ? evt.JobData->DefinitionId.Id() : std::string("none")));
    }
    void OnAchievements(Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent evt) {
        events.push_back(evt.Enabled ? "achievements on" : "achievements off");
    }

    // Everything the routines did, in kinds: opened popups by id, navigations, factory slots and
    // raised dispatch events.
    std::vector<std::string> Outcome() const {
        // The result is grouped by kind and not by time: popups, then navigations, slots and
        // events. A warehouse opened after a navigation therefore reads {"warehouse", "navigate
        // station"}, although the navigation came first. Notifications and commands are not part
        // of it, so tests check those separately.
        std::vector<std::string> outcome;
        for (const auto& request : popups.Requests()) {
            const auto found = PopupIds().find(request.Type);
            outcome.push_back(found == PopupIds().end() ? std::string("?") : found->second);
        }
        for (const auto& step : navigator.journal) outcome.push_back("navigate " + step);
        for (const auto& slot : industrialZone.opened) outcome.push_back("slot " + slot);
        outcome.insert(outcome.end(), events.begin(), events.end());
        return outcome;
    }
    // Gives a next level with different values in the fields that could be mixed up: 300 money
    // against the gem price, and era 1940 for the normal upgrade against 1935 for the gem one. A
    // swap between them would fail the offer test.
    static BuildingNextLevelDefinition NextLevel(std::int32_t gemCost = 50) {
        BuildingNextLevelDefinition next;
        next.UpgradePrice = Game::Model::ValueObjects::ItemCollectionVO(
            std::vector{Game::Model::ValueObjects::Item(Ids::MaterialId("money"), 300)});
        next.UpgradeDuration = 120;
        next.RequiredEraYear = Ids::EraYearId("1940");
        next.GemPrice = Game::Model::ValueObjects::ItemCollectionVO(
            std::vector{Game::Model::ValueObjects::Item(Game::Model::Warehouse::MaterialIds::Gems, gemCost)});
        next.GemRequiredEraYear = Ids::EraYearId("1935");
        return next;
    }

    std::unique_ptr<AutoPopupManager> manager;
    // Filled by the two handlers in the order the events are raised. Tests that run several steps
    // clear it between them.
    std::vector<std::string> events;
};

// One row of the building table: how to open the building and what has to come out in each
// situation.
struct Routine {
    const char* Name;
    Building AutoPopupManagerTest::*Model; // null: the factory's
    std::function<void(AutoPopupManager&)> Open;
    // Expected when an upgrade can be finished on a building that already has a level. At level
    // zero the shared "build_upgrade_complete" is expected instead.
    std::string UpgradeComplete;
    // Expected for a built building on the station. For the passenger station this is a dispatch
    // event and not a popup id.
    std::string OwnPopup;
    // What the navigation's repeat shows once the station is reached (the factory goes through its slot).
    std::vector<std::string> OffStation;
    // The id stored as seen when the build offer opens. It can differ from the popup id: the wagon
    // depot is stored as "wagon_depot" while its popup is "wagon_depo".
    std::string SeenId;
};

// A new building routine gets a row here and is then run through all situations by the table test.
std::vector<Routine> Routines() {
    using M = AutoPopupManager;
    // Values are in the order of the struct's fields. The off-station lists follow Outcome's
    // grouping, so the popup stands before the navigation, while the passenger station's dispatch,
    // being an event, stands after it.
    return {
        {"Warehouse",
         &AutoPopupManagerTest::warehouseBuilding,
         [](M& m) { m.OpenWarehouse(); },
         "warehouse_upgrade_complete",
         "warehouse",
         {"warehouse", "navigate station"},
         "warehouse"},
        {"LocoDepot",
         &AutoPopupManagerTest::locoDepotBuilding,
         [](M& m) { m.OpenLocoDepot(Ids::EraId("era_2")); },
         "locomotive_depot_upgrade_complete",
         "locomotive_depot",
         {"locomotive_depot", "navigate station"},
         "locomotive_depot"},
        {"Factory",
         nullptr,
         [](M& m) { m.OpenFactory(Ids::FactoryId("f1")); },
         "factory_upgrade_complete",
         "factory_popup",
         {"slot f1"},
         "f1"},
        {"WagonDepot",
         &AutoPopupManagerTest::wagonDepotBuilding,
         [](M& m) { m.OpenWagonDepot(Ids::WagonCategoryId("boxcar")); },
         "wagon_depot_upgrade_complete",
         "wagon_depo",
         {"wagon_depo", "navigate station"},
         "wagon_depot"},
        {"FuelStation",
         &AutoPopupManagerTest::fuelStationBuilding,
         [](M& m) { m.OpenFuelStationPopup(); },
         "fuel_station_upgrade_complete",
         "fuel_station",
         {"fuel_station", "navigate station"},
         "fueling_station"},
        {"CargoCrane",
         &AutoPopupManagerTest::cargoCraneBuilding,
         [](M& m) { m.OpenCargoCranePopup(); },
         "cargo_upgrade_complete",
         "cargo_crane",
         {"cargo_crane", "navigate station"},
         "cargo_crane"},
        {"SupplyDepot",
         &AutoPopupManagerTest::supplyDepotBuilding,
         [](M& m) { m.OpenSupplyDepotPopup(); },
         "automatization_cargo_location",
         "automatization_cargo_location",
         {"automatization_cargo_location", "navigate station"},
         "supply_depot"},
        {"PassengerStation",
         &AutoPopupManagerTest::passengerStationBuilding,
         [](M& m) { m.OpenPassengerStation(Ids::JobId("job_p"), false, nullptr); },
         "passenger_station_upgrade_complete",
         "dispatch job_p",
         {"navigate station", "dispatch job_p"},
         "passenger_station"},
    };
}

// The trace prints the numeric value, so "situation 2" in a failure message means OffStation.
enum class Situation { CanFinishAtLevel0, CanFinishAtLevel1OrMore, OffStation, Level0, Built };

// Runs 8 routines through 5 situations, 40 combinations, on a single fixture. Nothing is rebuilt
// between them, so whatever a combination can leave behind has to be reset by hand at the top of
// the inner loop.
TEST_F(AutoPopupManagerTest, EachBuildingRoutineOpensWhatItsStateAndTheScreenCallFor) {
    // The passenger station row opens with job_p and expects the dispatch to carry that job, so
    // the job is made available for the whole table.
    jobs.open.insert("job_p");
    for (const Routine& routine : Routines()) {
        for (const Situation situation : {Situation::CanFinishAtLevel0, Situation::CanFinishAtLevel1OrMore,
                                          Situation::OffStation, Situation::Level0, Situation::Built}) {
            SCOPED_TRACE(std::string(routine.Name) + " in situation " + std::to_string(static_cast<int>(situation)));
            // Must stay a reference: the situations below write into the very object that the
            // manager reads.
            Building& model = routine.Model == nullptr ? factories.building : this->*routine.Model;
            // A fresh Building counts as level zero with nothing to finish. The Level0 case relies
            // on this and sets only the screen.
            model = Building{};
            // The build offer takes its prices and duration from the next level, and a factory
            // without one shows the locked text instead.
            model.next = NextLevel();
            popups.ClearRequests();
            // ClearRequests empties the record that Outcome reads. CloseAll is needed as well,
            // because popups left open by the previous combination are separate from that record.
            popups.CloseAll();
            navigator.journal.clear();
            industrialZone.opened.clear();
            events.clear();
            clientStorage.seenBuildings.clear();
            clientStorage.seenFactories.clear();
            const bool isFactory = routine.Model == nullptr;
            std::vector<std::string> expected;
            switch (situation) {
            // A finished upgrade comes before the screen check: the map is active, yet the popup
            // is expected at once and no navigation.
            case Situation::CanFinishAtLevel0:
                model.canFinish = true;
                screens.active = ScreenEnum::Map;
                expected = {"build_upgrade_complete"};
                break;
            // Again away from the station and without navigation. Here the level picks the
            // building's own completion popup over the shared one.
            case Situation::CanFinishAtLevel1OrMore:
                model.canFinish = true;
                model.level = {2, 2};
                screens.active = ScreenEnum::Depot;
                expected = {routine.UpgradeComplete};
                break;
            // A built building first needs the station. The factory is the exception, since it
            // opens its slot directly and records no navigation.
            case Situation::OffStation:
                model.level = {1, 1};
                screens.active = ScreenEnum::Map;
                expected =
                    isFactory ? std::vector<std::string>{"slot f1"} : std::vector<std::string>{"navigate station"};
                break;
            // On the station but not built, so the result is the offer to build, which is also the
            // one situation that marks the building as seen.
            case Situation::Level0:
                screens.active = ScreenEnum::Station;
                expected = {"build_building"};
                break;
            case Situation::Built:
                model.level = {1, 1};
                screens.active = ScreenEnum::Station;
                expected = {routine.OwnPopup};
                break;
            }
            routine.Open(*manager);
            EXPECT_EQ(Outcome(), expected);
            // Runs the call that the navigator held back. For the factory nothing was held, so the
            // same single slot entry is expected again.
            if (situation == Situation::OffStation) {
                navigator.FinishStation();
                EXPECT_EQ(Outcome(), routine.OffStation);
            }
            // Factories and other buildings are remembered in separate sets. Outside Level0 the
            // set must stay empty, so opening a finished or built building must not mark it.
            const auto& seen = isFactory ? clientStorage.seenFactories : clientStorage.seenBuildings;
            if (situation == Situation::Level0) {
                EXPECT_THAT(seen, ElementsAre(routine.SeenId));
            } else {
                EXPECT_THAT(seen, IsEmpty());
            }
        }
    }
}

// The category given before the navigation has to survive until the repeat, which is why this
// starts on the map instead of the station.
TEST_F(AutoPopupManagerTest, TheWagonDepotOpensOverCoveredPopupsWithItsCategoryPreselected) {
    wagonDepotBuilding.level = {1, 1};
    screens.active = ScreenEnum::Map;
    manager->OpenWagonDepot(Ids::WagonCategoryId("boxcar"));
    navigator.FinishStation();
    ASSERT_EQ(popups.Requests().size(), 1u);
    EXPECT_EQ(popups.Requests()[0].Options, PopupOptions::HideCoveredInstantly);
    EXPECT_EQ(popups.OpenedWith<WagonDepotPopupParameters>().at(0).WagonCategoryId.Id(), "boxcar");
}

TEST_F(AutoPopupManagerTest, TheWarehouseCountsItsLevelByTheLevelRowsId) {
    // The two numbers of a level are set apart on purpose. {1, 0} is treated as not built and {0,
    // 3} as built, so the second number decides.
    warehouseBuilding.level = {1, 0};
    warehouseBuilding.next = NextLevel();
    manager->OpenWarehouse();
    EXPECT_THAT(Outcome(), ElementsAre("build_building"));
    warehouseBuilding.level = {0, 3};
    manager->OpenWarehouse();
    // OpenedWith picks requests by parameter type, so the build offer still on record from the
    // first call does not count here.
    const auto own = popups.OpenedWith<WarehousePopupParameters>();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].SelectedTab, WarehouseTabTypeEnum::RawMaterial);
    EXPECT_TRUE(own[0].OpenLastTab);
}

// Uses an upgrade that is running but cannot be finished yet. At level zero this still leads to
// the build offer, whose callbacks then serve the running upgrade.
TEST_F(AutoPopupManagerTest, TheBuildOfferCarriesTheNextLevelAndItsCallbacksQueryTheBuildingAnew) {
    locoDepotBuilding.next = NextLevel(50);
    locoDepotBuilding.upgrading = true;
    // The fraction shows the rounding: 90.9 seconds left reads as 90, and after the clock moves on
    // by 30 the remaining 60.9 reads as 60. Rounding to nearest would give 91 and 61.
    locoDepotBuilding.finishedAt = now.AddSeconds(90.9);
    manager->OpenLocoDepot(Ids::EraId());
    const auto offers = popups.OpenedWith<BuildBuildingPopupParameters>();
    ASSERT_EQ(offers.size(), 1u);
    const BuildBuildingPopupParameters& offer = offers[0];
    EXPECT_EQ(offer.BuildingImage, "locomotives_all");
    EXPECT_EQ(offer.BuildingId, "locomotive_depot");
    // The expected texts are keys in angle brackets and not real wording, so these checks pin
    // which key goes into which field.
    EXPECT_EQ(offer.BuildingName, "<BLD006>");
    EXPECT_EQ(offer.Description, "<BLD038>");
    EXPECT_EQ(offer.StatName, "<GUI414>");
    ASSERT_EQ(offer.UpgradeRequirements.size(), 1u);
    EXPECT_EQ(offer.UpgradeRequirements[0].Amount, 300);
    EXPECT_EQ(offer.UpgradeDuration, 120);
    EXPECT_TRUE(offer.IsBuilding);
    EXPECT_EQ(offer.RequiredEraYear.Id(), "1940");
    EXPECT_EQ(offer.PlayerEraYear, "1930");
    EXPECT_EQ(offer.PremiumUpgradeGemCost, 50);
    EXPECT_EQ(offer.PremiumUpgradeEraYearRequirement.Id(), "1935");
    // Unset for an ordinary building. Factory offers fill it with their products.
    EXPECT_FALSE(offer.CustomUnlockMaterials);

    // Whole seconds, the fraction dropped, against the server time of each call.
    EXPECT_EQ(offer.GetRemainingSeconds(), 90);
    now = now.AddSeconds(30);
    EXPECT_EQ(offer.GetRemainingSeconds(), 60);

    // The flag passed to a callback says whether the action may go ahead. With false no command
    // may be sent; with true each callback sends its own.
    offer.BuildAction(false);
    offer.SpeedUpAction(false);
    EXPECT_THAT(commands.Names(), IsEmpty());
    offer.BuildAction(true);
    offer.SpeedUpAction(true);
    EXPECT_THAT(commands.Names(), ElementsAre("LocomotiveDepotUpgradeInput", "LocomotiveDepotSpeedUpUpgradeInput"));
}

// Walks through the three results of the premium action: a notification when it is called with
// false, the gem market when gems are short, and the upgrade command when they suffice.
TEST_F(AutoPopupManagerTest, ThePremiumBuildActionPaysWithGemsOpensTheGemMarketOrExplainsWhyItIsOff) {
    fuelStationBuilding.next = NextLevel(50);
    manager->OpenFuelStationPopup();
    // The offer is copied out, so its callbacks stay usable after the requests are cleared on the
    // next line.
    const auto offer = popups.OpenedWith<BuildBuildingPopupParameters>().at(0);
    popups.ClearRequests();

    offer.PremiumBuildAction(false);
    ASSERT_EQ(notifications.shown.size(), 1u);
    EXPECT_EQ(notifications.shown[0], std::make_pair(std::string("<GUI165>"), 2.0f));
    EXPECT_THAT(commands.Names(), IsEmpty());

    // One gem short of the price of 50, the closest amount that still has to lead to the market
    // and send no command.
    warehouse.stock["gem"] = 49;
    offer.PremiumBuildAction(true);
    const auto markets = popups.OpenedWith<MarketPopupParameters>();
    ASSERT_EQ(markets.size(), 1u);
    EXPECT_EQ(markets[0].MarketCategoryId.Id(), "gem");
    EXPECT_EQ(markets[0].ActiveCategoryItems, shopCategories.GetDefaultCategories());
    EXPECT_THAT(commands.Names(), IsEmpty());

    // The gem price is read anew from the next level.
    fuelStationBuilding.next = NextLevel(40);
    // The stock is still 49. That covers the new price of 40 but not the 50 the offer was opened
    // with, so the command proves which price was used.
    offer.PremiumBuildAction(true);
    EXPECT_THAT(commands.Names(), ElementsAre("FuelStationUpgradeForGemsInput"));
    // Still the one market from the earlier call, so paying did not open another.
    EXPECT_EQ(popups.OpenedWith<MarketPopupParameters>().size(), 1u);
}

TEST_F(AutoPopupManagerTest, AFactoryOfferSendsItsIdAndShowsItsLevelOneProducts) {
    factories.building.next = NextLevel();
    manager->OpenFactory(Ids::FactoryId("f1"));
    const auto offer = popups.OpenedWith<BuildBuildingPopupParameters>().at(0);
    EXPECT_EQ(offer.BuildingId, "f1");
    EXPECT_EQ(offer.BuildingName, "<f1_name>");
    EXPECT_EQ(offer.Description, "<f1_desc>");
    EXPECT_EQ(offer.StatName, "f1");
    ASSERT_TRUE(offer.CustomUnlockMaterials);
    ASSERT_EQ(offer.CustomUnlockMaterials->size(), 2u);
    EXPECT_EQ(offer.CustomUnlockMaterials->at(1).Id(), "diesel");
    offer.BuildAction(true);
    // More than the default gem price of 50, so the premium action sends its command and does not
    // turn to the market.
    warehouse.stock["gem"] = 100;
    offer.PremiumBuildAction(true);
    ASSERT_EQ(commands.processed.size(), 2u);
    EXPECT_EQ(commands.processed[0].Name, "FactoryUpgradeInput");
    // The ordered JSON type compares keys in order too, so adding or moving a field in the command
    // fails here.
    EXPECT_EQ(commands.processed[0].Json, nlohmann::ordered_json({{"FactoryDefinitionId", "f1"}}));
    EXPECT_EQ(commands.processed[1].Name, "FactoryUpgradeForGemsInput");

    // The same call now gives the completion popup, because a finished upgrade is looked at before
    // the level, which is still zero.
    factories.building.canFinish = true;
    manager->OpenFactory(Ids::FactoryId("f1"));
    const auto complete = popups.OpenedWith<BuildCompletePopupParameters>().at(0);
    // Exactly one of the two ids is set. A factory fills FactoryId, and the other buildings fill
    // BuildingId.
    EXPECT_EQ(complete.FactoryId.Id(), "f1");
    EXPECT_FALSE(complete.BuildingId);
    EXPECT_EQ(complete.BuildingImage, "attribute_speed");
    EXPECT_EQ(complete.BuildingName, "<f1_name>");
    EXPECT_EQ(complete.CustomUnlockMaterials->size(), 2u);
}

// The missing next level stops the routine before the build offer, so the factory must not be
// marked as seen either.
TEST_F(AutoPopupManagerTest, AFactoryWithoutANextLevelShowsTheLockedTextAndOpensNothing) {
    factories.building.next.reset();
    manager->OpenFactory(Ids::FactoryId("f1"));
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_THAT(clientStorage.seenFactories, IsEmpty());
    ASSERT_EQ(notifications.shown.size(), 1u);
    EXPECT_EQ(notifications.shown[0], std::make_pair(std::string("Factory f1 is locked"), 2.0f));
}

// Outcome does not cover notifications, so this pins the absence of popups, navigations, slots and
// dispatch events and says nothing about messages to the player.
TEST_F(AutoPopupManagerTest, AFactoryThePlayerDoesNotHaveOpensNothing) {
    manager->OpenFactory(Ids::FactoryId("not_owned"));
    EXPECT_THAT(Outcome(), IsEmpty());
}

TEST_F(AutoPopupManagerTest, TheBuildCompletePopupOfABuildingHasItsImageAndNoUnlockMaterials) {
    supplyDepotBuilding.canFinish = true;
    manager->OpenSupplyDepotPopup();
    const auto complete = popups.OpenedWith<BuildCompletePopupParameters>().at(0);
    EXPECT_EQ(complete.BuildingId.Id(), "supply_depot");
    EXPECT_FALSE(complete.FactoryId);
    EXPECT_EQ(complete.BuildingImage, "automatization_icon");
    EXPECT_EQ(complete.BuildingName, "<GUI017>");
    EXPECT_FALSE(complete.CustomUnlockMaterials);
}

TEST_F(AutoPopupManagerTest, ThePassengerStationClaimsOnlyTheFirstIncomeEntryAndOpensNothing) {
    Engine::SceneObject* marker = Engine::SceneObject::Create("Marker");
    passengerStationBuilding.level = {1, 1};
    // Two entries, of which the claim takes the first: 120 money goes into the command and the
    // animation, while the 5 passengers are left out of both.
    depotIncome.data.UncollectedIncome = Game::Model::ValueObjects::MaterialItems(
        std::vector{Game::Model::ValueObjects::Material(Ids::MaterialId("money"), 120),
                    Game::Model::ValueObjects::Material(Ids::MaterialId("passengers"), 5)});
    // The map is active, yet no navigation is expected: a successful claim ends the call before
    // the screen matters.
    screens.active = ScreenEnum::Map;
    manager->OpenPassengerStation(Ids::JobId(), true, marker->Transform());
    EXPECT_THAT(Outcome(), IsEmpty());
    ASSERT_EQ(commands.processed.size(), 1u);
    EXPECT_EQ(commands.processed[0].Name, "PassengerAutomationDepotCollectIncomeInput");
    EXPECT_EQ(
        commands.processed[0].Json,
        nlohmann::ordered_json::parse(R"({"MaterialAmounts":{"Items":[{"DefinitionId":"money","Amount":120}]}})"));
    ASSERT_EQ(collect.plays.size(), 1u);
    EXPECT_EQ(collect.plays[0].Material, "money");
    // The transform handed to OpenPassengerStation becomes the start of the collect animation. No
    // target is passed along.
    EXPECT_EQ(collect.plays[0].Source, marker->Transform());
    EXPECT_EQ(collect.plays[0].Target, nullptr);
    EXPECT_EQ(collect.plays[0].Amount, 120);

    // The first entry decides alone. With 0 money there is nothing to claim, even when 5
    // passengers follow it, and the call goes on as an ordinary opening of the built station.
    for (const auto& income : {std::vector{Game::Model::ValueObjects::Material(Ids::MaterialId("money"), 0)},
                               std::vector{Game::Model::ValueObjects::Material(Ids::MaterialId("money"), 0),
                                           Game::Model::ValueObjects::Material(Ids::MaterialId("passengers"), 5)}}) {
        SCOPED_TRACE(income.size());
        depotIncome.data.UncollectedIncome = Game::Model::ValueObjects::MaterialItems(income);
        commands.processed.clear();
        navigator.journal.clear();
        events.clear();
        // Set again in each round, because FinishStation at the end of the previous one left the
        // station active.
        screens.active = ScreenEnum::Map;
        manager->OpenPassengerStation(Ids::JobId(), true, marker->Transform());
        EXPECT_THAT(commands.processed, IsEmpty());
        EXPECT_THAT(Outcome(), ElementsAre("navigate station"));
        // The repeat claims nothing and opens the dispatch for no job.
        navigator.FinishStation();
        EXPECT_THAT(Outcome(), ElementsAre("navigate station", "dispatch none"));
    }
}

// The navigation was requested before Dispose and finishes after it. The held repeat must notice
// this and open no warehouse, so the navigation stays the only entry.
TEST_F(AutoPopupManagerTest, RepeatsAfterDisposeDoNothing) {
    warehouseBuilding.level = {1, 1};
    screens.active = ScreenEnum::Map;
    manager->OpenWarehouse();
    manager->Dispose();
    navigator.FinishStation();
    EXPECT_THAT(Outcome(), ElementsAre("navigate station"));
}

// The shortcuts and the depot hand-off.

TEST_F(AutoPopupManagerTest, AnAssignIdEventOffTheDepotShowsTheNewLocomotiveInTheDepotOnce) {
    // The hand-off looks the train up by its reference, and one that is not owned makes it fail,
    // as a later test shows.
    rollingStock.owned.insert("loco_ref_1");
    screens.active = ScreenEnum::Map;
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent assigned{
        Ids::LocomotiveReferenceId("loco_ref_1"), Ids::LocomotiveId("loco_steam_1")};
    bus.Trigger(assigned);
    EXPECT_THAT(Outcome(), ElementsAre("navigate depot", "achievements off"));
    EXPECT_TRUE(manager->IsGoingToDepotCinematic());
    ASSERT_EQ(navigator.depotCalls.size(), 1u);
    const LocomotiveDetailPopupParameters& detail = navigator.depotCalls[0].Parameters;
    EXPECT_EQ(detail.CurrentIndex, 0);
    EXPECT_TRUE(detail.TrainCinematicStart);
    EXPECT_FALSE(detail.Showcase);
    ASSERT_EQ(detail.List.size(), 1u);
    EXPECT_FALSE(detail.List[0].IsShowcase);
    EXPECT_EQ(detail.List[0].LocomotiveReferenceId.Id(), "loco_ref_1");
    ASSERT_NE(detail.List[0].LocomotiveDefinition, nullptr);
    EXPECT_EQ(detail.List[0].LocomotiveDefinition->Key(), "loco_steam_1");
    ASSERT_NE(detail.List[0].LocomotiveStatDefinition, nullptr);
    EXPECT_EQ(detail.List[0].LocomotiveStatDefinition->Key(), "stat_era_1_1");
    EXPECT_EQ(detail.List[0].PassengerTrainDefinition, nullptr);

    // A second event before the depot has loaded only switches the achievements off again.
    bus.Trigger(assigned);
    EXPECT_EQ(navigator.depotCalls.size(), 1u);
    EXPECT_THAT(events, ElementsAre("achievements off", "achievements off"));

    // Finishing the depot navigation clears the mark that a hand-off is under way. The screen is
    // still the map, so the next event may start a second one.
    navigator.depotCalls[0].OnFinish();
    EXPECT_FALSE(manager->IsGoingToDepotCinematic());
    bus.Trigger(assigned);
    EXPECT_EQ(navigator.depotCalls.size(), 2u);
}

// The two conditions stop at different points. During the train buy cinematic the event is ignored
// altogether, while on the depot the achievements are still switched off and just the navigation
// is left out.
TEST_F(AutoPopupManagerTest, AnAssignIdEventInTheTrainBuyCinematicOrOnTheDepotStartsNoHandOff) {
    rollingStock.owned.insert("loco_ref_1");
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent assigned{
        Ids::LocomotiveReferenceId("loco_ref_1"), Ids::LocomotiveId("loco_steam_1")};
    flags.trainBuyCinematic = true;
    bus.Trigger(assigned);
    EXPECT_THAT(Outcome(), IsEmpty());

    flags.trainBuyCinematic = false;
    screens.active = ScreenEnum::Depot;
    bus.Trigger(assigned);
    EXPECT_THAT(Outcome(), ElementsAre("achievements off"));
    EXPECT_FALSE(manager->IsGoingToDepotCinematic());
}

TEST_F(AutoPopupManagerTest, APassengerTrainAssignIdEventFillsThePassengerHalfOfTheDetail) {
    const auto stats = definitions->Get<::Definitions::PassengerTrainStatDefinition>();
    ASSERT_FALSE(stats->empty());
    // The key is taken from the loaded definitions instead of being written out, so the test does
    // not depend on a particular stat row.
    rollingStock.passengerStat = stats->front()->Key();
    rollingStock.owned.insert("pt_ref_1");
    screens.active = ScreenEnum::Map;
    bus.Trigger(Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent{
        Ids::PassengerTrainReferenceId("pt_ref_1"), Ids::PassengerTrainId("pt_steam_1")});
    ASSERT_EQ(navigator.depotCalls.size(), 1u);
    const LocomotiveDetailData& data = navigator.depotCalls[0].Parameters.List.at(0);
    EXPECT_EQ(data.PassengerTrainReferenceId.Id(), "pt_ref_1");
    EXPECT_EQ(data.PassengerTrainDefinition->Key(), "pt_steam_1");
    EXPECT_EQ(data.PassengerTrainStatDefinition->Key(), rollingStock.passengerStat);
    // The locomotive fields must stay unset, as the passenger fields do for a locomotive, so that
    // the detail describes one kind of train.
    EXPECT_EQ(data.LocomotiveDefinition, nullptr);
    EXPECT_FALSE(data.LocomotiveReferenceId);
}

TEST_F(AutoPopupManagerTest, AHandOffWhoseTrainIsUnknownFailsWithoutBlockingTheNext) {
    screens.active = ScreenEnum::Map;
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent unknown{
        Ids::LocomotiveReferenceId("not_owned"), Ids::LocomotiveId("loco_steam_1")};
    TestSupport::LogCapture log;
    bus.Trigger(unknown);
    EXPECT_TRUE(navigator.depotCalls.empty());
    // The mark has to be cleared on failure as well. If it stayed set, the next event would be
    // taken for a repeat and its train would never be shown.
    EXPECT_FALSE(manager->IsGoingToDepotCinematic());
    rollingStock.owned.insert("loco_ref_1");
    bus.Trigger(Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent{
        Ids::LocomotiveReferenceId("loco_ref_1"), Ids::LocomotiveId("loco_steam_1")});
    EXPECT_EQ(navigator.depotCalls.size(), 1u);
}

TEST_F(AutoPopupManagerTest, OpenJobRoutesByTheJobsTypeAfterReachingTheStation) {
    // The fixture's job rows: a cargo, a raw-material, a passenger and an exchange job.
    jobs.open = {"job_b_cargo", "job_ore_raw", "job_passengers", "job_exchange_1"};
    passengerStationBuilding.level = {1, 1};

    screens.active = ScreenEnum::Map;
    // Without a job id the type argument chooses the route, here the passenger dispatch with no
    // job.
    manager->OpenJob(Ids::JobId(), "", JobTypeEnum::passenger);
    EXPECT_THAT(Outcome(), ElementsAre("navigate station"));
    navigator.FinishStation();
    EXPECT_THAT(Outcome(), ElementsAre("navigate station", "dispatch none"));

    events.clear();
    // With a job id the job's own type wins: cargo is passed, but the passenger job still goes to
    // the dispatch. It runs at once because the station is already active.
    manager->OpenJob(Ids::JobId("job_passengers"), "", JobTypeEnum::cargo);
    EXPECT_THAT(events, ElementsAre("dispatch job_passengers"));

    // Five calls, three train builder starts. Cargo and raw material start it, with or without a
    // job and with the given material, while the two exchange calls start nothing and raise no
    // dispatch.
    manager->OpenJob(Ids::JobId("job_b_cargo"), "coal", JobTypeEnum::passenger);
    manager->OpenJob(Ids::JobId("job_ore_raw"), "", JobTypeEnum::passenger);
    manager->OpenJob(Ids::JobId(), "diesel", JobTypeEnum::raw_material);
    manager->OpenJob(Ids::JobId("job_exchange_1"), "", JobTypeEnum::cargo);
    manager->OpenJob(Ids::JobId(), "", JobTypeEnum::exchange);
    ASSERT_EQ(trainBuilder.started.size(), 3u);
    EXPECT_EQ(trainBuilder.started[0].first->DefinitionId.Id(), "job_b_cargo");
    EXPECT_EQ(trainBuilder.started[0].second, "coal");
    EXPECT_EQ(trainBuilder.started[1].first->DefinitionId.Id(), "job_ore_raw");
    EXPECT_FALSE(trainBuilder.started[2].first);
    EXPECT_EQ(trainBuilder.started[2].second, "diesel");
    EXPECT_THAT(events, ElementsAre("dispatch job_passengers"));

    // A job id that names no job does nothing, not even navigate.
    navigator.journal.clear();
    screens.active = ScreenEnum::Map;
    manager->OpenJob(Ids::JobId("gone"), "", JobTypeEnum::cargo);
    EXPECT_TRUE(navigator.journal.empty());
}

TEST_F(AutoPopupManagerTest, ShortcutsOpenTheirPopupsOnTheStationAndNavigateFromElsewhere) {
    struct Case {
        const char* Name;
        std::function<void(AutoPopupManager&)> Call;
        std::string Popup;
        // Cases that leave this out expect the popup to be opened with no options.
        PopupOptions Options = PopupOptions::None;
    };
    // Both are built so that the upgrade shortcuts reach their upgrade popups. The unbuilt
    // fallback is checked after the loop.
    fuelStationBuilding.level = {1, 1};
    cargoCraneBuilding.level = {1, 1};
    const std::vector<Case> cases = {
        {"FuelStationUpgrade", [](AutoPopupManager& m) { m.OpenFuelStationUpgrade(); }, "fuel_station_upgrade",
         PopupOptions::HideCoveredInstantly},
        {"CargoCraneUpgrade", [](AutoPopupManager& m) { m.OpenCargoCraneUpgradePopup(); }, "cargo_crane_upgrade"},
        {"TrainList", [](AutoPopupManager& m) { m.OpenTrainList(1); }, "train_list"},
        {"EraPass", [](AutoPopupManager& m) { m.OpenEraPass(Ids::EraId("era_1")); }, "era_pass"},
        {"CargoAutomation", [](AutoPopupManager& m) { m.OpenCargoAutomation(); }, "automatization_cargo_location"},
        {"PassengerAutomation", [](AutoPopupManager& m) { m.OpenPassengerAutomation(); },
         "automatization_passenger_location"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        popups.ClearRequests();
        navigator.journal.clear();
        // Has to be set for each case, since the FinishStation of the previous one left the
        // station active and the call would then not navigate.
        screens.active = ScreenEnum::HQ;
        c.Call(*manager);
        EXPECT_THAT(Outcome(), ElementsAre("navigate station"));
        navigator.FinishStation();
        EXPECT_THAT(Outcome(), ElementsAre(c.Popup, "navigate station"));
        EXPECT_EQ(popups.Requests().at(0).Options, c.Options);
    }
    // Unbuilt, the upgrade shortcuts fall back to the building's routine.
    popups.ClearRequests();
    navigator.journal.clear();
    // No screen is set here: the last case left the station active, so the build offer opens
    // directly.
    fuelStationBuilding.level = {0, 0};
    fuelStationBuilding.next = NextLevel();
    manager->OpenFuelStationUpgrade();
    EXPECT_THAT(Outcome(), ElementsAre("build_building"));

    manager->OpenFactoryWithIdInStation(Ids::FactoryId("f1"));
    EXPECT_THAT(industrialZone.opened, ElementsAre("f1"));
}

TEST_F(AutoPopupManagerTest, OpenMegaJobRaisesTheMegaJobStartOnTheStation) {
    std::vector<std::string> started;
    // The handler points to this local object and through it to the list, so both have to outlive
    // the last trigger.
    struct Listener {
        std::vector<std::string>* started;
        void On(Game::Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent evt) {
            started->push_back(evt.MegaJobId.Id());
        }
    } listener{&started};
    bus.Register<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent>(
        Quarrowe::Common::MakeHandler<&Listener::On>(&listener));
    screens.active = ScreenEnum::Map;
    manager->OpenMegaJob(Ids::MegaJobIdentifiers::LocomotiveMegaJobId("mega_1"));
    // The start must wait for the station, because raising it on the map would be too early for
    // its listeners there.
    EXPECT_TRUE(started.empty());
    navigator.FinishStation();
    EXPECT_THAT(started, ElementsAre("mega_1"));
}

// An open market that records the categories it is switched to. The flag decides whether it counts
// as separated.
class MarketPopup final : public MarketPopupBehaviour {
public:
    explicit MarketPopup(bool separated) : separated(separated) {}
    std::string PopupId() const override { return "market"; }
    bool IsSeparatedMarket() const override { return separated; }
    void ChangeCategory(const Ids::MarketCategoryId& category) override { categories.push_back(category.Id()); }
    bool separated;
    std::vector<std::string> categories;
};

TEST_F(AutoPopupManagerTest, TheGemsShortcutSwitchesAnOpenNormalMarketInPlace) {
    auto normal = std::make_shared<MarketPopup>(false);
    popups.Show(normal);
    manager->OpenMarketPopupCategoryGems();
    EXPECT_THAT(normal->categories, ElementsAre("gem"));
    // Show does not add to the requests, so an empty list means that the manager opened no second
    // market.
    EXPECT_TRUE(popups.Requests().empty());

    popups.CloseAll();
    auto separated = std::make_shared<MarketPopup>(true);
    popups.Show(separated);
    // A separated market is open, and it must be left alone while a normal one is opened. The call
    // after CloseAll does the same with no market open, which makes the two requests counted
    // below.
    manager->OpenMarketPopupCategoryGems();
    popups.CloseAll();
    manager->OpenMarketPopupCategoryGems();
    EXPECT_TRUE(separated->categories.empty());
    const auto opened = popups.OpenedWith<MarketPopupParameters>();
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& market : opened) {
        EXPECT_EQ(market.MarketCategoryId.Id(), "gem");
        EXPECT_EQ(market.ActiveCategoryItems, shopCategories.GetDefaultCategories());
    }
}

// Reports a chosen transform as the followed train and counts how often its train button is
// hidden.
class FollowPopup final : public TrainFollowPopupBehaviour {
public:
    std::string PopupId() const override { return "train_follow"; }
    Engine::Ref<Engine::Transform> GetFollowedTrain() const override { return followed; }
    void HideTrainButton() override { ++hidden; }
    Engine::Ref<Engine::Transform> followed;
    int hidden = 0;
};

TEST_F(AutoPopupManagerTest, ACameraFollowOfAnotherTrainEndsTheOpenFollowPopupsFollow) {
    int stops = 0;
    struct Listener {
        int* stops;
        void On(const std::shared_ptr<Game::Presentation::Camera::WorldCameraEvents::CameraStopFollowEvent>& evt) {
            // Counts just the stop events that name no object, so a stop aimed at a particular
            // transform would not be counted.
            if (evt->ObjectToStopFollow.IsEmpty()) ++*stops;
        }
    } listener{&stops};
    bus.Register<Game::Presentation::Camera::WorldCameraEvents::CameraStopFollowEvent>(
        Quarrowe::Common::MakeHandler<&Listener::On>(&listener));
    Engine::Transform* followed = Engine::SceneObject::Create("Followed")->Transform();
    Engine::Transform* other = Engine::SceneObject::Create("Other")->Transform();

    Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = other;
    // Every trigger gets its own copy of the event, so changing the local one afterwards does not
    // alter what was already sent.
    bus.Trigger(std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(
        follow)); // no follow popup open
    EXPECT_EQ(stops, 0);

    auto popup = std::make_shared<FollowPopup>();
    popup->followed = followed;
    popups.Show(popup);
    // The camera starts on the very train the popup follows, so there is nothing to end.
    follow.FollowObject = followed;
    bus.Trigger(std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(follow));
    EXPECT_EQ(stops, 0);

    follow.FollowObject = other;
    // A region train ends the follow and also hides the popup's train button. An ordinary train
    // below just ends the follow, so stops goes from 1 to 2 while hidden stays at 1.
    follow.IsRegionTrain = true;
    bus.Trigger(std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(follow));
    EXPECT_EQ(popup->hidden, 1);
    EXPECT_EQ(stops, 1);
    follow.IsRegionTrain = false;
    bus.Trigger(std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(follow));
    EXPECT_EQ(popup->hidden, 1);
    EXPECT_EQ(stops, 2);
}

TEST_F(AutoPopupManagerTest, AnArrivedTrainIsFocusedAndTappedOtherwiseTheTrainListOpens) {
    Engine::Transform* unload = Engine::SceneObject::Create("Unload")->Transform();
    Train cargoTrain;
    // The lookup goes in steps: job_1 leads to the reference loco_ref_1, that to rail 7, and rail
    // 7 to the unload point. All of them are set up from the start, so being at the point is the
    // one thing that changes later.
    station.cargoTrains["loco_ref_1"] = &cargoTrain;
    station.cargoUnloadPoints["7"] = unload;
    rollingStock.cargoRails["loco_ref_1"] = "7";
    const Ids::TrainReference reference("loco_ref_1", Ids::TrainTypeEnum::Cargo);
    routes.byJob["job_1"] = reference;
    std::vector<Engine::Transform*> focused;
    struct Listener {
        std::vector<Engine::Transform*>* focused;
        void On(const std::shared_ptr<Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent>& evt) {
            focused->push_back(evt->FollowObject.Get());
        }
    } listener{&focused};
    bus.Register<Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent>(
        Quarrowe::Common::MakeHandler<&Listener::On>(&listener));

    // Not at the unload point: the train list, after the navigation.
    screens.active = ScreenEnum::Map;
    manager->ShowArrivedTrainOrTrainList(Ids::JobId("job_1"), 0);
    navigator.FinishStation();
    EXPECT_THAT(Outcome(), ElementsAre("train_list", "navigate station"));

    // Now the train counts as arrived, and the same call focuses the camera on the unload point,
    // not on the train, and taps the train once.
    station.atUnloadPoint.insert("loco_ref_1");
    screens.active = ScreenEnum::Map;
    manager->ShowArrivedTrainOrTrainList(Ids::JobId("job_1"), 0);
    navigator.FinishStation();
    EXPECT_THAT(focused, ElementsAre(unload));
    EXPECT_EQ(cargoTrain.clicks, 1);

    // Already on the station, the choice runs at once.
    manager->ShowArrivedTrainOrTrainList(Ids::JobId("job_1"), 0);
    EXPECT_EQ(cargoTrain.clicks, 2);

    // A job without a route logs and falls back to the list.
    TestSupport::LogCapture log;
    // The train list from the first part is still on record with tab 0. Without clearing it, the
    // check at the end would read that one and not the new request.
    popups.ClearRequests();
    manager->ShowArrivedTrainOrTrainList(Ids::JobId("job_lost"), 1);
    EXPECT_TRUE(log.Contains(
        "[AutoPopupManager.ShowArrivedTrainOrTrainList] trainRouteData is null, JobDefinitionId: job_lost"));
    // The second argument becomes the list's first tab, and it has to be kept on the fallback path
    // too.
    EXPECT_EQ(popups.OpenedWith<TrainListPopupParameters>().at(0).InitialTab, 1);
}

} // namespace
