// Building a mega job's train on the main rails: the share-out of the wagons by power, and the
// trains of a whole station over the real definitions, on the application's scheduler.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMegaJobRailManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::TrainAI::TrainyardMegaJobRailManager;
using MegaJobEvents = Game::Model::MegaJob::LocomotiveMegaJobEvents;

struct ShareCase {
    // Power and expected share go by the same index, one for each rail. A rail without power has
    // the value 0.
    std::array<float, 3> power;
    int wagons;
    std::array<int, 3> expected;
};

class MegaJobWagonShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(MegaJobWagonShareTest, WagonsFollowThePowerOfEachRail) {
    const ShareCase& c = GetParam();
    EXPECT_EQ(TrainyardMegaJobRailManager::ShareWagons(c.power, c.wagons), c.expected);
}

// In the first case each rail with power takes one of the ten wagons, and the other eight are
// split 3 to 1 as 6 and 2, giving 7 and 3. With 5, 5, 5 and seven wagons, the one left after an
// even split goes to the first rail. A single wagon for three equal rails goes to the middle one,
// and without any power the first rail takes all. The shares add up to the wagon count in each
// case.
INSTANTIATE_TEST_SUITE_P(Cases, MegaJobWagonShareTest,
                         ::testing::Values(ShareCase{{30, 10, 0}, 10, {7, 3, 0}}, ShareCase{{5, 5, 5}, 7, {3, 2, 2}},
                                           ShareCase{{4, 4, 0}, 3, {2, 1, 0}}, ShareCase{{4, 4, 0}, 5, {3, 2, 0}},
                                           ShareCase{{4, 4, 4}, 1, {0, 1, 0}}, ShareCase{{0, 0, 0}, 6, {6, 0, 0}}));

// The station's yard with its two main rails "main_0" and "main_1" (see the main rails tests).
class MegaJobRailTest : public TrainyardStationTest {
protected:
    void SetUp() override {
        TrainyardStationTest::SetUp();
        // Five locomotives, because the regrouping test assigns the references 1 to 5.
        LoadRoad({{"locomotive", Locomotives(5, true)}});
        WireStationServices();
        crane.mainRails = 2;
    }
    static Game::Model::Trainyard::TrainyardDescription MainYard() {
        using T = RailPointTypeEnum;
        using C = Game::Model::Trainyard::RailPointCategoryEnum;
        Game::Model::Trainyard::TrainyardDescription yard = Yard();
        for (int n = 0; n < 2; ++n) {
            // Rail 0 lies at z = -20 and rail 1 at z = -40, so the lines do not overlap.
            const float z = -20.0f * static_cast<float>(n + 1);
            const std::string rail = std::to_string(n);
            Game::Model::Trainyard::RailroadScenePath path;
            for (int x = 0; x <= 200; x += 2) path.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, z);
            yard.RailroadScenePaths.push_back(path);
            const auto point = [&](std::string id, T type, float x, std::string connected = {}) {
                Game::Model::Trainyard::RailPointDescription description;
                description.Id = std::move(id);
                description.RailPointType = type;
                description.RailPointCategory = C::Offer;
                description.RailId = rail;
                description.Position = Engine::Vector3(x, 0.0f, z);
                description.ConnectedActionRailPoint = std::move(connected);
                yard.RailPoints.push_back(description);
            };
            point("mentry_" + rail, T::Start, 0.0f);
            // Both rails have their own entry and no fuel rail in between, so either one can be
            // reached and left without regard to the other.
            point("main_" + rail, T::Unload, 100.0f, "mentry_" + rail);
            point("mend_" + rail, T::End, 200.0f);
            yard.StartPoints.push_back("mentry_" + rail);
            yard.UnloadPoints.push_back("main_" + rail);
            yard.EndPoints.push_back("mend_" + rail);
        }
        return yard;
    }
    void StartMainRails() {
        stationObject = Engine::SceneObject::Create("Station");
        // Inactive until everything is set, and the points are opened between the activation and
        // the first frame, because they exist only once the station is active.
        stationObject->SetActive(false);
        station = stationObject->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        station->SetDescription(MainYard());
        station->SetModels(&crane, &passengerRails, &fuel);
        station->SetManagers(&trainyard, &builder);
        station->SetServices(&services);
        stationObject->SetActive(true);
        for (const char* id : {"mentry_0", "mentry_1", "mend_0", "mend_1"}) At(id)->SetLockedByBuildingLevel(false);
        RunFrame();
        ASSERT_NE(station->MegaJobRailManager(), nullptr);
    }
    TrainyardMegaJobRailManager& Rails() { return *station->MegaJobRailManager(); }
    std::shared_ptr<const Definitions::LocomotiveMegaJobDefinition> MegaJobRow() {
        return services.Definitions->Get<Definitions::LocomotiveMegaJobDefinition>("mega_job_1");
    }
    // Counts cargo wagons only, so locomotives in the same convoy do not change the number. A
    // train that is null or has no convoy yet counts as 0, which lets a test ask about a train
    // that is still empty.
    static int Wagons(const TrainyardTrain* train) {
        int count = 0;
        if (train == nullptr || train->ConvoyData() == nullptr) return 0;
        for (const auto& asset : train->ConvoyData()->VehiclesAssetData) {
            if (asset != nullptr && asset->Type == Game::Model::Train::RailroadVehicleTypeEnum::CargoWagon) ++count;
        }
        return count;
    }
};

