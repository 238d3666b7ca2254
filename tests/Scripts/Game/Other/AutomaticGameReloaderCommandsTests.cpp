/*
 * Checks what the sleep and wake-up inputs do when they pass through the command processor: what
 * reaches the recording network, and whether the focus event is raised before that. The fixture
 * listens for the event and notes how many commands had been sent at that moment, which turns the
 * order of the two steps into a number that a test can compare.
 */
#include "Scripts/Game/Other/AutomaticGameReloaderCommands.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "../Model/SmallModelsFixture.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"

namespace Game::Other {
namespace {

using Quarrowe::Common::Backend::Json;

class AutomaticGameReloaderCommandsTest : public Model::Testing::SmallModelsTest {
protected:
    void SetUp() override {
        SmallModelsTest::SetUp();
        Load();
        // The handler points at this fixture, so TearDown has to unregister the same method and
        // object pair before the fixture is gone.
        context->EventAggregator()->Register<GlobalGameEvents::GameGainedFocusEvent>(
            Quarrowe::Common::MakeHandler<&AutomaticGameReloaderCommandsTest::OnFocus>(this));
    }
    void TearDown() override {
        context->EventAggregator()->Unregister<GlobalGameEvents::GameGainedFocusEvent>(
            Quarrowe::Common::MakeHandler<&AutomaticGameReloaderCommandsTest::OnFocus>(this));
        SmallModelsTest::TearDown();
    }
    void OnFocus(const GlobalGameEvents::GameGainedFocusEvent& evt) {
        // What the backend had been handed when the listener ran.
        focus.push_back({evt.SecondsAfterLostFocus, network.sent.size()});
    }

    // SentBefore is the number of commands on the network when the event arrived; 0 means that the
    // listener ran first.
    struct Heard {
        float Seconds;
        std::size_t SentBefore;
    };
    std::vector<Heard> focus;
};

TEST_F(AutomaticGameReloaderCommandsTest, SleepGoesToTheBackendAtOnceAndChangesNothing) {
    context->CommandProcessor().Process(GameSleepInputData{});
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "Game:Sleep");
    EXPECT_EQ(network.sent[0].Parameters, Json::object());
    EXPECT_TRUE(network.sent[0].SendImmediately);
    EXPECT_TRUE(focus.empty());
}

TEST_F(AutomaticGameReloaderCommandsTest, WakeUpLetsTheListenersCatchUpBeforeItIsSent) {
    // The last value is -2147483648, a power of two that float holds exactly, so all three can be
    // compared with plain equality.
    const float cases[] = {42.0f, 0.0f, static_cast<float>(std::numeric_limits<std::int32_t>::min())};
    for (const float seconds : cases) {
        SCOPED_TRACE(seconds);
        network.sent.clear();
        focus.clear();
        context->CommandProcessor().Process(GameWakeUpInputData{seconds});
        // Heard synchronously, inside Process, before the input went on.
        ASSERT_EQ(focus.size(), 1u);
        EXPECT_EQ(focus[0].Seconds, seconds);
        EXPECT_EQ(focus[0].SentBefore, 0u);
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_EQ(network.sent[0].Name, "Game:WakeUp");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(network.sent[0].Parameters, (Json{{"SecondsAfterCameBack", seconds}}));
        // A wake-up may wait for the next batch, unlike the sleep input, which asks to be sent
        // immediately.
        EXPECT_FALSE(network.sent[0].SendImmediately);
    }
}

} // namespace
} // namespace Game::Other
