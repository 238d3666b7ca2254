// The booted client against the test backend opens every shipped popup through its real popup
// manager: each with the parameters its opener passes, its texts from the language files, closed
// again without an error line; a backend error code opens that code's popup; a dialogue reads
// through its rows.
#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/LanguageFiles.h"
#include "Content/PopupTitles.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/GameScenes.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "BootedGameFixture.h"
#include "PopupOpeners.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/ServerError/ServerErrorPopupBehaviour.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Presentation::PresentationContext;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using PopupOpeners::OpenerContext;
using PopupOpeners::Openers;

// The texts shown under root (active objects only).
std::vector<std::string> ShownTexts(const Engine::SceneObject& root) {
    std::vector<std::string> texts;
    for (const auto* text : root.GetComponentsInChildren<Engine::TextComponent>(false)) texts.push_back(text->Text());
    return texts;
}

// Error lines a popup still logs in the booted client because content outside its template is not
// shipped yet, each with what is missing; only that line is let through, and the list only shrinks.
const std::map<std::string, std::string>& MissingContentLines() {
    static const std::map<std::string, std::string> lines = {
        // The game scene's render texture manager has no character render container template yet.
        {"dialogue", "Render container for type CharacterRenderContainer is not defined"},
    };
    return lines;
}

class BootedPopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    bool Reached(BootState state) const { return !states.empty() && states.back() == state; }
    void Boot() {
        PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        ASSERT_TRUE(DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
    }

    // Boots the game and opens the dialogue with its opener's rows, its first bubble shown.
    void OpenDialogue(Game::Presentation::UI::Popups::DialoguePopupBehaviour*& dialogue) {
        Boot();
        ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
        RunFrames(3);
        Quarrowe::CorvaleApplication* application = Application();
        ASSERT_NE(application, nullptr);
        const OpenerContext opener{application->GetContext<PresentationContext>(), *application};
        auto& popups = PopupManager::Instance();
        popups.OpenWithParameters(Openers().at("dialogue")(opener), Quarrowe::Common::Popups::PopupOptions::None);
        ASSERT_TRUE(DriveUntil([&] {
            dialogue = dynamic_cast<Game::Presentation::UI::Popups::DialoguePopupBehaviour*>(popups.Get("dialogue"));
            return dialogue != nullptr && dialogue->CurrentBubble() != nullptr;
        })) << "no first bubble";
    }
};