TEST_F(MegaJobRailTest, StartingPutsATrainOnEveryMainRailWithTheWagonsOnTheTappedOne) {
    StartMainRails();
    services.EventAggregator->Trigger(MegaJobEvents::StartedMegaJobEvent{MegaJobRow(), At("main_1")});
    ASSERT_EQ(Rails().MegaJobTrains().size(), 2u);
    TrainyardTrain* starting = Rails().StartingTrain();
    ASSERT_NE(starting, nullptr);
    // The train on the tapped rail comes first in the list even though that is rail 1, so an index
    // into the list is not a rail number.
    EXPECT_EQ(Rails().MegaJobTrains().front().Get(), starting);
    EXPECT_EQ(PathOf(starting), (std::vector<std::string>{"mentry_1", "main_1"}));
    // The trains exist as soon as the event returns, but their vehicles are counted only after a
    // frame.
    RunFrame();
    EXPECT_EQ(Wagons(starting), 2);
    EXPECT_EQ(Wagons(Rails().MegaJobTrains()[1].Get()), 0);
    bool hasPlace = false;
    // The answer comes back through the callback before Trigger returns, so the local variable can
    // be captured by reference and read on the next line. Two trains of three places each are
    // still empty here.
    services.EventAggregator->Trigger(MegaJobEvents::HasPlaceForLocomotiveEvent{[&](bool place) { hasPlace = place; }});
    EXPECT_TRUE(hasPlace);
}

