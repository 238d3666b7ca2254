#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "TestSupport/LogCapture.h"

namespace TrainyardTests {
namespace {

using Events = Game::Presentation::Trainyard::TrainyardPassengerTrainEvents;
using CargoEvents = Game::Presentation::Trainyard::TrainyardCargoTrainEvents;
using Game::Model::PassengerTrain::PassengerTrainModel;
using Game::Model::PassengerTrain::PassengerTrainModelEvents;
using Game::Model::PassengerTrain::PassengerTrainSessionData;

// The station's passenger trains come from the game's own train model, loaded with the road: a
// train the player sent is on its job there, as the route model asks.
class PassengerTrainsTest : public TrainyardStationTest {
protected:
    // The registry is a function-local static, so it is built on the first call and the returned
    // reference stays valid for later tests. PassengerTrainModel has to be listed, since
    // LoadStation fetches it from the context.
    const Game::Model::ModelRegistry& Models() const override {
        namespace M = Game::Model;
        static const M::ModelRegistry registry =
            M::ModelRegistry::Of<M::WagonDepot::WagonDepotModel, M::TrainRoute::TrainRouteModel,
                                 M::TrainCargo::TrainCargoModel, M::Region::RegionModel, M::Locomotive::LocomotiveModel,
                                 M::Location::LocationModel, M::Job::JobModel, PassengerTrainModel,
                                 M::Testing::EconomyStandIn>();
        return registry;
    }
    // The base runs first because the handlers need the context's event aggregator. Registering
    // here, ahead of StartStation, also catches what the managers announce while they are being
    // constructed.
    void SetUp() override {
        TrainyardStationTest::SetUp();
        // Unlike the fixture's hopper templates, this one leaves the view's cargo flag as it is.
        for (const char* asset : {"pt_steam_asset"}) {
            Engine::Templates::Register(asset, [](Engine::SceneObject& root) { root.AddComponent<VehicleView>(); });
        }
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Register<Events::TrainSpawnedAtStationEvent>(MakeHandler<&PassengerTrainsTest::OnSpawned>(this), 0);
        bus.Register<Events::TrainDespawnedFromStationEvent>(MakeHandler<&PassengerTrainsTest::OnDespawned>(this), 0);
        // Cargo spawns go to the same list under their own prefix, so an exact comparison of the
        // list also proves that no cargo train was announced.
        bus.Register<CargoEvents::TrainSpawnedAtStationEvent>(MakeHandler<&PassengerTrainsTest::OnCargoSpawned>(this),
                                                              0);
    }
    // The handlers point at this test object, so they leave the bus before the base tears down.
    // Each is made again from the same method and object as in SetUp; the two lists must change
    // together.
    void TearDown() override {
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus.Unregister<Events::TrainSpawnedAtStationEvent>(MakeHandler<&PassengerTrainsTest::OnSpawned>(this));
        bus.Unregister<Events::TrainDespawnedFromStationEvent>(MakeHandler<&PassengerTrainsTest::OnDespawned>(this));
        bus.Unregister<CargoEvents::TrainSpawnedAtStationEvent>(
            MakeHandler<&PassengerTrainsTest::OnCargoSpawned>(this));
        TrainyardStationTest::TearDown();
    }
    void OnSpawned(const Events::TrainSpawnedAtStationEvent& evt) {
        events.push_back("spawned " + evt.PassengerTrainReferenceId.Id());
    }
    void OnDespawned(const Events::TrainDespawnedFromStationEvent& evt) {
        events.push_back("despawned " + evt.PassengerTrainReferenceId.Id());
    }
    void OnCargoSpawned(const CargoEvents::TrainSpawnedAtStationEvent& evt) {
        events.push_back("cargo spawned " + evt.LocomotiveReferenceId.Id());
    }

