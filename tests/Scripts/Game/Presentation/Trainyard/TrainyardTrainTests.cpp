/*
 * Drives trains over a small test railway and checks where they stop, which rail points they hold
 * and which events they raise. A test first calls Road(), which builds the layout and subscribes
 * the recording handlers, then spawns or builds a train and steps it by hand, usually with
 * RunFrame() followed by OnFrameUpdate(). The handlers turn events into short strings in one
 * shared list, so a single comparison checks kind, count and order. Tests that need a fresh
 * railway for each case call TearDown() and SetUp() themselves at the end of the loop body.
 */
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"

namespace TrainyardTests {
namespace {

using Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents;
using Game::Presentation::Train::TrainEvents;
using Game::Presentation::Trainyard::TrainyardCargoTrainEvents;
using Game::Presentation::Trainyard::WagonDepotTrainManagerEvents;

// Adds event recording and the Road() step to the base fixture. The handlers are bound to this
// object, so what they record lives as long as the test object and is not reset when a test
// rebuilds the railway.
class TrainyardTrainTest : public TrainyardTest {
protected:
    // Leaves the railway unbuilt: a test may still have to change a setting or choose the
    // semaphore layout before it calls Road().
    void SetUp() override { TrainyardTest::SetUp(); }
    // Loads the road, wires the services and builds the layout before subscribing, so the handlers
    // see what trains do and not the construction. Pass true for the layout whose unload rails lie
    // behind a semaphore. After a manual TearDown() and SetUp() it has to be called again before
    // any Point() or spawn.
    void Road(bool withSemaphore = false) {
        LoadRoad();
        WireServices();
        BuildLayout(withSemaphore);
        auto& bus = *context->EventAggregator();
        bus.Register<TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnArrivedAtUnload>(this), 0);
        bus.Register<TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnDespawn>(this), 0);
        bus.Register<WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnTeleport>(this), 0);
        bus.Register<WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnSplit>(this), 0);
        bus.Register<TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnFuelArrived>(this), 0);
        bus.Register<TrainEvents::TrainLeadingVehicleSetEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnLeadingVehicleSet>(this), 0);
    }
    // The handler is built anew from the same method and object, which is how the bus can match it
    // to the one registered in Road(). This has to happen before the base class tears down. In
    // tests that end a loop with SetUp(), the final run of this method has had no Road() since, so
    // unregistering must cope with a handler that is not there.
    void TearDown() override {
        auto& bus = *context->EventAggregator();
        bus.Unregister<TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardTrainTest::OnArrivedAtUnload>(this));
        TrainyardTest::TearDown();
    }
    // Records the rail id and not the name of the point: arriving at "unload_1" gives "unload 1".
    // An event without an unload point gives "unload -" where a plain dereference would crash.
    void OnArrivedAtUnload(const TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
        events.push_back("unload " + (evt.UnloadPoint != nullptr ? evt.UnloadPoint->RailId : std::string("-")));
        arrivedTrain = evt.Train;
    }
    // The reference id is part of the string, so a test also proves which locomotive was
    // despawned, as in "despawn loco_ref_1".
    void OnDespawn(const TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt) {
        events.push_back("despawn " + evt.LocomotiveReferenceId.Id());
    }
    void OnTeleport(const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport&) { events.push_back("teleport"); }
    void OnSplit(const WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit&) { events.push_back("split"); }
    void OnFuelArrived(const TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent&) { events.push_back("fuel"); }
    void OnLeadingVehicleSet(const TrainEvents::TrainLeadingVehicleSetEvent&) { events.push_back("leading"); }

    // Spawning a train already adds "leading", so tests that check what happens during the drive
    // clear the list after the spawn.
    std::vector<std::string> events;
    // Non-owning, and kept for identity checks; it is stale once the train is destroyed or the
    // railway torn down.
    TrainyardTrain* arrivedTrain = nullptr;
};