// The title each popup shows with its opener's parameters, as its own data or its caller gives
// it; a popup missing here shows none.
const std::map<std::string, std::string>& Titles() {
    static const std::map<std::string, std::string> titles = {
        {"server_error", "An unexpected error occurred."},
        {"connection_lost", "Connection lost"},
        {"intro", "Your railway"},
        {"full_bank", "The bank is full"},
        {"confirmation", "Are you sure?"},
        {"account_deletion", "Delete your account"},
        {"passenger_station_info", "Passenger station"},
        {"payment_failed", "Payment failed"},
        {"purchase_unavailable", "Purchases unavailable"},
        {"message_box", "An unexpected error occurred."},
        {"generic_info", "An unexpected error occurred."},
        {"update", "Update required"},
        {"input", "Environment"},
        {"welcome", "Event"},
        {"disclaimer", "Before you start"},
        {"player_level_up", "You've reached <color=green> level 2 </color>!"},
        {"performance_warning", "Performance warning"},
        {"info_popup", "Cargo jobs"},
        {"material", "Material"},
        {"claim_material_slider", "Take from the lines"},
        {"player_restore", "Choose your progress"},
        {"restore_confirmation", "Keep this progress?"},
        {"premium_upgrade", "Warehouse"},
        {"ux_testing", "UX testing"},
        {"rate_box", "Enjoying the railway?"},
        {"build_building", "Warehouse"},
        {"cargo_crane", "Cargo crane"},
        {"fuel_station", "Fuel station"},
        {"train_list", "Trains"},
        {"warehouse", "Warehouse"},
        {"warehouse_upgrade", "Warehouse"},
        {"warehouse_upgrade_complete", "Warehouse"},
        {"wagon_depot_upgrade", "Wagon depot"},
        {"wagon_depot_upgrade_complete", "Wagon depot"},
        {"locomotive_depot_upgrade", "Locomotive depot"},
        {"locomotive_depot_upgrade_complete", "Locomotive depot"},
        {"fuel_station_upgrade", "Fuel station"},
        {"fuel_station_upgrade_complete", "Fuel station"},
        {"passengers_station_upgrade", "Passenger station"},
        {"passenger_station_upgrade_complete", "Passenger station"},
        {"cargo_crane_upgrade", "Cargo crane"},
        {"cargo_upgrade_complete", "Cargo crane"},
        {"passenger_station", "Passenger station"},
        {"job_complete", "Coal for the town"},
        {"job_complete_upgrade", "Coal for the town"},
        {"mega_job_complete", "The great coal haul"},
        {"factory_upgrade", "Workshop"},
        {"factory_upgrade_complete", "Workshop"},
        {"factory_consumables", "Workshop"},
        {"automatization_warning", "Warning"},
        {"automatization_cargo_location", "Supply depot"},
        {"automatization_passenger_location", "Regular transport"},
        {"settings", "Settings"},
        {"market", "Market"},
        {"locomotive_depot", "Locomotive depot"},
        {"warehouse", "Warehouse"},
        {"train_list", "Trains"},
        {"news", "News"},
        {"fuel_station_consumables", "Fuel station"},
        {"passengers_station_consumables", "Passenger station"},
        {"weekly_tasks", "Weekly tasks"},
        {"regular_offer_shop", "Vehicle shop"},
        {"company_name", "Company name"},
        {"company_logo", "Company logo"},
        {"map", "Map"},
        {"headquarters", "Headquarters"},
        {"company_profile", "Company profile"},
        {"company_value", "Company value"},
        {"social_invite", "Invite friends"},
        {"nuvo_id", "Account"},
        {"era_pass", "Era pass"},
        {"era_pass_offer", "Premium era pass"},
        {"event_pass_offer", "Event pass"},
        {"event_pass_super_premium_pass_offer", "Super premium pass"},
        {"locomotive_detail", "Vehicle details"},
        {"wagon_depo", "Wagon depot"},
        {"achievements", "Achievements"},
        {"challenges", "Challenges"},
        {"city_info", "City"},
        {"city_expand", "Expand the city"},
        {"city_building", "City building"},
        {"city_building_upgrade", "Upgrade"},
        {"place_building_confirmation", "Inventory"},
        {"shop_service_buildings", "Services"},
        {"shop_residential_buildings", "Houses"},
        {"buildings_inventory", "Buildings inventory"},
        {"quit", "Quit the game?"},
        {"unsaved_changes", "Unsaved changes"},
        {"edit_city_road", "Roads"},
        {"edit_city_building", "Place the building"},
    };
    return titles;
}