// Three locomotives a train, the starting train first; a removal re-assigns all of them by that
// rule.
TEST_F(MegaJobRailTest, AFourthLocomotiveGoesToTheNextRailAndARemovalRegroupsTheRest) {
    StartMainRails();
    services.EventAggregator->Trigger(MegaJobEvents::StartedMegaJobEvent{MegaJobRow(), At("main_1")});
    RunFrame();
    ASSERT_EQ(Rails().MegaJobTrains().size(), 2u);
    // Both pointers are used until the end of the test, so it relies on the trains being kept and
    // only given other vehicles when locomotives are added or removed.
    TrainyardTrain* first = Rails().MegaJobTrains()[0].Get();
    TrainyardTrain* second = Rails().MegaJobTrains()[1].Get();
    ASSERT_EQ(first, Rails().StartingTrain());
    const auto assign = [&](int n) {
        services.EventAggregator->Trigger(MegaJobEvents::AssignedTrainForSlotEvent{
            Game::Model::Identifiers::LocomotiveReferenceId("loco_ref_" + std::to_string(n))});
        // Gives the rebuilding of the trains time to finish on the scheduler before anything is
        // counted.
        Seconds(0.5f);
    };
    const auto counts = [&] {
        return std::vector<int>{first->GetNumberOfLocomotives(), second->GetNumberOfLocomotives()};
    };
    for (int n = 1; n <= 3; ++n) assign(n);
    EXPECT_EQ(counts(), (std::vector<int>{3, 0}));
    assign(4);
    EXPECT_EQ(counts(), (std::vector<int>{3, 1})) << "the fourth on the next main rail's train";
    // The starting train is on rail 1, so the next one in the list is the train on rail 0.
    EXPECT_EQ(PathOf(second), (std::vector<std::string>{"mentry_0", "main_0"}));
    assign(5);
    EXPECT_EQ(counts(), (std::vector<int>{3, 2}));
    // Both rails have power: each takes one of the two wagons first.
    EXPECT_EQ(Wagons(first), 1);
    EXPECT_EQ(Wagons(second), 1);

    // The second of five is removed: 1, 3 and 4 make up the first train and 5 stays alone on the
    // second. Locomotive 4 moves over, so the gap is not simply left open.
    services.EventAggregator->Trigger(
        MegaJobEvents::RemovedTrainFromSlotEvent{Game::Model::Identifiers::LocomotiveReferenceId("loco_ref_2")});
    Seconds(0.5f);
    EXPECT_EQ(counts(), (std::vector<int>{3, 1})) << "the four left as three and one";
    std::vector<std::string> assigned;
    for (const auto& reference : Rails().AssignedLocomotives()) assigned.push_back(reference.Id());
    // The rest keep the order in which they were assigned, and the grouping by threes follows that
    // order.
    EXPECT_EQ(assigned, (std::vector<std::string>{"loco_ref_1", "loco_ref_3", "loco_ref_4", "loco_ref_5"}));
    EXPECT_EQ(Wagons(first) + Wagons(second), 2) << "no wagon lost in the regrouping";
}

TEST_F(MegaJobRailTest, CancellingDestroysTheTrainsAndForgetsTheAssignments) {
    StartMainRails();
    services.EventAggregator->Trigger(MegaJobEvents::StartedMegaJobEvent{MegaJobRow(), At("main_0")});
    RunFrame();
    // A copy of the references, because the manager's own list is emptied by the event and could
    // no longer show what became of the trains.
    const std::vector<Engine::Ref<TrainyardTrain>> trains = Rails().MegaJobTrains();
    ASSERT_EQ(trains.size(), 2u);
    services.EventAggregator->Trigger(MegaJobEvents::CancelledMegaJobEvent{MegaJobRow(), At("main_0")});
    EXPECT_TRUE(Rails().MegaJobTrains().empty());
    EXPECT_TRUE(Rails().AssignedLocomotives().empty());
    // The list is empty at once, but the trains themselves are gone only after a frame.
    RunFrame();
    for (const auto& train : trains) EXPECT_FALSE(train);
}

TEST_F(MegaJobRailTest, OnDispatchTheTrainsLeaveOneAfterTheOtherAndAnEmptyOneIsDestroyed) {
    StartMainRails();
    services.EventAggregator->Trigger(MegaJobEvents::StartedMegaJobEvent{MegaJobRow(), At("main_0")});
    Seconds(0.5f);
    // Copied before the dispatch for the same reason: the list is cleared as soon as the event is
    // handled.
    const std::vector<Engine::Ref<TrainyardTrain>> trains = Rails().MegaJobTrains();
    ASSERT_EQ(trains.size(), 2u);
    services.EventAggregator->Trigger(MegaJobEvents::DispatchMegaJobEvent{});
    EXPECT_TRUE(Rails().MegaJobTrains().empty());
    Step();
    // The first (with the wagons) leaves at once for its end point; the second, without vehicles,
    // goes at its turn 0.8 s later.
    ASSERT_TRUE(trains[0]);
    EXPECT_EQ(PathOf(trains[0].Get()).back(), "mend_0");
    // Together with the step above this is still short of 0.8 s, so the second train must exist.
    // The next 0.4 s lead past its turn, at about 1 s.
    Seconds(0.6f);
    EXPECT_TRUE(trains[1]);
    Seconds(0.4f);
    EXPECT_FALSE(trains[1]);
    // The first train still has to drive from the rail at 100 to the end point at 200 before it is
    // removed, hence the long limit.
    ASSERT_TRUE(StepUntil([&] { return !trains[0]; }, 60.0f));
    EXPECT_TRUE(Rails().SpawnedTrains().empty());
}

} // namespace
} // namespace TrainyardTests
