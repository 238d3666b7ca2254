// The trigger kinds of the game's events: each listens to its events and lets through those its
// parameter names (an optional one every event when left out, a required one none), and the
// condition values the tutorial behaviour computes for every step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Job/JobEvents.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialAppTest.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Train/LocomotiveRailroadVehicle.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Tutorial {
namespace {

namespace Ids = Game::Model::Identifiers;
using Loco = Game::Model::Locomotive::LocomotiveModelEvents;
using Passenger = Game::Model::PassengerTrain::PassengerTrainModelEvents;
using Buildings = Game::Presentation::Trainyard::Buildings::BuildingEvents;
using Factories = Game::Presentation::Trainyard::Buildings::FactoryEvents;
using Trains = Game::Presentation::Train::TrainEvents;

// Two owned locomotives of one definition: one worn (durability 3), one fresh (durability 9).
std::string Locomotives() {
    // Entries are joined by hand, so the separator goes in front of each entry but the first; a
    // trailing comma would not be valid JSON.
    std::string list;
    // Both share the definition id loco_steam_1, so a parameter naming that id matches both, and
    // only the reference or the durability tells them apart in the expectations below.
    for (const auto& [reference, durability] : {std::pair{"loco_low", 3}, std::pair{"loco_high", 9}}) {
        if (!list.empty()) list += ", ";
        list += std::string(R"({"DefinitionId": "loco_steam_1", "Reference": ")") + reference +
                R"(", "Level": 1, "Durability": )" + std::to_string(durability) +
                R"(, "Stats": {"Power": {"Power": 4, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
                   "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
                   "Wagons": [], "WagonCapacity": 0})";
    }
    // The result is one complete data block, ready to be passed in Boot's dataBlocks; it holds
    // both locomotives in one array.
    return R"({"Type": "locomotive", "Data": {"Locomotives": [)" + list + "]}}";
}

// One row of the table: the trigger with its two parameters and condition, the events to raise,
// and how often the step must run as a result. T1, T2 and Condition go into the tutorial row
// unchanged, and an empty string stands for a parameter or condition left out.
struct KindCase {
    const char* Trigger;
    const char* T1;
    const char* T2;
    const char* Condition;
    // Raises the matching events and the ones the parameter keeps out.
    std::function<void(Quarrowe::Common::EventAggregator&)> Raise;
    // Compared exactly, so an event let through by mistake fails the case just as a missed one
    // does; 0 states that the step must stay silent.
    long Fires;
};

// Adds nothing to the base; the derived name only groups these tests.
class TutorialTrainTriggersTest : public Testing::TutorialAppTest {};

