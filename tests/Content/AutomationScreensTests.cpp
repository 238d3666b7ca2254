// The automation screens in the booted client with its own popup manager, against the test backend:
// tapping the built supply depot opens the cargo automation screen on its location selection; a
// line's detail, the train choice of an empty slot and the new line's confirmation lead to one
// "CargoAutomationLine:SyncLocomotiveToSlots" with the chosen locomotive, sent only once the new
// line is confirmed. A locomotive saved in a slot is taken out only after the warning, and closing
// with that unsaved change asks first and sends nothing. The passenger automation screen claims
// the depot's income with its claim-all button and starts a line the same way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/FloatingTexts.h"
#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationPassengersLocationPopup/AutomatizationPassengersLocationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelAutomationCards.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Content/Scenes/GameScenes.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UI = Game::Presentation::UI::Popups;
using Json = nlohmann::ordered_json;

// Used for every timestamp in the fixtures. Being the first instant of year 1, it is past for any
// clock the game runs on, so the supply depot's upgrade counts as finished, lines are unlocked and
// income can be collected without the tests having to move time forward.
constexpr const char* Epoch = "0001-01-01T00:00:00Z";

// An unlocked cargo line whose slots hold the given locomotives ("" for an empty slot).
Json CargoLine(const std::string& id, const std::string& milestone, const std::vector<std::pair<std::string, std::string>>& slots) {
    // Slots keep the order of the given pairs, and the tests address cards by that position,
    // starting at 0. With {{"cl1_s1", ""}, {"cl1_s2", ""}} the card at 0 belongs to cl1_s1 and the
    // card at 1 to cl1_s2.
    Json slotList = Json::array();
    for (const auto& [slot, locomotive] : slots) {
        Json entry = {{"Definition", slot}, {"Locomotive", nullptr}};
        // The entry starts with a null Locomotive, so an empty string leaves the slot free. A
        // filled slot gets an object with the reference and a fixed power of 2, the power of the
        // idle locomotive used throughout these tests.
        if (!locomotive.empty())
            entry["Locomotive"] = {{"Reference", locomotive}, {"Power", 2}, {"AssignedFrom", Epoch}};
        slotList.push_back(entry);
    }
    // An empty milestone becomes null rather than an empty string. The screen reads null as a line
    // that is not running and shows the start button; with a milestone such as "cl3_m1" it shows
    // the confirm button instead.
    return Json{{"DefinitionId", id},
                {"CurrentMilestoneDefinitionId", milestone.empty() ? Json(nullptr) : Json(milestone)},
                {"Slots", slotList},
                {"CurrentIncome", {{"Items", Json::array()}}},
                {"UncollectedIncome", {{"Items", Json::array()}}},
                {"UnlockedAt", Epoch},
                {"LastRecalculatedAt", Epoch},
                {"NextCollectAvailableAt", Epoch}};
}

using Testing::FloatingTexts;

// A free passenger train of that capacity.
Json PassengerTrain(const std::string& reference, int capacity) {
    // The two null fields, JobDefinitionId and PassengerAutomationLineDefinitionId, are what make
    // the train free: it is neither on a job nor in a line. Trains built here differ only in
    // reference and capacity, so when two of them are listed in a certain order, the capacity is
    // what the test varied to get it.
    return Json{{"Reference", reference},
                {"DefinitionId", "pt_steam_1"},
                {"Level", 1},
                {"Stats",
                 {{"PassengerCapacity", {{"Capacity", capacity}, {"Level", 1}}},
                  {"Durability", {{"Durability", 10}, {"Level", 1}}},
                  {"Speed", {{"Speed", 75}, {"Level", 1}}},
                  {"FuelEfficiency", {{"FuelEfficiency", 2}, {"Level", 1}}}}},
                {"PassengersAmount", 0},
                {"JobDefinitionId", nullptr},
                {"Durability", 10},
                {"DurabilityRegeneratedAt", nullptr},
                {"EraDefinitionId", "era_1"},
                {"WasSpedUp", false},
                {"StatDefinitionId", "pt_stat_era_1_1"},
                {"PassengerAutomationLineDefinitionId", nullptr},
                {"EventId", nullptr}};
}

