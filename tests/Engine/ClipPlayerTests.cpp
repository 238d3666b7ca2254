/*
 * Checks when a ClipPlayer delivers a clip's timed events to a receiver on the same object. SetUp
 * builds one object with a player and an EventLog, each test calls Play and steps frames, and the
 * log's list shows what arrived and in which order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/AnimationClip.h"
#include "Engine/ClipPlayer.h"
#include "Engine/SceneObject.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the name before comparing it with stopOn, so the event that triggers the stop is itself
// in the list. Stop is then called from inside the player's own event delivery.
class EventLog : public Engine::Cloneable<EventLog>, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    std::string stopOn;
    void OnAnimationEvent(const std::string& functionName) override {
        heard.push_back(functionName);
        if (functionName == stopOn) SceneObject()->GetComponent<Engine::ClipPlayer>()->Stop();
    }
};

class ClipPlayerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        auto clip = std::make_shared<Engine::AnimationClip>("Wave", 1.0F);
        // The events sit at the start, the middle and exactly the clip's length, so both
        // boundaries are covered.
        clip->SetEvents({{0.0F, "Begin"}, {0.5F, "Middle"}, {1.0F, "End"}});
        Engine::SceneObject* object = Engine::SceneObject::Create("Flag");
        player = object->AddComponent<Engine::ClipPlayer>();
        player->AddClip(clip, "Wave");
        log = object->AddComponent<EventLog>();
    }
    Engine::ClipPlayer* player = nullptr;
    EventLog* log = nullptr;
};

// Each event fires once, in the frame whose step reaches it; frames between events fire none.
TEST_F(ClipPlayerTest, EventsFireOnceInTheFrameThatReachesThem) {
    ASSERT_TRUE(player->Play("Wave"));
    RunFrame(0.2);
    EXPECT_THAT(log->heard, ElementsAre("Begin"));
    RunFrame(0.2);
    EXPECT_THAT(log->heard, ElementsAre("Begin")) << "nothing between 0.2 and 0.4";
    RunFrame(0.2);
    EXPECT_THAT(log->heard, ElementsAre("Begin", "Middle"));
    // These frames go from 0.6 to 1.2 seconds, past the clip's end at 1.0, so the last event fires
    // and the player stops.
    RunFrames(3, 0.2);
    EXPECT_THAT(log->heard, ElementsAre("Begin", "Middle", "End"));
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(3, 0.2);
    EXPECT_EQ(log->heard.size(), 3U) << "a stopped state fires nothing";
}

TEST_F(ClipPlayerTest, AReceiverThatStopsThePlayerHearsNoLaterEvent) {
    log->stopOn = "Middle";
    ASSERT_TRUE(player->Play("Wave"));
    // Six frames reach 1.2 seconds, enough for "End" had the player not been stopped.
    RunFrames(6, 0.2);
    EXPECT_THAT(log->heard, ElementsAre("Begin", "Middle"));
    log->heard.clear();
    ASSERT_TRUE(player->Play("Wave"));
    // Stopped before any frame ran, so not even the event at time 0 arrives: Play itself delivers
    // nothing.
    player->Stop();
    RunFrames(3, 0.2);
    EXPECT_THAT(log->heard, IsEmpty());
}

} // namespace
} // namespace EngineTests
