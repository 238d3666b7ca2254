// What the booted client wires for the game: every service hook the game calls is set once it has
// booted, and the two region cards of the job lists take the player to a region with a screen of
// its own: the dispatch's reminder card of a region with locations left to unlock, and the location
// card heading the map's job list of such a region.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Region/LocationCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

// A test here boots the client, then drives it through the popups and the screen manager. The
// lookups below give null or false while something is not there yet, so they can serve as
// conditions for PlayUntil.
class ClientHooksTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The harbour run joined with its region (the one with a scene of its own) and its harbour,
    // and the key of the region's depot held: one location there is left to unlock.
    void BootWithTheHarbourRegion() {
        // Each entry pairs a block's name with its JSON. The name is the file's stem, so a file
        // called trains.json would supply the block trains, and renaming a file changes which
        // block it replaces.
        std::vector<std::pair<std::string, nlohmann::ordered_json>> blocks;
        const std::filesystem::path folder =
            std::filesystem::path(CORVALE_SOURCE_DATA) / "scenarios" / "harbour-region" / "initial_data";
        // A missing folder or malformed JSON throws here and fails the test before anything boots.
        // The files come in no set order; only the key block has a fixed place, at the end.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path());
            blocks.emplace_back(file.path().stem().string(), nlohmann::ordered_json::parse(in));
        }
        blocks.emplace_back("unlock_key", nlohmann::ordered_json::parse(
                                              R"({"UnlockKeys": [{"DefinitionId": "key_location_e", "ValidFrom": "2026-01-01T00:00:00Z"}]})"));
        // The blocks have to be in place before the boot, which starts the game from them.
        ReplaceBlocks(blocks);
        BootToGame();
        // A fatal assertion inside BootToGame only leaves BootToGame, so its failure is checked
        // before waiting for a HUD that may never come. A failure in WaitForHud is left to the
        // caller's own check.
        if (HasFatalFailure()) return;
        WaitForHud();
    }
    // A popup that does not exist and one that is in any state but Open both give null. The
    // pointer is borrowed from the manager, so fetch it again after frames have run.
    template <class T>
    static T* OpenPopup() {
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // The region screen shows the region and its popup is open for it.
    bool InRegion(const std::string& region) {
        // The conditions are ordered so that the popup and its parameters are known to exist
        // before the region id is read.
        const auto* popup = OpenPopup<UIP::RegionPopupBehaviour>();
        return Presentation().Screens()->ActiveScreen() == ScreenEnum::Region && popup != nullptr &&
               popup->ParametersOrNull() != nullptr && popup->ParametersOrNull()->RegionId.Id() == region;
    }
};

TEST_F(ClientHooksTest, EveryServiceTheGameCallsIsSetOnceTheClientHasBooted) {
    BootToGame();
    if (HasFatalFailure()) return;
    WaitForHud();
    if (HasFatalFailure()) return;
    const Game::Presentation::PresentationServices& s = Presentation().Services();
    const auto& popups = s.GamePopups;
    // Callable hooks are tested through their conversion to bool and managers against null. None
    // is called, so the table shows that something is wired, not what it does. A new service is
    // checked only once it has a row here.
    const std::pair<const char*, bool> hooks[] = {
        {"ServerTime", static_cast<bool>(s.ServerTime)},
        {"TrackPlayerSettings", static_cast<bool>(s.TrackPlayerSettings)},
        {"TrackFps", static_cast<bool>(s.TrackFps)},
        {"ClientVersion", static_cast<bool>(s.ClientVersion)},
        {"RestartApplication", static_cast<bool>(s.RestartApplication)},
        {"QuitApplication", static_cast<bool>(s.QuitApplication)},
        {"CheckForAppUpdate", static_cast<bool>(s.CheckForAppUpdate)},
        {"TrackTutorialStep", static_cast<bool>(s.TrackTutorialStep)},
        {"GetProductReference", static_cast<bool>(s.GetProductReference)},
        {"GamePopups.RegisterPopupBlur", static_cast<bool>(popups.RegisterPopupBlur)},
        {"GamePopups.UnregisterPopupBlur", static_cast<bool>(popups.UnregisterPopupBlur)},
        {"GamePopups.ActiveScreens", static_cast<bool>(popups.ActiveScreens)},
        {"GamePopups.AreLocationMarkersActive", static_cast<bool>(popups.AreLocationMarkersActive)},
        {"GamePopups.SetLocationMarkersActive", static_cast<bool>(popups.SetLocationMarkersActive)},
        {"GamePopups.PlayUISound", static_cast<bool>(popups.PlayUISound)},
        {"EventAggregator", s.EventAggregator != nullptr},
        {"Scheduler", s.Scheduler != nullptr},
        {"CommandProcessor", s.CommandProcessor != nullptr},
        {"Definitions", s.Definitions != nullptr},
        {"GameModel", s.GameModel != nullptr},
        {"NewPopups", s.NewPopups != nullptr},
        {"Localization", s.Localization != nullptr},
        {"Notifications", s.Notifications != nullptr},
        {"Backend", s.Backend != nullptr},
        {"Settings", s.Settings != nullptr},
        {"ScreenManager", s.ScreenManager != nullptr},
        {"ScreenNavigatorManager", s.ScreenNavigatorManager != nullptr},
        {"InputManager", s.InputManager != nullptr},
        {"CameraManager", s.CameraManager != nullptr},
        {"TutorialManager", s.TutorialManager != nullptr},
        {"SplinesManager", s.SplinesManager != nullptr},
        {"LowMemoryManager", s.LowMemoryManager != nullptr},
        {"TrainBuilderManager", s.TrainBuilderManager != nullptr},
        {"IndustrialZoneManager", s.IndustrialZoneManager != nullptr},
        {"CollectManager", s.CollectManager != nullptr},
        {"TrainyardManager", s.TrainyardManager != nullptr},
        {"ShopCategories", s.ShopCategories != nullptr},
        {"TooltipManager", s.TooltipManager != nullptr},
        {"AutoPopupManager", s.AutoPopupManager != nullptr},
    };
    // EXPECT lets the loop go on after a miss, so one run names every unset hook.
    for (const auto& [name, set] : hooks) EXPECT_TRUE(set) << name << " is not set in the running client";
}