// Shared base of all tests here, including the typed ones further down. A test prepares the
// backend's data and boots through Boot, drives the screen by clicking its widgets, and then
// checks three places: the widgets themselves, the client's model through Lines, and the commands
// the backend got through Received.
class AutomationScreensTest : public Testing::BootedGameTest {
protected:
    // The tests look popups up in PopupManager::Instance() and close them through it, so the
    // client's own manager has to be the one that runs them.
    bool UsesClientPopups() const override { return true; }
    void TearDown() override {
        // Turns each error or exception still in the log into a test failure, even when all
        // assertions passed. Boot clears the log once the game has settled, so messages from a
        // successful start are not counted; if booting fails, the clear is skipped and the start's
        // errors are reported here. The check comes before the base class tears the game down.
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            for (const std::string& line : log.Conditions(type)) ADD_FAILURE() << line;
        }
        BootedGameTest::TearDown();
    }

    // Replaces the data of the first block of that type, or appends a new block when there is
    // none. The return inside the loop matters: without it a replaced block would be appended a
    // second time.
    void SetBlock(std::vector<Json>& blocks, const std::string& type, const Json& data) {
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != type) continue;
            block["Data"] = data;
            return;
        }
        blocks.push_back(TestBackend::InitialDataEndpoints::Block(type, data));
    }
    // The trainyard play with a built supply depot and these cargo lines; the idle locomotive
    // stands in the line named, when one is.
    void Boot(const Json& lines, const std::string& idleLocomotiveLine = "", const Json& passengerDepot = nullptr,
              const Json& passengerTrains = Json::array()) {
        // The order is fixed: the trainyard play fills the initial data, the blocks are then
        // changed in a local copy, the copy is put back, and only after that does the client boot
        // and load it. A change made after BootToGame would not be part of what the client started
        // with.
        TestBackend::TrainyardPlay::Install(Server(), {});
        auto blocks = Server().InitialData().Part("1");
        // A null depot leaves whatever the trainyard play installed untouched, and so does an
        // empty train list below. Tests of the cargo screen rely on these defaults and name just
        // their lines.
        if (!passengerDepot.is_null()) SetBlock(blocks, "passenger_automation_depot", passengerDepot);
        if (!passengerTrains.empty())
            SetBlock(blocks, "passenger_train",
                     Json{{"PassengerTrains", passengerTrains}, {"UnassignedPassengerTrains", Json::array()}});
        SetBlock(blocks, "cargo_automation_line", Json{{"CargoAutomationLines", lines}});
        SetBlock(blocks, "supply_depot",
                 Json{{"Definition", "supply_depot_1"}, {"LevelDefinitionId", "sd1_l1"}, {"UpgradeFinishedAt", Epoch}});
        // An assignment is stored on both sides: the line's slot names the locomotive, and the
        // locomotive names the line. A test that puts the idle locomotive into a slot therefore
        // passes the line's id here too, so that the two blocks agree.
        if (!idleLocomotiveLine.empty()) {
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != "locomotive") continue;
                for (auto& locomotive : block["Data"]["Locomotives"]) {
                    if (locomotive.value("Reference", std::string()) == TestBackend::TrainyardPlay::IdleTrain)
                        locomotive["CargoAutomationLineDefinitionId"] = idleLocomotiveLine;
                }
            }
        }
        // The blocks were copied out of the server's part, so nothing changed above counts until
        // this call hands them back.
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        // A fatal assertion in a helper ends just that helper, not the test calling it. That is
        // why Boot stops here, and why each test repeats the same check straight after calling
        // Boot.
        if (HasFatalFailure()) return;
        RunFrames(3);
        log.Clear();
    }
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 60) {
        // Adds a default limit of 60 frames to the base version. The tests also pass a predicate
        // that stays false with a limit of 5: this lets five frames go by, giving an unwanted
        // command time to reach the backend before they check that none did.
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    // The commands the backend received, in order, with their parameters.
    std::vector<Json> Received() {
        // The client sends its commands in collections, so each request may carry several. They
        // are flattened into one list, in order of arrival and with repeats kept, which lets the
        // tests check both the order of commands and that one was sent exactly once. The result is
        // a copy, so it has to be fetched again to see later commands.
        std::vector<Json> commands;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", Json::array())) commands.push_back(sent);
        }
        return commands;
    }
    std::vector<Json> Received(const std::string& name) {
        // Compares the full command name, so a command with a similar name is not counted. An
        // empty result means that no such command has arrived up to this moment, not that none
        // will follow.
        std::vector<Json> found;
        for (const auto& command : Received()) {
            if (command.value("Command", std::string()) == name) found.push_back(command);
        }
        return found;
    }
    template <class T>
    static T* Open() {
        // A popup that exists in any other state than Open is reported as null. Tests wait for a
        // non-null result before touching a popup, and for null after closing it. The pointer
        // belongs to the popup manager.
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    std::string Translate(const std::string& key) {
        // Uses the presentation's own lookup, so expectations are written as keys and do not
        // depend on the wording of a text.
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }
    const Game::Model::CargoAutomation::ICargoAutomationLineModel& Lines() {
        // Gives the client's model rather than the screen's pending setup. The two differ while a
        // change is unsaved, and the tests use this to prove that a dropped change never reached
        // the saved line.
        return *Presentation().Services().GameModel->GetReadOnly<Game::Model::CargoAutomation::ICargoAutomationLineModel>();
    }
    static bool Shown(const Engine::Component* component) {
        // Asks for the whole chain of parents, not just the component's own switch: a button that
        // is on inside a hidden detail view counts as not shown. A null component counts as not
        // shown too.
        return component != nullptr && component->SceneObject()->ActiveInHierarchy();
    }
};