// Words a popup's template shows on its controls and beside its values, by the path under the
// popup's root, as they read in English once it is open.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& ControlTexts() {
    static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> texts = {
        {"settings",
         {{"TabButtons/GeneralTabButton/GeneralTabButtonLabel", "General"},
          {"TabButtons/AdvancedTabButton/AdvancedTabButtonLabel", "Advanced"},
          {"TabButtons/SocialTabButton/SocialTabButtonLabel", "Social"},
          {"GeneralSectionHolder/MusicButton/MusicButtonLabel", "Music"},
          {"GeneralSectionHolder/SoundsButton/SoundsButtonLabel", "Sounds"},
          {"GeneralSectionHolder/AlertsButton/AlertsButtonLabel", "Notifications"},
          {"GeneralSectionHolder/LanguageButton/LanguageButtonLabel", "English"},
          {"GeneralSectionHolder/NuvoIDButton/NuvoIDButtonLabel", "Connect your account"},
          {"GeneralSectionHolder/ContactSupportButton/ContactSupportButtonLabel", "Contact support"},
          {"GeneralSectionHolder/RedeemGiftButton/RedeemGiftButtonLabel", "Redeem a gift code"},
          {"GeneralSectionHolder/DeleteAccountButton/DeleteAccountButtonLabel", "Delete account"}}},
        {"cargo_crane",
         {{"Info/LevelRow/Level/LevelCaption", "Level"},
          {"Info/SpeedRow/SpeedRowCaption", "Unload speed"},
          {"Info/RailsRow/RailsRowCaption", "Unload rails"}}},
        {"fuel_station",
         {{"Info/LevelRow/Header/Level/LevelCaption", "Level"},
          {"Info/DeliveryRow/DeliveryRowCaption", "Delivery"},
          {"Info/TimeRow/TimeRowCaption", "Next delivery in"},
          {"Info/StorageRow/StorageRowCaption", "Storage"}}},
        {"unsaved_changes", {{"Panel/Button0/Button0Label", "Leave"}}},
        {"ux_testing",
         {{"Message", "A page to try the screen parts of the game on: a title, a message and a button."},
          {"DoneButton/DoneButtonLabel", "Done"}}},
        // The mode switch opens off (building): its off look shows, the on look is translated as it
        // shows.
        {"edit_city_road", {{"ModeSwitchButtons/Off/OffLabel", "Remove roads"}}},
        {"company_name",
         {{"ModularComponent/DiscardButton/DiscardButtonLabel", "Discard"},
          {"ModularComponent/SaveButton/SaveButtonLabel", "Save"}}},
        {"company_logo",
         {{"RandomButton/RandomButtonLabel", "Random"},
          {"SaveButton/SaveButtonLabel", "Save"},
          {"LogoPicker/PreviousButton/PreviousButtonLabel", "Previous"},
          {"BackgroundPicker/NextButton/NextButtonLabel", "Next"}}},
        {"company_value",
         {{"CompetitionsChallengesItem0/CompetitionsChallengesItem0Label", "Competitions"},
          {"CompetitionsChallengesItem1/CompetitionsChallengesItem1Label", "Challenges"}}},
        // Under the word, the store's price once the store answers.
        {"era_pass_offer", {{"BuyButton/BuyButtonWord", "Buy"}}},
        {"event_pass_offer",
         {{"PremiumName", "Premium pass"},
          {"SuperPremiumName", "Super premium pass"},
          {"PremiumBuyButton/PremiumBuyButtonWord", "Buy"},
          {"SuperPremiumBuyButton/SuperPremiumBuyButtonWord", "Buy"}}},
        {"event_pass_super_premium_pass_offer", {{"BuyButton/BuyButtonWord", "Buy"}}},
        {"event_endless_chest_claim", {{"ClaimButton/ClaimButtonLabel", "Claim"}}},
    };
    return texts;
}

