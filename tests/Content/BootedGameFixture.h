#pragma once
// The client with its shipped content, booted into its game scenes against the test backend over
// HTTPS. Popups the game asks for go to the session fixture's recording manager, or to the
// client's own popup manager for a test that says so.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Quarrowe.Common.Backend/GameClock.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/RollingStockBlocks.h"

namespace Content::Testing {

// The game clock of BackendTests::GameClock over the booted client's command sender.
class GameClock : public BackendTests::GameClock {
public:
    using BackendTests::GameClock::GameClock;

    // The next frame's length; Sending() tells whether a collection was out for it.
    double NextFrame(Quarrowe::CorvaleApplication* application) {
        const auto* backend =
            application != nullptr ? application->GetContext<CV2Application::Networking::MainContext>().Backend() : nullptr;
        return BackendTests::GameClock::NextFrame(backend != nullptr ? backend->GetCommandsSender() : nullptr);
    }
};

// Frames of `frame` seconds of game time through step until done() holds, at most maxFrames of
// them; frames while a collection is out follow the clock above and do not count.
template <class Done, class Step>
bool PlayFramesUntil(Done done, Step step, int maxFrames, double frame = 1.0) {
    GameClock clock;
    int played = 0;
    while (played < maxFrames && !done() && !clock.Exhausted()) {
        const double next = clock.NextFrame(BootedApplication());
        step(clock.Sending() ? next : frame);
        if (!clock.Sending()) ++played;
    }
    return done();
}

// The HUD has shown itself after the loading and takes taps.
inline bool HudShown() {
    auto found = Engine::Object::FindObjectsOfType<Game::Presentation::Managers::HUDManagerBehaviour>();
    const auto* hud = found.empty() ? nullptr : found.front();
    return hud != nullptr && hud->CanvasHitTester && hud->CanvasHitTester->IsActiveAndEnabled();
}

class BootedGameTest : public CV2Application::Networking::Testing::SessionTest {
protected:
    using BootState = CV2Application::AppStateManager::BootState;

    void SetUp() override {
        SessionTest::SetUp();
        // The data folder first: the content registry reads the main sprite atlas from it.
        RegisterShippedData(CORVALE_SOURCE_DATA);
        RegisterAll();
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [this](CV2Application::Networking::MainContext& session, Game::Presentation::PresentationContext& presentation) {
                if (!UsesClientPopups()) presentation.SetNewPopups(popups);
                return CV2Application::AppStateManager::Factory(
                    [this](BootState state) { states.push_back(state); })(session, presentation);
            });
    }
    // True: popups open from their shipped templates through the client's popup manager.
    virtual bool UsesClientPopups() const { return false; }
    // Replaces the data of every block of the given type in the initial data's first part.
    void SetBlock(const std::string& type, const std::string& json) {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == type) block["Data"] = nlohmann::ordered_json::parse(json);
        }
        Server().InitialData().SetPart("1", blocks);
    }
    void TearDown() override {
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        SessionTest::TearDown();
    }

    // The application of the boot scene's host; null before it exists.
    static Quarrowe::CorvaleApplication* Application() { return Testing::BootedApplication(); }
    Game::Presentation::PresentationContext& Presentation() {
        return Application()->GetContext<Game::Presentation::PresentationContext>();
    }
    template <class Done>
    bool PlayUntil(Done done, int maxFrames, double frame = 1.0) {
        return PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, frame);
    }
    // The player's initial blocks of those types take the given data; a type the player has no
    // block of is added.
    void ReplaceBlocks(const std::vector<std::pair<std::string, nlohmann::ordered_json>>& entries) {
        auto blocks = Server().InitialData().Part("1");
        for (const auto& [type, data] : entries) {
            bool replaced = false;
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != type) continue;
                block["Data"] = data;
                replaced = true;
            }
            if (!replaced) blocks.push_back(TestBackend::InitialDataEndpoints::Block(type, data));
        }
        Server().InitialData().SetPart("1", std::move(blocks));
    }
    // The rolling-stock blocks of the cargo road, as ReplaceBlocks takes them.
    static std::vector<std::pair<std::string, nlohmann::ordered_json>> CargoRoadBlocks() {
        std::vector<std::pair<std::string, nlohmann::ordered_json>> entries;
        for (auto& entry : TestBackend::RollingStockBlocks::CargoRoad("2026-03-10T10:00:00Z"))
            entries.emplace_back(entry.Type, entry.Data);
        return entries;
    }
    // How many commands of that wire name the test backend received in command collections.
    std::size_t CommandsReceived(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    template <class T>
    static T* Find() {
        auto found = Engine::Object::FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Loads the boot scene and drives it until the game scenes stand (a fatal error fails).
    void BootToGame() {
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        ASSERT_TRUE(DriveUntil([this] {
            return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
        }));
        ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
    }

    // Plays until the HUD has shown itself after the loading: its buttons take taps from then on
    // (hidden holders take none).
    void WaitForHud() { ASSERT_TRUE(PlayUntil(HudShown, 10)) << "the HUD never showed itself"; }
    // The view from above the ground point, as the start view looks at the yard (60 up, 60 back,
    // down at 45 degrees): the world camera jumps there and the main camera follows it within one
    // short frame.
    void LookDownAt(const Engine::Vector3& ground) {
        auto* detector = Presentation().MouseDragDetector();
        ASSERT_NE(detector, nullptr);
        auto* camera = detector->SceneObject()->GetComponent<Game::Presentation::Camera::WorldCamera>();
        ASSERT_NE(camera, nullptr);
        camera->PanController()->SetPosition(Engine::Vector3(ground.x, 0.0f, ground.z));
        RunFrame(0.01);
    }
    // The HUD in the city's state, as the camera entering the city leaves it: the city's buttons
    // show and the station's hide.
    void ShowCityHud() {
        WaitForHud();
        if (HasFatalFailure()) return;
        Presentation().HUDManager()->ChangeHUDStateToCity();
        RunFrame(1.0);
    }

    std::vector<BootState> states;
};

} // namespace Content::Testing