// Walks the whole way from the building to the backend. The locomotive chosen on the screen lives
// in the popup's new setup until the confirmation; the command, the model's milestone and the
// return to the selection all come after it.
TEST_F(AutomationScreensTest, TheSupplyDepotOpensTheCargoScreenWhereANewLineIsSentOnlyOnceConfirmed) {
    // Both lines have a single empty slot and no milestone, so neither runs. Their order here is
    // the order of the previews below: index 0 is cargo_line_2 and index 1 is cargo_line_3.
    Boot(Json::array({CargoLine("cargo_line_2", "", {{"cl2_s1", ""}}), CargoLine("cargo_line_3", "", {{"cl3_s1", ""}})}));
    if (HasFatalFailure()) return;
    auto* depot = Find<Game::Presentation::Trainyard::Buildings::SupplyDepotBuilding>();
    ASSERT_NE(depot, nullptr) << "the trainyard has no supply depot";
    // Goes through the building's own click handler instead of opening the popup directly, so the
    // link between depot and screen is tested as well.
    depot->ClickOnBuilding();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationCargoLocationPopupBehaviour>() != nullptr; }, 10));
    auto& popup = *Open<UI::AutomatizationCargoLocationPopupBehaviour>();

    // One card for the two coal lines, with a preview each; no claim-all on the cargo screen.
    ASSERT_TRUE(Shown(popup._locationSelection.Get()));
    EXPECT_FALSE(Shown(popup._locationDetail.Get()));
    const auto cards = popup._locationSelection->CargoCards();
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(cards[0]->Lines().size(), 2u);
    EXPECT_FALSE(Shown(popup._locationSelection->_claimAllButton.Get()));
    auto* previews = cards[0]->Previews();
    ASSERT_NE(previews, nullptr);
    ASSERT_EQ(previews->_previews.size(), 2u);
    EXPECT_EQ(previews->_previews[1]->Text->Text(), Translate("cargo_line_3_name"));

    // The second line's detail: not running, so the start button, and the hint of its first milestone.
    previews->_previews[1]->Button->Click();
    // No frames are run between the click and this check: the popup swaps its views within the
    // click itself. The same holds for the later switches between selection, detail and train
    // choice.
    ASSERT_TRUE(Shown(popup._locationDetail.Get()));
    EXPECT_EQ(popup.CurrentLine().Id(), "cargo_line_3");
    auto& detail = *popup._locationDetail;
    EXPECT_TRUE(Shown(detail._backButton.Get()));
    EXPECT_TRUE(Shown(detail._startLineButton.Get()));
    EXPECT_FALSE(Shown(detail._confirmButton.Get()));
    EXPECT_FALSE(detail._startLineButton->Interactable()) << "no milestone without a locomotive";
    EXPECT_NE(detail._assingLocomotivesInfoComponent->Text->Text().find("1"), std::string::npos);
    auto* slot = detail.RequirementsCardAt(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->CurrentState(), slot->_emptySlotState);
    EXPECT_EQ(detail.RequirementsCardAt(1), nullptr) << "the line has one slot";

    // The empty slot offers the idle locomotive; picking it fills the slot of the new setup.
    slot->_selectButton->Button->Click();
    // The train choice takes the place of the detail inside the same popup, so the references to
    // popup and detail taken above stay in use throughout.
    ASSERT_TRUE(Shown(popup._trainSelection.Get()));
    EXPECT_FALSE(Shown(popup._locationDetail.Get()));
    const auto offered = popup._trainSelection->Cards();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->LocomotiveReference().Id(), TestBackend::TrainyardPlay::IdleTrain);
    EXPECT_EQ(offered[0]->_stateManager->CurrentStateName(), offered[0]->_selectState);
    offered[0]->_button->Click();
    ASSERT_TRUE(Shown(popup._locationDetail.Get()));
    // A slot is drawn either as a requirements card, when empty, or as a locomotive card, when
    // filled. Its delete state shows that the card now offers to take the locomotive out again,
    // while the same locomotive stood in the select state in the list.
    ASSERT_NE(detail.LocomotiveCardAt(0), nullptr);
    EXPECT_EQ(detail.LocomotiveCardAt(0)->_stateManager->CurrentStateName(), detail.LocomotiveCardAt(0)->_deleteState);
    // The popup already leaves out the locomotive placed in the new setup, although nothing has
    // been sent. Without this the same locomotive could be offered for a second slot.
    EXPECT_TRUE(popup.GetAvailableLocomotives().empty());
    EXPECT_TRUE(detail._startLineButton->Interactable());

    // Starting the line asks first; nothing is sent before the confirmation.
    detail._startLineButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::StartingNewLinePopupBehaviour>() != nullptr; }, 10));
    EXPECT_TRUE(Received("CargoAutomationLine:SyncLocomotiveToSlots").empty());
    Open<UI::StartingNewLinePopupBehaviour>()->_confirmButton->Button->Click();
    // Sending takes frames, so the test waits for the command to arrive at the backend instead of
    // checking right after the click.
    ASSERT_TRUE(PlayUntil([this] { return !Received("CargoAutomationLine:SyncLocomotiveToSlots").empty(); }));

    const auto sync = Received("CargoAutomationLine:SyncLocomotiveToSlots");
    ASSERT_EQ(sync.size(), 1u);
    // Refers into the local list sync, so that list has to stay alive as long as the parameters
    // are read.
    const Json& parameters = sync[0]["Parameters"];
    EXPECT_EQ(parameters.value("CargoAutomationLineDefinitionId", std::string()), "cargo_line_3");
    ASSERT_EQ(parameters["SlotsConfiguration"].size(), 1u);
    // The command names the slot by number, and the single slot cl3_s1 is sent as 1, whereas the
    // cards on screen count from 0. The fallback of 0 makes a missing field fail the comparison.
    EXPECT_EQ(parameters["SlotsConfiguration"][0].value("SlotId", 0), 1);
    EXPECT_EQ(parameters["SlotsConfiguration"][0].value("LocomotiveReference", std::string()),
              TestBackend::TrainyardPlay::IdleTrain);
    // The line runs, and the screen is back on its selection.
    const auto* line = Lines().GetLineData(Game::Model::Identifiers::CargoAutomationLineId("cargo_line_3"));
    // The line was booted with a null milestone. One locomotive in its only slot is enough for
    // cl3_m1, so finding that id here shows the model was updated by the start and not merely the
    // view.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->CurrentMilestoneDefinitionId.Id(), "cl3_m1");
    EXPECT_TRUE(Shown(popup._locationSelection.Get()));
    EXPECT_FALSE(Shown(popup._locationDetail.Get()));
    // With the setup sent there is no unsaved change left, so the popup closes straight away; no
    // question is answered here, unlike in the tests that leave a change behind.
    popup._closeButton->Click();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationCargoLocationPopupBehaviour>() == nullptr; }, 10));
}

