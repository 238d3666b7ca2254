// The tap on a train that came back from the job it finished, over the whole station: the job's
// completion popup opens with the job's name and rewards, and its claim completes the job and
// takes the train apart; the other kinds of train open their own popups.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::Popups::JobCompletePopupParameters;

// Each test loads saved state, runs frames until the train stands at the station, taps it, and
// then reads two recorders: popups for what was opened and commands.lines for what was sent.
class TrainClaimTest : public TrainyardStationTest {
protected:
    // "loco_ref_1" back an hour ago from the cargo job that it was the last train of: nothing is
    // left to deliver.
    void LoadFinishedJob(bool reassembleAvailable = false) {
        // The route lies wholly in the past: with the clock at 12:00 it departs at 10:00 and
        // arrives at 11:00, so the train is already due when the station starts.
        const System::DateTime arrival = now - System::TimeSpan::FromHours(1);
        // The three saved states are joined by their ids: the locomotive and the route both name
        // "job_coal_1", and the route names "loco_ref_1". Changing an id in one of them breaks the
        // link. The flag is wrapped in std::string because two string literals cannot be joined
        // with a plus.
        LoadRoad({{"locomotive",
                   R"({"Locomotives": [{"DefinitionId": "loco_steam_1", "Reference": "loco_ref_1", "Level": 1,
                     "Durability": 10, "BasicWagonLevelDefinitionId": "hopper_level_1", "JobDefinitionId": "job_coal_1",
                     "ReassembleAvailable": )" + std::string(reassembleAvailable ? "true" : "false") + R"(,
                     "Stats": {"Power": {"Power": 2, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
                               "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
                     "Wagons": [], "WagonCapacity": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
                     "StatDefinitionId": "stat_era_1_1"}], "UnassignedLocomotives": []})"},
                  {"job", R"({"Jobs": [{"DefinitionId": "job_coal_1", "MaterialProgress": {"DefinitionId": "coal",
                     "TotalAmount": 100, "CurrentAmount": 0}, "Rewards": {"Items": [{"Id": 1, "Value": "money",
                     "Amount": 500, "IsDoubleable": false, "Weight": 0}]}, "CreatedAt": "2026-01-01T00:00:00Z"}]})"},
                  {"train_route", R"({"TrainRoutes": [{"TrainReference": "loco_ref_1", "JobDefinitionId": "job_coal_1",
                     "Schedule": {"DepartureAt": ")" + Iso(arrival - System::TimeSpan::FromHours(1)) +
                                      R"(", "ArrivalAt": ")" + Iso(arrival) + R"("}}]})"}});
        // The order matters: the state is loaded and the services are wired first, then the popup
        // recorder is put in, so that it is already in place when the trainyard and the station
        // start.
        WireStationServices();
        services.NewPopups = &popups;
        trainyard.Init();
        StartStation();
    }
    // The clock moves before anything else runs, and by the same dt, so the scene, the trainyard
    // and the application all see the new time within the frame.
    void Frame(float dt = 0.05f) {
        now = now + System::TimeSpan::FromSeconds(dt);
        RunFrame(dt);
        trainyard.OnFrameUpdate(dt, false);
        app->TickUpdate();
    }
    // The seconds are simulated, not real: 60 seconds are about 1200 frames of 0.05. The condition
    // is tested before each frame and once more after the last, so a condition met by the last
    // frame still counts, and one that holds already runs no frame. The step here must stay equal
    // to the default of Frame.
    bool FramesUntil(const std::function<bool()>& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // Null until the cargo manager has spawned a train, which is why the waiting conditions test
    // for null before they ask for the state.
    TrainyardTrain* Train() const {
        const auto& trains = station->CargoTrainManager()->SpawnedTrains();
        return trains.empty() ? nullptr : trains.front().Get();
    }
    // A train on the station's rails, with no data of its own yet.
    TrainyardTrain* StationTrain() {
        // The train comes straight from the builder, without a job or a route. The test then gives
        // it offer ids or mega job data, and that decides which popup its tap opens.
        TrainyardTrain* train =
            builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(trainsParent->Transform()), false);
        train->Bind(&services, &trainyard);
        train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
        return train;
    }
    // Compares whole lines, so a command recorded with anything after its name is not counted
    // here.
    long Count(const std::string& line) const { return std::count(commands.lines.begin(), commands.lines.end(), line); }

    // OpenedWith picks the requests by their parameter type, while Requests covers all kinds
    // together; the last test uses its size to show that nothing else was opened.
    Quarrowe::Common::Popups::RecordingPopupManager popups;
};