TEST_F(ClientHooksTest, TheDispatchsReminderCardOfTheHarbourRegionFliesToTheRegion) {
    BootWithTheHarbourRegion();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(Game::Presentation::Popups::DispatchTrainPopupParameters());
    using Game::Presentation::SharedWidgets::MapJobsReminderCardBehaviour;
    // The search runs afresh at each call because the card may appear some frames after the popup
    // is asked for. Inactive cards and cards of other regions are passed over.
    const auto harbourCard = []() -> MapJobsReminderCardBehaviour* {
        for (auto* card : Engine::Object::FindObjectsOfType<MapJobsReminderCardBehaviour>()) {
            if (card->SceneObject()->ActiveInHierarchy() && card->RegionId().Id() == "region_3") return card;
        }
        return nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return harbourCard() != nullptr; }, 10)) << "the cargo job step shows no reminder card";
    // The wait ended on a non-null result, so this second search can be dereferenced.
    MapJobsReminderCardBehaviour& card = *harbourCard();
    EXPECT_EQ(card._infoText->Text(), Presentation().Localization().Translate("GUI432")) << "one location left";
    ASSERT_TRUE(card._cardButton->Click());
    EXPECT_TRUE(PlayUntil([this] { return InRegion("region_3"); }, 20)) << "the tap did not fly to the region";
}

TEST_F(ClientHooksTest, TheMapsLocationCardOfTheHarbourRegionLogsItsTapAndFliesToTheRegion) {
    BootWithTheHarbourRegion();
    if (HasFatalFailure()) return;
    auto* button = Find<Game::Presentation::UI::HUD::HUDMapButton>();
    ASSERT_TRUE(button != nullptr && button->ImageButton);
    // The button is made interactable first, so the click does not depend on what the HUD allows
    // at this moment of the run.
    button->ImageButton->SetInteractable(true);
    ASSERT_TRUE(button->ImageButton->Button->Click());
    ASSERT_TRUE(PlayUntil([] { return OpenPopup<UIP::MapPopupBehaviour>() != nullptr; }, 10));
    // What the region's marker does for a region the map lists: its jobs, headed by its card.
    UIP::MapPopupBehaviour& map = *OpenPopup<UIP::MapPopupBehaviour>();
    map.ShowRegionJobList(Game::Model::Identifiers::RegionId("region_3"), -1);
    // One frame passes between asking for the list and reading its card.
    RunFrame(0.1);
    Game::Presentation::Region::LocationCardBehaviour& card = *map._cardsPanel->_locationCard;
    ASSERT_TRUE(card.SceneObject()->ActiveInHierarchy()) << "a region with a scene heads its jobs with its card";
    EXPECT_EQ(card.RegionId().Id(), "region_3");
    // The capture has to exist before the click, since the click writes the line looked for.
    TestSupport::LogCapture log;
    // Debug lines too, whatever the build lets through.
    Engine::Logger& logger = Engine::Debug::DefaultLogger();
    // The default logger is shared, so its filter is remembered and put back; otherwise the
    // changed filter would leak into later tests.
    const Engine::LogType filter = logger.FilterLogType();
    logger.SetFilterLogType(Engine::LogType::Log);
    // The result is kept and asserted only after the filter is restored: a failed ASSERT returns
    // at once and would skip the restore.
    const bool clicked = card._cardButton->Click();
    logger.SetFilterLogType(filter);
    ASSERT_TRUE(clicked);
    EXPECT_TRUE(log.Contains("location card CLICKED: region_3"));
    EXPECT_TRUE(PlayUntil([this] { return InRegion("region_3"); }, 20)) << "the tap did not fly to the region";
}

} // namespace
} // namespace Content
