/*
 * Checks rail points, the path finder and whole layouts as components on engine scene objects,
 * where waking, copying and parenting come into play. Waking is driven by switching an object
 * active, and copies are made with Engine::Instantiate from a root object. A copy has to keep what
 * the scene describes, such as ids, types and links, while its occupancy, lock state and graph are
 * its own. The last test builds the hand-made yard under a parent object and compares it point by
 * point with its description.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Game::Model::Trainyard;
using Engine::Vector3;

TrainyardDescription HandMadeYard() { return TrainyardDescription::Load(CORVALE_TRAINYARD_DESCRIPTION); }

// Reduces a path to its places in order. An original finder and its copy hold different point
// objects, so comparing the pointers would fail even for the same route.
std::vector<Vector3> Positions(const TrainPathfindingManager::PointList& points) {
    std::vector<Vector3> positions;
    for (const auto* point : points) positions.push_back(point->Position());
    return positions;
}

class TrainyardSceneTest : public TestSupport::EngineTest {};

TEST_F(TrainyardSceneTest, TheEngineWakesARailPointWithItsObjectAndTheBuildingLockFollowsItsCategory) {
    // One way of waking a point: its category, whether the lock was set to false by hand before
    // waking, and the lock state expected afterwards.
    struct Case {
        RailPointCategoryEnum category;
        bool lockSetBefore;
        bool locked;
    };
    // Cargo is locked on waking and Utility is not. Passenger would be locked by its category, but
    // a value set before waking has to win, so it stays unlocked.
    for (const Case& c :
         {Case{RailPointCategoryEnum::Cargo, false, true}, Case{RailPointCategoryEnum::Utility, false, false},
          Case{RailPointCategoryEnum::Passenger, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.category));
        auto* object = Engine::SceneObject::Create("Point");
        // The object is switched off before the component is added, so that waking waits for
        // SetActive(true). Otherwise the point would wake before its category and position were
        // set.
        object->SetActive(false);
        auto* point = object->AddComponent<RailPoint>();
        point->RailPointCategory = c.category;
        point->Position = Vector3(1, 2, 3);
        if (c.lockSetBefore) point->SetLockedByBuildingLevel(false);
        EXPECT_FALSE(point->LockedByBuildingLevel()) << "not awake yet";
        object->SetActive(true);
        EXPECT_EQ(point->LockedByBuildingLevel(), c.locked);
        // Waking also has to bring LastPosition up to the position given beforehand.
        EXPECT_EQ(point->LastPosition, Vector3(1, 2, 3));
    }
}

TEST_F(TrainyardSceneTest, ACopiedRailPointTakesTheSceneFieldsAndNotTheOccupancy) {
    auto* root = Engine::SceneObject::Create("Rails");
    auto* first = Engine::SceneObject::Create("first", root->Transform())->AddComponent<RailPoint>();
    auto* second = Engine::SceneObject::Create("second", root->Transform())->AddComponent<RailPoint>();
    // This point has no parent and so lies outside the tree that is copied. With first linked to
    // second and second linked here, both kinds of link are covered.
    auto* outside = Engine::SceneObject::Create("outside")->AddComponent<RailPoint>();
    first->RailId = "7";
    first->RailPointType = RailPointTypeEnum::Unload;
    first->ConnectedActionRailPoint = Engine::Ref<RailPoint>(second);
    second->ConnectedActionRailPoint = Engine::Ref<RailPoint>(outside);
    // The lock, the occupant and the reservation are all moved away from what a fresh point has,
    // so that the checks on the copy can tell a reset from a value carried over.
    first->SetLockedByBuildingLevel(false);
    first->OccupyBy("123");
    first->SetIsReserved(true);

    Engine::SceneObject* copy = Engine::Instantiate(root);
    auto points = copy->GetComponentsInChildren<RailPoint>();
    ASSERT_EQ(points.size(), 2U);
    // Relies on the children coming back in the order they were created, first and then second.
    RailPoint* copiedFirst = points[0];
    EXPECT_EQ(copiedFirst->RailId, "7");
    EXPECT_EQ(copiedFirst->RailPointType, RailPointTypeEnum::Unload);
    EXPECT_TRUE(copiedFirst->OccupiedBy().empty());
    EXPECT_FALSE(copiedFirst->IsReserved());
    EXPECT_TRUE(copiedFirst->LockedByBuildingLevel()) << "a copy is woken with its own lock state";
    EXPECT_EQ(copiedFirst->ConnectedActionRailPoint.Get(), points[1]) << "a point of the copied tree is remapped";
    EXPECT_EQ(points[1]->ConnectedActionRailPoint.Get(), outside) << "one outside it stays";
}

TEST_F(TrainyardSceneTest, ACopiedPathFinderBuildsItsOwnGraphAndAnswersTheSame) {
    auto* object = Engine::SceneObject::Create("Pathfinding");
    auto* finder = object->AddComponent<TrainyardPathfindingManager>();
    const TrainyardDescription yard = HandMadeYard();
    // The paths are handed over first and the graph is made from them by the refresh, so both
    // calls must come before any route is asked for.
    finder->SetupPoints(yard.RailroadScenePaths);
    finder->RefreshPathfinding();
    const Vector3 from = yard.RailPoints.front().Position;
    const Vector3 to = yard.RailPoints[1].Position;

    Engine::SceneObject* copyObject = Engine::Instantiate(object);
    auto* copy = copyObject->GetComponent<TrainyardPathfindingManager>();
    ASSERT_NE(copy, nullptr);
    const auto original = finder->GetPath(from, to, nullptr, true);
    // The copy is asked straight away, with no SetupPoints or RefreshPathfinding of its own, so
    // copying a built finder has to leave it ready for use.
    const auto copied = copy->GetPath(from, to, nullptr, true);
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(Positions(copied), Positions(original));
    EXPECT_NE(copied.front(), original.front()) << "the copy has points of its own";
    EXPECT_EQ(copy->DistinctPositionCount(), finder->DistinctPositionCount());

    // An unbuilt finder copies as an unbuilt one.
    auto* empty = Engine::SceneObject::Create("Empty")->AddComponent<TrainyardPathfindingManager>();
    auto* emptyCopy = Engine::Instantiate(empty->SceneObject())->GetComponent<TrainyardPathfindingManager>();
    // Copying must not build a graph where the source had none.
    EXPECT_EQ(emptyCopy->GraphForTests(), nullptr);
}

TEST_F(TrainyardSceneTest, ALayoutBuiltIntoTheSceneMakesOneObjectPerPointUnderItsParent) {
    auto* station = Engine::SceneObject::Create("Station");
    const TrainyardDescription yard = HandMadeYard();
    auto layout = TrainyardLayout::BuildInScene(yard, *station->Transform());
    // Asserted, not just expected, because the loop below uses one index for both lists. It also
    // relies on the layout keeping the description's order.
    ASSERT_EQ(layout->RailPoints().size(), yard.RailPoints.size());
    for (std::size_t i = 0; i < yard.RailPoints.size(); ++i) {
        RailPoint* point = layout->RailPoints()[i];
        SCOPED_TRACE(yard.RailPoints[i].Id);
        ASSERT_NE(point->SceneObject(), nullptr);
        EXPECT_EQ(point->SceneObject()->Name(), yard.RailPoints[i].Id);
        EXPECT_EQ(point->Transform()->Parent(), station->Transform());
        EXPECT_EQ(point->Transform()->Position(), yard.RailPoints[i].Position);
        EXPECT_EQ(point->LockedByBuildingLevel(),
                  yard.RailPoints[i].RailPointCategory != RailPointCategoryEnum::Utility);
    }
    TrainyardPathfindingManager& finder = layout->PathfindingManager();
    ASSERT_NE(finder.SceneObject(), nullptr);
    EXPECT_EQ(finder.Transform()->Parent(), station->Transform());
    EXPECT_TRUE(finder.PathExists(layout->GetRailPoint("start")->Position, layout->GetRailPoint("end")->Position,
                                  nullptr, true));
    // The semaphores stand on the scene's graph.
    ASSERT_FALSE(layout->SemaphoreGroups.empty());
    const auto& semaphore = layout->SemaphoreGroups.front()->Semaphores.front();
    // The address is compared, not the position: a semaphore tied to a point of some other graph
    // could stand in the same place and still miss the locks set on this one.
    EXPECT_EQ(semaphore.SemaphoreNavPoint(), finder.GetVertex(semaphore.SemaphorePosition)->NavigationPoint());

    // A copy is altered, so the yard used above stays as it was loaded. No rail passes (999, 0,
    // 999), which makes the first point invalid.
    TrainyardDescription offRails = yard;
    offRails.RailPoints.front().Position = Vector3(999, 0, 999);
    auto* other = Engine::SceneObject::Create("Other station");
    // The throw alone is not enough: the child count below requires the positions to be checked
    // before the first object is created under the parent.
    EXPECT_THROW(TrainyardLayout::BuildInScene(offRails, *other->Transform()), System::FormatException);
    EXPECT_EQ(other->Transform()->ChildCount(), 0) << "nothing is made for a description off the rails";
}

} // namespace