// Covers the three inputs that decide where a spawned train stands: the path, the start position
// (0 for the start, 1 for the end) and whether it keeps its first point occupied.
TEST_F(TrainyardTrainTest, ASpawnedTrainStandsOnItsPathWithItsTailAtTheStartOrAtItsStartPosition) {
    Road();
    TrainyardTrain* fromStart = SpawnCargoTrain({Point("start"), Point("unload_1")});
    AIConvoyData* convoy = fromStart->ConvoyData();
    ASSERT_TRUE(fromStart->HasVehicles());
    EXPECT_EQ(convoy->ConvoyLength, 10.0f);
    // The distance is that of the train's head, so a 10 unit convoy with its tail at 0 has its
    // head at 10.
    EXPECT_EQ(convoy->DistanceFromPathStart, convoy->ConvoyLength) << "the whole train on the path, tail at its start";
    EXPECT_EQ(fromStart->NavigationManager()->RailPathIndex(), 1) << "heading for the unload point";
    EXPECT_EQ(events, (std::vector<std::string>{"leading"}));
    EXPECT_FALSE(Point("start")->IsOccupiedBy(convoy->ConvoyHash)) << "left for the next point";
    // The last argument keeps the first point occupied after the spawn; with the default, checked
    // just above, the point is free as soon as the train heads for the next one.
    TrainyardTrain* kept = SpawnCargoTrain({Point("mid"), Point("unload_1")}, 0.0f, true);
    EXPECT_TRUE(Point("mid")->IsOccupiedBy(kept->ConvoyData()->ConvoyHash)) << "kept occupied";

    TrainyardTrain* atEnd = SpawnCargoTrain({Point("start"), Point("end")}, 1.0f);
    EXPECT_EQ(atEnd->ConvoyData()->DistanceFromPathStart, atEnd->ConvoyData()->Path->GetPathLength())
        << "start position 1: at the path's end";

    // With no rails manager to find its start, a train is spawned on the single point it was given.
    TrainyardTrain* single = SpawnCargoTrain({Point("unload_1")});
    EXPECT_EQ(single->NavigationManager()->RailPoints(), (std::vector<RailPoint*>{Point("unload_1")}));
}

// Guards the throttle on stopped trains: frame times are added up and the train is looked at again
// when the sum reaches a second, while a running train moves on each update.
TEST_F(TrainyardTrainTest, AStoppedTrainIsReexaminedOncePerSecondOfGatheredFrameTimeAndOtherwiseEveryFrame) {
    Road();
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
    AIConvoyData* convoy = train->ConvoyData();
    // The state is forced, so the train has no real reason to stop and the first examination must
    // send it on.
    convoy->SetState(VehicleState::ArrivedToNextStop);
    // Three updates of 0.3 s gather 0.9 s, just short of the second, so nothing may change yet.
    for (int i = 1; i <= 3; ++i) {
        train->OnFrameUpdate(0.3f, false);
        EXPECT_EQ(convoy->State(), VehicleState::ArrivedToNextStop) << "after " << i * 0.3f << " s: not examined";
        EXPECT_FLOAT_EQ(train->CurrentRefreshTime(), 0.3f * static_cast<float>(i));
    }
    // The fourth update brings the sum to 1.2 s and triggers the examination. The counter then
    // goes to exactly 0 and the extra 0.2 s is dropped, not carried over.
    train->OnFrameUpdate(0.3f, false);
    EXPECT_EQ(train->CurrentRefreshTime(), 0.0f);
    EXPECT_EQ(convoy->State(), VehicleState::Running) << "examined once a second has gathered: sent on";

    // A tutorial train does not move during the focus catch-up; the others do.
    convoy->IsFakeTrain = true;
    // The train is Running by now, so the flag alone explains why the head stays where it is. The
    // second argument of OnFrameUpdate() marks an update as part of the catch-up.
    const float head = convoy->DistanceFromPathStart;
    for (int i = 0; i < 10; ++i) train->OnFrameUpdate(0.016f, true);
    EXPECT_EQ(convoy->DistanceFromPathStart, head);
    convoy->IsFakeTrain = false;
    for (int i = 0; i < 10; ++i) train->OnFrameUpdate(0.016f, true);
    EXPECT_GT(convoy->DistanceFromPathStart, head);
}

