// The fuel train of the running game, booted against the test backend with the new player's
// trainyard: the empty fuel station's first refuel queues a fuel entry, the train drives in over
// the fuel rail of the shipped trainyard, stops at the fuel station and shows its fuel marker; the
// player's tap collects the fuel ("FuelStation:Collect") into the warehouse, and the train leaves
// through the fuel line's end point, where it is removed.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::TrainyardTrain;
using RailPointTypeEnum = Game::Model::Trainyard::RailPointTypeEnum;

class FuelTrainTest : public Testing::BootedGameTest {
protected:
    Game::Presentation::TrainAI::TrainyardMainRailsManager* MainRails() {
        auto* trainyard = Presentation().TrainyardManager();
        auto* station = trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
        return station != nullptr ? station->MainRailsManager() : nullptr;
    }
    TrainyardTrain* FuelTrain() {
        auto* rails = MainRails();
        return rails != nullptr ? rails->FuelTrain() : nullptr;
    }
    static std::string CurrentPoint(TrainyardTrain* train) {
        auto* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        auto* point = navigation != nullptr ? navigation->CurrentRailPoint() : nullptr;
        return point != nullptr ? point->SceneObject()->Name() : std::string();
    }
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    // Frames of game time until done() or the budget of played seconds ends; frames while a
    // collection is out do not count (see GameClock).
    template <class Done>
    bool PlayUntil(Done done, double seconds, double step = 1.0) {
        Testing::GameClock clock;
        double played = 0.0;
        while (played < seconds && !done() && !clock.Exhausted()) {
            const double frame = clock.NextFrame(Application());
            const double length = clock.Sending() ? frame : step;
            RunFrame(length);
            if (!clock.Sending()) played += length;
        }
        return done();
    }
    // No handler or tick on the fuel train's road may throw.
    std::vector<std::string> Exceptions() const { return log.Conditions(Engine::LogType::Exception); }

    TestSupport::LogCapture log;
};

} // namespace

TEST_F(FuelTrainTest, TheFirstRefuelBringsTheFuelTrainInOverTheFuelRailAndItLeavesOnceTheFuelIsCollected) {
    TestBackend::TrainyardPlay::Install(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(MainRails(), nullptr);
    const auto* fuelStation = Presentation().Services().FuelStationModel;
    ASSERT_NE(fuelStation, nullptr);
    EXPECT_EQ(fuelStation->StationAvailableCapacity(), 0) << "no fuel waiting at the start";
    EXPECT_EQ(FuelTrain(), nullptr) << "no fuel waiting: no fuel train stands at the start";

    // The refuel queues a fuel entry that the tick brings in at the start of the fuel rail.
    ASSERT_TRUE(PlayUntil([&] { return FuelTrain() != nullptr; }, 30.0)) << "no fuel train came";
    TrainyardTrain* train = FuelTrain();
    EXPECT_TRUE(train->IsFuelTrain());
    EXPECT_GT(fuelStation->StationAvailableCapacity(), 0);
    ASSERT_NE(train->ConvoyData(), nullptr);
    EXPECT_FLOAT_EQ(train->ConvoyData()->StartPositionPercentage, 0.01F) << "it enters, it is not placed";
    EXPECT_TRUE(MainRails()->PriorityQueue().empty());
    std::vector<std::string> route;
    for (auto* point : train->NavigationManager()->RailPoints()) route.push_back(point->SceneObject()->Name());
    EXPECT_EQ(route, (std::vector<std::string>{"fuel_start", "fuel"}));

    // It stops at the fuel station with fuel waiting: the marker shows at once.
    ASSERT_TRUE(PlayUntil(
        [&] { return train->MarkerManager() != nullptr && train->MarkerManager()->FuelTrainMarker() != nullptr; }, 60.0))
        << "the fuel train did not stop at the fuel station with its marker (at " << CurrentPoint(train) << ")";
    EXPECT_EQ(CurrentPoint(train), "fuel");
    EXPECT_EQ(train->ConvoyState(), Game::Model::Train::VehicleState::OnStation);

    // The player's tap collects the fuel; the emptied station sends the train out.
    const int waiting = fuelStation->StationAvailableCapacity();
    const int stored = fuelStation->WarehouseStoredFuel();
    train->MarkerManager()->FuelTrainMarker()->OnMarkerClicked();
    EXPECT_EQ(fuelStation->StationAvailableCapacity(), 0);
    EXPECT_EQ(fuelStation->WarehouseStoredFuel(), stored + waiting);
    EXPECT_EQ(train->MarkerManager()->FuelTrainMarker(), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return Received("FuelStation:Collect") == 1; }, 10.0));
    ASSERT_TRUE(PlayUntil([&] { return CurrentPoint(train) == "fuel_end"; }, 10.0)) << "it did not head out";
    // It is removed at the end of the fuel line.
    ASSERT_TRUE(PlayUntil([&] { return FuelTrain() == nullptr; }, 120.0)) << "the fuel train never left";
    EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

// A new player's station starts full, so no refuel tick waits; a capacity boost received then
// makes room, and the station refills into it instead of standing still until the next start.
TEST_F(FuelTrainTest, AStationFullWhenACapacityBoostArrivesRefillsIntoTheNewRoom) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    const auto* fuelStation = Presentation().Services().FuelStationModel;
    ASSERT_NE(fuelStation, nullptr);
    // The first refuel tick finds the station full and leaves no further tick.
    PlayUntil([] { return false; }, 3.0);
    ASSERT_TRUE(fuelStation->StationCapacityIsFull()) << "the new station is not full";
    const int full = fuelStation->StationAvailableCapacity();
    const int capacity = fuelStation->StationTotalCapacity();
    auto* boosts = Presentation().GameModel()->Get<Game::Model::Boost::BoostModel>();
    ASSERT_NE(boosts, nullptr);
    const double interval = fuelStation->GetRefuelIntervalDuration();
    boosts->Add(Game::Model::Identifiers::BoostId("fuel_capacity_50"), static_cast<std::int32_t>(10 * interval));
    ASSERT_TRUE(PlayUntil([&] { return fuelStation->StationTotalCapacity() > capacity; }, 5.0));
    EXPECT_FALSE(fuelStation->StationCapacityIsFull());
    // The next cycle is one interval away; the time it stood full earns nothing.
    EXPECT_EQ(fuelStation->StationAvailableCapacity(), full);
    // Frames of 10 s: the wait is a cycle of the level, not a game of trains.
    EXPECT_TRUE(PlayUntil([&] { return fuelStation->StationAvailableCapacity() > full; }, interval + 10.0, 10.0))
        << "the station refilled nothing into the boosted room";
    EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

} // namespace Content
