/*
 * Checks the loading and unloading of cargo trains: how the time is divided over the wagons, how
 * cargo is spread over them, and how a phase ends. The first fixture calls the static time
 * calculations on a convoy built by hand. The second lays out a trainyard with a crane whose times
 * and platform the tests set, makes a train through the locomotive model and follows its cargo
 * manager by clock steps, marker values, wagon loads and recorded events. The crane's values and
 * the wagon views have to be set before a phase starts, because the phase works from them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/CommonApplication.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "TestSupport/EngineTest.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::Train::TrainEvents;
using Game::Presentation::Trainyard::TrainCargoManager;

class WagonTimesTest : public TestSupport::EngineTest {
protected:
    // A convoy of wagons with these load entries, one view each.
    AIConvoyData& Convoy(const std::vector<int>& loads) {
        // A wagon's load and its view share an index; the calculations return views, which
        // Describe turns back into indices. The returned reference stays valid until the next
        // call, which replaces the convoy.
        convoy =
            std::make_unique<AIConvoyData>(std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{},
                                           nullptr, Ids::MaterialId("coal"), 0.0f, 21.0f);
        views.clear();
        for (std::size_t i = 0; i < loads.size(); ++i) {
            views.push_back(Engine::SceneObject::Create("wagon_" + std::to_string(i))->AddComponent<VehicleView>());
            convoy->Wagons.push_back(views.back());
        }
        convoy->WagonsCapacity = loads;
        return *convoy;
    }
    // "seconds@wagon index" per entry.
    std::vector<std::string> Describe(const std::vector<TrainCargoManager::WagonTime>& times) const {
        std::vector<std::string> lines;
        for (const auto& time : times) {
            // A wagon that is not among the views would print as an index equal to their number,
            // so a wrong pointer shows up as a mismatch.
            const auto found = std::find(views.begin(), views.end(), time.Wagon);
            lines.push_back(std::to_string(static_cast<int>(time.Seconds * 100)) + "@" +
                            std::to_string(found - views.begin()));
        }
        return lines;
    }

    std::unique_ptr<AIConvoyData> convoy;
    std::vector<VehicleView*> views;
};

TEST_F(WagonTimesTest, LoadingGivesEachWagonFromTheFrontTheTotalOverTheLoadedWagonsRoundedHalfToEven) {
    struct Case {
        std::string name;
        float total;
        std::vector<int> loads;
        std::vector<std::string> times; // hundredths of a second @ wagon
    };
    // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. With loads 20, 0, 20 the total
    // is still divided by both loaded wagons, 8 / 2 = 4 s, but the list stops at the empty one, so
    // the last wagon gets no time.
    const std::vector<Case> cases = {
        {"10 s over 3: 3 s each, 9 s in all", 10.0f, {20, 20, 20}, {"300@0", "300@1", "300@2"}},
        {"5 s over 2: 2.5 rounds to 2", 5.0f, {20, 20}, {"200@0", "200@1"}},
        {"7 s over 2: 3.5 rounds to 4", 7.0f, {20, 20}, {"400@0", "400@1"}},
        {"up to the first wagon loaded with less than 1", 8.0f, {20, 0, 20}, {"400@0"}},
        {"no loaded wagon", 8.0f, {0, 0}, {}},
        {"a total of 0 fills every wagon at once", 0.0f, {20, 20}, {"0@0", "0@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(TrainCargoManager::CalculateLoadingWagonTimes(c.total, Convoy(c.loads))), c.times);
    }
}

TEST_F(WagonTimesTest, UnloadingGivesTheLoadedWagonsFromTheLastTheTotalOverThoseThePlatformTakesUnrounded) {
    struct Case {
        std::string name;
        float total;
        std::vector<int> loads;
        int platform;
        std::vector<std::string> times;
    };
    // The divisor is the smaller of the loaded wagons and the platform's room, while each loaded
    // wagon still gets an entry. Four loaded wagons, a platform for 2 and 8 s give 8 / 2 = 4 s
    // each, 16 s in all. A room of 0 gives an empty list rather than a division by zero.
    const std::vector<Case> cases = {
        {"3 loaded of 5, 9 s, a platform for 4: 3 s each, the last loaded first",
         9.0f,
         {20, 20, 20, 0, 0},
         4,
         {"300@2", "300@1", "300@0"}},
        {"more loaded than the platform takes: the animation outlasts the timer",
         8.0f,
         {20, 20, 20, 20},
         2,
         {"400@3", "400@2", "400@1", "400@0"}},
        {"not rounded: 10 s over 3", 10.0f, {20, 20, 20}, 4, {"333@2", "333@1", "333@0"}},
        {"empty wagons are skipped", 6.0f, {20, 0, 20}, 4, {"300@2", "300@0"}},
        {"no loaded wagon", 6.0f, {0}, 4, {}},
        {"no room on the platform", 6.0f, {20}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(TrainCargoManager::CalculateUnloadingWagonTimes(c.total, Convoy(c.loads), c.platform)),
                  c.times);
    }
}

// The crane as the cargo phases read it: its time for a number of wagons and its platform.
struct Crane final : Game::Model::CargoCrane::ICargoCraneModel {
    using RailData = Game::Model::CargoCrane::CargoCraneRailData;
    // Keyed by the number of wagons asked for; a count without an entry takes 0 s, so a test has
    // to enter the count the cargo manager will ask for.
    std::map<int, int> secondsForWagons;
    int platform = 10;
    bool autoDetach = false;
    std::vector<std::shared_ptr<RailData>> rails;

    const std::vector<std::shared_ptr<RailData>>& GetCraneRails() const override { return rails; }
    int GetMaxAvailableCraneRails() const override { return 0; }
    int GetMaxAvailableMainRails() const override { return 0; }
    int GetCraneRailCount() const override { return 0; }
    bool CreateCraneRail(const std::string&) override { return false; }
    std::optional<Ids::RailId> GetCraneRail(const std::string&) const override { return std::nullopt; }
    std::optional<Ids::RailId> GetCargoRailIdByReferenceId(const Ids::LocomotiveReferenceId&) const override {
        return std::nullopt;
    }
    // The reference is ignored: a record set in heldRail belongs to whichever train asks, so it
    // has to be cleared before a train that should have none.
    std::shared_ptr<const RailData> GetCargoRailDataByReferenceId(const Ids::LocomotiveReferenceId&) const override {
        return heldRail;
    }
    // The crane rail record of the train, as the backend restores it after a restart.
    std::shared_ptr<RailData> heldRail;
    Ids::CargoCraneLevelId GetCurrentCraneLevelId() const override { return {}; }
    int Level() const override { return 1; }
    std::shared_ptr<const RailData> GetCraneRailData(const Ids::RailId&) const override { return nullptr; }
    int GetTotalManipulationTimeWithTrain(int wagonCount) const override {
        const auto found = secondsForWagons.find(wagonCount);
        return found != secondsForWagons.end() ? found->second : 0;
    }
    float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition&, int) const override {
        return 0.0f;
    }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool IsLocomotiveOnUnloadPoint(const Ids::LocomotiveReferenceId&) const override { return false; }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    bool IsAutoDetachEnabled() const override { return autoDetach; }
    bool HasAnotherLevel() const override { return false; }
    float GetPeronLenght() const override { return 0.0f; }
    int GetMaxWagonCountOnPeron(const Ids::LocomotiveReferenceId&) const override { return platform; }
    int GetMaxWagonCountOnPeron(const std::vector<Game::Model::WagonDepot::WagonData>*,
                                const ::Definitions::WagonDefinition&) const override {
        return platform;
    }
};

class CargoPhaseTest : public TrainyardTest {
protected:
    void SetUp() override {
        TrainyardTest::SetUp();
        LoadRoad();
        WireServices();
        services.CargoCraneModel = &crane;
        services.TrainCargoModel = &Cargos();
        services.Scheduler = app->Scheduler();
        BuildLayout();
        context->EventAggregator()->Register<TrainEvents::TrainLoadCompletedEvent>(
            Quarrowe::Common::MakeHandler<&CargoPhaseTest::OnLoadCompleted>(this), 0);
        context->EventAggregator()->Register<TrainEvents::WagonCargoActionStartedEvent>(
            Quarrowe::Common::MakeHandler<&CargoPhaseTest::OnWagonAction>(this), 0);
    }
    void TearDown() override {
        // The handlers hold a pointer to the fixture, so they are taken off the aggregator before
        // the base tears down and the fixture goes away.
        context->EventAggregator()->Unregister<TrainEvents::TrainLoadCompletedEvent>(
            Quarrowe::Common::MakeHandler<&CargoPhaseTest::OnLoadCompleted>(this));
        context->EventAggregator()->Unregister<TrainEvents::WagonCargoActionStartedEvent>(
            Quarrowe::Common::MakeHandler<&CargoPhaseTest::OnWagonAction>(this));
        TrainyardTest::TearDown();
    }
    void OnLoadCompleted(const TrainEvents::TrainLoadCompletedEvent& evt) { events.push_back("loaded " + evt.RailId); }
    void OnWagonAction(const TrainEvents::WagonCargoActionStartedEvent& evt) {
        // Times are written in hundredths of a second, so 3 s reads wagon 300; grab is added only
        // when the event asks for that animation.
        events.push_back("wagon " + std::to_string(static_cast<int>(evt.Time * 100)) +
                         (evt.HasGrabAnimation ? " grab" : ""));
    }

    // A cargo train of the road's locomotive with these wagons and cargo, its wagons distributed.
    TrainyardTrain* CargoTrain(std::vector<Game::Model::WagonDepot::WagonData> advanced, int wagonCapacity,
                               const char* basicLevel = "hopper_level_1") {
        // The train reads its locomotive from the model: the wagons go there.
        Game::Model::Locomotive::LocomotiveData& data =
            Locomotives().RequireLocomotive(Ids::LocomotiveReferenceId("loco_ref_1"));
        // SetLocomotiveData comes last because the wagon list, the capacity and the basic wagon
        // level decide how the cargo is distributed when it runs. A wagonCapacity of 30 with no
        // advanced wagons gives three basic wagons of 10.
        data.Wagons = std::move(advanced);
        data.WagonCapacity = wagonCapacity;
        data.BasicWagonLevelDefinitionId = Ids::WagonDefaultLevelId(basicLevel);
        TrainyardTrain* train = NewTrain();
        train->SetLocomotiveData(data);
        return train;
    }
    // One view per wagon entry of the convoy, named as given (the last name repeats).
    std::vector<VehicleView*> GiveWagonViews(TrainyardTrain* train, const std::vector<std::string>& names) {
        std::vector<VehicleView*> result;
        AIConvoyData* convoy = train->ConvoyData();
        convoy->Wagons.clear();
        for (std::size_t i = 0; i < convoy->WagonsCapacity.size(); ++i) {
            // Names matter because the grab animation depends on them: hopper_a grabs, a wagon
            // named boxcar does not. With one name and four wagons, all four get that name.
            const std::string& name = names.empty() ? std::string("wagon") : names[std::min(i, names.size() - 1)];
            result.push_back(Engine::SceneObject::Create(name)->AddComponent<VehicleView>());
            convoy->Wagons.push_back(result.back());
        }
        return result;
    }
    int Power() { return Locomotives().GetLocomotivePower(Loco().Reference); }

    Crane crane;
    std::vector<std::string> events;
};

TEST_F(CargoPhaseTest, CargoGoesToTheAdvancedWagonsFirstThenToBasicWagonsUpToThePowerOrThePlatform) {
    ASSERT_EQ(Power(), 4);
    struct Case {
        std::string name;
        std::vector<Game::Model::WagonDepot::WagonData> advanced;
        int cargo;
        int platform;
        std::vector<int> loads;
        std::vector<float> fills;
    };
    using W = Game::Model::WagonDepot::WagonData;
    // Advanced wagons take what is left of the cargo, so 50 gives 30 and 20, while a basic wagon
    // counts as full once it is added: 15 gives two of 10 with fills of 1. With a cargo of 0 each
    // wagon is filled, and their number is limited by the power of 4, or by the platform if that
    // is lower, as in the row with a platform for 3.
    const std::vector<Case> cases = {
        {"50 over two large wagons: the second holds the rest, no basic wagon",
         {W{Ids::WagonId("hopper_large"), 2}},
         50,
         10,
         {30, 20},
         {1.0f, 20.0f / 30.0f}},
        {"no cargo given and no cargo record: every wagon full, basic wagons up to the power",
         {W{Ids::WagonId("hopper_large"), 1}},
         0,
         10,
         {30, 10, 10, 10},
         {1.0f, 1.0f, 1.0f, 1.0f}},
        {"the platform takes fewer wagons than the locomotive pulls",
         {W{Ids::WagonId("hopper_large"), 2}},
         0,
         3,
         {30, 30, 10},
         {1.0f, 1.0f, 1.0f}},
        {"basic wagons only until the cargo runs out", {}, 15, 10, {10, 10}, {1.0f, 1.0f}},
        {"entries of no wagons add none",
         {W{Ids::WagonId("hopper_large"), 0}},
         25,
         10,
         {10, 10, 10},
         {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crane.platform = c.platform;
        TrainyardTrain* train = CargoTrain(c.advanced, c.cargo);
        const AIConvoyData& convoy = *train->ConvoyData();
        EXPECT_EQ(convoy.WagonsCapacity, c.loads);
        ASSERT_NE(convoy.Cargo, nullptr);
        ASSERT_EQ(convoy.Cargo->size(), c.fills.size());
        for (std::size_t i = 0; i < c.fills.size(); ++i) EXPECT_FLOAT_EQ((*convoy.Cargo)[i], c.fills[i]) << i;
    }
}

TEST_F(CargoPhaseTest, LoadingAnimatesEachWagonAndSendsTheTrainOutWhenTheCranesTimeHasPassed) {
    // The crane is asked for the time of 4 wagons, the locomotive's power, not of the 3 this train
    // has; with an entry for 3 instead, loading would take 0 s.
    crane.secondsForWagons[4] = 10;
    TrainyardTrain* train = CargoTrain({}, 30); // three basic wagons of 10
    const auto views = GiveWagonViews(train, {"hopper_a", "boxcar_b", "flatcar_c"});
    int finished = 0;
    train->CargoManager()->StartLoading([&] { ++finished; }, "1");
    EXPECT_TRUE(train->IsLoadingTimerActive());
    EXPECT_TRUE(train->MarkerManager()->IsTimeMarkerShown());
    EXPECT_FLOAT_EQ(train->MarkerManager()->TimeMarkerSeconds(), 10.0f);
    EXPECT_EQ(train->MarkerManager()->TimeMarkerType(), "unloading");
    EXPECT_FLOAT_EQ(views[0]->load, -0.5f) << "an empty wagon starts below empty";

    // Three wagons at 3 s are through after 9 s but the crane's 10 s are not, so at 9.5 s the
    // animation is done and the phase is still running.
    Advance(System::TimeSpan::FromSeconds(9.5));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "wagon 300 grab") << "10 s over 3 wagons: 3 s each, a hopper grabs";
    EXPECT_TRUE(train->IsLoadingTimerActive()) << "the animation ends before the loading does";
    EXPECT_EQ(finished, 0);

    // Set while loading still runs, so that the check of IsBeingBuilt after the end shows that
    // finishing the phase clears it.
    train->BuildingInstance = std::make_shared<Game::Presentation::TrainBuilder::TrainBuildingInstance>();
    Advance(System::TimeSpan::FromSeconds(1.0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(train->IsLoadingTimerActive());
    EXPECT_FALSE(train->MarkerManager()->IsTimeMarkerShown());
    EXPECT_FALSE(train->IsBeingBuilt());
    EXPECT_EQ(events.back(), "loaded 1");
    Advance(System::TimeSpan::FromSeconds(20.0));
    EXPECT_EQ(finished, 1) << "a loading ends once";
}

TEST_F(CargoPhaseTest, ASpeedUpEndsLoadingAtOnceWithTheFinishedActionRunOnceAndEveryWagonFilled) {
    crane.secondsForWagons[4] = 10;
    // The speed-up reaches the train in two ways: as a route event before StartLoading, which then
    // finishes within the call, or as SpeedUpTrain one frame into the loading. Both must end in
    // the same state.
    for (const bool spedUpBefore : {false, true}) {
        SCOPED_TRACE(spedUpBefore ? "sped up before loading" : "sped up while loading");
        events.clear();
        TrainyardTrain* train = CargoTrain({}, 20);
        const auto views = GiveWagonViews(train, {});
        int finished = 0;
        if (spedUpBefore) {
            Game::Model::TrainRoute::TrainRouteData route;
            route.TrainReference = Ids::TrainReference("loco_ref_1", Ids::TrainTypeEnum::Cargo);
            // The route names the train by its reference. No loading runs yet, so the train has to
            // remember the speed-up until StartLoading is called.
            context->EventAggregator()->Trigger(
                Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent{route, true});
        }
        train->CargoManager()->StartLoading([&] { ++finished; }, "1");
        if (!spedUpBefore) {
            RunFrame();
            train->SpeedUpTrain();
        }
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(train->IsLoadingTimerActive());
        EXPECT_TRUE(train->ConvoyData()->IsSpedUp);
        RunFrames(3);
        for (VehicleView* view : views) EXPECT_FLOAT_EQ(view->load, 1.0f);
        // This goes past the crane's 10 s, where a timer left over from the start would run the
        // action a second time.
        Advance(System::TimeSpan::FromSeconds(15.0));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "loaded 1"), 1);
    }
}

// A train spawned again in the middle of its loading (after a restart) takes up what is left: each
// of 4 wagons takes 10 s of the crane's 40, so with 25 s left the front wagon is full, the second
// half full and loads for 5 s, and the last two load for 10 s each.
TEST_F(CargoPhaseTest, ResumedLoadingShowsTheWagonsAlreadyLoadedAndLoadsTheRestInWhatIsLeft) {
    crane.secondsForWagons[Power()] = 40;
    TrainyardTrain* train = CargoTrain({}, 40);
    const auto views = GiveWagonViews(train, {"boxcar"});
    ASSERT_EQ(views.size(), 4u);
    // The record supplies the loading end, 25 s from now, and with it the 15 s already spent: one
    // wagon of 10 s and half of the next. StartLoading is not called; asking whether the cargo
    // process is finished is what resumes the phase, so that call must come before the other
    // checks.
    crane.heldRail = std::make_shared<Crane::RailData>();
    crane.heldRail->Id = Ids::RailId("1");
    // The first time is the end of loading and the second that of unloading; the unloading cases
    // further down put the loading end in the past instead.
    crane.heldRail->Train = Game::Model::CargoCrane::CargoCraneTrainData{
        Loco().Reference, now.AddSeconds(25), Game::Presentation::GlobalConstants::EpochTime};
    EXPECT_FALSE(train->CargoManager()->IsTrainCargoProcessFinished()) << "25 s of loading are left";
    EXPECT_TRUE(train->IsLoadingTimerActive());
    EXPECT_FLOAT_EQ(train->MarkerManager()->TimeMarkerSeconds(), 25.0f);
    EXPECT_FLOAT_EQ(views[0]->load, 1.0f);
    EXPECT_FLOAT_EQ(views[1]->load, 0.5f);
    EXPECT_FLOAT_EQ(views[2]->load, 0.0f);
    EXPECT_FLOAT_EQ(views[3]->load, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"wagon 500"});

    // In frames of half a second, as the tweens run.
    for (int step = 0; step < 49; ++step) Advance(System::TimeSpan::FromSeconds(0.5));
    // The 49 steps make 24.5 s, half a second before the end. The second wagon was done at 5 s and
    // the third at 15 s, while the fourth, due at 25 s, is still loading.
    EXPECT_EQ(events, (std::vector<std::string>{"wagon 500", "wagon 1000", "wagon 1000"}));
    EXPECT_FLOAT_EQ(views[1]->load, 1.0f);
    EXPECT_FLOAT_EQ(views[2]->load, 1.0f);
    EXPECT_TRUE(train->IsLoadingTimerActive());
    Advance(System::TimeSpan::FromSeconds(1.0));
    EXPECT_FALSE(train->IsLoadingTimerActive()) << "ended at the held end of loading";
    crane.heldRail.reset();
}

TEST_F(CargoPhaseTest, APhaseInterruptedByLosingFocusEndsAtOnceWhenFocusReturnsAfterItsEndElseAtItsEndTime) {
    crane.secondsForWagons[4] = 10;
    struct Case {
        std::string name;
        bool unloading;   // else loading (10 s)
        double away;      // seconds the game spent out of focus
        double untilEnd;  // seconds from the regain to the end; 0: at once
    };
    // untilEnd is the phase's length less the time away: 10 - 4 = 6 s for loading, 8 - 3 = 5 s for
    // unloading. Where the absence is longer than the phase it is 0, and the phase has to end
    // within the focus event itself.
    const std::vector<Case> cases = {
        {"loading, back after its end", false, 30.0, 0.0},
        {"loading, back 4 s into 10", false, 4.0, 6.0},
        {"resumed unloading of 8 s, back after its end", true, 20.0, 0.0},
        {"resumed unloading of 8 s, back 3 s in", true, 3.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainyardTrain* train = CargoTrain({}, 30);
        GiveWagonViews(train, {});
        int finished = 0;
        const auto running = [&] {
            return c.unloading ? train->CargoManager()->IsTrainUnloading() : train->IsLoadingTimerActive();
        };
        // Unloading is entered through the held record rather than a start call, so no finished
        // action is passed in and finished is checked for loading alone.
        if (c.unloading) {
            crane.heldRail = std::make_shared<Crane::RailData>();
            crane.heldRail->Id = Ids::RailId("1");
            // A loading end 60 s in the past and an unloading end 8 s ahead put the train in the
            // middle of its unloading.
            crane.heldRail->Train = Game::Model::CargoCrane::CargoCraneTrainData{
                Loco().Reference, now.AddSeconds(-60), now.AddSeconds(8)};
            EXPECT_FALSE(train->CargoManager()->IsTrainCargoProcessFinished()) << "8 s of unloading are left";
        } else {
            train->CargoManager()->StartLoading([&] { ++finished; }, "1");
        }
        ASSERT_TRUE(running());
        // Away: the server clock moves on, the game does not run.
        now = now.AddSeconds(c.away);
        // The clock was moved without Advance, so no frame or timer has run for the time away; the
        // focus event is what makes the phase compare its end time with the clock.
        context->EventAggregator()->Trigger(
            Game::Other::GlobalGameEvents::GameGainedFocusEvent{static_cast<float>(c.away)});
        if (c.untilEnd == 0.0) {
            EXPECT_FALSE(running()) << "the phase's end time has passed";
        } else {
            // The checks sit half a second on either side of the end: after 4 s away from a 10 s
            // loading, it still runs at 5.5 s and is over at 6.5 s.
            Advance(System::TimeSpan::FromSeconds(c.untilEnd - 0.5));
            EXPECT_TRUE(running()) << "rescheduled for what is left";
            Advance(System::TimeSpan::FromSeconds(1.0));
            EXPECT_FALSE(running()) << "ended at its end time, before the crane's full time would have passed";
        }
        if (!c.unloading) {
            EXPECT_EQ(finished, 1);
        }
        // Longer than either phase, so a timer left from before the absence would fire within it
        // and repeat the end.
        Advance(System::TimeSpan::FromSeconds(15.0));
        if (!c.unloading) {
            EXPECT_EQ(finished, 1) << "the finished action runs once";
        }
        EXPECT_FALSE(running());
        // The next round makes its own train for the same locomotive, so the record and this
        // train, with a frame for its destruction, have to be gone by then.
        crane.heldRail.reset();
        Engine::Object::Destroy(train->SceneObject());
        RunFrame();
    }
}

} // namespace
} // namespace TrainyardTests
