#pragma once
// The client with its shipped content, booted into its game scenes against the test backend over
// HTTPS. Popups the game asks for go to the session fixture's recording manager.
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content::Testing {

class BootedGameTest : public CV2Application::Networking::Testing::SessionTest {
protected:
    using BootState = CV2Application::AppStateManager::BootState;

    void SetUp() override {
        SessionTest::SetUp();
        RegisterAll();
        RegisterShippedData(CORVALE_SOURCE_DATA);
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [this](CV2Application::Networking::MainContext& session, Game::Presentation::PresentationContext& presentation) {
                presentation.SetNewPopups(popups);
                return CV2Application::AppStateManager::Factory(
                    [this](BootState state) { states.push_back(state); })(session, presentation);
            });
    }
    void TearDown() override {
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        SessionTest::TearDown();
    }

    // The application of the boot scene's host; null before it exists.
    static Quarrowe::CorvaleApplication* Application() {
        auto hosts = Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>();
        return hosts.empty() ? nullptr : hosts.front()->Application();
    }
    Game::Presentation::PresentationContext& Presentation() {
        return Application()->GetContext<Game::Presentation::PresentationContext>();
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

    std::vector<BootState> states;
};

} // namespace Content::Testing
