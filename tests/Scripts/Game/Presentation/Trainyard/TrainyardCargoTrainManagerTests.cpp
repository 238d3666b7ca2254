/*
 * Runs a trainyard station over loaded locomotives and routes, and checks how its cargo trains
 * queue, enter, unload, split up and leave. Input comes as events on the shared bus and as
 * simulated time; results are read from the manager's queue and its list of spawned trains.
 * Station events and crane commands are recorded in two separate lists, so that their order and
 * number can be compared too. The road must be loaded and the services wired before the station
 * starts, because the trains already at the station are placed during that start.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"
#include "TestSupport/LogCapture.h"

namespace TrainyardTests {
namespace {

using Events = Game::Presentation::Trainyard::TrainyardCargoTrainEvents;
using Game::Model::Locomotive::LocomotiveModelEvents;
using Game::Presentation::Trainyard::WagonDepotTrainManagerEvents;

// Registers its handlers before a test starts the station, so the initialized event raised during
// the start is recorded as well.
class CargoTrainsTest : public TrainyardStationTest {
protected:
    void SetUp() override {
        TrainyardStationTest::SetUp();
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Register<Events::TrainyardInitializedEvent>(MakeHandler<&CargoTrainsTest::OnInitialized>(this), 0);
        bus.Register<Events::TrainSpawnedAtStationEvent>(MakeHandler<&CargoTrainsTest::OnSpawned>(this), 0);
        bus.Register<Events::TrainDespawnedFromStationEvent>(MakeHandler<&CargoTrainsTest::OnDespawned>(this), 0);
        bus.Register<Events::LocomotiveDespawnedEvent>(MakeHandler<&CargoTrainsTest::OnLocomotiveDespawned>(this), 0);
    }
    // The handlers are bound to this fixture, so they are taken off the bus before the base class
    // tears down, while the context can still be reached.
    void TearDown() override {
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Unregister<Events::TrainyardInitializedEvent>(MakeHandler<&CargoTrainsTest::OnInitialized>(this));
        bus.Unregister<Events::TrainSpawnedAtStationEvent>(MakeHandler<&CargoTrainsTest::OnSpawned>(this));
        bus.Unregister<Events::TrainDespawnedFromStationEvent>(MakeHandler<&CargoTrainsTest::OnDespawned>(this));
        bus.Unregister<Events::LocomotiveDespawnedEvent>(MakeHandler<&CargoTrainsTest::OnLocomotiveDespawned>(this));
        TrainyardStationTest::TearDown();
    }
    void OnInitialized(const Events::TrainyardInitializedEvent&) { events.push_back("initialized"); }
    void OnSpawned(const Events::TrainSpawnedAtStationEvent& evt) {
        events.push_back("spawned " + evt.LocomotiveReferenceId.Id());
    }
    // The text differs from the locomotive event's on purpose of comparison: "despawned x" is a
    // train at the end of its path, "locomotive despawned x" a locomotive at its despawn point.
    void OnDespawned(const Events::TrainDespawnedFromStationEvent& evt) {
        events.push_back("despawned " + evt.LocomotiveReferenceId.Id());
    }
    void OnLocomotiveDespawned(const Events::LocomotiveDespawnedEvent& evt) {
        events.push_back("locomotive despawned " + evt.LocomotiveData.Reference.Id());
    }

    // Locomotives in trains whose routes are away, and the station started over them.
    void AwayTrains(int count) {
        // With the routes away, the station starts without cargo trains, and the tests bring them
        // in one by one through Arrive.
        LoadRoad({{"locomotive", Locomotives(count)}, {"train_route", RoutesAway(count, Start())}});
        WireStationServices();
        StartStation();
    }
    // Fills in just the train reference of the route and leaves the rest at its defaults. The
    // trigger takes effect at once: callers look at the queue straight afterwards, without a step.
    void Arrive(const std::string& reference) {
        Game::Model::TrainRoute::TrainRouteData route;
        route.TrainReference = Ids::TrainReference(reference, Ids::TrainTypeEnum::Cargo);
        context->EventAggregator()->Trigger(Events::TrainArrivedAtStationEvent{route});
    }
    // Occupies or frees the cargo start points of the lines given (1-based) for a blocking convoy.
    void Block(const std::vector<int>& lines, bool blocked) {
        for (int line : lines) {
            RailPoint* point = At("start_" + std::to_string(line));
            if (blocked) {
                point->OccupyBy("blocker");
            } else {
                point->Unoccupy("blocker");
            }
        }
    }

    // One list for the four event kinds, in the order they were heard. A test that reuses the
    // fixture for several starts has to clear it in between.
    std::vector<std::string> events;
};

TEST_F(CargoTrainsTest, AnArrivedTrainIsQueuedOnceAndEntersAtAFreeStartPointOnTheNextCheckTowardsItsUnloadPoint) {
    AwayTrains(1);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(Cargo().SpawnedTrains().empty()) << "a train whose route is away is not at the station";
    // The second arrival must not add a second entry, and the unknown reference must not add one
    // either, so three arrivals leave a queue of one.
    Arrive("loco_ref_1");
    Arrive("loco_ref_1");
    Arrive("loco_unknown");
    EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()), (std::vector<std::string>{"loco_ref_1"}))
        << "one entry per locomotive; an unknown locomotive is not queued";
    const Ids::TrainReference reference("loco_ref_1", Ids::TrainTypeEnum::Cargo);
    // While queued the train counts as waiting for a rail but not yet as arriving; the two answers
    // swap once it has entered.
    EXPECT_TRUE(station->IsTrainWaitingForRail(reference));
    EXPECT_FALSE(station->IsTrainArrivingOnStation(reference));

    Step();
    ASSERT_EQ(References(Cargo().SpawnedTrains()), (std::vector<std::string>{"loco_ref_1"}));
    EXPECT_TRUE(Cargo().TrainsToSpawnAtStart().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "spawned loco_ref_1"}));
    TrainyardTrain* train = Cargo().SpawnedTrains().front().Get();
    EXPECT_EQ(PathOf(train), (std::vector<std::string>{"start_1", "unload_1"}));
    EXPECT_TRUE(At("start_1")->IsOccupiedBy(train->ConvoyData()->ConvoyHash)) << "the start point stays occupied";
    EXPECT_TRUE(train->ConvoyData()->InstantMaxSpeed);
    // The speed is at the maximum in the very step of entry, without a phase of acceleration,
    // which is what InstantMaxSpeed is checked for above.
    EXPECT_EQ(train->ConvoyData()->CurrentSpeed, train->ConvoyData()->MaxSpeed);
    EXPECT_FALSE(station->IsTrainWaitingForRail(reference));
    EXPECT_EQ(station->GetTrainByReference(reference), train);
    EXPECT_EQ(station->GetCargoTrainByLocomotiveReferenceId(Ids::LocomotiveReferenceId("loco_ref_1")), train);

    // On its way and at its unload point it is arriving; there it reserves the crane rail once.
    Step();
    EXPECT_TRUE(station->IsTrainArrivingOnStation(reference));
    // The spawn point is still null on the way and is set on arrival at the unload point, so it
    // serves as the sign that the train has got there.
    ASSERT_TRUE(StepUntil([&] { return train->UnloadPointToSpawnAt.Get() != nullptr; }));
    EXPECT_EQ(train->UnloadPointToSpawnAt.Get(), At("unload_1"));
    EXPECT_EQ(commands.lines, (std::vector<std::string>{"CargoCrane:ReserveRail 1 loco_ref_1"}));
    EXPECT_TRUE(station->IsTrainAtUnloadPoint(reference));
    EXPECT_TRUE(station->IsTrainArrivingOnStation(reference));
    EXPECT_TRUE(At("unload_1")->IsOccupied()) << "reserved: no later choice takes it";
}

TEST_F(CargoTrainsTest, ASpedUpTrainEntersAtTheSpedUpSpeedAndAnyOtherAtItsConvoysMaximum) {
    AwayTrains(2);
    Arrive("loco_ref_1");
    Arrive("loco_ref_2");
    // Both trains are picked up while they are still queued, because the step moves them out of
    // this list. The flag also has to be set before that step, as the speed is chosen on entry.
    TrainyardTrain* spedUp = Cargo().TrainsToSpawnAtStart()[0].Get();
    TrainyardTrain* other = Cargo().TrainsToSpawnAtStart()[1].Get();
    spedUp->ConvoyData()->IsSpedUp = true;
    Step();
    ASSERT_EQ(Cargo().SpawnedTrains().size(), 2u);
    EXPECT_EQ(spedUp->ConvoyData()->CurrentSpeed, 200.0f);
    EXPECT_EQ(other->ConvoyData()->CurrentSpeed, other->ConvoyData()->MaxSpeed);
    // Guards the comparison: if the ordinary maximum were 200 as well, the two trains could not be
    // told apart by speed.
    EXPECT_NE(other->ConvoyData()->MaxSpeed, 200.0f);
}

TEST_F(CargoTrainsTest, WithEveryStartPointOccupiedTheQueueWaitsAndIsTriedEverySecondInItsOrder) {
    AwayTrains(3);
    Block({1, 2, 3}, true);
    Arrive("loco_ref_2");
    Arrive("loco_ref_1");
    Arrive("loco_ref_3");
    // Long enough for two of the one-second checks to fail. They must neither drop an entry nor
    // change the order of arrival, 2, 1, 3.
    Seconds(2.5f);
    EXPECT_TRUE(Cargo().SpawnedTrains().empty());
    EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()),
              (std::vector<std::string>{"loco_ref_2", "loco_ref_1", "loco_ref_3"}));

    Block({2}, false);
    Seconds(1.0f);
    EXPECT_EQ(References(Cargo().SpawnedTrains()), (std::vector<std::string>{"loco_ref_2"})) << "the first in line";
    Block({1, 3}, false);
    Seconds(1.0f);
    EXPECT_EQ(References(Cargo().SpawnedTrains()), (std::vector<std::string>{"loco_ref_2", "loco_ref_1", "loco_ref_3"}))
        << "in one check each entry takes another free start point";
    // The rest of the queue is 1, 3 and the free points are start_1 and start_3, so the entries
    // take them in that order, and each path leads to the unload point of the same line.
    EXPECT_EQ(PathOf(Cargo().SpawnedTrains()[1].Get()), (std::vector<std::string>{"start_1", "unload_1"}));
    EXPECT_EQ(PathOf(Cargo().SpawnedTrains()[2].Get()), (std::vector<std::string>{"start_3", "unload_3"}));
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "spawned loco_ref_2", "spawned loco_ref_1",
                                                "spawned loco_ref_3"}));
}

TEST_F(CargoTrainsTest, AQueuedLocomotiveWaitsWhileItsLocomotiveIsOnTheSceneAndAUsedOneOnItsWayToTheDepotGoesAtOnce) {
    AwayTrains(1);
    // The locomotive drives to its despawn point as a built train.
    TrainyardTrain* driving =
        builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    driving->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    // No convoy data was passed above; the train gets its identity from the locomotive here. This
    // shared reference is what holds back the queued entry later on.
    driving->SetLocomotiveData(Loco("loco_ref_1"));
    driving->SpawnTrainOnRailPath({At("start_1"), At("despawn")}, VehicleState::WaitingForInstantiation, false);
    // The built train joins the manager's spawned trains through this event rather than through
    // the queue.
    context->EventAggregator()->Trigger(Events::TrainBuiltEvent{driving});
    Arrive("loco_ref_1");
    Seconds(2.0f);
    // The one spawned train is the driving one. The arrived train has the same locomotive and
    // stays queued, although start points are free for it.
    EXPECT_EQ(Cargo().SpawnedTrains().size(), 1u);
    EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()), (std::vector<std::string>{"loco_ref_1"}));

    // The reference turns false when the object is destroyed, which a raw pointer could not show.
    Engine::Ref<TrainyardTrain> drivingRef(driving);
    // Using the locomotive takes the driving train off the list immediately, while the object
    // itself goes during the next step. After that a later check can let the queued train in.
    context->EventAggregator()->Trigger(Events::LocomotiveUsedEvent{Ids::LocomotiveReferenceId("loco_ref_1")});
    EXPECT_TRUE(Cargo().SpawnedTrains().empty()) << "dropped at once";
    Step();
    EXPECT_FALSE(drivingRef) << "destroyed";
    Seconds(1.0f);
    ASSERT_EQ(References(Cargo().SpawnedTrains()), (std::vector<std::string>{"loco_ref_1"}));
    EXPECT_EQ(PathOf(Cargo().SpawnedTrains().front().Get()), (std::vector<std::string>{"start_1", "unload_1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "spawned loco_ref_1"}))
        << "no locomotive despawned event on this road";
}

TEST_F(CargoTrainsTest, ARestartPutsTrainsBackOnTheirHeldRailsThenOnFreeUnloadPointsThenInTheQueue) {
    struct Case {
        std::string name;
        // Sets how many rails the crane offers, and with it how many trains can be put back at an
        // unload point.
        int craneRails;
        std::vector<std::string> spawned; // "reference@unload point"
        std::vector<std::string> queued;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases = {
        {"one free point left after the held rails",
         3,
         {"loco_ref_1@unload_3", "loco_ref_2@unload_2", "loco_ref_3@unload_1"},
         {},
         {"CargoCrane:ReserveRail 1 loco_ref_3"}},
        {"no point left for the third", 2, {"loco_ref_1@unload_2", "loco_ref_2@unload_1"}, {"loco_ref_3"}, {}},
    };
    // The models are loaded once and kept for both cases; what changes is the crane's state and
    // the station built over it.
    LoadRoad({{"locomotive", Locomotives(3)}});
    WireStationServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene over the same models.
        crane.data.clear();
        crane.craneRails = c.craneRails;
        for (const char* rail : {"1", "2", "3"}) crane.CreateCraneRail(rail);
        // loco 1 holds rail 3 (rail 2 with two rails), loco 2 rail 2 (rail 1), loco 3 none.
        crane.Hold(c.craneRails == 3 ? "3" : "2", "loco_ref_1");
        // With three rails, locos 1 and 2 return to points 3 and 2, and loco 3 takes the free
        // point 1 and reserves its rail. With two rails, points 2 and 1 are taken by their
        // holders, so loco 3 goes to the queue.
        crane.Hold(c.craneRails == 3 ? "2" : "1", "loco_ref_2");
        // Both records are emptied before the start, since the placing, its crane commands and the
        // initialized event happen inside StartStation.
        commands.lines.clear();
        events.clear();
        StartStation();
        // The trains are read before any step, which shows that the start alone has placed them.
        std::vector<std::string> spawned;
        for (const auto& train : Cargo().SpawnedTrains()) {
            const TrainyardTrain* t = train.Get();
            ASSERT_NE(t->UnloadPointToSpawnAt.Get(), nullptr);
            // Joins train and point into one text, such as "loco_ref_1@unload_3", so a single
            // comparison covers the pairing and the order.
            spawned.push_back(ReferenceOf(t) + "@" + t->UnloadPointToSpawnAt->SceneObject()->Name());
            EXPECT_EQ(PathOf(t).back(), t->UnloadPointToSpawnAt->SceneObject()->Name());
            EXPECT_EQ(t->ConvoyData()->StartPositionPercentage, 1.0f) << "standing at the unload point";
        }
        EXPECT_EQ(spawned, c.spawned);
        EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()), c.queued);
        EXPECT_EQ(commands.lines, c.commands) << "only a train without its rail reserves one";
        // Trains without a point must have moved on to the start queue and not be left behind in
        // this one.
        EXPECT_TRUE(Cargo().TrainsToSpawnAtStation().empty());
        EXPECT_EQ(events, (std::vector<std::string>{"initialized"})) << "no spawned event during construction";
        Step();
        for (const auto& train : Cargo().SpawnedTrains()) EXPECT_TRUE(train->HasVehicles());
        EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()), c.queued)
            << "the first check finds the restored trains' points held";
        // The pointer is cleared so the fixture does not keep a destroyed object, and a frame runs
        // before the next case builds its station.
        Engine::Object::Destroy(stationObject);
        stationObject = nullptr;
        RunFrame();
    }
}

TEST_F(CargoTrainsTest, ATrainAtAFuelPointAPointOfAnotherConvoyOrNoUnloadPointReservesNothingAndGetsNoSpawnPoint) {
    AwayTrains(1);
    Arrive("loco_ref_1");
    Step();
    TrainyardTrain* train = Cargo().SpawnedTrains().front().Get();
    // Occupied in another convoy's name, so this point is refused for its occupant although it is
    // an unload point.
    At("unload_2")->OccupyBy("other convoy");
    RailPoint* fuel = At("unload_3");
    fuel->RailPointCategory = Game::Model::Trainyard::RailPointCategoryEnum::Fuel;
    // Unlocked explicitly, so that the fuel category and not a building lock is the reason for the
    // refusal.
    fuel->SetLockedByBuildingLevel(false);
    // The three refusals in turn: a fuel point, a point held by another convoy, and end_1, which
    // is no unload point. The train is the same throughout, so a spawn point set by one would show
    // up in the next.
    for (RailPoint* point : {fuel, At("unload_2"), At("end_1")}) {
        SCOPED_TRACE(point->SceneObject()->Name());
        context->EventAggregator()->Trigger(Events::TrainArrivedAtUnloadPointEvent{train, point});
        EXPECT_TRUE(commands.lines.empty());
        EXPECT_EQ(train->UnloadPointToSpawnAt.Get(), nullptr);
    }
    // An arrival without a point is to be accepted quietly and leave the spawn point unset.
    context->EventAggregator()->Trigger(Events::TrainArrivedAtUnloadPointEvent{train, nullptr});
    EXPECT_EQ(train->UnloadPointToSpawnAt.Get(), nullptr);

    // A point its locomotive already holds: no second reservation, but it is its spawn point.
    crane.Hold("1", "loco_ref_1");
    // The same event with a fitting point does set the spawn point, so the refusals above came
    // from the points and not from the train.
    context->EventAggregator()->Trigger(Events::TrainArrivedAtUnloadPointEvent{train, At("unload_1")});
    EXPECT_TRUE(commands.lines.empty());
    EXPECT_EQ(train->UnloadPointToSpawnAt.Get(), At("unload_1"));
}

TEST_F(CargoTrainsTest, ADetachSendsTheLocomotiveToItsDespawnPointAndTheWagonsBehindAShunterToTheTeleport) {
    // Holding rail 1 makes the start put loco_ref_1 straight at unload_1, so the detach can be
    // tried without driving a train in first.
    for (const char* rail : {"1", "2", "3"}) crane.CreateCraneRail(rail);
    crane.Hold("1", "loco_ref_1");
    LoadRoad({{"locomotive", Locomotives(1)}});
    WireStationServices();
    StartStation();
    Step();
    TrainyardTrain* train = Cargo().SpawnedTrains().front().Get();
    ASSERT_TRUE(train->HasVehicles());
    // Counted now because the detach empties this list; the count is compared with the wagon
    // convoy later.
    const std::size_t wagonCount = train->ConvoyData()->Wagons.size();
    ASSERT_GT(wagonCount, 0u);

    {
        // The capture is limited to this block. An unknown locomotive is reported in the log, and
        // the train at the station must stay as it is for the real detach that follows.
        TestSupport::LogCapture log;
        context->EventAggregator()->Trigger(
            LocomotiveModelEvents::CargoTrainDisassembleEvent{Ids::LocomotiveReferenceId("loco_ref_2")});
        EXPECT_TRUE(log.Contains(
            "TrainYardStation.OnTrainDisassemble: Train to disassemble not found!  LocomotiveReferenceId:loco_ref_2"));
    }
    context->EventAggregator()->Trigger(
        LocomotiveModelEvents::CargoTrainDisassembleEvent{Ids::LocomotiveReferenceId("loco_ref_1")});
    EXPECT_TRUE(train->ConvoyData()->Wagons.empty()) << "the wagons left the locomotive";
    // After the detach this is the length of the locomotive alone, and it is needed again to work
    // out where the wagon convoy must stand.
    const float locomotiveLength = train->ConvoyData()->ConvoyLength;
    EXPECT_EQ(locomotiveLength, 10.0f);
    EXPECT_EQ(PathOf(train).back(), "despawn");
    ASSERT_EQ(Cargo().SpawnedTrains().size(), 1u) << "the wagons join once their shunter has loaded";

    Step();
    ASSERT_EQ(Cargo().SpawnedTrains().size(), 2u);
    TrainyardTrain* wagons = Cargo().SpawnedTrains()[1].Get();
    const auto* convoy = wagons->ConvoyData();
    // The shunter counts as a vehicle but not as a wagon: three wagons would give four vehicles
    // and still three in Wagons.
    ASSERT_EQ(convoy->Vehicles().size(), wagonCount + 1);
    ASSERT_FALSE(convoy->VehiclesAssetData.empty());
    EXPECT_EQ(convoy->VehiclesAssetData.front()->AssetName, "l_alco_rs3") << "the shunter leads";
    EXPECT_EQ(convoy->Wagons.size(), wagonCount);
    EXPECT_EQ(PathOf(wagons), (std::vector<std::string>{"unload_1", "teleport_1"}));
    EXPECT_FALSE(wagons->NavigationManager()->AutoUnoccupyPoints);
    // With a wagon convoy 40 long and the locomotive's 10, the distance would have to be 50.
    EXPECT_EQ(convoy->DistanceFromPathStart, convoy->ConvoyLength + locomotiveLength)
        << "placed behind the detached locomotive";
    EXPECT_TRUE(station->IsAnyTrainGoingToWagonDepot() || wagons->NavigationManager()->CurrentRailPoint() != nullptr);

    // The wagons reach the teleport and leave this manager; the locomotive reaches its despawn point.
    Engine::Ref<TrainyardTrain> wagonsRef(wagons);
    // Both trains leave the list in the end, so the list cannot tell them apart; the references
    // show that one object lives on and the other is gone.
    Engine::Ref<TrainyardTrain> locomotiveRef(train);
    ASSERT_TRUE(StepUntil([&] { return Cargo().SpawnedTrains().size() == 0; }, 120.0f));
    // One more frame before the references are read, because a train can leave the list earlier
    // than its object is destroyed.
    RunFrame();
    EXPECT_TRUE(wagonsRef) << "the wagon depot takes the wagons over";
    EXPECT_FALSE(locomotiveRef);
    // The wagons leave without an event of their own, and the locomotive is reported by the
    // locomotive event instead of the train one.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "locomotive despawned loco_ref_1"}));
}

TEST_F(CargoTrainsTest, TrainsAtTheEndOfTheirPathAreRemovedAndOnlyThoseWithALocomotiveAreAnnounced) {
    AwayTrains(1);
    TrainyardTrain* tutorial =
        builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    // This train gets its convoy data directly and no locomotive data, which makes it the one
    // whose removal must stay silent.
    tutorial->AddNavigationManagers(
        station->RailsManager(), station->PathfindingManager(),
        trainyard.CreateCargoConvoyData(Ids::LocomotiveId("loco_steam_1"), Ids::MaterialId("coal")));
    // Added directly with a path, the train is in the spawned list at once and raises no spawned
    // event, as the event list at the end shows.
    Cargo().AddSpawnTrainAtStart(tutorial, {At("start_2"), At("end_2")});
    TrainyardTrain* cargo =
        builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    cargo->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    cargo->SetLocomotiveData(Loco("loco_ref_1"));
    Cargo().AddSpawnTrainAtStart(cargo, {At("start_3"), At("end_3")});
    // Breaks two conditions at once: the path has a single point, and this train has already been
    // spawned. The earlier spawn must stay as it was.
    Cargo().AddSpawnTrainAtStart(cargo, {At("start_1")});
    ASSERT_EQ(Cargo().SpawnedTrains().size(), 2u) << "a path of one point is refused, as a second spawn would be";
    EXPECT_TRUE(Cargo().TrainsToSpawnAtStart().empty()) << "a refused spawn is not queued";
    ASSERT_TRUE(StepUntil([&] { return Cargo().SpawnedTrains().empty(); }, 120.0f));
    // Two trains were removed but one line was added, the one for the train with a locomotive.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "despawned loco_ref_1"}));
}

TEST_F(CargoTrainsTest, AfterDisposeTheManagerHearsNothingAndItsPeriodicCheckNoLongerRuns) {
    AwayTrains(2);
    Arrive("loco_ref_1");
    // Disposing keeps the existing queue but stops listening, so loco_ref_1 stays queued and the
    // later arrival of loco_ref_2 is not added.
    Cargo().Dispose();
    Arrive("loco_ref_2");
    EXPECT_EQ(References(Cargo().TrainsToSpawnAtStart()), (std::vector<std::string>{"loco_ref_1"}));
    // Covers two of the one-second checks, with free start points, so a check still running would
    // have let the queued train in.
    Seconds(2.5f);
    EXPECT_TRUE(Cargo().SpawnedTrains().empty()) << "no check spawned the queued train";
    // A null train with an empty path and a second dispose must both pass without effect; the test
    // ends here and fails if either crashes.
    Cargo().AddSpawnTrainAtStart(nullptr, {});
    Cargo().Dispose();
}

} // namespace
} // namespace TrainyardTests