    // A passenger train on a job, owned and in use once the road is loaded.
    void Own(const std::string& reference) {
        // Trains differ only in their reference. Nothing filters duplicates, so owning one
        // reference twice would write two entries.
        PassengerTrainSessionData::PassengerTrainData data;
        data.Reference = Ids::PassengerTrainReferenceId(reference);
        data.DefinitionId = Ids::PassengerTrainId("pt_steam_1");
        data.JobDefinitionId = Ids::JobId("job_passenger_1");
        data.EraDefinitionId = Ids::EraId("era_1");
        data.StatDefinitionId = Ids::PassengerTrainStatId("pt_stat_era_1_1");
        owned.PassengerTrains.push_back(data);
    }
    // The road's blocks with the given ones and the owned passenger trains, and the services over
    // them with the game's train model.
    void LoadStation(const std::map<std::string, std::string>& replaced = {}) {
        // The owned trains are serialised at this moment, which is why Own must come before this
        // call.
        LoadRoad(replaced, {{"passenger_train", Quarrowe::Common::Backend::Json(owned).dump()}});
        WireStationServices();
        // The fixture's wiring leaves this service unset, so it is filled from the loaded context
        // before StartStation hands the services to the station.
        services.PassengerTrainModel = context->Get<PassengerTrainModel>();
    }
    const PassengerTrainSessionData::PassengerTrainData& Owned(const std::string& reference) {
        return context->Get<PassengerTrainModel>()->RequirePassengerTrain(Ids::PassengerTrainReferenceId(reference));
    }
    // A route of the passenger train that arrives an hour from now.
    std::string RouteAway(const std::string& reference) const {
        // The train reference is an object carrying a train type, where the fixture's cargo routes
        // give a plain string. Both times derive from the clock at the moment of the call.
        return R"({"TrainReference": {"Reference": ")" + reference +
               R"(", "TrainTypeEnum": 1}, "JobDefinitionId": "job_coal_1", "Schedule": {"DepartureAt": ")" + Iso(now) +
               R"(", "ArrivalAt": ")" + Iso(now + System::TimeSpan::FromHours(1)) + R"("}})";
    }
    void Road(const std::vector<std::string>& routes = {}) {
        std::string list;
        // The comma goes in front of every route but the first: routes a and b become "a", then
        // "a,b". Without routes the block holds an empty list, so no owned train is away.
        for (const auto& route : routes) list += (list.empty() ? "" : ",") + route;
        LoadStation({{"train_route", R"({"TrainRoutes": [)" + list + "]}"}});
    }
    // Raises the arrival event directly with only the reference filled in. The loaded route is not
    // touched, and the clock need not reach its arrival time.
    void Arrive(const std::string& reference) {
        Game::Model::TrainRoute::TrainRouteData route;
        route.TrainReference = Ids::TrainReference(reference, Ids::TrainTypeEnum::Passenger);
        context->EventAggregator()->Trigger(Events::TrainArrivedAtStationEvent{route});
    }
    // Usable only after StartStation, whose frame creates the managers; the pointer is
    // dereferenced unchecked.
    Game::Presentation::Trainyard::TrainyardPassengerTrainManager& Passengers() {
        return *station->PassengerTrainManager();
    }
    // A missing train or one without passenger data gives "-", so a comparison fails with readable
    // text instead of dereferencing null.
    static std::string PassengerReferenceOf(const TrainyardTrain* train) {
        return train != nullptr && train->PassengerTrainData() ? train->PassengerTrainData()->Reference.Id()
                                                               : std::string("-");
    }

    PassengerTrainSessionData owned;
    std::vector<std::string> events;
};