TEST_F(BootedPopupsTest, EveryShippedPopupOpensWithItsOpenersParametersShowsTranslatedTextsAndClosesCleanly) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    RunFrames(3);
    Quarrowe::CorvaleApplication* application = Application();
    ASSERT_NE(application, nullptr);
    auto& presentation = application->GetContext<PresentationContext>();
    ASSERT_EQ(&presentation.NewPopups(), &PopupManager::Instance()) << "the client runs the real popup manager";
    const OpenerContext opener{presentation, *application};
    const std::set<std::string> keys = Testing::KeysUnlikeTheirTexts("en");
    ASSERT_FALSE(keys.empty());
    static const std::regex numberedKey("(GUI|SYS|BLD|NUVI)[0-9]{3}");

    std::vector<std::string> shipped;
    for (auto* prototype : Engine::Resources::LoadAll<Quarrowe::Common::Popups::Popup<>>(Scenes::PopupsFolder))
        shipped.push_back(prototype->PopupId());
    ASSERT_FALSE(shipped.empty());
    // The update popup opens again whatever closes it, above what would open after it: it goes last.
    std::stable_partition(shipped.begin(), shipped.end(), [](const std::string& id) { return id != "update"; });
    for (const std::string& id : PopupOpeners::OpenedOnlyOverTheirData()) {
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), id), shipped.end()) << id << " is not shipped";
        EXPECT_EQ(Openers().count(id), 1u) << id << " has no opener for the reach test";
    }
    auto& popups = PopupManager::Instance();
    for (const std::string& id : shipped) {
        SCOPED_TRACE(id);
        if (PopupOpeners::OpenedOnlyOverTheirData().count(id) != 0) continue;
        const auto found = Openers().find(id);
        ASSERT_NE(found, Openers().end()) << "no opener's parameters for this shipped popup";
        log.Clear();
        popups.OpenWithParameters(found->second(opener), Quarrowe::Common::Popups::PopupOptions::None);
        ASSERT_TRUE(DriveUntil([&] {
            const auto* popup = popups.Get(id);
            return popup != nullptr && popup->State() == PopupState::Open;
        })) << "it did not open; on top: " << (popups.Peek() != nullptr ? popups.Peek()->PopupId() : "none") << " state "
             << (popups.Peek() != nullptr ? static_cast<int>(popups.Peek()->State()) : -1)
             << " active " << (popups.Peek() != nullptr ? popups.Peek()->SceneObject()->ActiveInHierarchy() : false)
             << " answers " << Engine::UIGraph::GraphSystem::PendingAnswerCount() << "; log: "
             << [&] {
                    std::string lines;
                    for (const auto& record : log.Records()) lines += record.condition + " | ";
                    return lines;
                }();
        const auto* popup = popups.Get(id);
        const std::uint64_t instance = popup->InstanceId();
        for (const std::string& text : ShownTexts(*popup->SceneObject())) {
            EXPECT_EQ(keys.count(text), 0u) << "the key " << text << " is shown as its own text";
            EXPECT_FALSE(std::regex_match(text, numberedKey)) << "the key " << text << " is shown as its own text";
        }
        if (const auto words = ControlTexts().find(id); words != ControlTexts().end()) {
            for (const auto& [path, expected] : words->second) {
                const Engine::Transform* found = popup->SceneObject()->Transform()->Find(path);
                const auto* text = found != nullptr ? found->SceneObject()->GetComponent<Engine::TextComponent>() : nullptr;
                EXPECT_EQ(text != nullptr ? text->Text() : "(no text at " + path + ")", expected) << path;
            }
        }
        const auto title = Titles().find(id);
        EXPECT_EQ(ShownPopupTitle(*popup), title != Titles().end() ? title->second : std::string())
            << "its title (empty where nothing gives it one)";
        popups.Close(id, instance);
        // The update popup opens again as it closes: the instance opened here is what must go.
        ASSERT_TRUE(DriveUntil([&] { return popups.Get(id, instance) == nullptr; })) << "it did not close";
        // A popup whose closing navigates to another screen (the locomotive detail goes back to the
        // station) closes every popup when the navigation ends: that ends before the next opens.
        if (PopupOpeners::NavigatesOnClose().count(id) != 0) RunFrames(PopupOpeners::NavigationFrames);
        const auto missing = MissingContentLines().find(id);
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            for (const std::string& line : log.Conditions(type)) {
                if (missing == MissingContentLines().end() || line != missing->second) ADD_FAILURE() << line;
            }
        }
    }
}

TEST_F(BootedPopupsTest, ACommandAnsweredWithAnErrorCodeOpensTheServerErrorPopupFromItsShippedTemplate) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    Server().SetFault("command_processing_collection", TestBackend::Fault::Error(7, "Broken"), 1);
    auto& popups = PopupManager::Instance();
    // The heartbeat goes out within a minute of game time; frames while it is out do not count.
    Testing::PlayFramesUntil([&popups] { return popups.Get("server_error") != nullptr; },
                             [this](double dt) { RunFrame(dt); }, 180);
    auto* popup = dynamic_cast<Game::Presentation::UI::Popups::ServerErrorPopupBehaviour*>(popups.Get("server_error"));
    ASSERT_NE(popup, nullptr) << "no error popup";
    ASSERT_TRUE(DriveUntil([&] { return popup->State() == PopupState::Open; }));
    EXPECT_EQ(popup->_headerText->Text(), "Error 7");
    EXPECT_EQ(popup->_actionButton->Text->Text(), "Restart");
    const Engine::Transform* parent = popup->SceneObject()->Transform()->Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->SceneObject()->Name(), "Popups") << "placed under the UI scene's popups parent";
}

// The boot loads only the popups it asks for: the settings name each popup's template by its id,
// and a template is loaded when its popup is first asked for, then kept; every shipped popup is
// reached so.
TEST_F(BootedPopupsTest, TheBootLoadsOnlyThePopupsItAsksForAndEachShippedPopupIsFoundByItsId) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    auto& context = PopupManager::Instance().Context();
    // Templates of an earlier engine, if the manager outlived it, are gone and count for nothing.
    const auto loaded = [&context] {
        std::size_t count = 0;
        for (const auto& [id, popup] : context.Popups) count += popup ? 1 : 0;
        return count;
    };
    const std::size_t loadedByTheBoot = loaded();
    std::size_t shipped = 0;
    for (auto* prototype : Engine::Resources::LoadAll<Quarrowe::Common::Popups::Popup<>>(Scenes::PopupsFolder)) {
        ++shipped;
        Engine::Ref<Quarrowe::Common::Popups::Popup<>> found;
        EXPECT_TRUE(context.TryGetPopup(prototype->PopupId(), found)) << prototype->PopupId();
        EXPECT_EQ(found.Get(), prototype) << prototype->PopupId();
    }
    EXPECT_LT(loadedByTheBoot * 4, shipped) << loadedByTheBoot << " of " << shipped << " loaded by the boot";
    EXPECT_EQ(loaded(), shipped) << "each kept for its next opening";
}

