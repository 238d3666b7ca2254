/*
 * Drives the trainyard manager and the train builder through bus events and hand-made ticks, then
 * compares what they announce, hold and create. The arrival tests load routes, trigger the
 * initialised event, move the fixture's clock and tick, while handlers on the bus write the
 * arrivals into one list of strings. The catch-up tests replay time away and count the ticks. The
 * remaining tests make trains, directly or through the managers of a station, and check their
 * convoy data, their sounds and the way their vehicles return to the pool.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Object.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"

namespace TrainyardTests {
namespace {

using Game::Model::MegaJob::LocomotiveMegaJobEvents;
using Game::Model::Train::RailroadVehicleTypeEnum;
using Game::Model::TrainRoute::TrainRouteData;
using Game::Model::TrainRoute::TrainRouteEvents;
using Game::Presentation::Managers::TrainyardManager;
using Game::Presentation::Managers::TrainyardManagerBehaviour;
using Game::Presentation::Trainyard::TrainyardCargoTrainEvents;
using Game::Presentation::Trainyard::TrainyardPassengerTrainEvents;

// Records arrivals as text in a single vector, so one comparison shows both the kind of event and
// the order across the three event types.
class TrainyardManagerTest : public TrainyardTest {
protected:
    void SetUp() override {
        // The base comes first because the bus used here belongs to its context. The handlers are
        // registered before a test loads its road, so loading has to keep the same bus or no
        // arrival would be heard.
        TrainyardTest::SetUp();
        bus().Register<TrainyardCargoTrainEvents::TrainArrivedAtStationEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardManagerTest::OnCargoArrived>(this), 0);
        bus().Register<TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardManagerTest::OnPassengerArrived>(this), 0);
        bus().Register<LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent>(
            Quarrowe::Common::MakeHandler<&TrainyardManagerTest::OnMegaJobArrived>(this), 0);
    }
    void TearDown() override {
        // Only tests that call StartYard have a station. The frame run in the base's TearDown
        // completes its destruction while the managers it was given still exist.
        if (stationObject != nullptr) Engine::Object::Destroy(stationObject);
        TrainyardTest::TearDown();
    }
    Quarrowe::Common::EventAggregator& bus() { return *context->EventAggregator(); }

    void OnCargoArrived(const TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt) {
        arrivals.push_back("cargo " + evt.RouteData.TrainReference.Reference());
    }
    void OnPassengerArrived(const TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent& evt) {
        arrivals.push_back("passenger " + evt.RouteData.TrainReference.Reference());
    }
    void OnMegaJobArrived(const LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent& evt) {
        arrivals.push_back("mega " + evt.MegaJobData->DefinitionId.Id());
    }

    // Builds the JSON of one saved route. The reference goes in unescaped, so it must not contain
    // a quote or a backslash. Type 0 is announced as cargo and 1 as a passenger train. The
    // departure is Start() even for a route that arrives before it, as the tests vary the arrival
    // alone.
    static std::string Route(const std::string& reference, int type, System::DateTime arrival) {
        return R"({"TrainReference": {"Reference": ")" + reference + R"(", "TrainTypeEnum": )" + std::to_string(type) +
               R"(}, "JobDefinitionId": "job_coal_1", "Schedule": {"DepartureAt": ")" + Iso(Start()) +
               R"(", "ArrivalAt": ")" + Iso(arrival) + R"("}})";
    }
    // The same kind of route as an object, for the change events, which carry their data with
    // them. The departure is left unset.
    static TrainRouteData RouteData(const std::string& reference, System::DateTime arrival, int type = 0) {
        TrainRouteData route;
        route.TrainReference = Ids::TrainReference(reference, static_cast<Ids::TrainTypeEnum>(type));
        route.JobDefinitionId = Ids::JobId("job_coal_1");
        route.Schedule.ArrivalAt = arrival;
        return route;
    }
    // The road with these routes, the manager initialised and a station that it ticks.
    void StartYard(const std::vector<std::string>& routes) {
        std::string list;
        // The comma goes before every route but the first, so no routes at all still give a valid
        // empty array.
        for (const auto& route : routes) list += (list.empty() ? "" : ",") + route;
        LoadRoad({{"train_route", R"({"TrainRoutes": [)" + list + "]}"}});
        WireServices();
        // Init alone does not fill the awaited list; that takes the event sent by Initialize,
        // which lets a test look at the time in between.
        trainyard.Init();
        stationObject = Engine::SceneObject::Create("Station");
        // The station is inactive while it gets its managers, so that it has both of them by the
        // time it becomes active.
        stationObject->SetActive(false);
        auto* station = stationObject->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        station->SetManagers(&trainyard, &builder);
        stationObject->SetActive(true);
    }
    void Initialize() { bus().Trigger(TrainyardCargoTrainEvents::TrainyardInitializedEvent{}); }
    std::vector<std::string> References() const {
        std::vector<std::string> references;
        for (const auto& route : trainyard.TrainRoutesToArrive())
            references.push_back(route.TrainReference.Reference());
        return references;
    }

    Engine::SceneObject* stationObject = nullptr;
    std::vector<std::string> arrivals;
};

TEST_F(TrainyardManagerTest, InitialisationAwaitsRoutesArrivingNowOrLaterAndATickAnnouncesThoseDueAtOrBeforeNow) {
    const System::DateTime t0 = Start();
    // The arrivals lie 1 s before t0, at t0, 10 s after it and 5 s after it. They are given out of
    // time order so that model order can be told from arrival order.
    StartYard({Route("past", 0, t0 - System::TimeSpan::FromSeconds(1)), Route("now", 0, t0),
               Route("later", 1, t0 + System::TimeSpan::FromSeconds(10)),
               Route("soon", 0, t0 + System::TimeSpan::FromSeconds(5))});
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_TRUE(arrivals.empty()) << "no arrival before the trainyard is initialised";

    // Only now is the list filled from the model: "past" drops out, being one second too old,
    // while "now" passes because its arrival equals the clock.
    Initialize();
    EXPECT_EQ(References(), (std::vector<std::string>{"now", "later", "soon"})) << "the filter is >= now, model order";
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"cargo now"})) << "due when ArrivalAt <= now";

    // At 10 s the list holds "later", due at this very moment, and "soon", due five seconds ago,
    // so a single tick has to announce both.
    now = t0 + System::TimeSpan::FromSeconds(10);
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"cargo now", "cargo soon", "passenger later"}))
        << "two due in one tick: the one added later first; any type but Cargo is a passenger train";
    // An announced route leaves the list in the same tick, which keeps the next tick from
    // announcing it again.
    EXPECT_TRUE(trainyard.TrainRoutesToArrive().empty());
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_EQ(arrivals.size(), 3u) << "each is announced once";
}

TEST_F(TrainyardManagerTest, RouteChangesMoveAwaitedRoutesToTheEndAndSpedUpChangesOfUnawaitedRoutesAreIgnored) {
    const System::DateTime t0 = Start();
    const auto later = t0 + System::TimeSpan::FromSeconds(60);
    // Both routes arrive 60 s from now and the clock stays at t0, so nothing becomes due while the
    // order is checked.
    StartYard({Route("a", 0, later), Route("b", 0, later)});
    bus().Trigger(TrainRouteEvents::TrainRouteChangedEvent{RouteData("early", later), false});
    Initialize();
    EXPECT_EQ(References(), (std::vector<std::string>{"a", "b"})) << "changes before initialisation do not survive it";

    struct Case {
        std::string reference;
        bool spedUp;
        std::vector<std::string> after;
    };
    // The cases work on one list, each from the order the last one left. "a" moves behind "b";
    // "gone" is sped up but not awaited, so it is dropped; "b" moves behind "a"; "new" is not sped
    // up, so it is added at the end.
    const std::vector<Case> cases = {
        {"a", false, {"b", "a"}},
        {"gone", true, {"b", "a"}},
        {"b", true, {"a", "b"}},
        {"new", false, {"a", "b", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        bus().Trigger(TrainRouteEvents::TrainRouteChangedEvent{RouteData(c.reference, later), c.spedUp});
        EXPECT_EQ(References(), c.after);
    }
    // A sped-up route already in the past is due by the ordinary check.
    bus().Trigger(
        TrainRouteEvents::TrainRouteChangedEvent{RouteData("a", t0 - System::TimeSpan::FromSeconds(5)), true});
    // A change does not pass through the filter used at initialisation: "a", now five seconds in
    // the past, is still awaited and announced by this tick. "b" and "new" have 60 s to go and
    // stay silent.
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"cargo a"}));
}

TEST_F(TrainyardManagerTest, MegaJobsAreAwaitedByIdentityAndAnnouncedOnceFinished) {
    const System::DateTime t0 = Start();
    StartYard({});
    Initialize();
    auto megaJob = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>();
    megaJob->DefinitionId = Ids::MegaJobIdentifiers::LocomotiveMegaJobId("mega_1");
    megaJob->FinishedAt = t0 + System::TimeSpan::FromSeconds(30);
    // Both events carry the same shared object, and the manager knows the job by it: the second
    // event must not add a second entry, though its flag differs.
    bus().Trigger(LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent{megaJob, true});
    bus().Trigger(LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent{megaJob, false});
    ASSERT_EQ(trainyard.MegaJobsToArrive().size(), 1u) << "always taken, once";
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_TRUE(arrivals.empty());
    // The clock is set to exactly the finish time, 30 s after t0, to cover the inclusive end of
    // the comparison.
    now = megaJob->FinishedAt;
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"mega mega_1"})) << "FinishedAt <= now";
    EXPECT_TRUE(trainyard.MegaJobsToArrive().empty());
}

TEST_F(TrainyardManagerTest, WithoutAStationNothingIsCheckedAndTheBehaviourReplaysFocusInSmallTicks) {
    // StartYard would create a station, so its other steps are done here by hand. The route is due
    // at once, which leaves the missing station as the reason for the silence.
    LoadRoad({{"train_route", "{\"TrainRoutes\": [" + Route("now", 0, Start()) + "]}"}});
    WireServices();
    trainyard.Init();
    Initialize();
    trainyard.OnFrameUpdate(0.016f, false);
    EXPECT_TRUE(arrivals.empty()) << "no station: the tick does nothing";

    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    struct Tick {
        float dt;
        bool outOfFocus;
    };
    std::vector<Tick> ticks;
    // This behaviour is not registered with the manager under test, so the recorded ticks are
    // those of the replay calls below.
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&ticks](float dt, bool outOfFocus) {
        ticks.push_back({dt, outOfFocus});
    });
    // 0.05 s makes three full steps of 0.016 s, 0.048 s together, and a last one of 0.002 s. No
    // listener has given a rest answer, so the replay may not stop early.
    behaviour->ReplayTimeAway(0.05f);
    ASSERT_EQ(ticks.size(), 4u);
    // A full step passes the constant itself and is compared exactly; the last step is a computed
    // remainder and needs a tolerance.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ticks[i].dt, TrainyardManagerBehaviour::CatchUpStep);
    EXPECT_NEAR(ticks[3].dt, 0.002f, 1e-6f);
    for (const Tick& tick : ticks) EXPECT_TRUE(tick.outOfFocus);
    ticks.clear();
    behaviour->ReplayTimeAway(0.0f);
    // Taking steps off an infinite time never uses it up, so such a value has to be refused before
    // any stepping starts.
    behaviour->ReplayTimeAway(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(ticks.empty()) << "no time away, or an endless one, replays nothing";
    Engine::Object::Destroy(object);
}

TEST_F(TrainyardManagerTest, AWeekAwayReplaysAWeekInSmallTicks) {
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    long long ticks = 0;
    // Summed as a double, because a float sum of some 37.8 million small steps would drift and
    // blur the very thing measured here.
    double replayed = 0.0;
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&](float dt, bool) {
        ++ticks;
        replayed += dt;
    });
    // Past 2^19 s a float remainder less one step is the same float again.
    const float week = 7.0f * 24.0f * 3600.0f;
    // A week is 604800 s, above 2^19 = 524288, where neighbouring floats lie 0.0625 s apart. A
    // step of 0.016 s is less than half of that, so taking it off a float would round back to the
    // same value and the replay would never end.
    behaviour->ReplayTimeAway(week);
    const double expected = static_cast<double>(week) / static_cast<double>(TrainyardManagerBehaviour::CatchUpStep);
    // The count may differ by one for the last partial step, and the replayed time by little more
    // than one step.
    EXPECT_NEAR(static_cast<double>(ticks), expected, 1.0);
    EXPECT_NEAR(replayed, static_cast<double>(week), 0.02);
    Engine::Object::Destroy(object);
}

// The catch-up stops once every listener has answered that it is at rest through the settling
// steps; a listener without an answer, or an answer that is not at rest, keeps it stepping the
// whole time away.
TEST_F(TrainyardManagerTest, TheCatchUpStopsOnceEveryListenerIsAtRestThroughAWholeStep) {
    const System::DateTime t0 = Start();
    // This one arrival leads the manager through its answers: at rest until the clock reaches it,
    // busy while it is due, and at rest again after the tick that announces it.
    StartYard({Route("soon", 0, t0 + System::TimeSpan::FromSeconds(5))});
    EXPECT_TRUE(trainyard.IsAtRestOutOfFocus()) << "not initialised: no arrival is checked";
    Initialize();
    EXPECT_TRUE(trainyard.IsAtRestOutOfFocus()) << "nothing due and no train";
    now = t0 + System::TimeSpan::FromSeconds(5);
    EXPECT_FALSE(trainyard.IsAtRestOutOfFocus()) << "an arrival is due";
    // An out-of-focus tick announces arrivals too, so the catch-up itself clears what keeps the
    // yard busy.
    trainyard.OnFrameUpdate(0.016f, true);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"cargo soon"}));
    EXPECT_TRUE(trainyard.IsAtRestOutOfFocus()) << "announced";

    struct Case {
        std::string name;
        int listeners;     // each counts the steps
        int answers;       // how many of them answer
        int busyFor;       // steps an answer stays "not at rest"
        long long steps;
    };
    // 3600 s in steps of 0.016 s make 225000 ticks, the full length of the replay used in the
    // cases.
    const long long hour = 225000;
    const long long settle = TrainyardManagerBehaviour::SettleSteps;
    // The replay ends after SettleSteps steps in a row with everyone at rest. When busy for ten
    // steps, the tenth is the first one answered at rest and already counts towards that run,
    // hence 10 + settle - 1. A listener without an answer cannot be taken to be at rest, so one
    // answer for two listeners lets the whole hour run.
    const std::vector<Case> cases = {
        {"one listener at rest from the start", 1, 1, 0, settle},
        {"busy for ten steps", 1, 1, 10, 10 + settle - 1},
        {"two listeners, both at rest", 2, 2, 0, settle},
        {"one of two without an answer", 2, 1, 0, hour},
        {"no answer", 1, 0, 0, hour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Engine::SceneObject::Create("TrainyardManager");
        object->SetActive(false);
        auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
        long long steps = 0;
        for (int i = 0; i < c.listeners; ++i) {
            // Only the first listener counts, so steps is the number of ticks however many
            // listeners there are.
            behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&steps, i](float, bool) {
                if (i == 0) ++steps;
            });
        }
        for (int i = 0; i < c.answers; ++i) {
            // The answer is asked for after the listeners have run the step, so it sees the
            // counter with that step already in it.
            behaviour->AddRestAnswer(
                System::Delegate<bool()>::FromCallable([&steps, &c] { return steps >= c.busyFor; }));
        }
        behaviour->ReplayTimeAway(3600.0f);
        // A full hour may differ by one tick through the rounding of the last step; a replay that
        // stops early has to match to the step.
        EXPECT_NEAR(static_cast<double>(steps), static_cast<double>(c.steps), c.steps == hour ? 1.0 : 0.0);
        Engine::Object::Destroy(object);
    }

    // The manager registered on the behaviour answers for itself: the yard at rest stops the replay.
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    // Register adds the manager's own listener and its rest answer. The listener added below
    // counts ticks and is at rest from the start, so the week can end after SettleSteps only if
    // the manager answers as well.
    trainyard.Register(behaviour);
    ASSERT_EQ(behaviour->FrameUpdate.Count(), 1u);
    long long steps = 0;
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&steps](float, bool) { ++steps; });
    behaviour->AddRestAnswer(System::Delegate<bool()>::FromCallable([] { return true; }));
    behaviour->ReplayTimeAway(7.0f * 24.0f * 3600.0f);
    EXPECT_EQ(steps, TrainyardManagerBehaviour::SettleSteps);
    // The manager is disposed while the behaviour it is registered on still exists. TearDown
    // disposes it once more, so Dispose has to bear a second call.
    trainyard.Dispose();
    Engine::Object::Destroy(object);
}

TEST_F(TrainyardManagerTest, ConvoyDataOfACargoTrainIsItsLocomotiveAloneWithItsMaterialFoundInOrder) {
    // The route bears the reference of the road's locomotive, which is what ties the route's job
    // to the train.
    LoadRoad({{"train_route", "{\"TrainRoutes\": [" + Route("loco_ref_1", 0, Start()) + "]}"}});
    WireServices();
    BuildLayout();
    struct Case {
        std::string name;
        std::string jobOnLocomotive;
        std::string buildingMaterial;
        std::string basicWagonLevel;
        bool withRoute;
        std::string material; // empty: none
    };
    // The cases go down the sources of the material: the building instance, the route's job, the
    // locomotive's job, then the basic wagon level. The cases with a route have to stand first,
    // since a removed route does not come back for the later ones.
    const std::vector<Case> cases = {
        {"being built", "job_coal_1", "ore", "", true, "ore"},
        {"the route's job", "", "", "", true, "coal"},
        {"the locomotive's job", "job_coal_1", "", "", false, "coal"},
        {"no job: the basic wagons' first material", "", "", "hopper_level_1", false, "coal"},
        {"nothing to go by", "", "", "", false, ""},
    };
    // A copy taken before the loop, because the model's locomotive is changed in place. Each case
    // starts from it, so no job or wagon level carries over to the next.
    const Game::Model::Locomotive::LocomotiveData original = Loco();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.withRoute) Routes().RemoveTrainRoute(Ids::LocomotiveReferenceId("loco_ref_1"));
        TrainyardTrain* train = NewTrain();
        // The train reads its locomotive from the model: the case's data goes there.
        Game::Model::Locomotive::LocomotiveData& locomotive =
            Locomotives().RequireLocomotive(Ids::LocomotiveReferenceId("loco_ref_1"));
        locomotive = original;
        if (!c.jobOnLocomotive.empty()) locomotive.JobDefinitionId = Ids::JobId(c.jobOnLocomotive);
        if (!c.basicWagonLevel.empty())
            locomotive.BasicWagonLevelDefinitionId = Ids::WagonDefaultLevelId(c.basicWagonLevel);
        // The building instance has to be there before SetLocomotiveData, which makes the convoy
        // data and with it the choice of material.
        if (!c.buildingMaterial.empty()) {
            train->BuildingInstance = std::make_shared<Game::Presentation::TrainBuilder::TrainBuildingInstance>();
            train->BuildingInstance->MaterialId = Ids::MaterialId(c.buildingMaterial);
        }
        train->SetLocomotiveData(locomotive);
        const AIConvoyData* convoy = train->ConvoyData();
        ASSERT_NE(convoy, nullptr);
        EXPECT_EQ(convoy->MaterialId.HasValue() ? convoy->MaterialId.Id() : "", c.material);
        ASSERT_GE(convoy->VehiclesAssetData.size(), 1u) << "the locomotive first; the cargo manager adds the wagons";
        EXPECT_EQ(convoy->VehiclesAssetData[0]->Id, "loco_steam_1");
        EXPECT_EQ(convoy->VehiclesAssetData[0]->AssetName, "loco_steam_asset");
        EXPECT_EQ(convoy->VehiclesAssetData[0]->Type, RailroadVehicleTypeEnum::Locomotive);
        EXPECT_EQ(convoy->MaxSpeedExternal, 120.0f) << "train/train_max_speed";
        EXPECT_EQ(convoy->AccelerateTime, 2.5f);
        EXPECT_EQ(convoy->BrakeTime, 1.25f);
        EXPECT_EQ(convoy->Path->DistanceFromBlockedPoint(), 21.0f);
        EXPECT_EQ(train->SceneObject()->Name(), convoy->ConvoyHash) << "the train is named after its convoy";
    }
}

TEST_F(TrainyardManagerTest, APassengerConvoyHasPassengerWagonsFullAndPassengerDataWinsOverCargoData) {
    LoadRoad();
    WireServices();
    BuildLayout();
    Game::Model::Train::PassengerTrainSessionData::PassengerTrainData owned;
    owned.DefinitionId = Ids::PassengerTrainId("pt_steam_1");
    // The passenger train model answers by reference from owned, so the train is entered there
    // under the same reference and definition that the data below brings.
    passengerTrains.owned["pt_ref_1"] = owned;
    TrainyardTrain* train = NewTrain();
    Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData data;
    data.Reference = Ids::PassengerTrainReferenceId("pt_ref_1");
    data.DefinitionId = Ids::PassengerTrainId("pt_steam_1");
    train->SetPassengerTrainData(data);
    // A train keeps the kind it was made with: the locomotive's data is refused.
    train->SetLocomotiveData(Loco());
    EXPECT_TRUE(train->IsPassengerTrain());
    EXPECT_FALSE(train->IsCargoTrain());
    // No train is spawned in this test: it reads the convoy data alone, so the passenger assets
    // need no registered templates.
    const AIConvoyData* convoy = train->ConvoyData();
    ASSERT_NE(convoy, nullptr);
    EXPECT_EQ(convoy->MaterialId, Game::Model::Warehouse::MaterialIds::Passenger);
    ASSERT_EQ(convoy->VehiclesAssetData.size(), 6u) << "the locomotive and max_wagons_count wagons";
    EXPECT_EQ(convoy->VehiclesAssetData[0]->AssetName, "pt_steam_asset");
    for (std::size_t i = 1; i < convoy->VehiclesAssetData.size(); ++i) {
        EXPECT_EQ(convoy->VehiclesAssetData[i]->Type, RailroadVehicleTypeEnum::PassengerWagon);
        EXPECT_EQ(convoy->VehiclesAssetData[i]->Id, convoy->VehiclesAssetData[i]->AssetName);
    }
    ASSERT_TRUE(convoy->Cargo);
    // One full load for each of the five wagons; the locomotive, the sixth vehicle, has no entry.
    EXPECT_EQ(*convoy->Cargo, std::vector<float>(5, 1.0f));
    EXPECT_EQ(convoy->AccelerateTime, 4.0f);
    EXPECT_EQ(convoy->BrakeTime, 2.5f);

    TrainyardTrain* fuel = NewTrain();
    // The kind is set before the locomotive's data arrives, so that data is refused and no convoy
    // data is made.
    fuel->SetFuelTrain();
    fuel->SetLocomotiveData(Loco());
    EXPECT_EQ(fuel->ConvoyData(), nullptr) << "the fuel train never takes a cargo convoy";
}

TEST_F(TrainyardManagerTest, LoadedVehiclesGetTheirEngineAndHornSoundsAndGoBackToThePoolWithTheTrain) {
    LoadRoad();
    WireServices();
    BuildLayout();
    // SpawnCargoTrain has already run the frame in which the vehicles load, so they can be read
    // straight away, the locomotive at index 0.
    TrainyardTrain* train = SpawnCargoTrain({Point("start"), Point("unload_1")});
    AIConvoyData* convoy = train->ConvoyData();
    ASSERT_TRUE(train->HasVehicles());
    Engine::SceneObject* locomotive = convoy->VehiclesSceneObjects.at(0).Get();
    ASSERT_NE(locomotive, nullptr);
    EXPECT_EQ(locomotive->Name(), "loco_steam_asset") << "a loaded instance bears its asset's name";
    auto* engineSound = locomotive->GetComponent<Engine::AudioSource>();
    ASSERT_NE(engineSound, nullptr);
    ASSERT_TRUE(convoy->HornAudioSceneObject);
    Engine::SceneObject* horn = convoy->HornAudioSceneObject.Get();
    EXPECT_EQ(horn->Name(), "horn");
    EXPECT_EQ(horn->Transform()->Parent(), locomotive->Transform());
    auto* hornSound = horn->GetComponent<Engine::AudioSource>();
    ASSERT_NE(hornSound, nullptr);
    // The engine sound starts by itself but silent, so making it heard is a matter of volume
    // alone. The horn is at full volume and waits to be played.
    EXPECT_EQ(engineSound->Volume(), 0.0f);
    EXPECT_TRUE(engineSound->Spatial().PlayOnAwake);
    EXPECT_EQ(hornSound->Volume(), 1.0f);
    EXPECT_FALSE(hornSound->Spatial().PlayOnAwake);
    // Both sources are fully positional: with linear rolloff they are at full volume within 10
    // units and fade out towards 1500. A Doppler level of 0 keeps the train's speed from bending
    // the pitch.
    for (const Engine::AudioSource* source : {engineSound, hornSound}) {
        EXPECT_TRUE(source->Loop());
        EXPECT_EQ(source->Spatial().SpatialBlend, 1.0f);
        EXPECT_EQ(source->Spatial().RolloffMode, Engine::AudioRolloffMode::Linear);
        EXPECT_EQ(source->Spatial().MinDistance, 10.0f);
        EXPECT_EQ(source->Spatial().MaxDistance, 1500.0f);
        EXPECT_EQ(source->Spatial().DopplerLevel, 0.0f);
        EXPECT_EQ(source->Spatial().Spread, 0.0f);
        EXPECT_FALSE(source->Spatial().Spatialize);
    }
    auto* view = locomotive->GetComponent<VehicleView>();
    // Comparing the whole vector also shows that the sounds were initialised once and not again by
    // a later step.
    EXPECT_EQ(
        view->sounds,
        (std::vector<Game::Model::Trainyard::TrainEngineTypeEnum>{Game::Model::Trainyard::TrainEngineTypeEnum::steam}));

    // Taken before the train goes, because the plain pointer cannot tell afterwards whether its
    // object still exists.
    const Engine::Ref<TrainyardTrain> alive(train);
    builder.DestroyTrain(train);
    // The vehicle is parked under its asset's name and moved below the pool's parent instead of
    // being destroyed, so the locomotive pointer can still be used here.
    ASSERT_EQ(pool.Vehicles().count("loco_steam_asset"), 1u);
    EXPECT_EQ(locomotive->Transform()->Parent(), pool.PoolParent().Get());
    EXPECT_FALSE(Point("start")->IsOccupied()) << "the train's rail is freed";
    // The vehicles and the rail are given back within DestroyTrain, but the train object itself
    // goes with the next frame.
    RunFrame();
    EXPECT_FALSE(alive) << "the train object is destroyed";
}

} // namespace
} // namespace TrainyardTests

namespace TrainyardTests {
namespace {

// Works with a station that has its own description of the plain line. The fixture's layout stays
// null here, so Point, NewTrain and SpawnCargoTrain need a call to BuildLayout first; the tests
// below get their trains from the managers instead.
class TrainBuildingTest : public TrainyardTest {
protected:
    void SetUp() override {
        TrainyardTest::SetUp();
        LoadRoad();
        WireServices();
        stationObject = Engine::SceneObject::Create("Station");
        stationObject->SetActive(false);
        station = stationObject->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        // The description and the managers are given while the station is inactive, so that it has
        // them all when it is activated.
        station->SetDescription(Line());
        station->SetManagers(&trainyard, &builder);
        stationObject->SetActive(true);
    }
    void TearDown() override {
        // Trains created under the station's holder go with it, and the frame run in the base's
        // TearDown completes this while the bus still exists.
        Engine::Object::Destroy(stationObject);
        TrainyardTest::TearDown();
    }

public:
    // Public because a test body is a class derived from this one: C++ lets a derived class form a
    // pointer to a protected member only through its own name, so
    // &TrainBuildingTest::OnDispatchStart would not compile there.
    void OnDispatchStart(const Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent& evt) {
        // A start without a job is written as a dash, so no job and an empty filter give a dash
        // and a space.
        dispatches.push_back((evt.JobData ? evt.JobData->DefinitionId.Id() : std::string("-")) + " " +
                             evt.PreselectedFilterItemId);
    }

protected:
    Engine::SceneObject* stationObject = nullptr;
    Game::Presentation::TrainAI::TrainyardStation* station = nullptr;
    std::vector<std::string> dispatches;
};

TEST_F(TrainBuildingTest, TheStationGivesItselfToTheManagersWhichCreateTrainsUnderItsHolder) {
    EXPECT_EQ(trainyard.GetTrainyardStation(), station);
    EXPECT_EQ(trainyard.Station(), station);
    ASSERT_NE(station->TrainsHolder(), nullptr);
    EXPECT_EQ(station->TrainsHolder()->Parent(), stationObject->Transform());
    EXPECT_EQ(builderBehaviour->Station(), station);

    auto vehicle = std::make_shared<Game::Model::Train::RailroadVehicleAssetData>(
        "loco_steam_1", RailroadVehicleTypeEnum::Locomotive, "loco_steam_asset");
    // The 7 passed here has to come back as the path's distance from a blocked point, which shows
    // that the argument reaches the convoy.
    TrainyardTrain* single = trainyard.CreateSingleVehicle(vehicle, 7.0f);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Transform()->Parent(), station->TrainsHolder());
    EXPECT_TRUE(single->SmokesEnabledAtStart);
    ASSERT_NE(single->ConvoyData(), nullptr);
    EXPECT_EQ(single->ConvoyData()->Path->DistanceFromBlockedPoint(), 7.0f);
    EXPECT_EQ(single->ConvoyData()->AccelerateTime, 5.0f);
    EXPECT_EQ(single->ConvoyData()->BrakeTime, 5.0f);
    // front() on an empty vector is undefined, so the test stops here if there is no entry.
    ASSERT_FALSE(single->ConvoyData()->VehicleAssetsReversed.empty());
    EXPECT_FALSE(single->ConvoyData()->VehicleAssetsReversed.front()) << "not reversed";
    ASSERT_NE(single->TrainBehaviour(), nullptr);
    // The train and its behaviour have to work on one and the same convoy object; with separate
    // copies a change made by one would not reach the other.
    EXPECT_EQ(single->TrainBehaviour()->ConvoyData(), single->ConvoyData());
}

TEST_F(TrainBuildingTest, TheBuilderOpensTheDispatchListsAmbientTrainsAndHandsVehiclesBackLastFirst) {
    context->EventAggregator()
        ->Register<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent>(
            Quarrowe::Common::MakeHandler<&TrainBuildingTest::OnDispatchStart>(this), 0);
    Game::Model::Job::JobData job;
    job.DefinitionId = Ids::JobId("job_coal_1");
    builder.StartBuildingTrain(job, "hopper");
    // Neither a job nor a filter is required: the dispatch is announced all the same, with both
    // left empty.
    builder.StartBuildingTrain(std::nullopt, "");
    EXPECT_EQ(dispatches, (std::vector<std::string>{"job_coal_1 hopper", "- "}));
    // The handler is made again from the same method and object instead of being kept from the
    // registration.
    context->EventAggregator()
        ->Unregister<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent>(
            Quarrowe::Common::MakeHandler<&TrainBuildingTest::OnDispatchStart>(this));

    // The wagon type goes to the listed names alone; the first entry is a locomotive although
    // PassengerWagon is passed. A listed name serves as both Id and asset name.
    const auto list = Game::Presentation::Managers::TrainBuilderManager::CreateTrainAssetData(
        "loco", RailroadVehicleTypeEnum::PassengerWagon, {"coach_a", "coach_b"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Id, "loco");
    EXPECT_EQ(list[0]->Type, RailroadVehicleTypeEnum::Locomotive);
    EXPECT_EQ(list[2]->Id, "coach_b");
    EXPECT_EQ(list[2]->AssetName, "coach_b");
    EXPECT_EQ(list[2]->Type, RailroadVehicleTypeEnum::PassengerWagon);

    std::vector<Engine::Ref<Engine::SceneObject>> vehicles;
    // Both objects bear the same name on purpose: the pool then keeps them under one key, and the
    // order in which it returns them can be seen.
    for (const char* name : {"same", "same"}) vehicles.emplace_back(Engine::SceneObject::Create(name));
    // The second object is parked first and the first one on top of it, and the pool hands out the
    // one parked latest. Vehicles of one name therefore come back in the order they had in the
    // train.
    builder.ReleaseTrainVehicleAssets(vehicles, nullptr);
    EXPECT_EQ(pool.TryRetrieve("same"), vehicles[0].Get())
        << "the last one is parked first, so the first comes out first";
}

} // namespace
} // namespace TrainyardTests