// The catch-up stops stepping once every train has stood at rest through the settling steps; it
// leaves what stepping the whole time away leaves. One train runs to its unload point and stands on
// the station to be unloaded; one waits three seconds behind it, then runs to the end of its path;
// one heads for the same unload point and waits at a stop for it to clear, which only the
// unloading (after the catch-up) does.
TEST_F(TrainyardTrainTest, ACatchUpThatStopsAtRestLeavesWhatSteppingTheWholeTimeAwayLeaves) {
    using Game::Presentation::Managers::TrainyardManagerBehaviour;
    // Holds plain strings and numbers, so it stays valid after the railway it describes has been
    // torn down.
    struct Outcome {
        std::vector<std::string> lines;
        long long steps = 0;
        bool atRest = false;
    };
    // Plays the same scenario from a fresh railway and returns what is left of it. The flag
    // decides whether the manager can ask if all trains are at rest; without that answer it has no
    // reason to stop early.
    const auto replay = [this](bool withRestAnswer) {
        Outcome outcome;
        Road();
        // Makes "mid" the end of the line for the second train, so it comes to a final rest there.
        Point("mid")->RailPointType = RailPointTypeEnum::End;
        // The second replay would otherwise start with the strings of the first. Clearing before
        // the spawns keeps their "leading" entries in the comparison.
        events.clear();
        TrainyardTrain* running = SpawnCargoTrain({Point("start"), Point("unload_1")});
        TrainyardTrain* waiting = SpawnCargoTrain({Point("start"), Point("mid")});
        waiting->ConvoyData()->SetState(VehicleState::Waiting);
        waiting->ConvoyData()->WaitTime = 3.0f;
        TrainyardTrain* blocked = SpawnCargoTrain({Point("start"), Point("unload_1")});
        blocked->ConvoyData()->SetState(VehicleState::Waiting);
        // Three seconds longer than the train before it, so the two do not set off together and
        // this one finds the unload point already claimed.
        blocked->ConvoyData()->WaitTime = 6.0f;
        const std::vector<TrainyardTrain*> trains{running, waiting, blocked};

        auto* object = Engine::SceneObject::Create("TrainyardManager");
        object->SetActive(false);
        auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
        // Stands in for the regular frame loop: counts the steps and updates the trains from last
        // to first. It captures locals by reference, so the object carrying it is destroyed before
        // this lambda returns.
        behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&](float dt, bool away) {
            ++outcome.steps;
            for (std::size_t i = trains.size(); i-- > 0;) trains[i]->OnFrameUpdate(dt, away);
        });
        // One train that is still moving or waiting out its time is enough to keep the catch-up
        // going.
        const auto atRest = [&trains] {
            for (const TrainyardTrain* train : trains) {
                if (!train->IsAtRestOutOfFocus()) return false;
            }
            return true;
        };
        if (withRestAnswer) behaviour->AddRestAnswer(System::Delegate<bool()>::FromCallable(atRest));
        RunFrame(0.05f);
        // Ten minutes away, far longer than the trains need to settle, so there is a long idle
        // stretch to skip.
        behaviour->ReplayTimeAway(600.0f);
        outcome.atRest = atRest();

        for (const TrainyardTrain* train : trains) {
            const AIConvoyData* convoy = train->ConvoyData();
            std::string locks;
            // One digit per rail point on the path, 1 for locked, so a lock left behind by one of
            // the two runs shows up as a different string.
            for (const auto* point : *convoy->Path->GetRailPath()) locks += point->IsPointLocked() ? '1' : '0';
            // Distance and speed are compared by their bit patterns, because std::to_string prints
            // six decimals and would hide a tiny drift between the two runs.
            outcome.lines.push_back(
                std::string(System::Enum::ToString(convoy->State())) + " at " +
                std::to_string(std::bit_cast<std::uint32_t>(convoy->DistanceFromPathStart)) + " speed " +
                std::to_string(std::bit_cast<std::uint32_t>(convoy->CurrentSpeed)) + " wait " +
                std::to_string(convoy->WaitTime) + " index " + std::to_string(convoy->Path->GetCurrentPathPointIndex()) +
                " rail " + std::to_string(train->NavigationManager()->RailPathIndex()) + " end " +
                std::to_string(train->NavigationManager()->TrainIsAtTheEnd()) + " locks " + locks);
        }
        for (const char* id : {"start", "mid", "unload_1", "end"}) {
            outcome.lines.push_back(std::string(id) + (Point(id)->IsOccupied() ? " occupied" : " free"));
        }
        // Appended last, so the first three lines remain the trains in the order of the vector and
        // the next four the points.
        outcome.lines.insert(outcome.lines.end(), events.begin(), events.end());
        Engine::Object::Destroy(object);
        // Resets the railway for the next replay. Train and point pointers from this run are dead
        // from here on.
        TearDown();
        SetUp();
        return outcome;
    };
    const Outcome stepped = replay(false);
    const Outcome skipped = replay(true);
    // 600 s in steps of 0.016 s make 37500 steps.
    EXPECT_EQ(stepped.steps, 37500) << "without an answer every step of the ten minutes runs";
    EXPECT_TRUE(skipped.atRest);
    // A tenth is 3750 steps, which at 0.016 s each is 60 s.
    EXPECT_LT(skipped.steps, stepped.steps / 10) << "the trains settle within a minute";
    EXPECT_EQ(skipped.lines, stepped.lines);
    // Protects the index below; a shorter list would be read out of bounds.
    ASSERT_GE(stepped.lines.size(), 3u);
    EXPECT_TRUE(stepped.lines[2].starts_with("ArrivedToNextStop")) << stepped.lines[2];
}