// Three arrivals are raised, but the repeated one and the unknown train add nothing, so one train
// waits to spawn. The clock is then stopped at 0.8 s and at 1.2 s, either side of the first check
// at one second.
TEST_F(PassengerTrainsTest, AnArrivedTrainEntersOnTheFirstCheckASecondAfterStartAndReservesItsStationRail) {
    Own("pt_ref_1");
    Road({RouteAway("pt_ref_1")});
    StartStation();
    EXPECT_TRUE(Passengers().SpawnedTrains().empty()) << "its route is away";
    Arrive("pt_ref_1");
    Arrive("pt_ref_1");
    Arrive("pt_unknown");
    ASSERT_EQ(Passengers().TrainsToSpawnAtStart().size(), 1u);
    const Ids::TrainReference reference("pt_ref_1", Ids::TrainTypeEnum::Passenger);
    EXPECT_TRUE(station->IsTrainWaitingForRail(reference));
    Seconds(0.8f);
    EXPECT_TRUE(Passengers().SpawnedTrains().empty()) << "the first check runs a second after construction";
    Seconds(0.4f);
    ASSERT_EQ(Passengers().SpawnedTrains().size(), 1u);
    TrainyardTrain* train = Passengers().SpawnedTrains().front().Get();
    EXPECT_EQ(events, (std::vector<std::string>{"spawned pt_ref_1"}));
    EXPECT_EQ(PathOf(train), (std::vector<std::string>{"pstart", "punload"}));
    EXPECT_FALSE(train->ConvoyData()->InstantMaxSpeed) << "passenger trains keep their acceleration";
    // The train enters already at its maximum speed although InstantMaxSpeed is off.
    EXPECT_EQ(train->ConvoyData()->CurrentSpeed, train->ConvoyData()->MaxSpeed);
    EXPECT_TRUE(station->IsTrainArrivingOnStation(reference));
    EXPECT_EQ(station->GetTrainByReference(reference), train);
    EXPECT_EQ(station->GetPassengerTrainByLocomotiveReferenceId(Ids::PassengerTrainReferenceId("pt_ref_1")), train);
    EXPECT_FALSE(station->IsTrainWaitingForUnload(reference)) << "cargo trains only";

    ASSERT_TRUE(StepUntil([&] { return train->UnloadPointToSpawnAt.Get() != nullptr; }));
    EXPECT_EQ(commands.lines, (std::vector<std::string>{"PassengerStation:ReserveRail 1 pt_ref_1"}));
    EXPECT_TRUE(station->IsTrainArrivingOnStation(reference)) << "standing at its unload point, still spawned";
    EXPECT_TRUE(station->IsTrainAtUnloadPoint(reference));
    passengerRails.data.front()->AvailableFrom = now - System::TimeSpan::FromHours(1);
    EXPECT_TRUE(station->IsTrainAtUnloadPoint(reference)) << "whatever the rail's time";
    passengerRails.Release("pt_ref_1");
    EXPECT_FALSE(station->IsTrainAtUnloadPoint(reference));
}

// With no route the train is placed at its unload point while the station starts, and its rail is
// reserved before any step.
TEST_F(PassengerTrainsTest, ParkedInTheDepotATrainTurnsRoundToItsDespawnPointAndIsRemovedOnTheNextCheck) {
    Own("pt_ref_1");
    Road();
    StartStation();
    ASSERT_EQ(Passengers().SpawnedTrains().size(), 1u) << "at the station after a restart";
    TrainyardTrain* train = Passengers().SpawnedTrains().front().Get();
    EXPECT_EQ(commands.lines, (std::vector<std::string>{"PassengerStation:ReserveRail 1 pt_ref_1"}));
    Step();
    ASSERT_TRUE(train->HasVehicles());
    const auto* convoy = train->ConvoyData();
    // Remembered before the turn so the new leader can be recognised; the assertion above guards
    // back() against an empty list.
    Game::Model::Train::IRailroadVehicle* last = convoy->Vehicles().back();

    {
        // The capture lives in its own block, so it covers only the event for a train that is not
        // at the station.
        TestSupport::LogCapture log;
        context->EventAggregator()->Trigger(
            PassengerTrainModelEvents::PassengerTrainParkToDepotEvent{Ids::PassengerTrainReferenceId("pt_other")});
        EXPECT_TRUE(log.Contains("PassengerTrainReferenceId:pt_other"));
    }
    context->EventAggregator()->Trigger(
        PassengerTrainModelEvents::PassengerTrainParkToDepotEvent{Ids::PassengerTrainReferenceId("pt_ref_1")});
    EXPECT_EQ(convoy->Vehicles().front(), last) << "the last vehicle leads";
    EXPECT_EQ(convoy->SqueezeAtEnd, Game::Model::Train::SqueezeAtEnd::Yes);
    EXPECT_EQ(PathOf(train), (std::vector<std::string>{"punload", "pdespawn"}));
    ASSERT_TRUE(StepUntil([&] { return Passengers().SpawnedTrains().empty(); }, 60.0f));
    // The exact list also shows that a train placed at the station on start gets no spawn event.
    // From here on the train and convoy pointers must not be used.
    EXPECT_EQ(events, (std::vector<std::string>{"despawned pt_ref_1"}));
}

