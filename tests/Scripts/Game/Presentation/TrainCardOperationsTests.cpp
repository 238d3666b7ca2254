/*
 * Checks how the operations behind a train card turn station, train and locomotive data into a
 * card state, and when they send commands, open a popup or move the camera. A test changes the
 * fixture's train, the station's sets or the warehouse stock, calls an operation and reads the
 * outcome from the returned state, the log, the recorded commands and popups, or a listener on the
 * event bus.
 */
#include "Scripts/Game/Presentation/TrainCardOperations.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Managers/PresentationStandIns.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace PresentationStandIns;
using Game::Model::Locomotive::LocomotiveData;
using Game::Model::Train::PassengerTrainSessionData;
using Game::Model::Train::VehicleState;
using Game::Presentation::TrainCardOperations;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Names are matched by position, and all but the last two states have a p_ form. That form is
// expected once no time is left or the locomotive was sped up: a loading train gives loading with
// 5 left and p_loading with 0.
const TrainCardOperations::StateNames Names{"loading",  "p_loading",  "departing",    "p_departing",
                                            "en_route", "p_en_route", "waiting_rail", "p_waiting_rail",
                                            "arriving", "p_arriving", "arrived",      "ready_to_unload"};

class TrainCardOperationsTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // The key equals the id in reference, by which the station's train is found. The map keeps
        // the address of the member, so tests change that train in place.
        station.trains["loco_ref"] = &train;
        locomotive.DefinitionId = Ids::LocomotiveId("loco_steam_1");
    }
    TrainCardOperations::TrainState State(int durationLeft, const LocomotiveData* loco) {
        return operations.UpdateTrainState(station, reference, loco, nullptr, durationLeft, Names);
    }

public:
    TrainCardOperations operations{s};
    Train train;
    Ids::TrainReference reference{"loco_ref", Ids::TrainTypeEnum::Cargo};
    LocomotiveData locomotive;
};