TEST_F(TrainyardTrainTest, ATrainArrivingAtItsUnloadPointAnnouncesItOnceAndShowsItsMarkerAtTheRailsOffset) {
    Road();
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
    // Drops the "leading" entry of the spawn, so the list below holds what the drive itself
    // raised.
    events.clear();
    ASSERT_TRUE(RunTrainUntil(train, VehicleState::OnStation));
    EXPECT_EQ(events, (std::vector<std::string>{"unload 1"}));
    EXPECT_EQ(arrivedTrain, train);
    EXPECT_TRUE(train->MarkerManager()->IsOnStationMarkerShown());
    // train/marker_base_position "-5;0;2" plus (rail 1 - 1) x "0;0;10".
    EXPECT_EQ(train->MarkerManager()->MarkerOffset(), Engine::Vector3(-5.0f, 0.0f, 2.0f));
    EXPECT_TRUE(Point("unload_1")->IsOccupiedBy(train->ConvoyData()->ConvoyHash));
    EXPECT_FALSE(train->ConvoyData()->HasSpawnedAtUnloadPoint) << "it drove there";
    EXPECT_FALSE(train->ConvoyData()->IsSpedUp) << "any speed-up ends at the unload point";
    // Another 5 s of updates, enough for a standing train to be examined several times, must not
    // announce the arrival again.
    for (int i = 0; i < 100; ++i) {
        RunFrame(0.05f);
        train->OnFrameUpdate(0.05f, false);
    }
    EXPECT_EQ(events.size(), 1u) << "announced once";
}

// The counterpart of the test above: start position 1 puts the train on its unload point without
// driving, and the convoy has to remember that difference.
TEST_F(TrainyardTrainTest, ATrainSpawnedAtItsUnloadPointReportsItAndAFuelTrainRaisesItsOwnEventWithoutAMarker) {
    Road();
    TrainyardTrain* spawned = SpawnCargoTrain({Point("start"), Point("unload_1")}, 1.0f);
    ASSERT_TRUE(RunTrainUntil(spawned, VehicleState::OnStation));
    EXPECT_TRUE(spawned->ConvoyData()->HasSpawnedAtUnloadPoint);
    EXPECT_TRUE(spawned->MarkerManager()->IsOnStationMarkerShown()) << "its cargo process has nothing left to resume";

    // The fuel train is sent to the same unload point, so the first train has to be gone before it
    // sets off.
    builder.DestroyTrain(spawned);
    TrainyardTrain* fuel = NewTrain();
    fuel->SetFuelTrain();
    fuel->AddConvoyData(
        trainyard.CreateConvoyData("loco_steam_1", "loco_steam_asset", Ids::MaterialId("train_fuel"), 2.5f, 1.25f));
    fuel->SpawnTrainOnRailPath({Point("mid"), Point("unload_1")}, std::nullopt, false);
    // Lets the spawn finish before the list is cleared, so that its events do not mix with those
    // of the arrival.
    RunFrame();
    events.clear();
    ASSERT_TRUE(RunTrainUntil(fuel, VehicleState::OnStation));
    EXPECT_EQ(events, (std::vector<std::string>{"fuel"}));
    EXPECT_EQ(fuel->MarkerManager()->MarkerOffset(), Engine::Vector3(0.0f, 12.0f, 0.0f));
    EXPECT_FALSE(fuel->MarkerManager()->IsOnStationMarkerShown());
}

