/*
 * Follows the connection-lost banner from a collection the server does not answer, through its
 * countdown, to the popup request that ends it. The session fixture supplies the server, the login
 * and the recorded popup requests; each step advances the engine by a frame and then ticks the
 * application. The warning has to appear first, the banner later, and the popup exactly once.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"

namespace {

using CV2Application::Networking::Testing::SessionTest;
using Game::Presentation::Popups::ConnectionLostPopupParameters;
using Game::Presentation::Popups::ConnectionLostWarningBehaviour;

class ConnectionLostWarningTest : public SessionTest {
protected:
    ConnectionLostWarningBehaviour* MakeBanner() {
        auto* object = Engine::SceneObject::Create("ConnectionLostWarning");
        // Stays inactive until both references are set, so the behaviour does not start with them
        // empty.
        object->SetActive(false);
        auto* banner = Engine::SceneObject::Create("Banner", Engine::Ref<Engine::Transform>(object->Transform()));
        auto* label = banner->AddComponent<Engine::TextComponent>();
        auto* warning = object->AddComponent<ConnectionLostWarningBehaviour>();
        warning->_timeText = Engine::Ref(label);
        // The holder is the child object, so hiding the banner leaves the behaviour's own object
        // active and its updates running.
        warning->_holder = Engine::Ref<Engine::Component>(label);
        object->SetActive(true);
        return warning;
    }
    static bool Shown(const ConnectionLostWarningBehaviour& warning) {
        return warning._holder->SceneObject()->ActiveSelf();
    }
    // One simulated second per frame. The engine frame drives the banner, the tick drives the
    // application's session, and the test needs both to advance.
    void Frame() {
        RunFrame(1.0);
        app->TickUpdate();
    }
    // Counts requests by parameter type, so other popups the session asks for do not matter.
    std::size_t ConnectionLostRequests() const {
        std::size_t count = 0;
        for (const auto& request : popups->Requests()) {
            if (request.Type == typeid(ConnectionLostPopupParameters)) ++count;
        }
        return count;
    }
};

TEST_F(ConnectionLostWarningTest, AnUnansweredCollectionShowsTheBannerCountsDownAndOpensThePopupOnce) {
    Start();
    auto* warning = MakeBanner();
    Frame();
    EXPECT_FALSE(Shown(*warning)) << "hidden when it starts";
    LogIn();
    // Set before Finish(), so that the server withholds the answer to the collection sent there.
    Server().Commands().HoldAnswers("command_processing_collection", 1);
    ASSERT_TRUE(Await(Session().Finish()));
    // Bounded, so a warning that never comes fails the assertion below and does not hang the test.
    for (int i = 0; i < 120 && !warning->HasWarning(); ++i) Frame();
    ASSERT_TRUE(warning->HasWarning());
    EXPECT_EQ(warning->RestartDelaySeconds(), ConnectionLostWarningBehaviour::DefaultRestartTimeAfterLostConnection);
    // The frame limits below count from here, because the number of frames spent on the login is
    // not fixed.
    const std::int32_t warnedAt = Engine::Time::FrameCount();

    bool shownTooEarly = false;
    std::string lastText;
    int textChanges = 0;
    int changesOffLowPriorityFrames = 0;
    // Ends with the popup request, or after 400 frames if none comes.
    while (Engine::Time::FrameCount() < warnedAt + 400 && ConnectionLostRequests() == 0) {
        Frame();
        // For the first 30 frames after the warning the banner has to stay hidden; a short
        // interruption shows nothing.
        if (Shown(*warning) && Engine::Time::FrameCount() <= warnedAt + 30) shownTooEarly = true;
        const std::string text = warning->_timeText->Text();
        // Records on which frames the label changes. Since lastText starts empty, the first text
        // that is not empty counts as a change too.
        if (text != lastText) {
            ++textChanges;
            if (Engine::Time::FrameCount() % 29 != 0) ++changesOffLowPriorityFrames;
            lastText = text;
        }
    }
    EXPECT_FALSE(shownTooEarly);
    EXPECT_GT(textChanges, 0);
    EXPECT_EQ(changesOffLowPriorityFrames, 0) << "the countdown changes only on every 29th frame";
    ASSERT_EQ(ConnectionLostRequests(), 1u);
    EXPECT_FALSE(Shown(*warning));
    EXPECT_FALSE(warning->HasWarning());
    // A further 60 simulated seconds with the answer still withheld, in which a second request
    // would show up.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(ConnectionLostRequests(), 1u) << "once";
    Server().Commands().Release();
}

} // namespace