TEST_F(AutomationScreensTest, ASavedLocomotiveLeavesItsSlotOnlyAfterTheWarningAndClosingThenAsksAndSendsNothing) {
    // Starts from a running line with the idle locomotive already saved in its slot. The second
    // argument marks the locomotive itself as belonging to that line.
    Boot(Json::array({CargoLine("cargo_line_3", "cl3_m1", {{"cl3_s1", TestBackend::TrainyardPlay::IdleTrain}})}),
         "cargo_line_3");
    if (HasFatalFailure()) return;
    // The map's automation card opens the line's detail at once, without a back button.
    Presentation().Services().NewPopups->Open(Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters{
        Game::Model::Identifiers::CargoAutomationLineId("cargo_line_3")});
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationCargoLocationPopupBehaviour>() != nullptr; }, 10));
    auto& popup = *Open<UI::AutomatizationCargoLocationPopupBehaviour>();
    auto& detail = *popup._locationDetail;
    ASSERT_TRUE(Shown(&detail));
    EXPECT_FALSE(Shown(detail._backButton.Get()));
    EXPECT_TRUE(Shown(detail._confirmButton.Get())) << "the line runs";
    ASSERT_NE(detail.LocomotiveCardAt(0), nullptr);

    // The saved locomotive would lose its durability: the warning first, then the slot is empty.
    detail.LocomotiveCardAt(0)->_button->Click();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationWarningPopup>() != nullptr; }, 10));
    // While the warning is open the locomotive must still be in the slot. The click asks, and just
    // the confirmation below changes the setup.
    EXPECT_EQ(popup.GetCargoTrainOnSlot(Game::Model::Identifiers::CargoAutomationLineSlotId("cl3_s1")).Id(),
              TestBackend::TrainyardPlay::IdleTrain);
    // Confirming takes effect within the call, so the slot is checked without running a frame. The
    // popup compares its setup with the saved line: saved holds the locomotive, the new setup
    // holds none, hence an unsaved change.
    Open<UI::AutomatizationWarningPopup>()->OnConfirmClicked(true);
    EXPECT_FALSE(popup.GetCargoTrainOnSlot(Game::Model::Identifiers::CargoAutomationLineSlotId("cl3_s1")).HasValue());
    EXPECT_TRUE(popup.HasSlotsSomeUnsavedChanges());
    // The emptied slot is drawn as a requirements card again.
    ASSERT_NE(detail.RequirementsCardAt(0), nullptr);

    // Closing with the change (here by the back button) asks; leaving drops it without a command.
    PopupManager::Instance().HandleBackButton();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::UnsavedChangesPopupBehaviour>() != nullptr; }, 10));
    // The cargo popup stays open beneath the question, because the answer decides whether it
    // closes.
    EXPECT_NE(Open<UI::AutomatizationCargoLocationPopupBehaviour>(), nullptr);
    Open<UI::UnsavedChangesPopupBehaviour>()->OnConfirm(true);
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationCargoLocationPopupBehaviour>() == nullptr; }, 30));
    // Five more frames after the popup has gone, so that a command sent late, during or after
    // closing, would still be caught by the next check.
    PlayUntil([] { return false; }, 5);
    EXPECT_TRUE(Received("CargoAutomationLine:SyncLocomotiveToSlots").empty());
    const auto* line = Lines().GetLineData(Game::Model::Identifiers::CargoAutomationLineId("cargo_line_3"));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Slots.size(), 1u);
    ASSERT_TRUE(line->Slots[0].Locomotive.has_value()) << "the saved setup stays";
}

TEST_F(AutomationScreensTest, ASlotNoFreeLocomotiveMeetsOffersNoneAndASlotOfAnUnvisitedEraYearRefusesItsPurchase) {
    // The first line's second slot asks for 3 power (the idle locomotive has 2); its third slot,
    // not bought yet, waits on an era year the player has not reached.
    Boot(Json::array({CargoLine("cargo_line_1", "", {{"cl1_s1", ""}, {"cl1_s2", ""}})}));
    if (HasFatalFailure()) return;
    Presentation().Services().NewPopups->Open(Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters{
        Game::Model::Identifiers::CargoAutomationLineId("cargo_line_1")});
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationCargoLocationPopupBehaviour>() != nullptr; }, 10));
    auto& popup = *Open<UI::AutomatizationCargoLocationPopupBehaviour>();
    auto& detail = *popup._locationDetail;
    // Collects the floating messages, so it has to exist before the first click that is expected
    // to raise one.
    FloatingTexts floating;

    auto* free = detail.RequirementsCardAt(0);
    auto* demanding = detail.RequirementsCardAt(1);
    auto* locked = detail.RequirementsCardAt(2);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(demanding, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(free->CurrentState(), free->_emptySlotState);
    EXPECT_EQ(demanding->CurrentState(), demanding->_emptySlotOneRequirementState);
    EXPECT_EQ(locked->CurrentState(), locked->_lockedState);
    EXPECT_TRUE(free->_selectButton->Interactable());
    ASSERT_TRUE(Shown(demanding->_requirementsContainer.Get()));
    EXPECT_EQ(demanding->_requirementsContainer->Texts.at(0)->Text(), "3");

    // No free locomotive has the power: the select button says so instead of opening the choice.
    EXPECT_FALSE(demanding->_selectButton->Interactable());
    // Clicks the inner button although the wrapper reports that it is not interactable. Such a
    // click is still handled: it answers with a message instead of opening the train choice, and
    // the detail stays in view.
    demanding->_selectButton->Button->Click();
    EXPECT_EQ(floating.Shown, std::vector<std::string>{Translate("GUI237")});
    EXPECT_TRUE(Shown(&detail));

    // The unvisited era year refuses the purchase before anything is sent.
    locked->_buyButton->Button->Click();
    // The list still holds the message of the earlier click, so the newest entry is the one to
    // compare.
    EXPECT_EQ(floating.Shown.back(), Translate("GUI187"));
    PlayUntil([] { return false; }, 5);
    EXPECT_TRUE(Received("CargoAutomationLine:UnlockSlot").empty());

    // The free slot's choice lists the idle locomotive; a stat change of a locomotive rebuilds it.
    free->_selectButton->Button->Click();
    ASSERT_TRUE(Shown(popup._trainSelection.Get()));
    const auto before = popup._trainSelection->Cards();
    ASSERT_EQ(before.size(), 1u);
    // The event carries no particular locomotive. The open train choice rebuilds its cards in
    // answer to it, within the trigger call.
    Presentation().Services().EventAggregator->Trigger(
        Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent{});
    const auto after = popup._trainSelection->Cards();
    ASSERT_EQ(after.size(), 1u);
    // Compares addresses and nothing more. After the rebuild the old card must not be read through
    // its pointer, which is why the list is fetched anew for every other check.
    EXPECT_NE(after[0], before[0]) << "the card was made anew";
    EXPECT_FALSE(Shown(popup._trainSelection->_maintenanceTrainsHolder.Get()));
    // Back to the detail without a change.
    popup._trainSelection->_backButton->Button->Click();
    EXPECT_TRUE(Shown(&detail));
    // Opening the train choice and going back picks nothing, so the setup still equals the saved
    // one and closing would not ask.
    EXPECT_FALSE(popup.HasSlotsSomeUnsavedChanges());
}

