// The mega-job popups in the booted client with its own popup manager, against the test backend:
// a tap on the waiting mega-job train opens "mega_job" with the mega job's slots; a locomotive is
// chosen for a slot, assigned, and the train sent with "LocomotiveMegaJob:Dispatch"; closing
// without a dispatch cancels the mega job once. A tap on the mega-job train of a finished trip
// opens the complete popup with the mega job's rewards; its claim (or the back button) sends
// "LocomotiveMegaJob:Collect" once and closes the popup.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "TestBackend/RollingStockBlocks.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "TestBackend/InitialDataRoutes.h"

namespace Content {
namespace {

using Game::Presentation::Popups::MegaJobCompletePopupBehaviour;
using Game::Presentation::Popups::MegaJobPopupBehaviour;
using MegaJobEvents = Game::Model::MegaJob::LocomotiveMegaJobEvents;
using Game::Presentation::Trainyard::TrainyardTrain;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using MegaJobRecord = Game::Model::MegaJob::LocomotiveMegaJobData;

// The same id goes into the booted record, into the lookup of the waiting train and into the
// expected dispatch parameters, so all of them change together with it.
constexpr const char* MegaJob = "mega_job_1";
// A moment long past, so the trip counts as over whenever the tests run. Boot and
// TapFinishedMegaJobTrain both use it, which keeps the booted record and the tapped train's record
// in agreement.
constexpr const char* FinishedAt = "2020-01-01T00:00:00Z";

// Each test boots with its own record, brings a popup up through a train tap, the region event or
// the HUD, and drives frames until the awaited state or command shows. Boot and the tap on the
// waiting train use ASSERT, which leaves only the helper itself, so a test asks HasFatalFailure
// afterwards before it goes on. Listeners must be registered before the step whose events they
// record. Commands are read from what the test backend received, not from the client's own state.
class MegaJobPopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The player holds mega_job_1, its trip over or not begun (fuel 10 a slot, durability 3,
    // minimum power 4), and the rolling stock of the cargo road (one steam locomotive of power 4).
    // With tutorialGroups, those tutorial groups are enabled.
    void Boot(bool finished = true, bool running = false, const std::vector<std::string>& tutorialGroups = {}) {
        // A job that has not left has no filled slots, so the list stays an empty array unless
        // running is set.
        nlohmann::ordered_json slots = nlohmann::ordered_json::array();
        // The running job has one slot taken by loco_ref_1, the reference the dispatch test also
        // finds in the rolling stock. One slot is what the train list's badge and its speed-up
        // price of 10 rest on.
        if (running) {
            slots.push_back({{"DefinitionId", "slot_A"},
                             {"Locomotive",
                              {{"LocomotiveReference", "loco_ref_1"}, {"Power", 4}, {"Speed", 75}, {"FuelEfficiency", 2}}}});
        }
        // FinishedAt picks one of three cases, and running is asked first: with running set, the
        // far future date is used whatever finished says. Boot() gives 2020, a trip that is over;
        // Boot(false) gives the first day of year 1, the smallest date, for a trip not begun;
        // Boot(false, true) gives 2099, a trip still under way.
        nlohmann::ordered_json record = {{"DefinitionId", MegaJob},
                                         {"UnlockedAt", "2019-12-31T00:00:00Z"},
                                         {"Slots", slots},
                                         {"FinishedAt", running    ? "2099-01-01T00:00:00Z"
                                                        : finished ? FinishedAt
                                                                   : "0001-01-01T00:00:00Z"},
                                         {"TravelTime", 600},
                                         {"FuelCostPerSlot", 10},
                                         {"SpeedUpFuelCostPerSlot", 10},
                                         {"DurabilityCost", 3},
                                         {"MinPower", 4},
                                         {"IsSpedUp", false}};
        // The call to array() makes the list explicit. A bare brace list around one json value can
        // be taken as that value itself instead of an array holding it.
        std::vector<std::pair<std::string, nlohmann::ordered_json>> entries = {
            {"locomotive_mega_job", {{"LocomotiveMegaJobs", nlohmann::ordered_json::array({record})}}}};
        // Without groups no tutorial entry is passed on at all, rather than one with an empty
        // list.
        if (!tutorialGroups.empty())
            entries.emplace_back("tutorial", nlohmann::ordered_json{{"EnabledGroups", tutorialGroups}, {"IsAlreadyUsed", false}});
        // Of the cargo road's blocks only the locomotives are taken over; its other entries are
        // left out of the replacement.
        for (auto& [type, data] : CargoRoadBlocks()) {
            if (type == "locomotive") entries.emplace_back(type, data);
        }
        // The blocks have to be in place before the boot, since the client starts up from them.
        ReplaceBlocks(entries);
        BootToGame();
        // A failed ASSERT inside BootToGame returns from that method only. Without this check the
        // frames would run on a client that never came up.
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    // The trainyard's train of the finished mega job, tapped.
    void TapFinishedMegaJobTrain() {
        // This train is made by the test, not looked up at the station as in
        // TapWaitingMegaJobTrain. Its record carries just the id and the finish time, and it must
        // be set on the train before the tap, as the tap acts on the job the train holds.
        auto record = std::make_shared<MegaJobRecord>();
        record->DefinitionId = Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId(MegaJob);
        record->FinishedAt = System::DateTime::Parse(FinishedAt);
        train = Engine::SceneObject::Create("MegaJobTrain")->AddComponent<TrainyardTrain>();
        train->SetMegaJobData(record);
        train->ClickOnTrain();
    }
    // Null stands for no station as well as for more than one, so a caller's single null check
    // also catches an ambiguous scene.
    static Game::Presentation::TrainAI::TrainyardStation* Station() {
        auto stations = Engine::Object::FindObjectsOfType<Game::Presentation::TrainAI::TrainyardStation>();
        return stations.size() == 1 ? stations.front() : nullptr;
    }
    // The mega job's wagons that the trainyard placed on its main rail at the start, tapped.
    void TapWaitingMegaJobTrain() {
        // Each step is asserted before the next one dereferences it. A failure leaves only this
        // helper, with no popup opened, so the caller must check HasFatalFailure before it waits
        // for one.
        auto* station = Station();
        ASSERT_NE(station, nullptr);
        train = station->GetMegaJobTrain(Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId(MegaJob));
        ASSERT_NE(train, nullptr) << "the mega job's wagons stand on no main rail";
        ASSERT_NE(train->NavigationManager(), nullptr);
        auto* point = train->NavigationManager()->CurrentRailPoint();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->SceneObject()->Name(), "main_0") << "the crane's one main rail";
        train->ClickOnTrain();
    }
    // Call this before the popup is opened, as events raised earlier are not counted. It counts
    // instead of setting a flag, so that a second cancel for the same closing shows up as 2.
    void CountCancels() {
        Presentation().EventAggregator()->Register<MegaJobEvents::CancelledMegaJobEvent>(
            Quarrowe::Common::EventHandler<MegaJobEvents::CancelledMegaJobEvent>::FromCallable(
                [this](MegaJobEvents::CancelledMegaJobEvent) { ++cancels; }));
    }
    // Null is returned both when there is no such popup and when it exists in another state than
    // Open. That makes it fit for polling: a test waits for non-null and then takes the reference.
    static MegaJobPopupBehaviour* OpenMegaJob() {
        auto* popup = PopupManager::Instance().Get<MegaJobPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // Works as OpenMegaJob does, for the popup that hands out the rewards.
    static MegaJobCompletePopupBehaviour* OpenComplete() {
        auto* popup = PopupManager::Instance().Get<MegaJobCompletePopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // The client sends its commands in batches, so one received collection may hold several.
    // Counting the batches would not tell how often a command was sent; this goes through the
    // commands inside each of them, over the whole session so far.
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            // A collection without "Commands" counts as empty instead of throwing. value() returns
            // a new object, which the range-based loop keeps alive until it ends.
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    // Frames of a second of game time (none while a collection is out) until done() holds.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 20) {
        // The base class has to be named here: a plain PlayUntil would find this same template and
        // call itself without end.
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    // Asks the client's own translation, so the expected titles follow its texts and need not be
    // written out in the tests.
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }

    // Records every camera focus, then raises the region map's start of the mega job; the waiting
    // train, or null.
    TrainyardTrain* StartFromRegion() {
        using Focus = Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent;
        // The listener goes in before the event is triggered below, or a focus raised during the
        // trigger would be missed. Its expectations run inside the callback, so a wrong offset is
        // reported without ending the test.
        Presentation().EventAggregator()->Register<Focus>(
            Quarrowe::Common::EventHandler<Focus>::FromCallable([this](const std::shared_ptr<Focus>& evt) {
                focused.push_back(evt->FollowObject);
                EXPECT_EQ(evt->ScreenOffsetX, 0.0f);
                EXPECT_EQ(evt->ScreenOffsetY, 0.0f);
                EXPECT_FALSE(evt->ZoomDistance.has_value());
            }));
        auto* station = Station();
        const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId id(MegaJob);
        TrainyardTrain* waiting = station != nullptr ? station->GetMegaJobTrain(id) : nullptr;
        // EXPECT is used because an ASSERT does not compile in a method that returns a value. The
        // event is raised even when no train was found, so a caller that needs the train must
        // check the result.
        EXPECT_NE(waiting, nullptr) << "the mega job's wagons stand on no main rail";
        Presentation().EventAggregator()->Trigger(MegaJobEvents::StartMegaJobFromRegionMapEvent{id});
        return waiting;
    }

    // The train last tapped by one of the two tap helpers, null before that.
    TrainyardTrain* train = nullptr;
    // Stays 0 until CountCancels has registered its listener, so expecting 0 says something only
    // after that call.
    int cancels = 0;
    // The objects the camera was told to follow, in the order of the events. It fills only once
    // StartFromRegion has registered its listener.
    std::vector<Engine::Ref<Engine::Transform>> focused;
};

// Goes from the slots to the assign view and back, and checks at each step whether the dispatch is
// allowed: power 0 of 4 is not enough, the preview changes nothing, and only the assigned
// locomotive of power 4 reaches the minimum. The last part compares the sent parameters with the
// figures the popup showed.
TEST_F(MegaJobPopupsTest, TheWaitingTrainOpensTheMegaJobWhoseAssignedLocomotiveIsDispatched) {
    Boot(false);
    if (HasFatalFailure()) return;
    CountCancels();
    TapWaitingMegaJobTrain();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(DriveUntil([] { return OpenMegaJob() != nullptr; })) << "the mega job did not open";
    // This reference and those taken from it below are valid only while the popup exists. Nothing
    // reads them after the wait for its removal near the end.
    MegaJobPopupBehaviour& popup = *OpenMegaJob();
    EXPECT_EQ(popup.CurrentView(), popup.SelectionState);
    auto& slots = *popup._slotSelectionBehaviour;
    // The slots sorted by id without case: slot_A, slot_b, slot_c; all can take the locomotive.
    ASSERT_EQ(slots.GetSlots().size(), 3u);
    EXPECT_EQ(slots.GetSlots()[0]->SlotDefinition->IdRaw, "slot_A");
    EXPECT_EQ(slots.GetSlots()[1]->SlotDefinition->IdRaw, "slot_b");
    EXPECT_EQ(slots.GetSlots()[2]->SlotDefinition->IdRaw, "slot_c");
    for (const auto& card : slots.GetSlots()) EXPECT_EQ(card->State(), card->_emptyState);
    EXPECT_EQ(slots._megaJobRewardsBehaviour->ShownRewards(), 1u) << "the money reward";
    auto& detail = *popup._megaJobDetailCardBehaviour;
    EXPECT_EQ(detail.DispatchState(), detail._notDispatchState) << "no power yet";
    EXPECT_EQ(detail._fuelCost->Text->Text(), "---");

    // The first slot: the assign view with the one locomotive.
    ASSERT_TRUE(slots.GetSlots()[0]->_cardButton->Click());
    EXPECT_EQ(popup.CurrentView(), popup.AssignTrainState);
    auto& assign = *popup._assignSelectionBehaviour;
    ASSERT_EQ(assign.TrainCards().size(), 1u);
    auto& card = *assign.TrainCards().front();
    EXPECT_EQ(card._fuel->Text->Text(), "-8") << "10 a slot less the fuel efficiency 2";
    // The tap on the card only previews the locomotive and brings up its assign button. The slot
    // is not filled until that button is clicked.
    ASSERT_TRUE(card._cardButton->Button->Click());
    EXPECT_EQ(card.State(), card._assignState);
    EXPECT_EQ(detail.DispatchState(), detail._notDispatchState) << "a preview never dispatches";
    ASSERT_TRUE(card._assignButton->Button->Click());

    // Back on the slots: the first holds it, the others have no locomotive left to take.
    EXPECT_EQ(popup.CurrentView(), popup.SelectionState);
    ASSERT_TRUE(slots.GetSlots()[0]->HasAssignedLocomotive());
    EXPECT_EQ(slots.GetSlots()[0]->State(), slots.GetSlots()[0]->_requirementPassState);
    EXPECT_EQ(slots.GetSlots()[1]->State(), slots.GetSlots()[1]->_requirementFailedState);
    EXPECT_EQ(detail.DispatchState(), detail._canDispatchState) << "power 4 of 4";
    // One filled slot of 10 less the efficiency of 2 gives 8. The two empty slots cost nothing,
    // and the value is positive here while the card writes it as a deduction.
    EXPECT_EQ(detail.FuelCostValue(), 8);
    // 2 x 1500 / (75 / 3.6) seconds, rounded.
    EXPECT_EQ(detail.TravelTime(), 144);
    ASSERT_TRUE(detail._dispatchButton->Interactable());
    ASSERT_TRUE(detail._dispatchButton->Button->Click());
    // The click alone does not put the command on the server; frames are played until a collection
    // carrying it has arrived. Waiting for exactly 1 also lets the search below rely on a single
    // match.
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:Dispatch") == 1; }))
        << "the dispatch never reached the backend";
    nlohmann::ordered_json sent;
    for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
        for (const auto& command : collection.value("Commands", nlohmann::ordered_json::array())) {
            if (command.value("Command", std::string()) == "LocomotiveMegaJob:Dispatch") sent = command["Parameters"];
        }
    }
    EXPECT_EQ(sent["LocomotiveMegaJobDefinitionId"], MegaJob);
    // A missing "Slots" reads as null, whose size is 0, so this assertion stops the test before
    // the first element is accessed.
    ASSERT_EQ(sent["Slots"].size(), 1u);
    EXPECT_EQ(sent["Slots"][0]["DefinitionId"], "slot_A");
    EXPECT_EQ(sent["Slots"][0]["LocomotiveReference"], "loco_ref_1");
    // The time worked out from the assigned locomotive's speed is sent, not the 600 of the booted
    // record.
    EXPECT_EQ(sent["TravelTime"], 144);
    EXPECT_EQ(sent["FuelCost"], 8);
    EXPECT_EQ(sent["DurabilityCost"], 3);
    // The cancel belongs to the closing of the popup, so its absence can be judged only once the
    // popup is gone. The extra frames leave room for a late one.
    ASSERT_TRUE(DriveUntil([] { return PopupManager::Instance().Get("mega_job") == nullptr; }));
    RunFrames(5);
    EXPECT_EQ(cancels, 0) << "a dispatched mega job is not cancelled";
}

TEST_F(MegaJobPopupsTest, TheTrainListShowsARunningMegaJobAsAFoldingCardThatSpeedsItsTripUp) {
    Boot(false, true);
    if (HasFatalFailure()) return;
    WaitForHud();
    auto* trains = Find<Game::Presentation::UI::HUD::HUDTrainsButton>();
    ASSERT_NE(trains, nullptr);
    ASSERT_TRUE(trains->ImageButton);
    // Made clickable by hand, so the test does not depend on what the HUD currently allows.
    trains->ImageButton->SetInteractable(true);
    trains->ImageButton->Button->Click();
    using Game::Presentation::UI::Popups::TrainListPopupBehaviour;
    const auto list = [] {
        auto* popup = PopupManager::Instance().Get<TrainListPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    // The popup can be open before its cards are there, so both are awaited together; the null
    // check has to come first.
    ASSERT_TRUE(PlayUntil([&] { return list() != nullptr && list()->MegaJobCards().size() == 1; }, 10))
        << "the running mega job has no card";
    TrainListPopupBehaviour& popup = *list();
    auto& card = *popup.MegaJobCards().front();
    // Hidden on the in-use tab, shown on its own; the badge counts the mega job's one slot.
    EXPECT_FALSE(card.SceneObject()->ActiveSelf());
    // Tab 1 is the mega-jobs tab, as the name after the click below confirms. The badge is read
    // before that click, while the other tab is still in use.
    const auto* badge = popup._tabButtons.at(1)->Notification.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Text->Text(), "1");
    popup._tabButtons.at(1)->Button->Click();
    EXPECT_EQ(popup.TabInUse(), "mega-jobs");
    EXPECT_TRUE(card.SceneObject()->ActiveSelf());
    EXPECT_EQ(card._megajobNameText->Text(), Translate("mega_job_1_name"));
    EXPECT_EQ(card.TrainState(), card._enRouteState);
    EXPECT_EQ(card._onRouteText->Text(), "1");
    EXPECT_FALSE(card._viewButton->Interactable()) << "nothing to look at while the train is away";
    EXPECT_EQ(card._speedUpButton->SubComponents.front().Text->Text(), "10") << "one slot of 10 fuel, the whole trip left";
    // The folding: expanded, then collapsed again, the other cards told.
    card._foldingButton->Button->Click();
    EXPECT_TRUE(card.IsCardExpanded());
    EXPECT_FALSE(popup._scrollRect->Enabled()) << "the list stands while a card is expanded";
    card._foldingButton->Button->Click();
    EXPECT_FALSE(card.IsCardExpanded());
    EXPECT_TRUE(popup._scrollRect->Enabled());
    card._speedUpButton->Button->Click();
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:SpeedUp") == 1; })) << "the speed-up never reached the backend";
}

// Opened from the region map: the waiting train is tapped, unless a tutorial step waits for the
// station screen ("station" of the fixture's tutorial), when the camera is led to the train instead.
TEST_F(MegaJobPopupsTest, StartedFromTheRegionTheWaitingTrainIsTapped) {
    Boot(false);
    if (HasFatalFailure()) return;
    // Makes sure of the case under test: if a tutorial step waited for the station, the same event
    // would lead the camera and open no popup.
    ASSERT_FALSE(Presentation().TutorialManager()->AnyScreenChangedStationTriggers());
    StartFromRegion();
    EXPECT_TRUE(DriveUntil([] { return OpenMegaJob() != nullptr; })) << "the tap did not open the mega job";
    // An empty list is proof here because the listener was in place before the event was raised.
    EXPECT_TRUE(focused.empty());
}

TEST_F(MegaJobPopupsTest, StartedFromTheRegionWhileTheTutorialWaitsForTheStationTheCameraFocusesTheTrain) {
    Boot(false, false, {"station"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Presentation().TutorialManager()->AnyScreenChangedStationTriggers());
    TrainyardTrain* waiting = StartFromRegion();
    ASSERT_NE(waiting, nullptr);
    // Nothing can be awaited when a popup must not open, so a fixed number of frames gives a wrong
    // tap the time to show.
    RunFrames(10);
    EXPECT_EQ(OpenMegaJob(), nullptr) << "not tapped while the tutorial waits";
    ASSERT_EQ(focused.size(), 1u);
    // Checked apart from the comparison below, which would also hold if both sides were null.
    EXPECT_NE(focused.front().Get(), nullptr);
    EXPECT_EQ(focused.front().Get(), waiting->LeadingVehicleTransform());
}

// A locomotive is assigned before the closing, so the job is cancelled even when it could have
// been dispatched.
TEST_F(MegaJobPopupsTest, ClosingWithoutADispatchCancelsTheMegaJobOnce) {
    Boot(false);
    if (HasFatalFailure()) return;
    CountCancels();
    TapWaitingMegaJobTrain();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(DriveUntil([] { return OpenMegaJob() != nullptr; }));
    MegaJobPopupBehaviour& popup = *OpenMegaJob();
    ASSERT_TRUE(popup._slotSelectionBehaviour->GetSlots()[0]->_cardButton->Click());
    ASSERT_EQ(popup._assignSelectionBehaviour->TrainCards().size(), 1u);
    popup._assignSelectionBehaviour->TrainCards().front()->_assignButton->Button->Click();
    popup._closeButton->Button->Click();
    // Waits for the first cancel with > 0, then plays on and expects exactly 1. A wait for == 1
    // alone would end before a second cancel could arrive.
    ASSERT_TRUE(DriveUntil([this] { return cancels > 0; })) << "the closing did not cancel";
    RunFrames(5);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Received("LocomotiveMegaJob:Dispatch"), 0u);
}

TEST_F(MegaJobPopupsTest, TheFinishedMegaJobTrainOpensTheCompletePopupWhoseClaimCollectsOnce) {
    Boot();
    if (HasFatalFailure()) return;
    TapFinishedMegaJobTrain();
    ASSERT_TRUE(DriveUntil([] { return OpenComplete() != nullptr; })) << "the complete popup did not open";
    MegaJobCompletePopupBehaviour& popup = *OpenComplete();
    ASSERT_NE(popup._titleText.Get(), nullptr);
    EXPECT_EQ(popup._titleText->Text(), Translate("mega_job_1_name"));
    // The comparison above would also hold if both sides showed the bare key, so this one proves
    // that a translated title was found.
    EXPECT_NE(popup._titleText->Text(), "mega_job_1_name");
    ASSERT_NE(popup._collectRewards.Get(), nullptr);
    EXPECT_EQ(popup._collectRewards->RewardItems().size(), 1u) << "the definition's one money reward";
    ASSERT_TRUE(popup._claimButton->Interactable());

    popup._claimButton->Button->Click();
    // The button is locked right in the click, before any frame runs and before the backend has
    // answered.
    EXPECT_FALSE(popup._claimButton->Interactable()) << "a second claim is impossible";
    // The back button after the claim claims nothing more.
    popup._claimButton->Button->Click();
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:Collect") > 0; }))
        << "the collect never reached the backend";
    // The popup may be removed or still be held in a state other than Open; either one counts as
    // closed.
    ASSERT_TRUE(DriveUntil([] { return PopupManager::Instance().Get("mega_job_complete") == nullptr ||
                                       PopupManager::Instance().Get("mega_job_complete")->State() != PopupState::Open; }));
    RunFrames(5);
    EXPECT_EQ(Received("LocomotiveMegaJob:Collect"), 1u);
}

// The first press stands in for the claim button. The second comes after the collect has reached
// the backend, and the count must still be 1 some frames later.
TEST_F(MegaJobPopupsTest, TheBackButtonClaimsTheMegaJobToo) {
    Boot();
    if (HasFatalFailure()) return;
    TapFinishedMegaJobTrain();
    ASSERT_TRUE(DriveUntil([] { return OpenComplete() != nullptr; }));
    PopupManager::Instance().HandleBackButton();
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:Collect") > 0; }));
    PopupManager::Instance().HandleBackButton();
    RunFrames(5);
    EXPECT_EQ(Received("LocomotiveMegaJob:Collect"), 1u);
}

} // namespace
} // namespace Content
