// The depots of the shipped trainyard in the booted client against the test backend: the player's
// idle locomotive parks on the locomotive depot's first rail, and the wagon depot's one rail of
// level 1 shows the player's advanced hoppers, best first.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/RollingStockBlocks.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::LocomotiveDepotTrainManager;
using Game::Presentation::Trainyard::TrainyardTrain;
using Game::Presentation::Trainyard::WagonDepotTrainManager;

// Boots the client on substituted server blocks, then reads both depot managers out of the live
// scene. The test first checks the rails each depot offers, then plays until both hold a train,
// and compares what stands there by object name and vehicle id. Booting has to come first, because
// the managers are looked up among the loaded objects.
class TrainyardDepotsTest : public Testing::BootedGameTest {
protected:
    // The player's locomotive and advanced wagons of the rolling-stock blocks replace the empty ones.
    void Boot() {
        // The swap comes before the boot, so the client starts up with this rolling stock already
        // in the server's answers.
        ReplaceBlocks(CargoRoadBlocks());
        BootToGame();
    }
    // Null means none or several: a second manager of the same type fails the caller's ASSERT_NE
    // just as a missing one does.
    template <class T>
    static T* One() {
        auto found = Engine::Object::FindObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // A null point gives an empty name, which matches no expected rail, so the check fails with a
    // readable value.
    static std::string PointName(const Game::Model::Trainyard::RailPoint* point) {
        return point != nullptr ? point->SceneObject()->Name() : std::string();
    }
    // Keeps convoy order and repeats, so comparing the list also checks sorting and count; a train
    // without convoy data gives an empty list.
    static std::vector<std::string> VehicleIds(const TrainyardTrain& train) {
        std::vector<std::string> ids;
        if (const auto* convoy = train.ConvoyData()) {
            for (const auto& vehicle : convoy->VehiclesAssetData) ids.push_back(vehicle->Id);
        }
        return ids;
    }

    // As a fixture member it exists before Boot runs.
    TestSupport::LogCapture log;
};

} // namespace

TEST_F(TrainyardDepotsTest, TheIdleLocomotiveParksInItsDepotAndTheAdvancedWagonsStandOnTheWagonDepotsRail) {
    Boot();
    // A fatal assertion inside Boot ends only that function, so the test must stop itself here.
    if (HasFatalFailure()) return;
    auto* locomotives = One<LocomotiveDepotTrainManager>();
    auto* wagons = One<WagonDepotTrainManager>();
    ASSERT_NE(locomotives, nullptr) << "the trainyard has no locomotive depot";
    ASSERT_NE(wagons, nullptr) << "the trainyard has no wagon depot";

    // Level 1 of each depot: two locomotive rails, one wagon rail, taken from the shipped yard.
    ASSERT_EQ(locomotives->Rails().size(), 2u);
    EXPECT_EQ(PointName(locomotives->Rails()[0].EndPoint.Get()), "locomotive_depot_end_1");
    EXPECT_GT(locomotives->Rails()[0].UsableLength, 0.0F) << "a rail with no room parks nothing";
    ASSERT_EQ(wagons->UnlockedRailPoints().size(), 1u);
    EXPECT_EQ(PointName(wagons->UnlockedRailPoints()[0].Get()), "wagon_depot_rail_1");
    EXPECT_EQ(wagons->MaxWagonsOnRail(), 10);

    // Both depots must be filled at the same moment, since the front() calls below need a
    // non-empty list on each side.
    ASSERT_TRUE(PlayUntil(
        [&] { return !locomotives->Rails()[0].Trains.empty() && !wagons->WagonsParkedOnRails().empty(); }, 20))
        << "the depots stayed empty";
    const TrainyardTrain* parked = locomotives->Rails()[0].Trains.front().Get();
    ASSERT_NE(parked, nullptr);
    ASSERT_NE(parked->LocomotiveData(), nullptr);
    EXPECT_EQ(parked->LocomotiveData()->Reference.Id(), "loco_ref_1");
    EXPECT_EQ(VehicleIds(*parked), (std::vector<std::string>{"loco_steam_1"}));
    ASSERT_NE(parked->NavigationManager(), nullptr);
    // The route's last point is the rail's own end point, the name checked on Rails()[0] above.
    EXPECT_EQ(PointName(parked->NavigationManager()->RailPoints().back()), "locomotive_depot_end_1");

    const auto& [rail, shown] = wagons->WagonsParkedOnRails().front();
    EXPECT_EQ(PointName(rail.Get()), "wagon_depot_rail_1");
    ASSERT_NE(shown.Get(), nullptr);
    EXPECT_EQ(VehicleIds(*shown), (std::vector<std::string>{"hopper_large", "hopper_large", "hopper_medium_a"}))
        << "every advanced hopper, the larger first";
    // Checked last to cover the boot and the parking; comparing with an empty list prints any
    // captured messages on failure.
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception), std::vector<std::string>{});
}

} // namespace Content