TEST_F(TrainCardOperationsTest, TheCardStateFollowsTheFirstRuleThatApplies) {
    struct Case {
        const char* Name;
        std::function<void(TrainCardOperationsTest&)> Set;
        int DurationLeft;
        std::string State;
        bool ViewButton = true;
        bool Idle = false;
        bool Loaded = false;
    };
    // The number in a row's name is the rank of the rule it exercises, with lower ranks winning.
    // The loading timer with 5 left would also satisfy rule 3, which needs nothing but time left,
    // and still expects loading.
    const std::vector<Case> cases = {
        {"1 loading timer", [](auto& t) { t.train.loadingTimer = true; }, 5, "loading"},
        {"1 loading timer, no time left", [](auto& t) { t.train.loadingTimer = true; }, 0, "p_loading"},
        {"1 loading timer, sped up",
         [](auto& t) {
             t.train.loadingTimer = true;
             t.locomotive.WasSpedUp = true;
         },
         5, "p_loading"},
        {"1 building animation without a raw-material job",
         [](auto& t) {
             t.train.state = VehicleState::TrainInBuildingAnimation;
             t.locomotive.JobDefinitionId = Ids::JobId("job_b_cargo");
         },
         5, "loading"},
        {"2 building animation with a raw-material job",
         [](auto& t) {
             t.train.state = VehicleState::TrainInBuildingAnimation;
             t.locomotive.JobDefinitionId = Ids::JobId("job_ore_raw");
         },
         5, "departing"},
        {"2 leaving", [](auto& t) { t.train.leaving = true; }, 0, "p_departing"},
        {"3 en route", [](auto&) {}, 10, "en_route", false},
        {"3 en route, sped up", [](auto& t) { t.locomotive.WasSpedUp = true; }, 10, "p_en_route", false},
        {"4 waiting for a rail", [](auto& t) { t.station.waitingForRail.insert("loco_ref"); }, 0, "p_waiting_rail",
         false},
        {"5 at the unload point, waiting for unload",
         [](auto& t) {
             // The train is in both sets, so rule 5 has to win over rule 6, which needs the unload
             // point alone. The outcome changes from idle to loaded.
             t.station.atUnloadPoint.insert("loco_ref");
             t.station.waitingForUnload.insert("loco_ref");
         },
         0, "ready_to_unload", true, false, true},
        {"6 at the unload point", [](auto& t) { t.station.atUnloadPoint.insert("loco_ref"); }, 0, "arrived", true,
         true},
        {"7 arriving", [](auto& t) { t.station.arriving.insert("loco_ref"); }, 0, "p_arriving", true, true},
        {"8 unknown", [](auto&) {}, 0, "p_arriving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Assigning in place resets the flags while the station's pointer stays valid. The
        // locomotive and the station's sets are shared by the rows too, so what one row sets must
        // be undone here, or an earlier rule would go on matching.
        train = Train{};
        locomotive.WasSpedUp = false;
        locomotive.JobDefinitionId = Ids::JobId();
        station.waitingForRail.clear();
        station.arriving.clear();
        station.atUnloadPoint.clear();
        station.waitingForUnload.clear();
        c.Set(*this);
        const auto state = State(c.DurationLeft, &locomotive);
        EXPECT_EQ(state.FinalState, c.State);
        EXPECT_EQ(state.IsViewTrainButtonInteractable, c.ViewButton);
        EXPECT_EQ(state.IsIdle, c.Idle);
        EXPECT_EQ(state.IsLoaded, c.Loaded);
    }
}

TEST_F(TrainCardOperationsTest, AMissingOrDestroyedTrainCountsAsNeitherLoadingNorLeaving) {
    train.loadingTimer = true;
    // The station still holds a pointer to the destroyed train, so a null check alone would let
    // loadingTimer through and give loading.
    train.destroyed = true;
    EXPECT_EQ(State(10, &locomotive).FinalState, "en_route");
    station.trains.clear();
    EXPECT_EQ(State(10, &locomotive).FinalState, "en_route");
}

TEST_F(TrainCardOperationsTest, TheUnknownStateIsWarnedOncePerTrainDefinition) {
    TestSupport::LogCapture log;
    // No time left and no flag or set entry leads to the unknown state. Three refreshes of one
    // definition must log one warning, and the passenger train, with another definition id, gets
    // its own.
    for (int refresh = 0; refresh < 3; ++refresh) State(0, &locomotive);
    PassengerTrainSessionData::PassengerTrainData passenger;
    passenger.DefinitionId = Ids::PassengerTrainId("pt_steam_1");
    // Passenger data replaces the locomotive here, so the warning has to take its name from
    // pt_steam_1, although the reference is still that of the cargo train.
    operations.UpdateTrainState(station, reference, nullptr, &passenger, 0, Names);
    operations.UpdateTrainState(station, reference, nullptr, &passenger, 0, Names);
    EXPECT_THAT(log.Conditions(Engine::LogType::Warning),
                ElementsAre("Train loco_steam_1 is in unknown state: isAtTheStation:False, isLoading:False, "
                            "isOnRoute:False, isWaitingForSpawn:False, isWaitingForUnload:False",
                            "Train pt_steam_1 is in unknown state: isAtTheStation:False, isLoading:False, "
                            "isOnRoute:False, isWaitingForSpawn:False, isWaitingForUnload:False"));
}

TEST_F(TrainCardOperationsTest, ASpeedUpNeedsTheFuelOfItsPrice) {
    bool success = true;
    // The stock sits one below the 30 that suffices further down, which pins the limit as
    // inclusive. success starts as true so that the refusal has to clear it.
    warehouse.stock["fuel"] = 29;
    operations.SpeedUpLocomotive(Ids::LocomotiveReferenceId("loco_ref"), success);
    EXPECT_FALSE(success);
    EXPECT_THAT(commands.Names(), IsEmpty());
    EXPECT_EQ(popups.OpenedWith<Game::Presentation::Popups::FuelStationConsumablesPopupParameters>().size(), 1u);

    warehouse.stock["fuel"] = 30;
    operations.SpeedUpLocomotive(Ids::LocomotiveReferenceId("loco_ref"), success);
    EXPECT_TRUE(success);
    // No fuel is added between the two speed-ups. Both send their command, and the popup count
    // below stays at the one request of the refused attempt.
    operations.SpeedUpPassengerTrain(Ids::PassengerTrainReferenceId("pt_ref"), success);
    EXPECT_TRUE(success);
    ASSERT_EQ(commands.processed.size(), 2u);
    EXPECT_EQ(commands.processed[0].Name, "LocomotiveSpeedUpInput");
    EXPECT_EQ(commands.processed[0].Json, nlohmann::ordered_json({{"Reference", "loco_ref"}}));
    EXPECT_EQ(commands.processed[1].Name, "PassengerTrainSpeedUpInput");
    EXPECT_EQ(popups.Requests().size(), 1u);
}

TEST_F(TrainCardOperationsTest, ViewTrainFocusesATrainAtItsUnloadPointAndFollowsAnyOther) {
    struct Listener {
        std::vector<std::string> seen;
        void OnFocus(const std::shared_ptr<Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent>& evt) {
            seen.push_back("focus " + evt->FollowObject->Name());
        }
        void OnFollow(
            const std::shared_ptr<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>& evt) {
            // A flag adds its word only when set, so the expected line without region also proves
            // that IsRegionTrain is false.
            seen.push_back("follow " + evt->FollowObject->Name() + " " + evt->TrainId +
                           (evt->IsCargoTrain ? " cargo" : "") + (evt->ShouldCloseAllPopups ? " closing" : "") +
                           (evt->IsRegionTrain ? " region" : ""));
        }
    } listener;
    bus.Register<Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent>(
        Quarrowe::Common::MakeHandler<&Listener::OnFocus>(&listener));
    bus.Register<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(
        Quarrowe::Common::MakeHandler<&Listener::OnFollow>(&listener));
    train.leading = Engine::SceneObject::Create("Head")->Transform();

    bool success = false;
    operations.ViewTrain(&train, reference, success);
    EXPECT_TRUE(success);
    station.atUnloadPoint.insert("loco_ref");
    operations.ViewTrain(&train, reference, success);
    EXPECT_THAT(listener.seen, ElementsAre("follow Head loco_steam_1 cargo closing", "focus Head"));

    // Clearing the lines makes the empty list at the end stand for the two refused calls alone.
    // The unload point entry remains, so a train without vehicles must be refused before the
    // choice between focus and follow.
    listener.seen.clear();
    train.vehicles = false;
    operations.ViewTrain(&train, reference, success);
    EXPECT_FALSE(success);
    operations.ViewTrain(nullptr, reference, success);
    EXPECT_FALSE(success);
    EXPECT_THAT(listener.seen, IsEmpty());
}

} // namespace
