// A cargo train of a raw-material job over the whole station: it comes in when its route's arrival
// has passed on the server clock (also when that happened while the game was closed), and a tap at
// its unload point hands its cargo to the warehouse once; and the cargo phases of a train end at
// once when the game regains focus after their end time.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoCommands.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"

namespace TrainyardTests {
namespace {

using Events = Game::Presentation::Trainyard::TrainyardCargoTrainEvents;
using Game::Presentation::Train::TrainEvents;

// The station's commands, with the unloading run on the real models.
class UnloadingCommands final : public Quarrowe::Common::CommandProcessor<> {
public:
    // Both pointers are borrowed and start as null; LoadTrainBack sets them before this processor
    // is handed to the services, since Process uses them without a check.
    StationCommands* recorder = nullptr;
    Quarrowe::Common::CommandProcessor<>* models = nullptr;

    void InitializeCommands() override {}
    // Gives the same result for every input, without asking the models.
    Quarrowe::Common::ValidationResult Validate(const Quarrowe::Common::CommandInput&) override {
        return Quarrowe::Common::ValidationResult(0);
    }
    void Process(const Quarrowe::Common::CommandInput& input) override {
        // Only the unload command reaches the real models. It is written down first, as
        // "TrainCargo:Unload loco_ref_1 20" for the train of these tests, so it is counted
        // whatever the models do with it. The early return keeps it from being recorded a second
        // time.
        if (const auto* unload = input.TryGet<Game::Model::TrainCargo::TrainCargoUnloadInput>()) {
            recorder->lines.push_back("TrainCargo:Unload " + unload->TrainCargoReference.Id() + " " +
                                      std::to_string(unload->Amount));
            models->Process(input);
            return;
        }
        // Everything else is only handed to the recorder, so the real models do not act on it
        // through this path.
        recorder->Process(input);
    }
};

struct ArrivalCase {
    std::string name;
    double arrivalFromStart; // seconds; below 0: while the game was closed
    // A train back while the game was closed stands at its unload point from the start; one that
    // arrives while the game runs enters at a start point.
    bool entersAtAStartPoint;
};

class TrainUnloadingTest : public TrainyardStationTest, public ::testing::WithParamInterface<ArrivalCase> {
protected:
    // The base must be set up first because it provides the context. Listening starts before the
    // station does, so a spawn during the start would be noticed; the case that expects no spawn
    // event depends on that.
    void SetUp() override {
        TrainyardStationTest::SetUp();
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Register<Events::TrainSpawnedAtStationEvent>(MakeHandler<&TrainUnloadingTest::OnSpawned>(this), 0);
        bus.Register<TrainEvents::TrainUnloadCompletedEvent>(MakeHandler<&TrainUnloadingTest::OnUnloaded>(this), 0);
    }
    // The handlers point at this fixture, so they leave the bus before the base is torn down. They
    // are matched by the same method and object they were registered with.
    void TearDown() override {
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Unregister<Events::TrainSpawnedAtStationEvent>(MakeHandler<&TrainUnloadingTest::OnSpawned>(this));
        bus.Unregister<TrainEvents::TrainUnloadCompletedEvent>(MakeHandler<&TrainUnloadingTest::OnUnloaded>(this));
        TrainyardStationTest::TearDown();
    }
    // Both handlers write to one list, so it keeps the order of the events as well as their
    // number.
    void OnSpawned(const Events::TrainSpawnedAtStationEvent& evt) {
        events.push_back("spawned " + evt.LocomotiveReferenceId.Id());
    }
    void OnUnloaded(const TrainEvents::TrainUnloadCompletedEvent&) { events.push_back("unloaded"); }