TEST_F(AutomationScreensTest, ThePassengerScreenClaimsTheDepotsIncomeThenStartsALineWithTheChosenTrain) {
    // One line that is not running, with one empty slot, and 60 money waiting to be collected. The
    // collect time lies in the past, so the claim button is active from the start.
    const Json depot = {{"Lines", Json::array({Json{{"DefinitionId", "passenger_line_2"},
                                                     {"CurrentMilestoneDefinitionId", nullptr},
                                                     {"Slots", Json::array({Json{{"Definition", "pl2_s1"}, {"Train", nullptr}}})},
                                                     {"Active", false},
                                                     {"UnlockedAt", Epoch}}})},
                        {"CurrentIncome", {{"Items", Json::array()}}},
                        {"UncollectedIncome", {{"Items", Json::array({Json{{"DefinitionId", "money"}, {"Amount", 60}}})}}},
                        {"UsedPassengersAmount", 50},
                        {"CreatedAt", Epoch},
                        {"LastRecalculatedAt", Epoch},
                        {"NextCollectAvailableAt", Epoch}};
    // The smaller train is listed first on purpose: the choice later shows 12 before 5, which
    // proves that it sorts by capacity and does not just keep the order of the data.
    Boot(Json::array(), "", depot, Json::array({PassengerTrain("pt_ref_small", 5), PassengerTrain("pt_ref_large", 12)}));
    if (HasFatalFailure()) return;
    // The service is handed out under a more general type; opening the passenger screen needs the
    // concrete manager, so the cast has to succeed before the test goes on.
    auto* routing = dynamic_cast<Game::Presentation::Managers::AutoPopupManager*>(Presentation().Services().AutoPopupManager);
    ASSERT_NE(routing, nullptr);
    routing->OpenPassengerAutomation();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::AutomatizationPassengersLocationPopupBehaviour>() != nullptr; }, 10));
    auto& popup = *Open<UI::AutomatizationPassengersLocationPopupBehaviour>();
    auto& selection = *popup._locationSelection;

    // The depot's income is ready: "GUI562", and the claim-all button offers the uncollected amount.
    ASSERT_EQ(selection.PassengerCards().size(), 1u);
    ASSERT_TRUE(Shown(selection._nextIncomeText.Get()));
    EXPECT_EQ(selection._nextIncomeText->Text(), Translate("GUI562"));
    auto& claim = *selection._claimAllButton;
    ASSERT_TRUE(Shown(&claim));
    EXPECT_TRUE(claim.Interactable());
    EXPECT_EQ(claim.Text->Text(), Translate("GUI235"));
    bool reduced = false;
    bool isMax = false;
    // The label shows what the warehouse would really take of the 60, in the game's number format,
    // so the expected text is computed by the same two steps. The two flags are outputs the call
    // requires; the test does not look at them.
    EXPECT_EQ(claim.SubComponents.at(0).Text->Text(),
              ::Utils::NumberExtensions::ToCV3Format(
                  Presentation().Services().WarehouseModel->ApplyMoneyReduction(60, reduced, isMax)));
    claim.Button->Click();
    // The claim empties the income at once, before any frame runs. The button is first disabled
    // and, as no line is running either, hidden too.
    EXPECT_FALSE(claim.Interactable()) << "nothing left to claim";
    EXPECT_FALSE(Shown(&claim)) << "and no running line to preview";

    // The line's detail through its card; its empty slot offers the larger train first.
    selection.PassengerCards()[0]->_editButton->Button->Click();
    ASSERT_TRUE(Shown(popup._locationDetail.Get()));
    EXPECT_EQ(popup.CurrentLine().Id(), "passenger_line_2");
    auto& detail = *popup._locationDetail;
    EXPECT_TRUE(Shown(detail._startLineButton.Get()));
    EXPECT_FALSE(Shown(detail._warningHolder.Get()));
    ASSERT_NE(detail.RequirementsCardAt(0), nullptr);
    detail.RequirementsCardAt(0)->_selectButton->Button->Click();
    ASSERT_TRUE(Shown(popup._trainSelection.Get()));
    const auto offered = popup._trainSelection->Cards();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->PassengerTrainReference().Id(), "pt_ref_large");
    EXPECT_EQ(offered[1]->PassengerTrainReference().Id(), "pt_ref_small");
    offered[0]->_button->Click();
    ASSERT_TRUE(Shown(&detail));
    ASSERT_NE(detail.LocomotiveCardAt(0), nullptr);
    // Counts the trains in the unsaved setup: just the larger one is placed, so the sum is 12. The
    // start button follows this setup and not the saved line.
    EXPECT_EQ(popup.GetTrainsCapacityInNewSetup(), 12);
    EXPECT_TRUE(detail._startLineButton->Interactable());

    detail._startLineButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return Open<UI::StartingNewLinePopupBehaviour>() != nullptr; }, 10));
    EXPECT_TRUE(Received("PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots").empty());
    Open<UI::StartingNewLinePopupBehaviour>()->_confirmButton->Button->Click();
    ASSERT_TRUE(PlayUntil(
        [this] { return !Received("PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots").empty(); }));

    // The claim first, then the line's setup.
    std::vector<std::string> order;
    // The received list may hold commands of other parts of the game, so it is narrowed to those
    // of the depot. Calling rfind with position 0 tests whether the name starts with the prefix.
    for (const auto& command : Received()) {
        const std::string name = command.value("Command", std::string());
        if (name.rfind("PassengerAutomationDepot:", 0) == 0) order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PassengerAutomationDepot:CollectIncome",
                                               "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots"}));
    // Taken as a copy because the list returned by Received is a temporary that is gone after this
    // statement.
    const Json parameters = Received("PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots").at(0)["Parameters"];
    EXPECT_EQ(parameters.value("PassengerAutomationLineDefinitionId", std::string()), "passenger_line_2");
    ASSERT_EQ(parameters["SlotsConfiguration"].size(), 1u);
    EXPECT_EQ(parameters["SlotsConfiguration"][0].value("SlotId", 0), 1);
    EXPECT_EQ(parameters["SlotsConfiguration"][0].value("PassengerTrainReference", std::string()), "pt_ref_large");
    EXPECT_TRUE(Shown(popup._locationSelection.Get()));
}

