/*
 * Prepares the server's initial data, boots the client on it and gives the tests their means to
 * step and look. Boot installs the trainyard play, applies the asked edits and only then loads
 * AppScene, so every edit has to go through it or come before the load. After that a test moves
 * game time on with FramesUntil, reads popups with OpenPopup and counts what reached the server
 * with Received. The log is shared by all of this: Boot empties it once the game stands, and
 * TearDown fails the test for the errors gathered since.
 */
#pragma once
// The booted client with its real popup manager, for the tests of the era's map, the event runs and
// the region screen: the boot with the spring event's run, the event region's harbour or an edit of
// the initial data, and the frames, popups and commands those tests look at.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDPassPanels.h"
#include "Scripts/Game/Presentation/ClosedCircuit/TrainClosedCircuitManager.h"
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/Event03ShipMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Screens/WorldScreenBehaviour.h"
#include "Engine/Renderer.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics.h"
#include "Engine/RendererKinds.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEventLocations.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/Utils/ShadowQualityBasedOnDistance.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/TrainyardPlay.h"
#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "TestSupport/LogCapture.h"

namespace Content::RegionMapTesting {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::LocationId;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;
using Cinematic = Game::Presentation::Managers::CinematicEvents;

// A test may boot more than once, but has to call TearDown and SetUp and empty the states between
// two boots, as Boot judges its success by the last state recorded.
class RegionMapTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    // The player's location_d with one stage waiting to be shown, and no jobs.
    void WaitingStageOfLocationD() {
        using Json = nlohmann::ordered_json;
        // A copy of the part's blocks: the changes below reach the server's data only through the
        // SetPart at the end.
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            const std::string type = block.value("Type", std::string());
            // Both lists are replaced, not added to, so nothing of the player's former upgrades or
            // jobs remains beside the one waiting stage.
            if (type == "location_visual_upgrade")
                block["Data"]["Upgrades"] = Json::array({{{"DefinitionId", "location_d"}, {"Count", 1}}});
            if (type == "job") block["Data"]["Jobs"] = Json::array();
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // Reads the log before the base class takes the client down, so each error or exception line
    // since the last clearing becomes a failure of its own. A test that provokes an error on
    // purpose has to check it and clear the log before it ends.
    void TearDown() override {
        // The test data keeps one event run without a region on purpose; the region's train
        // generator reads every run looking for the region's own and reports that one.
        const std::string knownDataError = "Definition Error! EventRunDefinition spring_run_2 - region_id is null or empty!";
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            for (const std::string& line : log.Conditions(type)) {
                // Only a line equal to the known one in full is let through; the same report about
                // another run still fails.
                if (line != knownDataError) ADD_FAILURE() << line;
            }
        }
        BootedGameTest::TearDown();
    }
    // Null means that the popup is absent or that it is not in the Open state, as while it is
    // still opening. Where a test needs it to be gone, it has to ask the manager by name.
    template <class T>
    static T* OpenPopup() {
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // The spring event's first run in its progression, joined when joined is set.
    void RunSpringEvent(bool joined) {
        using TestBackend::TrainyardPlay;
        // All times are set around one reading of the clock: preparation ended an hour ago and
        // progression runs for another 20 hours, so the present lies well inside the progression
        // however long the boot takes.
        const auto now = TrainyardPlay::Clock::now();
        nlohmann::ordered_json entry = {{"EventDefinitionId", "event_spring"},
                                        {"EventRunDefinitionId", "spring_run_1"},
                                        {"StartedAt", TrainyardPlay::Iso(now - std::chrono::hours(2))},
                                        {"PrepareFinishAt", TrainyardPlay::Iso(now - std::chrono::hours(1))},
                                        {"ProgressionFinishAt", TrainyardPlay::Iso(now + std::chrono::hours(20))},
                                        {"ExpireAt", TrainyardPlay::Iso(now + std::chrono::hours(22))}};
        // Half an hour ago falls after the end of the preparation. Without this key the player
        // counts as not joined, and the hub offers the join.
        if (joined) entry["JoinedAt"] = TrainyardPlay::Iso(now - std::chrono::minutes(30));
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == "event") block["Data"]["Events"] = nlohmann::ordered_json::array({entry});
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // The event region's harbour unlocked.
    void UnlockHarbour() {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "location") continue;
            // The list is replaced as a whole, which leaves location_d as the player's one
            // location. The ship's marker depends on the stage given here as VisualIndex.
            block["Data"]["Locations"] = nlohmann::ordered_json::array(
                {{{"DefinitionId", "location_d"}, {"UnlockedAt", "2026-01-01T00:00:00Z"}, {"Enabled", true}, {"VisualIndex", 1}}});
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // edit changes the initial data after the trainyard play is installed.
    void Boot(bool springEvent = false, bool joined = true, bool harbour = false, const std::function<void()>& edit = {}) {
        // The order decides who wins: edit runs before the two ready-made changes, so what it
        // writes to the events or the locations is replaced when springEvent or harbour is set.
        // Without springEvent, joined has no effect.
        TestBackend::TrainyardPlay::Install(Server(), {});
        if (edit) edit();
        if (springEvent) RunSpringEvent(joined);
        if (harbour) UnlockHarbour();
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        // FatalError ends the wait as well, so a failed boot is reported at once by the check of
        // the last state instead of after the whole waiting time.
        ASSERT_TRUE(DriveUntil([this] {
            return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
        }));
        ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
        // Three seconds of game time for the scene to settle. What was logged up to then is
        // dropped, so TearDown judges only what the test itself brings about.
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
        log.Clear();
    }
    // Steps of 0.05 make the default 400 frames 20 seconds of game time. The result tells whether
    // done came true, and a caller that goes on to use what it waited for has to assert it.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 400) {
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, 0.05);
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }
    // Commands arrive bundled, several to a collection, so the count goes through each
    // collection's list instead of counting collections. Two equal commands in one bundle count as
    // 2, and a collection without a list adds nothing.
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    std::optional<ScreenEnum> Screen() { return Presentation().Screens()->ActiveScreen(); }
    // The button is made interactable first, so the click is taken even where the game has it
    // locked at that moment. Gives null when the HUD has no such button or the map is not open
    // after the wait, which the caller has to check.
    UIP::MapPopupBehaviour* OpenMapFromTheHud() {
        auto* map = Find<Game::Presentation::UI::HUD::HUDMapButton>();
        if (map == nullptr || !map->ImageButton) return nullptr;
        map->ImageButton->SetInteractable(true);
        map->ImageButton->Button->Click();
        FramesUntil([] { return OpenPopup<UIP::MapPopupBehaviour>() != nullptr; });
        return OpenPopup<UIP::MapPopupBehaviour>();
    }

    TestSupport::LogCapture log;
};

} // namespace Content::RegionMapTesting