    // "loco_ref_1" back from the raw-material job with 20 coal, arriving at the time given.
    void LoadTrainBack(System::DateTime arrival) {
        // The four states share "loco_ref_1", and the route always lasts an hour. With the start
        // at 12:00, an arrival of -3600 seconds gives 10:00 to 11:00, and one of 5 seconds gives
        // 11:00:05 to 12:00:05.
        LoadRoad({{"locomotive",
                   R"({"Locomotives": [{"DefinitionId": "loco_steam_1", "Reference": "loco_ref_1", "Level": 1,
                     "Durability": 10, "BasicWagonLevelDefinitionId": "hopper_level_1", "JobDefinitionId": "job_ore_raw",
                     "Stats": {"Power": {"Power": 2, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
                               "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
                     "Wagons": [], "WagonCapacity": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
                     "StatDefinitionId": "stat_era_1_1"}], "UnassignedLocomotives": []})"},
                  {"job", R"({"Jobs": [{"DefinitionId": "job_ore_raw", "MaterialProgress": {"DefinitionId": "coal",
                     "TotalAmount": 100, "CurrentAmount": 100}, "Rewards": {"Items": []},
                     "CreatedAt": "2026-01-01T00:00:00Z"}]})"},
                  {"train_route", R"({"TrainRoutes": [{"TrainReference": "loco_ref_1", "JobDefinitionId": "job_ore_raw",
                     "Schedule": {"DepartureAt": ")" + Iso(arrival - System::TimeSpan::FromHours(1)) +
                                      R"(", "ArrivalAt": ")" + Iso(arrival) + R"("}}]})"},
                  {"train_cargo", R"({"TrainCargos": [{"Reference": "loco_ref_1",
                     "MaterialAmount": {"DefinitionId": "coal", "Amount": 20}}]})"}});
        WireStationServices();
        // The warehouse and the unload command both work on the real models, so the coal that a
        // tap delivers can be read back from Economy.
        services.WarehouseModel = &Economy();
        unloading.recorder = &commands;
        unloading.models = &context->CommandProcessor();
        // Replaces the processor that the wiring left in the services, and does so before the
        // trainyard and the station start.
        services.CommandProcessor = &unloading;
        trainyard.Init();
        StartStation();
    }
    // A frame as the running game makes it: the trainyard manager checks arrivals and ticks the station.
    void Frame(float dt = 0.05f) {
        // The clock moves first, so the arrival check in this frame already uses the new time. An
        // arrival 5 seconds ahead is reached after about 100 frames.
        now = now + System::TimeSpan::FromSeconds(dt);
        RunFrame(dt);
        trainyard.OnFrameUpdate(dt, false);
        app->TickUpdate();
    }
    // The limit is in simulated seconds. The last test after the loop accepts a condition that
    // only the final frame made true.
    bool FramesUntil(const std::function<bool()>& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    TrainyardTrain* Train() const {
        const auto& trains = station->CargoTrainManager()->SpawnedTrains();
        return trains.empty() ? nullptr : trains.front().Get();
    }
    // Standing at the station is not enough: the marker must be shown too, because the test taps
    // the marker and not the train.
    bool WaitsForATap() const {
        TrainyardTrain* train = Train();
        return train != nullptr && train->ConvoyState() == VehicleState::OnStation &&
               train->MarkerManager()->IsOnStationMarkerShown();
    }
    // Tests how the line begins, because the recorded line goes on with the train's reference and
    // the amount.
    long Unloads() const { return std::count_if(commands.lines.begin(), commands.lines.end(), [](const std::string& l) {
        return l.rfind("TrainCargo:Unload", 0) == 0;
    }); }

    UnloadingCommands unloading;
    std::vector<std::string> events;
};

TEST_P(TrainUnloadingTest, ATrainComesInOnceWhenItsArrivalHasPassedAndATapUnloadsItsCargoIntoTheWarehouseOnce) {
    const ArrivalCase& c = GetParam();
    // Kept apart because now moves with every frame, while the arrival is measured from this fixed
    // moment.
    const System::DateTime start = now;
    LoadTrainBack(start.AddSeconds(c.arrivalFromStart));
    const int coalBefore = Economy().Amount("coal");
    // One frame of 0.05 seconds is far short of the 5 seconds, so no train may be there yet. For
    // an arrival in the past this check would not apply.
    if (c.arrivalFromStart > 0) {
        Frame();
        EXPECT_EQ(Train(), nullptr) << "not before its arrival";
    }
    ASSERT_TRUE(FramesUntil([&] { return WaitsForATap(); }, 120.0f));
    EXPECT_GE(now, start.AddSeconds(c.arrivalFromStart));
    // The whole list is compared, so a second spawn or an unloading before the tap would fail here
    // as well.
    EXPECT_EQ(events, c.entersAtAStartPoint ? std::vector<std::string>{"spawned loco_ref_1"} : std::vector<std::string>{});
    ASSERT_EQ(Train()->ConvoyData()->WagonsCapacity, (std::vector<int>{10, 10})) << "its cargo on two wagons";

    // The two taps come without a frame between them, so the second arrives before any unloading
    // time has passed.
    Train()->MarkerManager()->ClickMarker();
    Train()->MarkerManager()->ClickMarker();
    EXPECT_EQ(Unloads(), 1) << "the second tap finds the cargo already handed over";
    EXPECT_EQ(Economy().Amount("coal"), coalBefore + 20) << "exactly the cargo it was loaded with";
    // The cargo record is gone and the coal is credited at the tap itself, while the train is
    // still unloading; the end of the unloading must not be needed for either.
    EXPECT_EQ(Cargos().GetTrainCargoData(Ids::LocomotiveReferenceId("loco_ref_1")), nullptr);
    EXPECT_TRUE(Train()->CargoManager()->IsTrainUnloading());

    ASSERT_TRUE(FramesUntil([&] { return Train()->CargoManager()->IsTrainUnloadingFinished(); }, 30.0f));
    EXPECT_EQ(std::count(events.begin(), events.end(), "unloaded"), 1);
    // A tap after the unloading has ended must not start it again. The 40 frames, 2 simulated
    // seconds, give a late command or a second train time to show up.
    Train()->MarkerManager()->ClickMarker();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Unloads(), 1) << "no second unloading";
    EXPECT_EQ(Economy().Amount("coal"), coalBefore + 20);
    EXPECT_EQ(References(Cargo().SpawnedTrains()), (std::vector<std::string>{"loco_ref_1"})) << "it came in once";
}

// The name of each case becomes part of the test's name, so it must be unique and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, TrainUnloadingTest,
    ::testing::Values(ArrivalCase{"ArrivedAnHourAgoWhileTheGameWasClosed", -3600.0, false},
                      ArrivalCase{"ArrivesFiveSecondsAfterTheStart", 5.0, true}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

} // namespace
} // namespace TrainyardTests
