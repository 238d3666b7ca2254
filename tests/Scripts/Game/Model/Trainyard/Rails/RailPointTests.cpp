/*
 * Checks how rail points track their occupants and how groups of semaphores close and reopen with
 * them. The first tests drive single points and watch callbacks, lights and bus events through
 * small recording stubs. The semaphore tests occupy the points a group depends on, then ask the
 * navigation points whether they are locked. Some of them use a loaded trainyard layout, and one
 * assembles a group by hand to follow which semaphore is released. Building locks matter
 * throughout, because a locked point counts as occupied even with nobody on it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnumExtensions.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardSemaphore.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"

namespace {

using namespace Game::Model::Trainyard;
using Game::Model::Train::AIConvoyData;
using Game::Model::Train::NavigationPoint;

// Keeps the whole sequence of light changes, so a test can check their order and number as well as
// the final state.
struct Light : ITrafficLight {
    std::vector<bool> shown;
    void SetLights(bool isGreen) override { shown.push_back(isGreen); }
};

// Each call makes a separate convoy without vehicles. Tests that depend on length or distance set
// those fields on the result.
std::shared_ptr<AIConvoyData> Convoy() {
    return std::make_shared<AIConvoyData>(std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{},
                                          nullptr, Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
}

using StationRailOccupiedEvent =
    Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent;

// Records every occupancy event the bus carries.
struct RailEvents {
    std::vector<std::pair<std::string, bool>> seen;
    void OnStationRailOccupied(StationRailOccupiedEvent evt) {
        seen.emplace_back(evt.RailId.ToString(), evt.IsOccupied);
    }
};

// The train owns its convoy and hands out a plain pointer, which is valid only as long as the
// train exists.
struct Train : Game::Model::Train::ITrainyardTrain {
    std::shared_ptr<AIConvoyData> convoy = Convoy();
    AIConvoyData* ConvoyData() const override { return convoy.get(); }
};

TEST(RailPointTests, OnlyTheFirstOccupantAndTheLastToLeaveCallBack) {
    RailPoint point;
    point.RailId = "3";
    Light light;
    point.TrafficLight = &light;
    int occupied = 0, unoccupied = 0;
    point.SetupCallbacks([&](RailPoint*, const std::string&) { ++occupied; }, [&](RailPoint*) { ++unoccupied; });
    Quarrowe::Common::EventAggregator bus;
    RailEvents events;
    // Registered before the first occupation, since the test expects to see every event from the
    // start.
    bus.Register<StationRailOccupiedEvent>(Quarrowe::Common::MakeHandler<&RailEvents::OnStationRailOccupied>(&events));
    point.SetEventAggregator(&bus);
    point.OccupyBy("1");
    // The repeated "1" changes nothing: the list keeps a single entry, and neither a callback nor
    // an event follows.
    point.OccupyBy("1");
    point.OccupyBy("2");
    EXPECT_EQ(point.OccupiedBy(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(occupied, 1);
    // "2" is still on the point, so the callback for becoming free has to wait.
    point.Unoccupy("1");
    EXPECT_EQ(unoccupied, 0);
    point.Unoccupy("2");
    EXPECT_EQ(unoccupied, 1);
    // Leaving a point nobody occupies still reports it free.
    point.Unoccupy("9");
    EXPECT_EQ(unoccupied, 2);
    // The five calls that count, two arrivals and three leavings, produce only four light changes,
    // while the bus below carries all five.
    EXPECT_EQ(light.shown, (std::vector<bool>{false, false, true, true}));
    // Every new occupant and every leaving is raised, also the leaving of an empty point; a
    // repeated occupation is not.
    using Report = std::pair<std::string, bool>;
    EXPECT_EQ(events.seen, (std::vector<Report>{{"3", true}, {"3", true}, {"3", false}, {"3", false}, {"3", false}}));
    // A point without a rail id raises nothing.
    RailPoint plain;
    // Uses the same bus as before, so a count that stays at five proves that this point raised
    // nothing.
    plain.SetEventAggregator(&bus);
    plain.OccupyBy("1");
    plain.Unoccupy("1");
    EXPECT_EQ(events.seen.size(), 5u);
}

TEST(RailPointTests, EveryCategoryButUtilityStartsLockedUnlessALockWasSetFirst) {
    RailPoint cargo, utility, preset;
    utility.RailPointCategory = RailPointCategoryEnum::Utility;
    // Set before Awake on purpose: an explicit choice, even false, must survive the default lock
    // that Awake applies.
    preset.SetLockedByBuildingLevel(false);
    cargo.Awake();
    utility.Awake();
    preset.Awake();
    EXPECT_TRUE(cargo.LockedByBuildingLevel());
    EXPECT_TRUE(cargo.IsOccupied());
    EXPECT_FALSE(utility.LockedByBuildingLevel());
    EXPECT_FALSE(preset.LockedByBuildingLevel());
    // A reservation alone makes an unlocked point without occupants count as occupied.
    preset.SetIsReserved(true);
    EXPECT_TRUE(preset.IsOccupied());
}

TEST(RailPointTests, ATrainFitsOnlyOnceTheLastSpawnedTrainHasMovedItsLengthAway) {
    RailPoint point;
    auto last = Convoy();
    // The last train has covered 50 and is 30 long, which leaves 20 free behind it. A train of 25
    // does not fit, while one of exactly 20 does, so the limit is inclusive.
    last->DistanceFromPathStart = 50.0f;
    last->ConvoyLength = 30.0f;
    point.SetLastSpawnedTrain(last);
    auto longer = Convoy();
    longer->ConvoyLength = 25.0f;
    auto shorter = Convoy();
    shorter->ConvoyLength = 20.0f;
    EXPECT_FALSE(point.HasEnoughSpaceForTrain(*longer));
    EXPECT_TRUE(point.HasEnoughSpaceForTrain(*shorter));
    // This convoy never occupied the point, yet its leaving also clears it as the last spawned
    // train, and the longer train then fits.
    point.Unoccupy(last->ConvoyHash);
    EXPECT_TRUE(point.HasEnoughSpaceForTrain(*longer));
}

class SemaphoreGroupTests : public ::testing::Test {
protected:
    void SetUp() override {
        layout = TrainyardLayout::Build(TrainyardDescription::Load(CORVALE_TRAINYARD_DESCRIPTION));
        // A locked point counts as occupied. Taking the locks off leaves the tests' own OccupyBy
        // calls to decide when all dependencies are taken.
        for (RailPoint* unload : layout->UnloadPoints) unload->SetLockedByBuildingLevel(false);
        semaphore = layout->SemaphoreGroups[0]->Semaphores[0].SemaphoreNavPoint();
    }
    std::unique_ptr<TrainyardLayout> layout;
    // Borrowed from the layout and valid only while the layout lives.
    NavigationPoint* semaphore = nullptr;
};

TEST_F(SemaphoreGroupTests, TheGroupTurnsRedOnlyWhenEveryDependencyIsOccupied) {
    layout->UnloadPoints[0]->OccupyBy("1");
    EXPECT_FALSE(semaphore->IsLockedBySemaphore());
    layout->UnloadPoints[1]->OccupyBy("2");
    EXPECT_TRUE(semaphore->IsLockedBySemaphore());
    // The lock shows in two ways: a convoy that is not among the occupants may not pass, and a
    // path request without a convoy id finds no way.
    EXPECT_FALSE(semaphore->ConvoyCanPass(std::string("3")));
    EXPECT_FALSE(layout->PathfindingManager().PathExists(layout->StartPoints[0]->Position,
                                                         layout->UnloadPoints[0]->Position, nullptr, false));
    layout->UnloadPoints[1]->Unoccupy("2");
    EXPECT_FALSE(semaphore->IsLockedBySemaphore()) << "no train waits: all turn green";
}

TEST_F(SemaphoreGroupTests, AConvoyThatPassedTheGroupNeverClosesIt) {
    Train train;
    // Registering and then unregistering is how a train passes the semaphore. Its hash then fills
    // the last free dependency, which would turn the group red for a convoy that had not passed.
    semaphore->RegisterTrainOnSemaphore(&train);
    semaphore->UnregisterTrainOnSemaphore(&train);
    layout->UnloadPoints[0]->OccupyBy("1");
    layout->UnloadPoints[1]->OccupyBy(train.convoy->ConvoyHash);
    EXPECT_FALSE(semaphore->IsLockedBySemaphore());
}

TEST(SemaphoreReleaseTests, AReleaseWithWaitingTrainsTurnsExactlyOneGreen) {
    RailPoint first, second;
    first.SetLockedByBuildingLevel(false);
    second.SetLockedByBuildingLevel(false);
    std::vector<std::unique_ptr<NavigationPoint>> points;
    SemaphoreManager group;
    for (int i = 0; i < 3; ++i) {
        points.push_back(std::make_unique<NavigationPoint>(i, Engine::Vector3(static_cast<float>(i), 0, 0)));
        TrainyardSemaphore semaphore;
        // The positions x = 0, 1 and 2 must match the path parsed below, because that is how each
        // semaphore finds its navigation point in the layout.
        semaphore.SemaphorePosition = points.back()->Position();
        semaphore.RailPointDependencies = {&first, &second};
        group.Semaphores.push_back(std::move(semaphore));
    }
    // Called once the list is complete, as a later push_back could move the semaphores in memory.
    group.Init();
    // Resolve the semaphores on their points as the layout does.
    auto layout = TrainyardLayout::Build(TrainyardDescription::Parse(
        R"({"RailroadScenePaths": [[[0, 0, 0], [1, 0, 0], [2, 0, 0]]], "RailPoints": []})"));
    std::vector<NavigationPoint*> semaphorePoints;
    for (TrainyardSemaphore& semaphore : group.Semaphores) {
        semaphorePoints.push_back(semaphore.GetSemaphoreAsNavPathPoint(layout->PathfindingManager()));
        semaphorePoints.back()->CreateSemaphore(semaphore.RailPointDependencies);
    }
    Train waitingA, waitingB;
    // Trains wait at the first and third semaphore only, so the middle one must never be picked.
    semaphorePoints[0]->RegisterTrainOnSemaphore(&waitingA);
    semaphorePoints[2]->RegisterTrainOnSemaphore(&waitingB);
    first.OccupyBy("1");
    second.OccupyBy("2");
    for (NavigationPoint* point : semaphorePoints) ASSERT_TRUE(point->IsLockedBySemaphore());

    Engine::Random::InitState(11);
    // Exactly one draw is expected for a release. An extra one would shift every later result of
    // the seeded generator.
    const auto before = Engine::Random::DrawCount();
    second.Unoccupy("2");
    EXPECT_EQ(Engine::Random::DrawCount(), before + 1);
    int green = 0;
    for (NavigationPoint* point : semaphorePoints) green += point->IsLockedBySemaphore() ? 0 : 1;
    EXPECT_EQ(green, 1);
    EXPECT_TRUE(semaphorePoints[1]->IsLockedBySemaphore()) << "a semaphore without trains is not chosen";

    // The scripted 1 is an index into the semaphores with waiting trains, here the first and the
    // third, so it selects the third. The script is shared state and is cleared at once to keep it
    // out of later draws.
    Engine::Random::SetScript({1});
    first.Unoccupy("1");
    Engine::Random::ClearScript();
    EXPECT_FALSE(semaphorePoints[2]->IsLockedBySemaphore());
}

TEST(TrainEngineTypeTests, EachEngineKindIsNamedAsTheRowsWriteIt) {
    // The texts are compared exactly, so a change of case would fail too.
    const std::pair<TrainEngineTypeEnum, const char*> cases[] = {
        {TrainEngineTypeEnum::steam, "steam"},
        {TrainEngineTypeEnum::electric, "electric"},
        {TrainEngineTypeEnum::diesel, "diesel"},
    };
    for (const auto& [engine, text] : cases) EXPECT_EQ(TrainEngineTypeEnumExtensions::ToString(engine), text);
}

} // namespace
