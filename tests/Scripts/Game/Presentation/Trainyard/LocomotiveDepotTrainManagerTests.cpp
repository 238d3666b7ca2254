/*
 * Checks how a depot fills its rails with idle locomotives and keeps track of the room left on
 * them. StartDepot builds the station first and the depot over it; after that, time steps drive
 * the filling and events report used, newly available and built trains. The tests read the trains
 * parked on a rail, the length still usable there and the queue of trains waiting to spawn. A
 * locomotive moves from that queue to a rail, or is dropped from it when the first fill ends
 * without room.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::Trainyard::LocomotiveDepotTrainManager;
using Events = Game::Presentation::Trainyard::TrainyardCargoTrainEvents;

// The tests vary the number of rails alone; the other answers are fixed so that no upgrade is
// under way and there is no further level.
struct DepotRails final : Game::Model::LocomotiveDepot::ILocomotiveDepotModel {
    int rails = 1;
    std::int32_t GetLevel() const override { return 1; }
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> LevelDefinition() const override {
        return nullptr;
    }
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> NextLevelDefinition() const override {
        return nullptr;
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    std::int32_t GetMaxAvailableRails() const override { return rails; }
    bool HasAnotherLevel() const override { return false; }
};

class LocomotiveDepotTrainsTest : public TrainyardStationTest {
protected:
    // Idle locomotives, the station, and the depot over them.
    void StartDepot(int locomotives, int rails) {
        // The rail count has to be in place before the depot object is activated, since the
        // manager reads it to lay out Rails().
        depot.rails = rails;
        LoadRoad({{"locomotive", Locomotives(locomotives, true)}});
        WireStationServices();
        StartStation();
        depotObject = Engine::SceneObject::Create("LocomotiveDepot");
        // Kept inactive until the rail points are filled in and Bind has passed the services, so
        // that the manager does not start without them.
        depotObject->SetActive(false);
        manager = depotObject->AddComponent<LocomotiveDepotTrainManager>();
        for (const char* end : {"depot_end_1", "depot_end_2"}) {
            manager->LocomotiveDepotEndRailPoints.emplace_back(At(end));
        }
        manager->LocomotiveDespawnRailPoint = Engine::Ref<RailPoint>(At("despawn"));
        manager->Bind(&services, &trainyard, &builder, station, &depot);
        depotObject->SetActive(true);
        RunFrame();
    }
    void TearDown() override {
        // The depot goes first, while the station it was bound to still exists.
        if (depotObject != nullptr) Engine::Object::Destroy(depotObject);
        TrainyardStationTest::TearDown();
    }
    // References come in parking order, so back() is the train that came last. The rail must be a
    // valid index into Rails().
    std::vector<std::string> Parked(int rail) const {
        std::vector<std::string> references;
        for (const auto& train : manager->Rails()[static_cast<std::size_t>(rail)].Trains)
            references.push_back(ReferenceOf(train.Get()));
        return references;
    }

    DepotRails depot;
    Engine::SceneObject* depotObject = nullptr;
    LocomotiveDepotTrainManager* manager = nullptr;
};

TEST_F(LocomotiveDepotTrainsTest, IdleLocomotivesParkOnePerRailAndPassWhileRoomRemainsAndALeavingOneGivesItsRoomBack) {
    StartDepot(3, 2);
    ASSERT_EQ(manager->Rails().size(), 2u);
    EXPECT_FALSE(At("depot_end_1")->LockedByBuildingLevel());
    EXPECT_FALSE(At("depot_entry_2")->LockedByBuildingLevel());
    EXPECT_FLOAT_EQ(manager->Rails()[0].UsableLength, 120.0f - 70.0f) << "the rail's path less the depot length";
    Seconds(0.3f);
    EXPECT_EQ(References(manager->TrainsToSpawn()),
              (std::vector<std::string>{"loco_ref_1", "loco_ref_2", "loco_ref_3"}))
        << "the first fill, 0.1 s after start, with vehicles loaded";
    Seconds(0.8f);
    EXPECT_EQ(Parked(0), (std::vector<std::string>{"loco_ref_1"})) << "one train per rail in the first pass";
    EXPECT_EQ(Parked(1), (std::vector<std::string>{"loco_ref_2"}));
    // Each parked train costs its length of 10 plus a gap of 10, so 50 falls to 30 here and to 10
    // once loco_ref_3 joins the same rail.
    EXPECT_FLOAT_EQ(manager->Rails()[0].UsableLength, 50.0f - (10.0f + 10.0f));
    ASSERT_TRUE(StepUntil([&] { return manager->TrainsToSpawn().empty(); }, 12.0f));
    EXPECT_EQ(Parked(0), (std::vector<std::string>{"loco_ref_1", "loco_ref_3"}));

    // Level-up with as many rails: a new fill, and every locomotive of a parked definition stays out.
    context->EventAggregator()->Trigger(
        Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent{});
    EXPECT_FALSE(manager->NonForceSpawningFinished());
    Step();
    EXPECT_TRUE(manager->TrainsToSpawn().empty()) << "all three share the parked locomotives' definition";

    // Leaving returns the train's length and its gap together, 20 units, the same amount that
    // parking took.
    const float before = manager->Rails()[0].UsableLength;
    context->EventAggregator()->Trigger(Events::LocomotiveUsedEvent{Ids::LocomotiveReferenceId("loco_ref_1")});
    EXPECT_EQ(Parked(0), (std::vector<std::string>{"loco_ref_3"}));
    EXPECT_FLOAT_EQ(manager->Rails()[0].UsableLength, before + 10.0f + 10.0f);
    context->EventAggregator()->Trigger(Events::LocomotiveUsedEvent{Ids::LocomotiveReferenceId("loco_unknown")});
    EXPECT_EQ(Parked(0), (std::vector<std::string>{"loco_ref_3"})) << "neither waiting nor parked: nothing";
}

TEST_F(LocomotiveDepotTrainsTest, LeftoversOfTheFirstFillAreDiscardedAndALaterArrivalIsForcedIn) {
    // On one rail of 50 the trains go in with 50, 30 and 10 units left, the third fitting because
    // its own 10 are enough without a gap. That leaves -10, so loco_ref_4 and loco_ref_5 find no
    // room.
    StartDepot(5, 1);
    ASSERT_TRUE(StepUntil([&] { return manager->NonForceSpawningFinished(); }, 30.0f));
    EXPECT_EQ(Parked(0), (std::vector<std::string>{"loco_ref_1", "loco_ref_2", "loco_ref_3"}))
        << "50 units: three trains of 10 with their gaps";
    EXPECT_TRUE(manager->TrainsToSpawn().empty()) << "the two that did not fit are discarded";
    EXPECT_FLOAT_EQ(manager->Rails()[0].UsableLength, -10.0f);

    // The first fill is over, so the next arrival goes in although the usable length is already
    // negative; the seed fixes any random choice on the way.
    Engine::Random::InitState(7);
    context->EventAggregator()->Trigger(Events::LocomotiveMadeAvailableEvent{Ids::LocomotiveReferenceId("loco_ref_4")});
    ASSERT_TRUE(StepUntil([&] { return manager->TrainsToSpawn().empty() && Parked(0).size() == 4; }, 10.0f));
    EXPECT_EQ(Parked(0).back(), "loco_ref_4") << "forced onto the only rail";
}

TEST_F(LocomotiveDepotTrainsTest, ARailWithAnOccupiedEntryTakesNothingAndThePassCountsAsBusy) {
    StartDepot(1, 1);
    At("depot_entry_1")->OccupyBy("blocker");
    // Unlike a rail without room, a rail blocked at its entry keeps the locomotive in the queue,
    // so it can still park once the blocker is gone.
    Seconds(7.5f);
    EXPECT_TRUE(Parked(0).empty());
    EXPECT_EQ(References(manager->TrainsToSpawn()), (std::vector<std::string>{"loco_ref_1"}))
        << "busy: neither discarded nor forced";
    EXPECT_FALSE(manager->NonForceSpawningFinished());
    At("depot_entry_1")->Unoccupy("blocker");
    ASSERT_TRUE(StepUntil([&] { return Parked(0).size() == 1; }, 4.0f));

    // A built train with that locomotive takes it out of the depot.
    TrainyardTrain* built =
        builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    built->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    // The built train is a separate object that carries the same locomotive reference, and the
    // match by that reference is what removes the parked one.
    built->SetLocomotiveData(Loco("loco_ref_1"));
    context->EventAggregator()->Trigger(Events::TrainBuiltEvent{built});
    EXPECT_TRUE(Parked(0).empty());
}

} // namespace
} // namespace TrainyardTests
