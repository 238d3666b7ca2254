/*
 * Tests how a navigation manager turns a list of rail points into a path for a convoy, sets its
 * next stop and gives the rail back. In each test SetTrainsRailPoints comes first, then
 * CreateRailPathFromRailPoints, which fills the convoy's path that the later steps work on.
 * Results are read mainly from the convoy and from the yard's rail points, which the manager
 * changes through pointers.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Presentation/TrainAI/Navigation/TrainNavigationManager.h"

namespace {

using namespace Game::Model::Trainyard;
using Game::Model::Train::AIConvoyData;
using Game::Model::Train::VehicleState;

class RouteNavigation : public Game::Presentation::TrainAI::TrainNavigationManager {
public:
    using TrainNavigationManager::TrainNavigationManager;
    // Empty, so these two add no movement or checkpoint handling to the steps a test calls.
    void UpdatePosition() override {}
    void CheckTrainCheckpoint() override {}
    using TrainNavigationManager::MoveForwardIfAvailable;
};

class TrainNavigationManagerTests : public ::testing::Test {
protected:
    void SetUp() override {
        layout = TrainyardLayout::Build(TrainyardDescription::Load(CORVALE_TRAINYARD_DESCRIPTION));
        // No rails manager opens points by building level here, so they are unlocked by hand.
        for (const auto& point : layout->RailPoints()) point->SetLockedByBuildingLevel(false);
        // The last argument, 21, comes back as the path's DistanceFromBlockedPoint in the first
        // test.
        convoy =
            std::make_unique<AIConvoyData>(std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{},
                                           nullptr, Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        navigation = std::make_unique<RouteNavigation>(&layout->PathfindingManager());
        navigation->SetConvoyData(convoy.get());
    }
    RailPoint* Point(const char* id) { return layout->GetRailPoint(id); }

    // The navigation is declared last and so destroyed first, while the convoy and the pathfinding
    // it points to still exist.
    std::unique_ptr<TrainyardLayout> layout;
    std::unique_ptr<AIConvoyData> convoy;
    std::unique_ptr<RouteNavigation> navigation;
};

TEST_F(TrainNavigationManagerTests, ARouteBecomesOnePathWhoseSegmentsShareTheirJoiningPoint) {
    navigation->SetTrainsRailPoints({Point("start"), Point("unload_2"), Point("end")});
    EXPECT_TRUE(Point("start")->IsOccupiedBy(convoy->ConvoyHash));
    EXPECT_EQ(navigation->UnloadPointOnPath(), Point("unload_2"));
    navigation->CreateRailPathFromRailPoints();
    const auto& points = *convoy->Path->GetRailPath();
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), Point("start")->AssignedNavigationPoint);
    EXPECT_EQ(points.back(), Point("end")->AssignedNavigationPoint);
    const auto joint = std::find(points.begin(), points.end(), Point("unload_2")->AssignedNavigationPoint);
    ASSERT_NE(joint, points.end());
    // Each segment contains both its ends, so start to unload_2 and unload_2 to end each bring the
    // joint once.
    EXPECT_EQ(*(joint + 1), *joint) << "the joining point occurs twice in a row";
    EXPECT_EQ(convoy->Path->DistanceFromBlockedPoint(), 21.0f);

    // Saved as a number, because points refers to the path that is about to be extended.
    const std::size_t before = points.size();
    navigation->AddRailPointToTheEnd(Point("despawn"));
    EXPECT_GT(convoy->Path->GetRailPath()->size(), before);
    EXPECT_EQ(convoy->Path->GetRailPath()->back(), Point("despawn")->AssignedNavigationPoint);
}

TEST_F(TrainNavigationManagerTests, MoveForwardSetsTheStopUnlessTheNextStopIsLockedOrPassedThrough) {
    navigation->SetTrainsRailPoints({Point("start"), Point("unload_1")});
    navigation->CreateRailPathFromRailPoints();
    // Index 1 is the second route point, so unload_1 is the next stop.
    navigation->SetRailPathIndex(1);
    convoy->LockNextStop = true;
    navigation->MoveForwardIfAvailable();
    EXPECT_EQ(convoy->State(), VehicleState::WaitingForSpawn);
    convoy->LockNextStop = false;
    navigation->MoveForwardIfAvailable();
    EXPECT_EQ(convoy->State(), VehicleState::Running);
    ASSERT_NE(convoy->NextPointOn, nullptr);
    EXPECT_NE(convoy->NextStopFromPathStart(), AIConvoyData::NoStop);
    // A RunThrough point is passed without halting, so the stop set before is cleared to NoStop.
    Point("unload_1")->RailPointType = RailPointTypeEnum::RunThrough;
    navigation->MoveForwardIfAvailable();
    EXPECT_EQ(convoy->NextStopFromPathStart(), AIConvoyData::NoStop);
}

TEST_F(TrainNavigationManagerTests, TheStartIsReleasedBeyondThreeConvoyLengthsAndFreeRailReleasesEverything) {
    navigation->SetTrainsRailPoints({Point("start"), Point("unload_1")});
    navigation->CreateRailPathFromRailPoints();
    convoy->ConvoyLength = 30.0f;
    // Three lengths of 30 make 90. At exactly 90 the start is still held and at 91 it is released,
    // so the limit itself does not count as beyond.
    convoy->DistanceFromPathStart = 90.0f;
    navigation->CheckIfUnoccupiedStart();
    EXPECT_TRUE(Point("start")->IsOccupiedBy(convoy->ConvoyHash));
    convoy->DistanceFromPathStart = 91.0f;
    navigation->CheckIfUnoccupiedStart();
    EXPECT_FALSE(Point("start")->IsOccupiedBy(convoy->ConvoyHash));

    // Sets up both kinds of hold, an occupied point and convoy locks along the path, so FreeRail
    // has something of each to release.
    Point("unload_1")->OccupyBy(convoy->ConvoyHash);
    convoy->Path->LockPointsWithTrain(*convoy);
    navigation->FreeRail();
    EXPECT_FALSE(Point("unload_1")->IsOccupiedBy(convoy->ConvoyHash));
    for (const auto* point : *convoy->Path->GetRailPath()) EXPECT_FALSE(point->IsLockedByConvoy());
    navigation->SetRailPoints({});
    EXPECT_EQ(navigation->RailPoints().size(), 2u) << "an empty route changes nothing";
}

} // namespace