TEST_F(PassengerTrainsTest, AtConstructionAPassengerTrainEnteringFromTheQueueIsAnnouncedAndACargoTrainIsNot) {
    // Both hold a rail the scene has no unload point for: they are queued, then enter at once.
    Own("pt_ref_1");
    passengerRails.max = 2;
    // The rail must exist before Hold, which silently does nothing for an unknown id. Both holds
    // are in place before the station starts, because the outcome is decided during construction.
    passengerRails.CreatePassengerRail("9");
    passengerRails.Hold("9", "pt_ref_1");
    for (const char* rail : {"1", "2", "3", "9"}) crane.CreateCraneRail(rail);
    crane.Hold("9", "loco_ref_1");
    LoadStation({{"locomotive", Locomotives(1)}});
    StartStation();
    ASSERT_EQ(Passengers().SpawnedTrains().size(), 1u);
    ASSERT_EQ(Cargo().SpawnedTrains().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"spawned pt_ref_1"}));
    const auto* passenger = Passengers().SpawnedTrains().front()->ConvoyData();
    const auto* cargo = Cargo().SpawnedTrains().front()->ConvoyData();
    EXPECT_EQ(passenger->CurrentSpeed, passenger->MaxSpeed) << "its speed is set";
    EXPECT_EQ(cargo->CurrentSpeed, 0.0f) << "not set during the cargo manager's construction";
    EXPECT_FALSE(cargo->InstantMaxSpeed);
    EXPECT_EQ(PathOf(Passengers().SpawnedTrains().front().Get()), (std::vector<std::string>{"pstart", "punload"}));
}

// Both trains are away, so the station starts empty and the only spawned train can be the one
// handed over by the build event.
TEST_F(PassengerTrainsTest, ABuiltTrainJoinsTheSpawnedTrainsAndAHeldPointOfAnotherTrainGivesNoSpawnPoint) {
    Own("pt_ref_1");
    Own("pt_ref_2");
    Road({RouteAway("pt_ref_1"), RouteAway("pt_ref_2")});
    StartStation();
    TrainyardTrain* built =
        builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    built->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    built->SetPassengerTrainData(Owned("pt_ref_2"));
    context->EventAggregator()->Trigger(Events::TrainBuildEvent{built});
    ASSERT_EQ(Passengers().SpawnedTrains().size(), 1u);
    EXPECT_EQ(PassengerReferenceOf(Passengers().SpawnedTrains().front().Get()), "pt_ref_2");

    // With the point occupied by another convoy, the arrival must neither send a reserve command
    // nor set a spawn point, unlike the arrival at a free point in the first test.
    At("punload")->OccupyBy("other convoy");
    context->EventAggregator()->Trigger(Events::TrainArrivedAtUnloadPointEvent{built, At("punload")});
    EXPECT_TRUE(commands.lines.empty());
    EXPECT_EQ(built->UnloadPointToSpawnAt.Get(), nullptr);
}

} // namespace
} // namespace TrainyardTests
