#pragma once
// The client with its shipped content, booted into its game scenes against the test backend over
// HTTPS. Popups the game asks for go to the session fixture's recording manager, or to the
// client's own popup manager for a test that says so.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content::Testing {

// The frames of a test that plays the booted game in seconds of game time. While a collection is
// on its way the frames last sendingFrame (by default none: the clock stands, so that what the
// backend receives keeps to game time however long a loaded machine takes to answer); one still
// out after StalledFrames such frames waits for a retry on the game clock, so the frames then last
// at least a hundredth of a second until it goes.
class GameClock {
public:
    static constexpr int StalledFrames = 2000;

    explicit GameClock(double sendingFrame = 0.0) noexcept : _sendingFrame(sendingFrame) {}

    // The next frame's length; Sending() tells whether a collection was out for it.
    double NextFrame(Quarrowe::CorvaleApplication* application) {
        const auto* backend =
            application != nullptr ? application->GetContext<CV2Application::Networking::MainContext>().Backend() : nullptr;
        const auto* sender = backend != nullptr ? backend->GetCommandsSender() : nullptr;
        _sending = sender != nullptr && sender->IsSending();
        _stalled = _sending ? _stalled + 1 : 0;
        if (_sending) ++_sendingFrames;
        if (!_sending) return 1.0;
        return _stalled > StalledFrames ? std::max(_sendingFrame, 0.01) : _sendingFrame;
    }
    bool Sending() const noexcept { return _sending; }
    // A run whose answers never come ends after this many frames with a collection out, counted
    // over the clock's life: a bound on frames, not on the wall clock, so a slow machine only
    // takes longer.
    static constexpr int MaxSendingFrames = 500000;
    bool Exhausted() const noexcept { return _sendingFrames > MaxSendingFrames; }

private:
    double _sendingFrame;
    int _stalled = 0;
    int _sendingFrames = 0;
    bool _sending = false;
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