// The back key on the station screen opens the quit popup from an Update, after that frame's Start
// step: the popup shows its question on the very frame it opens, as --show prints it.
TEST_F(BootedPopupsTest, TheBackKeysQuitPopupShowsItsTitleOnTheFrameItOpens) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    ASSERT_TRUE(Testing::PlayFramesUntil(Testing::HudShown, [this](double dt) { RunFrame(dt); }, 10));
    auto& popups = PopupManager::Instance();
    auto parsed = Engine::ParseTouchScript("back\n");
    ASSERT_FALSE(parsed.error);
    Engine::TouchPlayer player(std::move(parsed.steps));
    for (int frame = 0; frame < 10 && popups.Get("quit") == nullptr; ++frame) {
        player.Advance();
        RunFrame(1.0 / 60.0);
    }
    const auto* quit = popups.Get("quit");
    ASSERT_NE(quit, nullptr) << "the back key opens no quit popup";
    EXPECT_EQ(ShownPopupTitle(*quit), "Quit the game?");
}

// Each row's bubble is revealed as it shows, and a tap past the typed text shifts the conversation
// on to the next row's bubble, through the opener's three rows.
TEST_F(BootedPopupsTest, ADialogueShowsEachRowsBubbleAndStepsOnToTheNextRow) {
    Game::Presentation::UI::Popups::DialoguePopupBehaviour* dialogue = nullptr;
    OpenDialogue(dialogue);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> texts;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto* bubble = dialogue->CurrentBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->_mainHolder->SceneObject()->ActiveInHierarchy()) << "the bubble is shown";
        texts.push_back(bubble->_bubbleText->Text());
        if (row == 2) break;
        // The first tap may only complete the typed text; the next one moves on.
        for (int tap = 0; tap < 2 && !dialogue->IsShiftConversationAnimation(); ++tap) {
            dialogue->OnPointerClick(Engine::PointerEventData{});
        }
        ASSERT_TRUE(dialogue->IsShiftConversationAnimation());
        ASSERT_TRUE(DriveUntil([&] { return !dialogue->IsShiftConversationAnimation(); })) << "the shift never ended";
        EXPECT_EQ(dialogue->DialogueIndex(), row + 1);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0], texts[1]);
    EXPECT_NE(texts[1], texts[2]);
}

// The dialogue's next button does nothing of its own: a finger's tap on it reaches the dialogue,
// which first completes the typed text and then moves on to the next row.
TEST_F(BootedPopupsTest, ATapOnTheDialoguesNextButtonStepsTheDialogueOn) {
    Game::Presentation::UI::Popups::DialoguePopupBehaviour* dialogue = nullptr;
    OpenDialogue(dialogue);
    ASSERT_FALSE(HasFatalFailure());
    // Its label, what a finger sees: the button itself is no press target.
    const std::string next = Engine::TouchPlayer::PathOf(*dialogue->_actionButton->Text->SceneObject());
    // The first tap may only complete the typed text; the shift ends within a tap's frames.
    for (int tap = 0; tap < 2 && dialogue->DialogueIndex() == 0; ++tap) {
        auto parsed = Engine::ParseTouchScript("tap " + next + "\n");
        ASSERT_FALSE(parsed.error);
        Engine::TouchPlayer player(std::move(parsed.steps));
        for (int frame = 0; frame < 10 && player.Advance() == Engine::TouchPlayer::State::Playing; ++frame) RunFrame(1.0 / 60.0);
        ASSERT_EQ(player.CurrentState(), Engine::TouchPlayer::State::Finished) << "the tap on " << next << " was not played";
    }
    EXPECT_EQ(dialogue->DialogueIndex(), 1) << "the taps on the next button did not reach the dialogue";
}

} // namespace
} // namespace Content