// The flow both automation screens share, once per screen: a line opened from outside shows its
// detail without a back button; a free train put in its empty slot is an unsaved change of the new
// setup, and closing then asks first and leaves without sending the setup.
struct CargoScreen {
    using Popup = UI::AutomatizationCargoLocationPopupBehaviour;
    // The name of the command that must not be sent. It differs per screen, since the cargo lines
    // and the passenger depot save their slots through different commands.
    static constexpr const char* Sync = "CargoAutomationLine:SyncLocomotiveToSlots";
    static Json Lines() { return Json::array({CargoLine("cargo_line_3", "", {{"cl3_s1", ""}})}); }
    // Null keeps the depot of the trainyard play, and the empty train list below keeps its trains;
    // this screen needs nothing but the cargo line and the idle locomotive.
    static Json Depot() { return nullptr; }
    static Json Trains() { return Json::array(); }
    static Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters Parameters() {
        return {Game::Model::Identifiers::CargoAutomationLineId("cargo_line_3")};
    }
    static std::string FreeTrain(const Popup& popup) {
        // An empty string stands for no free train. The shared test reads it both ways: not empty
        // before the pick, and empty once the single free train sits in the slot.
        return popup.GetAvailableLocomotives().empty() ? std::string() : popup.GetAvailableLocomotives()[0].Id();
    }
    static std::string InSlot(const Popup& popup) {
        return popup.GetCargoTrainOnSlot(Game::Model::Identifiers::CargoAutomationLineSlotId("cl3_s1")).Id();
    }
};

// Offers the same static names as CargoScreen, because the shared test reaches everything through
// its type parameter. A name added to one of the two and used in the test has to be added to the
// other as well, or the test does not compile.
struct PassengerScreen {
    using Popup = UI::AutomatizationPassengersLocationPopupBehaviour;
    static constexpr const char* Sync = "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots";
    // The passenger line is part of the depot's data, so no cargo line is needed.
    static Json Lines() { return Json::array(); }
    static Json Depot() {
        // Same line as in the passenger test above, but without uncollected income, since this
        // flow is about the setup and never claims.
        return {{"Lines", Json::array({Json{{"DefinitionId", "passenger_line_2"},
                                            {"CurrentMilestoneDefinitionId", nullptr},
                                            {"Slots", Json::array({Json{{"Definition", "pl2_s1"}, {"Train", nullptr}}})},
                                            {"Active", false},
                                            {"UnlockedAt", Epoch}}})},
                {"CurrentIncome", {{"Items", Json::array()}}},
                {"UncollectedIncome", {{"Items", Json::array()}}},
                {"UsedPassengersAmount", 0},
                {"CreatedAt", Epoch},
                {"LastRecalculatedAt", Epoch},
                {"NextCollectAvailableAt", Epoch}};
    }
    // Exactly one free train: the shared test expects a single offer, and no free train once it is
    // placed.
    static Json Trains() { return Json::array({PassengerTrain("pt_ref_large", 12)}); }
    static Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters Parameters() {
        return {Game::Model::Identifiers::PassengerAutomationLineId("passenger_line_2")};
    }
    static std::string FreeTrain(const Popup& popup) {
        return popup.GetAvailablePassengerTrains().empty() ? std::string() : popup.GetAvailablePassengerTrains()[0].Id();
    }
    static std::string InSlot(const Popup& popup) {
        return popup.GetPassengerTrainOnSlot(Game::Model::Identifiers::PassengerAutomationLineSlotId("pl2_s1")).Id();
    }
};

template <class Screen>
class AutomationScreenFlowTest : public AutomationScreensTest {};

using Screens = ::testing::Types<CargoScreen, PassengerScreen>;
// Runs every TYPED_TEST of this suite once with CargoScreen and once with PassengerScreen. The
// base class depends on the type parameter, so inherited members are reached through this-> or by
// naming AutomationScreensTest.
TYPED_TEST_SUITE(AutomationScreenFlowTest, Screens);