// All cases are booted together as steps of one tutorial, then raised one after the other. Each
// step reports under its own name, so kinds that listen to the same event can be counted
// separately.
TEST_F(TutorialTrainTriggersTest, EveryKindFiresOnWhatItsParametersName) {
    // No train, a trainyard train of a locomotive the model does not know, and one of the worn
    // locomotive (the trains are made after boot).
    Trainyard::TrainyardTrain* worn = nullptr;
    // Both pointers are still null while the table is built. The lambdas capture them by reference
    // and read them only when a case is raised, by which time the trains exist.
    Trainyard::TrainyardTrain* unknown = nullptr;
    // Wraps a raiser so that it runs once for each of the three trains. The raiser is captured by
    // value because the returned function outlives this call's parameter, while the train pointers
    // stay references. Three events go out and only the worn train's may pass, hence the count of
    // 1 in the cases using it.
    const auto trainyard = [&](auto raise) {
        return [&, raise](Quarrowe::Common::EventAggregator& bus) {
            // The cast is needed because a braced list in a range-for must have elements of one
            // type, and a bare nullptr has a type of its own.
            for (Trainyard::TrainyardTrain* train : {static_cast<Trainyard::TrainyardTrain*>(nullptr), unknown, worn})
                raise(bus, train);
        };
    };
    // The position in this table is the identity of a case: it forms the row id and the name the
    // step reports, so cases can be inserted or reordered freely.
    const std::vector<KindCase> cases = {
        {"BuildingUpgradeClaimed", "warehouse", "", "",
         [](auto& bus) {
             // The kind listens to two event types. The building and the factory called warehouse
             // both pass and cargo_crane is kept out, which makes 2 of 3.
             bus.Trigger(Buildings::BuildingUpgradeClaimedEvent{Ids::TrainYardBuildingId("warehouse")});
             bus.Trigger(Buildings::BuildingUpgradeClaimedEvent{Ids::TrainYardBuildingId("cargo_crane")});
             bus.Trigger(Factories::FactoryUpgradeClaimedEvent{Ids::FactoryId("warehouse")});
         },
         2},
        {"BuildingUpgradeTimeCompleted", "", "", "",
         [](auto& bus) { bus.Trigger(Buildings::BuildingUpgradeTimeCompletedEvent{Ids::TrainYardBuildingId("any")}); },
         1},
        {"DepotLocomotiveDetail", "loco_steam_1", "", "",
         [](auto& bus) {
             // Only the first id equals T1, so the second event must be dropped.
             for (const char* id : {"loco_steam_1", "loco_diesel_1"}) {
                 auto loaded = std::make_shared<UI::Popups::LocomotiveDetailEvents::LocomotiveDetailLoaded>();
                 loaded->LocomotiveId = id;
                 bus.Trigger(loaded);
             }
         },
         1},
        {"DisclaimerConfirmed", "", "", "", [](auto& bus) { bus.Trigger(UI::Popups::OnDisclaimerConfirmedEvent{}); },
         1},
        {"DispatchTrainLocomotiveSelected", "loco_a", "", "",
         [](auto& bus) {
             // The event that does not match goes first, so the count also shows that a rejected
             // event does not use up the step.
             bus.Trigger(Trains::DispatchTrainLocomotiveSelectedEvent{"loco_b"});
             bus.Trigger(Trains::DispatchTrainLocomotiveSelectedEvent{"loco_a"});
         },
         1},
        // Only the worn locomotive is below 5; an unknown reference is ignored.
        {"DurabilityBelow", "loco_steam_1", "5", "",
         [](auto& bus) {
             // Durability 3 is below 5 and fires, 9 is not, and loco_gone is not among the
             // locomotives booted by this test.
             for (const char* reference : {"loco_low", "loco_high", "loco_gone"})
                 bus.Trigger(Loco::LocomotiveStatChangedEvent{Ids::LocomotiveReferenceId(reference)});
         },
         1},
        // Both columns are needed: one filled cell is the id and a threshold of 0, which nothing is below.
        {"DurabilityBelow", "", "loco_steam_1", "",
         [](auto& bus) { bus.Trigger(Loco::LocomotiveStatChangedEvent{Ids::LocomotiveReferenceId("loco_low")}); }, 0},
        {"DurabilityConsumableUsed", "", "", "",
         [](auto& bus) {
             // With no parameter, both the locomotive's and the passenger train's event count,
             // even though they are separate types.
             bus.Trigger(Loco::LocomotiveDurabilityRestoredWithConsumableEvent{Ids::LocomotiveId("loco_steam_1")});
             bus.Trigger(Passenger::PassengerTrainDurabilityRestoredWithConsumableEvent{Ids::PassengerTrainId("pt_1")});
         },
         2},
        {"JobClaimed", "job_1", "", "",
         [](auto& bus) {
             bus.Trigger(Region::RegionEvents::JobClaimedEvent{Ids::JobId("job_1")});
             bus.Trigger(Region::RegionEvents::JobClaimedEvent{Ids::JobId("job_2")});
         },
         1},
        {"JobDetailRegionOpened", "job_1", "", "",
         [](auto& bus) { bus.Trigger(Region::RegionEvents::RegionJobShownEvent{Ids::JobId("job_1")}); }, 1},
        {"JobDetailOpened", "job_1", "", "",
         [](auto& bus) {
             // This event is default-constructed and only its job id is set, as that is all the
             // parameter is compared with.
             TrainBuilder::PassengerTrainBuilderEvents::OnJobSelectedEvent selected;
             selected.JobId = Ids::JobId("job_1");
             bus.Trigger(selected);
         },
         1},
        {"LocomotiveCinematicClaimed", "", "", "",
         [](auto& bus) {
             bus.Trigger(
                 std::make_shared<Trainyard::DepotEvents::TrainCollectedAfterCinematicEvent>("loco_steam_1", false));
         },
         1},
        // A passenger train's upgrade names the passenger train, not the (empty) locomotive.
        {"LocomotiveUpgraded", "pt_1", "", "",
         [](auto& bus) {
             // Both events carry the same two ids and differ only in the flag. A count of 1 for
             // pt_1 therefore shows that the flag decides which id is compared.
             bus.Trigger(Trains::TrainStatUpgradedEvent{true, "pt_1", "loco_steam_1"});
             bus.Trigger(Trains::TrainStatUpgradedEvent{false, "pt_1", "loco_steam_1"});
         },
         1},
        {"MapLoaded", "era_1", "", "",
         [](auto& bus) {
             bus.Trigger(UI::Popups::MapPopupEvents::MapOpened{Ids::EraId("era_1")});
             bus.Trigger(UI::Popups::MapPopupEvents::MapOpened{Ids::EraId("era_2")});
         },
         1},
        {"PassengerJobsShown", "", "", "", [](auto& bus) { bus.Trigger(Job::JobEvents::PassengerJobsShown{}); }, 1},
        // The condition reads the durability the trigger adds for the disassembled locomotive.
        {"TrainDisassembled", "loco_steam_1", "", "current_train_durability < 5",
         [](auto& bus) {
             // All three events are raised, but loco_high matches the id and then fails the
             // condition with 9 < 5, loco_low passes with 3 < 5, and loco_gone has no locomotive
             // in the model to match.
             for (const char* reference : {"loco_high", "loco_low", "loco_gone"})
                 bus.Trigger(Loco::CargoTrainDisassembleEvent{Ids::LocomotiveReferenceId(reference)});
         },
         1},
        {"TrainDispatched", "", "", "",
         [](auto& bus) {
             // Even without a parameter the locomotive has to be known to the model: loco_high
             // counts and loco_gone does not.
             bus.Trigger(Loco::TrainAssembleEvent{Ids::LocomotiveReferenceId("loco_high")});
             bus.Trigger(Loco::TrainAssembleEvent{Ids::LocomotiveReferenceId("loco_gone")});
         },
         1},
        {"TrainInMaintenance", "", "", "", [](auto& bus) { bus.Trigger(Trains::MaintenanceTrainCardShownEvent{}); }, 1},
        // A trainyard train matches by its locomotive as the model knows it; an unknown one never.
        {"TrainArrivedAtUnloadPoint", "loco_steam_1", "", "",
         trainyard([](auto& bus, Trainyard::TrainyardTrain* train) {
             bus.Trigger(Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent{train, nullptr});
         }),
         1},
        {"TrainSpawnedAtStation", "loco_steam_1", "", "", trainyard([](auto& bus, Trainyard::TrainyardTrain* train) {
             bus.Trigger(Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent{train, {}});
         }),
         1},
        {"TrainUnloadStarted", "", "", "", trainyard([](auto& bus, Trainyard::TrainyardTrain* train) {
             bus.Trigger(Trains::TrainUnloadStartedEvent{train});
         }),
         1},
        {"TrainUnloadCompleted", "", "", "current_train_durability == 3",
         trainyard([](auto& bus, Trainyard::TrainyardTrain* train) {
             // T1 is empty here, so the condition does the checking: it must see 3, the durability
             // of the worn train's own locomotive, and not the 9 of the other one with the same
             // definition.
             bus.Trigger(Trains::TrainUnloadCompletedEvent{train});
         }),
         1},
        {"WagonBought", "", "", "",
         [](auto& bus) {
             using Offers = Game::Model::RegularContentOffer::RegularContentOfferEvents;
             // Exactly one of the three changes may count although no parameter is given, so the
             // trigger itself has to tell the offers apart.
             for (const char* offer : {"offer_hopper", "offer_loco_diesel", "offer_none"})
                 bus.Trigger(Offers::RegularContentOfferChangedEvent{Ids::RegularContentOfferId(offer)});
         },
         1},
    };
    std::vector<Testing::StepRow> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KindCase& c = cases[i];
        // Case 5, for example, becomes row 1_5 whose action raises the custom trigger fired_5,
        // which the channel records as custom:fired_5. The fields are filled by position, so the
        // count of -1 has to be spelled out to reach T2 and the condition.
        rows.push_back({"1_" + std::to_string(i), "", c.Trigger, c.T1, "CustomTrigger", {"fired_" + std::to_string(i)}, -1,
                        c.T2, c.Condition});
    }
    Boot(rows, {Locomotives()});
    const auto makeTrain = [](const char* reference) {
        auto* train = Engine::SceneObject::Create(reference)->AddComponent<Trainyard::TrainyardTrain>();
        Game::Model::Locomotive::LocomotiveData locomotive;
        // Every train made here claims the definition loco_steam_1, including the one the model
        // does not know. The cases naming that id can thus reject loco_gone only through its
        // reference, not through the data the train carries.
        locomotive.DefinitionId = Ids::LocomotiveId("loco_steam_1");
        locomotive.Reference = Ids::LocomotiveReferenceId(reference);
        train->SetLocomotiveDataInDepot(locomotive);
        return train;
    };
    // From here on the captured pointers are set; raising a trainyard case earlier would send a
    // null train three times.
    worn = makeTrain("loco_low");
    unknown = makeTrain("loco_gone");
    Ticks(3);
    // An assertion rather than an expectation, because the counts below mean little if a step was
    // not registered. Boot clears the fixture's own tutorial rows, so the number must equal the
    // table's size.
    ASSERT_EQ(Manager().ActionCount(), cases.size()) << "every kind is made and registered";
    Quarrowe::Common::EventAggregator& bus = *presentation->EventAggregator();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Names the case in any failure message of this pass, since all cases share the
        // expectation below.
        SCOPED_TRACE(std::string(cases[i].Trigger) + " " + cases[i].T1 + cases[i].T2);
        // The ticks after the events give the step time to run its action before its entries are
        // counted.
        cases[i].Raise(bus);
        Ticks(2);
        EXPECT_EQ(channel.Count("custom:fired_" + std::to_string(i)), cases[i].Fires);
    }
}