// The start point lies at distance 0 and the convoy is 10 units long, so the point is freed when
// the head is beyond 10 plus the flat margin. The comparison is strict: with a margin of 5, a head
// at 15.0 still holds the point and one at 15.5 frees it.
TEST_F(TrainyardTrainTest, PassedRailPointsAreFreedOnlyOnceTheTrainAndTheFlatMarginHavePassedThem) {
    struct Case {
        std::string flat; // the setting; empty: none
        bool withNavigationPoint;
        float distance;
        bool freed;
    };
    const std::vector<Case> cases = {
        {"", true, 10.0f, false}, // exactly one convoy length behind: stays
        {"", true, 10.5f, true},  {"5", true, 15.0f, false},
        {"5", true, 15.5f, true}, {"", false, 0.0f, true}, // no navigation point: freed at the first update in Running
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flat + " " + std::to_string(c.distance));
        // Has to come before Road(), so that the services and the train are created with the
        // setting in place.
        if (!c.flat.empty()) UseSetting("train", "unoccuppy_rail_point_distance_flat", c.flat);
        Road();
        TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")}, 0.0f, true);
        AIConvoyData* convoy = train->ConvoyData();
        // Without a navigation point there is no distance to measure, so the point is freed even
        // with the head at 0.
        if (!c.withNavigationPoint) Point("start")->AssignedNavigationPoint = nullptr;
        // Head and state are set directly and one update is made, so the result depends on this
        // distance alone and not on how far a frame moves the train.
        convoy->DistanceFromPathStart = c.distance;
        convoy->SetState(VehicleState::Running);
        train->NavigationManager()->UpdatePosition();
        EXPECT_EQ(!Point("start")->IsOccupiedBy(convoy->ConvoyHash), c.freed);
        TearDown();
        SetUp();
    }
}

// The type of the last rail point decides the ending. Three types leave the train standing at the
// path's end without an event, a locomotive despawn also counts as the end but raises one, and the
// teleport and the split take the train over before it counts as at the end.
TEST_F(TrainyardTrainTest, EndPointsDecideWhatBecomesOfTheTrain) {
    using T = RailPointTypeEnum;
    struct Case {
        T type;
        bool atTheEnd;
        VehicleState state;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {T::End, true, VehicleState::ArrivedToPathEnd, {}},
        {T::LoopToStart, true, VehicleState::ArrivedToPathEnd, {}},
        {T::PassengerTrainDespawn, true, VehicleState::ArrivedToPathEnd, {}},
        {T::LocomotiveDespawn, true, VehicleState::Despawning, {"despawn loco_ref_1"}},
        {T::CargoWagonTeleport, false, VehicleState::Despawning, {"teleport"}},
        {T::WagonDepotSplit, false, VehicleState::Disassembled, {"split"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(System::Enum::ToString(c.type));
        Road();
        Point("end")->RailPointType = c.type;
        TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("end")});
        // The spawn's "leading" is not part of the expected lists.
        events.clear();
        // Stops at whichever ending comes first. The bound of 2000 updates of 0.05 s, or 100 s,
        // turns a train that never arrives into a failed expectation and not a hang.
        for (int i = 0;
             i < 2000 && !train->NavigationManager()->TrainIsAtTheEnd() &&
             train->ConvoyState() != VehicleState::Despawning && train->ConvoyState() != VehicleState::Disassembled;
             ++i) {
            RunFrame(0.05f);
            train->OnFrameUpdate(0.05f, false);
        }
        EXPECT_EQ(train->NavigationManager()->TrainIsAtTheEnd(), c.atTheEnd);
        EXPECT_EQ(train->ConvoyState(), c.state);
        EXPECT_EQ(events, c.events);
        if (c.state == VehicleState::Despawning) {
            EXPECT_FALSE(Point("end")->IsOccupied()) << "its rail is freed";
        }
        TearDown();
        SetUp();
    }
}