// Covers the opposite change to the warning test: there a saved train is taken out, here a free
// one is put in. Neither may be sent when the player leaves, and this one is placed without any
// warning.
TYPED_TEST(AutomationScreenFlowTest, ATrainPutInAnEmptySlotIsAnUnsavedChangeThatClosingAsksAboutAndDoesNotSend) {
    using Popup = typename TypeParam::Popup;
    this->Boot(TypeParam::Lines(), "", TypeParam::Depot(), TypeParam::Trains());
    if (this->HasFatalFailure()) return;
    // The parameters name a line, so the popup starts on that line's detail. The selection was
    // never shown, so there is nothing to go back to and no back button.
    this->Presentation().Services().NewPopups->Open(TypeParam::Parameters());
    ASSERT_TRUE(this->PlayUntil([] { return AutomationScreensTest::Open<Popup>() != nullptr; }, 10));
    auto& popup = *AutomationScreensTest::Open<Popup>();
    auto& detail = *popup._locationDetail;
    ASSERT_TRUE(AutomationScreensTest::Shown(&detail));
    EXPECT_FALSE(AutomationScreensTest::Shown(detail._backButton.Get()));
    EXPECT_TRUE(AutomationScreensTest::Shown(detail._startLineButton.Get()));
    EXPECT_FALSE(detail._startLineButton->Interactable());
    // Remembered before the pick, because afterwards the popup no longer lists this train as free.
    // The copy is then compared with what the slot holds.
    const std::string train = TypeParam::FreeTrain(popup);
    ASSERT_FALSE(train.empty());
    EXPECT_FALSE(popup.HasSlotsSomeUnsavedChanges());

    ASSERT_NE(detail.RequirementsCardAt(0), nullptr);
    detail.RequirementsCardAt(0)->_selectButton->Button->Click();
    ASSERT_TRUE(AutomationScreensTest::Shown(popup._trainSelection.Get()));
    const auto offered = popup._trainSelection->Cards();
    ASSERT_EQ(offered.size(), 1u);
    offered[0]->_button->Click();
    ASSERT_TRUE(AutomationScreensTest::Shown(&detail));
    EXPECT_EQ(TypeParam::InSlot(popup), train);
    EXPECT_TRUE(TypeParam::FreeTrain(popup).empty());
    // The slot has swapped its requirements card for a locomotive card; the same position never
    // answers with both.
    ASSERT_NE(detail.LocomotiveCardAt(0), nullptr);
    EXPECT_EQ(detail.RequirementsCardAt(0), nullptr);
    EXPECT_TRUE(detail._startLineButton->Interactable());
    EXPECT_TRUE(popup.HasSlotsSomeUnsavedChanges());

    // Uses the close button, while the warning test leaves by the back button: both ways have to
    // pass the same question.
    popup._closeButton->Click();
    ASSERT_TRUE(this->PlayUntil([] { return AutomationScreensTest::Open<UI::UnsavedChangesPopupBehaviour>() != nullptr; }, 10));
    EXPECT_NE(AutomationScreensTest::Open<Popup>(), nullptr) << "still open while asking";
    AutomationScreensTest::Open<UI::UnsavedChangesPopupBehaviour>()->OnConfirm(true);
    ASSERT_TRUE(this->PlayUntil([] { return AutomationScreensTest::Open<Popup>() == nullptr; }, 30));
    this->PlayUntil([] { return false; }, 5);
    EXPECT_TRUE(this->Received(TypeParam::Sync).empty());
}