TEST_F(TrainClaimTest, ATapOnTheTrainThatFinishedItsJobOpensItsCompletionAndTheClaimCompletesItOnce) {
    LoadFinishedJob();
    ASSERT_TRUE(FramesUntil([&] { return Train() != nullptr && Train()->ConvoyState() == VehicleState::OnStation; }, 60.0f));
    Train()->ClickOnTrain();
    const auto opened = popups.OpenedWith<JobCompletePopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().PopupTitleLoca, "job_coal_1_name");
    // Items is a pointer, so it is asserted before it is read; a failed assertion ends the test
    // instead of reading through null.
    ASSERT_NE(opened.front().Rewards.Items(), nullptr);
    ASSERT_EQ(opened.front().Rewards.Items()->size(), 1u);
    EXPECT_EQ(opened.front().Rewards.Items()->front().Value, "money");
    EXPECT_EQ(Count("JobCompleteInput"), 0) << "nothing is claimed before the button";
    ASSERT_TRUE(opened.front().OnClaimCallback);
    // Calling the callback stands for pressing the claim button. Both commands below must come
    // from this single call.
    opened.front().OnClaimCallback();
    EXPECT_EQ(Count("JobCompleteInput"), 1);
    EXPECT_EQ(Count("LocomotiveDisassembleTrainInput"), 1) << "the train is taken apart where it stands";
}

// Unlike the claim, reassembly is not limited to one tap: two taps must give two commands, so the
// first tap must not use up the availability.
TEST_F(TrainClaimTest, EveryTapWhileReassemblyIsAvailableReassemblesTheTrain) {
    LoadFinishedJob(true);
    ASSERT_TRUE(FramesUntil([&] { return Train() != nullptr && Train()->ConvoyState() == VehicleState::OnStation; }, 60.0f));
    Train()->ClickOnTrain();
    Train()->ClickOnTrain();
    EXPECT_EQ(Count("LocomotiveReassembleTrainInput"), 2);
}

TEST_F(TrainClaimTest, ALocomotiveChangedWhileItsTrainStandsInTheTrainyardIsSeenThroughTheTrain) {
    LoadFinishedJob();
    ASSERT_TRUE(FramesUntil([&] { return Train() != nullptr && Train()->ConvoyState() == VehicleState::OnStation; }, 60.0f));
    // The same train object is kept through the whole test, so the changes below must reach a
    // train that already stands there, not one spawned afterwards.
    TrainyardTrain* train = Train();
    ASSERT_NE(train->LocomotiveData(), nullptr);
    // The number is copied, not the data pointer, so the old value is still there to compare with
    // after the repair.
    const std::int32_t before = train->LocomotiveData()->Durability;
    // A repair kit, through the model's own commands.
    context->CommandProcessor().Process(Game::Model::Locomotive::LocomotiveUseDurabilityConsumableInput{
        Ids::LocomotiveReferenceId("loco_ref_1"), Ids::LocomotiveDurabilityConsumableId("repair_kit")});
    // This has to come first: without a real rise in durability, the equality below would also
    // hold for a repair that did nothing.
    ASSERT_GT(Loco().Durability, before);
    EXPECT_EQ(train->LocomotiveData()->Durability, Loco().Durability);
    // An upgrade that makes reassembly available: the next tap reassembles the train.
    train->ClickOnTrain();
    // The control for the last check: the same tap on the same train sends no reassembly while the
    // flag is still off.
    EXPECT_EQ(Count("LocomotiveReassembleTrainInput"), 0);
    // The flag is set in the model and not on the train, so the next line passes only if the train
    // reads the current locomotive data.
    RollingStockTest::Locomotives().SetReassemblyAvailableToAllLocomotives();
    EXPECT_TRUE(train->LocomotiveData()->ReassembleAvailable);
    train->ClickOnTrain();
    EXPECT_EQ(Count("LocomotiveReassembleTrainInput"), 1);
}

TEST_F(TrainClaimTest, SpecialOfferAndMegaJobTrainsOpenTheirOwnPopups) {
    LoadFinishedJob();
    TrainyardTrain* offer = StationTrain();
    offer->SetSpecialOfferIds(Ids::SpecialOfferId("offer_1"), Ids::SpecialOfferPackId(1));
    offer->ClickOnTrain();
    const auto offers = popups.OpenedWith<Game::Presentation::Popups::SpecialOffersPopupParameters>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.front().OfferToForce, Ids::SpecialOfferId("offer_1"));

    // The test keeps its own share of this object. The popup must carry the very same object, and
    // later changes of FinishedAt reach the train through it.
    auto megaJob = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobData>();
    megaJob->FinishedAt = System::DateTime::MinValue;
    TrainyardTrain* waiting = StationTrain();
    waiting->SetMegaJobData(megaJob);
    waiting->ClickOnTrain();
    const auto megaJobs = popups.OpenedWith<Game::Presentation::Popups::MegaJobPopupParameters>();
    ASSERT_EQ(megaJobs.size(), 1u);
    EXPECT_EQ(megaJobs.front().LocomotiveMegaJobData, megaJob);

    // Under way, and due at this very second: neither is finished for a tap.
    for (const System::DateTime finished : {now + System::TimeSpan::FromHours(1), now}) {
        // No frame runs in this test, so the clock stands still and the second value equals the
        // current time exactly. A mega job counts as completed only after that moment, not at it.
        megaJob->FinishedAt = finished;
        EXPECT_FALSE(waiting->CompletedMegaJob());
        waiting->ClickOnTrain();
    }
    // Four taps were made in all, and only the first on each train opened a popup, which gives two
    // requests.
    EXPECT_EQ(popups.Requests().size(), 2u) << "nothing opens for a mega job on its way";
}

} // namespace
} // namespace TrainyardTests