TEST_F(TutorialTrainTriggersTest, AnElementRegisteringUnderItsNameWakesTheStep) {
    // The step waits for card_x by name, and no object of that name exists yet while the tutorial
    // boots.
    Boot({{"1_1", "", "VisualElementCreated", "card_x", "CustomTrigger", {"card seen"}}});
    Ticks(3);
    // Another element registers first and must not wake the step. If it did, the count below would
    // be 2 instead of 1.
    Engine::SceneObject::Create("card_y")->AddComponent<TutorialElement>();
    Engine::SceneObject::Create("card_x")->AddComponent<TutorialElement>();
    Ticks(2);
    EXPECT_EQ(channel.Count("custom:card seen"), 1);
}

TEST_F(TutorialTrainTriggersTest, TheBehaviourWritesEveryModelsValuesAndLeadingVehiclesGetNamed) {
    // A condition naming each value evaluates (a missing name would fail the step).
    Boot({{"1_1", "", "CustomTrigger", "check", "CustomTrigger", {"all known"}, -1, "",
           "passenger_trains >= 0 && era_pass_progress >= 0 && era_year > 0 && warehouse_level >= 0 && "
           "warehouse_future_level >= warehouse_level && cargo_crane_level >= 0 && wagon_depot_level >= 0 && "
           "locomotive_depot_level >= 0 && passenger_station_level >= 0 && fuel_station_level >= 0 && "
           "supply_depot_future_level >= 0"}},
         {Locomotives()});
    // The condition is evaluated when the trigger fires, so the custom entry appears only if every
    // name in it is known and every comparison holds.
    Fire("check");
    Ticks(2);
    EXPECT_EQ(channel.Count("custom:all known"), 1);
    const auto values = behaviour->GetConditionParameters();
    // The two locomotives from Locomotives() count as cargo trains, and no passenger train data
    // was booted. std::get also checks the stored type, since it throws when the variant holds
    // something other than a 32-bit integer.
    EXPECT_EQ(std::get<std::int32_t>(values->at("cargo_trains")), 2);
    EXPECT_EQ(std::get<std::int32_t>(values->at("passenger_trains")), 0);

    // A convoy's first vehicle becomes a tutorial element under its own name; the next keeps none.
    auto vehicle = [](const char* name) {
        // Builds a vehicle with its two end points as children of its own object, so that Start
        // and End are set before the convoy uses it.
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* railroad = object->AddComponent<Train::LocomotiveRailroadVehicle>();
        railroad->Start = Engine::SceneObject::Create("start", object->Transform())->Transform();
        railroad->End = Engine::SceneObject::Create("end", object->Transform())->Transform();
        return railroad;
    };
    auto* first = vehicle("loco_low_vehicle");
    auto* second = vehicle("wagon_vehicle");
    Game::Model::Train::AIConvoyData convoy({}, nullptr, Ids::MaterialId(), 0.0F, std::nullopt);
    // The order matters: the first entry is the leading vehicle, the only one expected to be
    // named.
    convoy.CreateVehicles({{first}, {second}});
    // Raised twice on purpose for the same convoy; the single element found below shows that the
    // second event does not register the vehicle again.
    presentation->EventAggregator()->Trigger(Trains::TrainLeadingVehicleSetEvent{&convoy});
    presentation->EventAggregator()->Trigger(Trains::TrainLeadingVehicleSetEvent{&convoy});
    Ticks(2);
    EXPECT_EQ(Manager().FindVisualElements("loco_low_vehicle").size(), 1U);
    EXPECT_EQ(second->SceneObject()->GetComponent<TutorialElement>(), nullptr);
}