// The region popup's jobs panel holds the automation line cards' templates; a card shows its line's
// income per cycle and the hint to set the line up or to edit it, and dispatches with its line.
TEST_F(AutomationScreensTest, TheJobsPanelsAutomationCardsShowALinesIncomePerCycleAndTheirHint) {
    // The first line has a milestone and the second has none, which gives the two looks of a card:
    // income with the edit hint, or "--" with the setup hint. The first line's slot is empty all
    // the same, so the card goes by the milestone and not by the slots.
    Boot(Json::array(
        {CargoLine("cargo_line_1", "cl1_m1", {{"cl1_s1", ""}}), CargoLine("cargo_line_2", "", {{"cl2_s1", ""}})}));
    if (HasFatalFailure()) return;
    namespace SW = Game::Presentation::SharedWidgets;
    namespace Ids = Game::Model::Identifiers;
    // The popup is loaded but not instantiated. The test reads the card templates from it and
    // creates single cards, leaving the loaded popup itself unchanged.
    auto* region = Engine::Resources::Load<UI::RegionPopupBehaviour>(std::string(Scenes::PopupsFolder) + "/region");
    ASSERT_NE(region, nullptr);
    ASSERT_NE(region->_cardsPanel.Get(), nullptr);
    SW::CardsPanelBehaviour& panel = *region->_cardsPanel;
    ASSERT_NE(panel._cargoAutomationCardTemplate.Get(), nullptr);
    ASSERT_NE(panel._passengersAutomationCardTemplate.Get(), nullptr);
    // Looks at the object's own switch, unlike Shown. The cards are created outside a popup here,
    // so what counts is which of the two hints the card has turned on, not whether its parents are
    // active.
    const auto shown = [](const Engine::UIRect* rect) { return rect != nullptr && rect->SceneObject()->ActiveSelf(); };
    auto& warehouse = Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();

    // The callbacks below hold references to these lists, so the lists have to outlive every click
    // on the cards.
    std::vector<std::string> dispatched;
    std::vector<SW::ICard*> selected;
    auto* cargo = Engine::Instantiate(panel._cargoAutomationCardTemplate);
    // With true as the third argument the card has an action button: a tap on its body asks for
    // selection through the last callback, and the action button dispatches the line. The
    // passenger card below passes false, and there the body tap dispatches.
    cargo->Init(
        Ids::CargoAutomationLineId("cargo_line_1"),
        [&dispatched](const Ids::CargoAutomationLineId& id) { dispatched.push_back(id.Id()); }, true,
        [&selected](SW::ICard& card) { selected.push_back(&card); });
    EXPECT_EQ(cargo->SelectionState(), cargo->_deselectedImmediatelyState);
    EXPECT_EQ(cargo->_incomeText->Text(), "40 / 1h") << "the milestone's income and the line's hours";
    EXPECT_TRUE(shown(cargo->_editAutomazationInfoTextRT.Get()));
    EXPECT_FALSE(shown(cargo->_setupAutomazationInfoTextRT.Get()));
    EXPECT_EQ(cargo->_actionButton->Text->Text(), Translate("GUI252"));
    // The stock is removed first so that the total is exactly 12000, whatever amount of coal the
    // trainyard play started with.
    warehouse.Remove(Ids::MaterialId("coal"));
    warehouse.Add(Ids::MaterialId("coal"), 12000);
    // The card learns of the change on its own; the test runs two frames and does not call Init
    // again.
    RunFrames(2);
    EXPECT_EQ(cargo->_warehouseAmount->Text(), "12000") << "refreshed by the warehouse change, without grouping";
    cargo->_cardButton->Click();
    EXPECT_EQ(selected, std::vector<SW::ICard*>{cargo}) << "a body tap asks to be selected";
    cargo->Select();
    cargo->_cardButton->Click();
    // The list still holds the one entry of the first tap: 1 before Select, 1 after the second
    // tap.
    EXPECT_EQ(selected.size(), 1u) << "a selected card's body does nothing";
    cargo->_actionButton->OnClick();
    EXPECT_EQ(dispatched, std::vector<std::string>{"cargo_line_1"});

    auto* idle = Engine::Instantiate(panel._cargoAutomationCardTemplate);
    // Both callbacks are null, which the card has to accept: it still shows its texts, and hides
    // the body button because there would be nothing to call.
    idle->Init(Ids::CargoAutomationLineId("cargo_line_2"), nullptr, false, nullptr);
    EXPECT_EQ(idle->_incomeText->Text(), "--");
    EXPECT_TRUE(shown(idle->_setupAutomazationInfoTextRT.Get()));
    EXPECT_FALSE(shown(idle->_editAutomazationInfoTextRT.Get()));
    EXPECT_EQ(idle->_actionButton->Text->Text(), Translate("GUI238"));
    EXPECT_FALSE(idle->_cardButton->SceneObject()->ActiveSelf()) << "no dispatch action, no body button";

    auto* passengers = Engine::Instantiate(panel._passengersAutomationCardTemplate);
    std::vector<std::string> passengerLines;
    passengers->Init(
        Ids::PassengerAutomationLineId("passenger_line_2"),
        [&passengerLines](const Ids::PassengerAutomationLineId& id) { passengerLines.push_back(id.Id()); }, false,
        nullptr);
    EXPECT_EQ(passengers->_lineNameText->Text(), Translate("passenger_line_2_name"));
    EXPECT_EQ(passengers->_incomeComponent->Text->Text(), "--") << "a line without milestone";
    // 3600 seconds divided by 3600 per hour gives the 1 in "/ 1h". The cycle is shown even though
    // the income beside it is "--".
    EXPECT_EQ(passengers->_incomeComponent->SubComponents[0].Text->Text(), "/ 1h") << "the depot's 3600 s cycle";
    EXPECT_TRUE(shown(passengers->_setupAutomazationInfoTextRT.Get()));
    EXPECT_EQ(passengers->_actionButton->Text->Text(), Translate("GUI238"));
    passengers->_cardButton->Click();
    EXPECT_EQ(passengerLines, std::vector<std::string>{"passenger_line_2"})
        << "without the action button a body tap dispatches";

    // The cards were created by the test and belong to no popup, so it destroys them itself. They
    // are of different types, hence the list of their common base.
    for (Engine::Component* card : std::initializer_list<Engine::Component*>{cargo, idle, passengers})
        Engine::Object::Destroy(card->SceneObject());
    RunFrames(1);
}

// The jobs panel places every kind of card it holds a template for: a region's passenger job shows
// as a passenger card in its own group, and the panel ships the mega-job card as well.
TEST_F(AutomationScreensTest, TheJobsPanelShowsARegionsPassengerJobAsAPassengerCard) {
    Boot(Json::array());
    if (HasFatalFailure()) return;
    namespace SW = Game::Presentation::SharedWidgets;
    auto* region = Engine::Resources::Load<UI::RegionPopupBehaviour>(std::string(Scenes::PopupsFolder) + "/region");
    ASSERT_NE(region, nullptr);
    // Here the whole popup is instantiated, not a single card, because the panel needs its
    // category groups to place cards in. The loaded original is not changed.
    Engine::SceneObject* instance = Engine::Instantiate(region->SceneObject());
    auto* panel = instance->GetComponentInChildren<SW::CardsPanelBehaviour>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->_megaJobCardTemplate.Get(), nullptr);
    panel->Init(Game::Model::Identifiers::RegionId("region_2"), 0);
    std::vector<std::string> passengerJobs;
    // The panel lists its cards through the common card interface, so the cast picks out the
    // passenger cards and skips other kinds. Collecting all of them means that a duplicate, or a
    // job of another region, would make the comparison below fail.
    for (SW::ICard* card : panel->Cards()) {
        if (auto* passengers = dynamic_cast<SW::PassengersJobCardBehaviour*>(card))
            passengerJobs.push_back(passengers->JobCardData().DefinitionId.Id());
    }
    EXPECT_EQ(passengerJobs, std::vector<std::string>{TestBackend::TrainyardPlay::PassengerJob});
    // A group is checked apart from its cards, since a card could be listed while the group that
    // holds it stays switched off.
    EXPECT_TRUE(panel->_passengerJobsCategory->SceneObject()->ActiveSelf());
    EXPECT_TRUE(panel->AreAnyJobsListed());
    // Cleaned up while the panel still exists, and only then is the instance destroyed; the panel
    // belongs to the instance and cannot be used afterwards.
    panel->CleanUp();
    Engine::Object::Destroy(instance);
    RunFrames(1);
}

} // namespace
} // namespace Content