// The path is start, mid, end, so rail index 1 means heading for the run-through point and index 2
// means it has been passed on to the end.
TEST_F(TrainyardTrainTest, AtARunThroughPointTheTrainGoesOnAndFreesThePointBehindIt) {
    Road();
    Point("mid")->RailPointType = RailPointTypeEnum::RunThrough;
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("mid"), Point("end")});
    AIConvoyData* convoy = train->ConvoyData();
    bool sawRunThroughOccupied = false;
    for (int i = 0; i < 2000 && !train->NavigationManager()->TrainIsAtTheEnd(); ++i) {
        RunFrame(0.05f);
        train->OnFrameUpdate(0.05f, false);
        const int index = train->NavigationManager()->RailPathIndex();
        if (index == 1) {
            EXPECT_NE(convoy->State(), VehicleState::ArrivedToNextStop) << "no stop before it";
        }
        // Gathered over all frames with an or, so a single frame in which the passed point is
        // still held fails the test.
        if (index == 2) sawRunThroughOccupied |= Point("mid")->IsOccupiedBy(convoy->ConvoyHash);
    }
    EXPECT_TRUE(train->NavigationManager()->TrainIsAtTheEnd());
    EXPECT_FALSE(sawRunThroughOccupied) << "the run-through point is freed as the train goes on";
}

// A train holds its unload point once most of its way is clear, so at the semaphore its own rail
// counts as taken too: it goes on to the first dependency nobody holds.
TEST_F(TrainyardTrainTest, AtTheSemaphoreATrainTakesAFreeRailOrWaitsWithItsRailFreed) {
    struct Case {
        std::string name;
        std::vector<const char*> occupied;
        const char* destination; // null: it waits
    };
    const std::vector<Case> cases = {
        {"another rail is free", {}, "unload_2"},
        {"its rail is taken by another train", {"unload_1"}, "unload_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road(true);
        TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
        AIConvoyData* convoy = train->ConvoyData();
        // "other" stands for the convoy hash of another train; no such train exists, so the rail
        // stays taken for the whole case.
        for (const char* id : c.occupied) Point(id)->OccupyBy("other");
        ASSERT_TRUE(RunTrainUntil(train, VehicleState::OnStation, 600));
        EXPECT_EQ(train->NavigationManager()->CurrentRailPoint(), Point(c.destination));
        EXPECT_EQ(train->NavigationManager()->GetUnloadPointOnPath(), Point(c.destination));
        EXPECT_TRUE(Point(c.destination)->IsOccupiedBy(convoy->ConvoyHash));
        TearDown();
        SetUp();
    }

    // On the semaphore with no dependency free, the train waits there and lets its own rail go.
    Road(true);
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
    AIConvoyData* convoy = train->ConvoyData();
    // The train holds one dependency itself and a stranger holds the other, which leaves the
    // semaphore no free rail to offer.
    Point("unload_1")->OccupyBy(convoy->ConvoyHash);
    Point("unload_2")->OccupyBy("other");
    Game::Model::Train::NavigationPoint* semaphore =
        layout->SemaphoreGroups.at(0)->Semaphores.at(0).SemaphoreNavPoint();
    ASSERT_NE(semaphore, nullptr);
    semaphore->ReleaseSemaphore();
    // Puts the head half a unit short of the semaphore, so that the single update below deals with
    // that point and not with one further along.
    convoy->DistanceFromPathStart = convoy->GetNextDistanceToPoint(semaphore, 0.0f) - 0.5f;
    convoy->SetState(VehicleState::WaitingOnSemaphore);
    train->NavigationManager()->UpdatePosition();
    EXPECT_EQ(convoy->Path->GetCurrentPathPoint(), semaphore);
    EXPECT_EQ(convoy->State(), VehicleState::WaitingOnSemaphore);
    EXPECT_FALSE(Point("unload_1")->IsOccupiedBy(convoy->ConvoyHash));
    // Exactly one entry is expected, so registering the same train twice would fail as well. The
    // list holds interface pointers, hence the cast.
    EXPECT_EQ(
        semaphore->TrainsWaitingOnSemaphore(),
        (std::vector<Game::Model::Train::ITrainyardTrain*>{static_cast<Game::Model::Train::ITrainyardTrain*>(train)}));
    EXPECT_EQ(train->NavigationManager()->GetUnloadPointOnPath(), Point("unload_1")) << "not re-routed";
}

// A building train gets its place from the BuildingInstance. Without one, BuildTrain() logs the
// refusal and creates no train behaviour; with one, the train stands at the end of its path and
// its navigation leaves it there.
TEST_F(TrainyardTrainTest, BuildingWithoutABuildingInstanceIsRefusedAndABuiltTrainIsNeverMovedByItsNavigation) {
    Road();
    TrainyardTrain* train = NewTrain();
    train->SetLocomotiveData(Loco());
    train->BuildTrain();
    EXPECT_TRUE(log.Contains("Trying to build train without BuildingInstance!"));
    EXPECT_EQ(train->TrainBehaviour(), nullptr);

    train->BuildingInstance = std::make_shared<Game::Presentation::TrainBuilder::TrainBuildingInstance>();
    train->BuildingInstance->RailPoint = Engine::Ref<RailPoint>(Point("unload_1"));
    train->BuildTrain();
    EXPECT_EQ(train->ConvoyData()->StartPositionPercentage, 1.0f);
    RunFrame();
    const int index = train->NavigationManager()->RailPathIndex();
    // 2.5 s of updates, in which a normal train would have moved on or let go of its point.
    for (int i = 0; i < 50; ++i) {
        RunFrame(0.05f);
        train->OnFrameUpdate(0.05f, false);
    }
    EXPECT_EQ(train->NavigationManager()->RailPathIndex(), index);
    EXPECT_TRUE(Point("unload_1")->IsOccupiedBy(train->ConvoyData()->ConvoyHash)) << "kept while building";
}

} // namespace
} // namespace TrainyardTests