// The level values of an upgrading building, and an era year whose id is no number.
TEST_F(TutorialTrainTriggersTest, AnUpgradingBuildingCountsItsNextLevelAndAWordYearComparesAboveEveryYear) {
    // Era and Warehouse hold only the Data part of a block; the loop wraps them with their type.
    // The three numbers are the values expected from the behaviour.
    struct Case {
        const char* Name;
        const char* Era;
        const char* Warehouse;
        std::int32_t EraYear;
        std::int32_t Level;
        std::int32_t FutureLevel;
    };
    // The fixture's server clock stands at 10:00 UTC on the same day. An upgrade ending at 12:00
    // is still running, so the future level is 3 + 1 = 4, while one that ended at 09:00 leaves it
    // at 3. A year id that is a word gives 2147483647, the largest 32-bit integer, so no year
    // compares above it.
    const Case cases[] = {
        {"upgrading from 3, a numbered year", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})",
         R"({"LevelDefinitionId": 3, "UpgradeFinishedAt": "2026-03-10T12:00:00Z", "Materials": []})", 1930, 3, 4},
        {"an upgrade that has ended, a year that is a word", R"({"DefinitionId": "1930", "YearDefinitionId": "prologue"})",
         R"({"LevelDefinitionId": 3, "UpgradeFinishedAt": "2026-03-10T09:00:00Z", "Materials": []})", 2147483647, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a fresh application. The first pass tears down the one the test
        // framework set up, and the last one is torn down by the framework.
        TearDown();
        SetUp();
        // Assigned rather than appended: the member survives TearDown and SetUp, so appending
        // would run the insert twice on the second case's copy. The row gives the era data a year
        // called prologue to refer to.
        extraDefinitions = {"INSERT INTO era_year (id, era_id, name_loca_key, next_id, sorting, recipe_coefficient) "
                            "VALUES ('prologue', '1930', 'year_prologue', '1930', 0, 1)"};
        // The step is never fired. The values are read straight from the behaviour, so the row is
        // just there to give the tutorial something to load.
        Boot({{"1_1", "", "CustomTrigger", "never", "CustomTrigger", {"x"}}},
             {std::string(R"({"Type": "era", "Data": )") + c.Era + "}",
              std::string(R"({"Type": "warehouse", "Data": )") + c.Warehouse + "}"});
        const auto values = behaviour->GetConditionParameters();
        EXPECT_EQ(std::get<std::int32_t>(values->at("era_year")), c.EraYear);
        EXPECT_EQ(std::get<std::int32_t>(values->at("warehouse_level")), c.Level);
        EXPECT_EQ(std::get<std::int32_t>(values->at("warehouse_future_level")), c.FutureLevel);
    }
}

TEST_F(TutorialTrainTriggersTest, TheGlobalSwitchTurnsTheTutorialOff) {
    // Set before Boot, which creates the behaviour, and put back before the checks because the
    // flag is global and would otherwise carry over into later tests of the same process.
    GlobalConstants::DEBUG_TUTORIAL_DISABLED = true;
    Boot({{"1_1", "", "NewGameStart", "", "CustomTrigger", {"started"}}});
    Ticks(5);
    GlobalConstants::DEBUG_TUTORIAL_DISABLED = false;
    EXPECT_FALSE(Manager().IsEnabled);
    // The row was written to the definitions all the same, so a count of 0 means that no action
    // was made from it.
    EXPECT_EQ(Manager().ActionCount(), 0U);
    EXPECT_TRUE(channel.seen.empty());
}

} // namespace
} // namespace Game::Presentation::Tutorial