namespace TrainyardTests {
namespace {

// The event goes out on the bus to whichever trains listen, so a train has to compare the
// locomotive reference before it reacts.
TEST_F(TrainyardTrainTest, ASpedUpRouteChangeSpeedsUpOnlyTheTrainOfThatLocomotive) {
    Road();
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
    struct Case {
        std::string reference;
        bool spedUp;
        bool trainSpedUp;
    };
    // The order matters: one train serves all cases, and the case that speeds it up comes last
    // because the first two expect it to be still at normal speed.
    const std::vector<Case> cases = {
        {"loco_other", true, false},
        {"loco_ref_1", false, false},
        {"loco_ref_1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference + (c.spedUp ? " sped up" : ""));
        Game::Model::TrainRoute::TrainRouteData route;
        route.TrainReference = Ids::TrainReference(c.reference, Ids::TrainTypeEnum::Cargo);
        context->EventAggregator()->Trigger(
            Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent{route, c.spedUp});
        EXPECT_EQ(train->IsTrainSpedUp(), c.trainSpedUp);
        // The flag is checked on the convoy too, since the train and its convoy data must agree.
        EXPECT_EQ(train->ConvoyData()->IsSpedUp, c.trainSpedUp);
    }
    train->CancelSpeedUp();
    EXPECT_FALSE(train->ConvoyData()->IsSpedUp);
}

// Both conditions must hold: the rail's data names this locomotive, and its AvailableFrom lies
// later than now. Equal to now already counts as released, as the case with 0 seconds shows.
TEST_F(TrainyardTrainTest, ATrainIsOnItsCraneRailWhileTheRailNamesItsLocomotiveAndIsHeldPastNow) {
    Road();
    TrainyardTrain* train = NewTrain();
    train->SetLocomotiveData(Loco());
    struct Case {
        std::string name;
        std::optional<std::string> locomotive; // none: no train on the rail
        int heldForSeconds;
        bool onPoint;
    };
    const std::vector<Case> cases = {
        {"held for it", "loco_ref_1", 60, true},
        {"held until now", "loco_ref_1", 0, false},
        {"held for another", "loco_other", 60, false},
        {"no train", std::nullopt, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rail = std::make_shared<Game::Model::CargoCrane::CargoCraneRailData>();
        rail->Id = Ids::RailId("1");
        rail->AvailableFrom = now + System::TimeSpan::FromSeconds(c.heldForSeconds);
        // With no locomotive in the case the rail's train stays unset, which the query has to
        // survive without reading it.
        if (c.locomotive)
            rail->Train =
                Game::Model::CargoCrane::CargoCraneTrainData{Ids::LocomotiveReferenceId(*c.locomotive), {}, {}};
        Point("unload_1")->SetCargoCraneRailId(Ids::RailId("1"));
        Point("unload_1")->SetCargoCraneRailData(rail);
        EXPECT_EQ(train->IsLocomotiveOnPoint(Point("unload_1")), c.onPoint);
        // The train takes over the rail id and the point from the query even when the answer is
        // no.
        EXPECT_EQ(train->RailId, Ids::RailId("1"));
        EXPECT_EQ(train->RailPoint.Get(), Point("unload_1"));
    }
    TrainyardTrain* plain = NewTrain();
    EXPECT_FALSE(plain->IsLocomotiveOnPoint(Point("unload_1"))) << "neither cargo nor passenger";
}

// The fuel station as its train reads it: its level's vehicles, its wagons and its stock.
struct FuelStation final : Game::Model::FuelStation::IFuelStationModel {
    LevelRow level;
    // Becomes the number of wagons behind the locomotive, so 3 gives a convoy of 4 vehicles.
    int wagons = 3;
    // Starts above 0 so that the train has a reason to stay; the test sets it to 0 to let the
    // train go.
    int available = 10;
    int leftCount = 0;
    int Level() const override { return 1; }
    int StationTotalCapacity() const override { return 100; }
    int StationAvailableCapacity() const override { return available; }
    int WarehouseStoredFuel() const override { return 0; }
    int WarehouseTotalCapacity() const override { return 0; }
    LevelRow LevelDefinition() const override { return level; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    System::DateTime NextRefuelAt() const override { return {}; }
    System::TimeSpan TimeLeftToNextRefuel() const override { return {}; }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool TrainShouldLeaveFuelStation() const override { return false; }
    // Counts the calls and changes nothing else, so a test can tell one departure from several.
    void SetTrainLeftFuelStation() override { ++leftCount; }
    float GetSecondsToFullRefuel() const override { return 0.0f; }
    float GetRefuelIntervalDuration() const override { return 0.0f; }
    bool HasAnotherLevel() const override { return false; }
    int GetWagonCount() const override { return wagons; }
    bool StationCapacityIsFull() const override { return false; }
};

TEST_F(TrainyardTrainTest, TheFuelTrainTakesItsStationsVehiclesAndLeavesOnlyOnceTheStationHoldsNoFuel) {
    Road();
    FuelStation station;
    auto level = std::make_shared<::Definitions::FuelStationLevelDefinition>();
    level->FuelLocomotiveId = "loco_steam_1";
    level->FuelWagonId = "hopper_basic_1";
    station.level = level;
    services.FuelStationModel = &station;

    TrainyardTrain* train = NewTrain();
    train->SetFuelTrain();
    // With no convoy data handed in, the train builds its own from the station's level definition
    // and wagon count.
    train->AddConvoyData(nullptr);
    ASSERT_NE(train->ConvoyData(), nullptr);
    const AIConvoyData& convoy = *train->ConvoyData();
    // One locomotive plus three wagons; the locomotive comes first, so the wagons start at index
    // 1.
    ASSERT_EQ(convoy.VehiclesAssetData.size(), 4u);
    EXPECT_EQ(convoy.VehiclesAssetData[0]->Id, "loco_steam_1");
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(convoy.VehiclesAssetData[i]->Id, "hopper_basic_1");
        EXPECT_EQ(convoy.VehiclesAssetData[i]->AssetName, "hopper_basic_1_asset");
    }
    EXPECT_EQ(*convoy.Cargo, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(convoy.MaterialId, Game::Model::Warehouse::MaterialIds::Fuel);

    train->AddPathToTrain({Point("start"), Point("unload_1")});
    auto& bus = *context->EventAggregator();
    using Changed = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
    // Fuel changes but the station still has 10, so the train stays. The next two events concern
    // coal, first with stock and then without, and must not release it either.
    bus.Trigger(Changed{Game::Model::Warehouse::MaterialIds::Fuel, -5, 5});
    bus.Trigger(Changed{Ids::MaterialId("coal"), -5, 0});
    station.available = 0;
    bus.Trigger(Changed{Ids::MaterialId("coal"), -5, 0});
    EXPECT_EQ(station.leftCount, 0) << "stock left, or another material";
    // Same empty station as the event before, but this time the material is fuel, and the train
    // leaves exactly once.
    bus.Trigger(Changed{Game::Model::Warehouse::MaterialIds::Fuel, -5, 0});
    EXPECT_EQ(station.leftCount, 1);

    // Vehicles the definitions lack give no fuel train.
    level->FuelLocomotiveId = "loco_missing";
    TrainyardTrain* missing = NewTrain();
    missing->SetFuelTrain();
    missing->AddConvoyData(nullptr);
    EXPECT_EQ(missing->ConvoyData(), nullptr);
}

} // namespace
} // namespace TrainyardTests
