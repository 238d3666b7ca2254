#include <gtest/gtest.h>

#include <string>

#include "Engine/Input/TouchScript.h"

namespace {

using Engine::ParseTouchScript;
using Kind = Engine::TouchStep::Kind;

TEST(TouchScriptParse, EveryStepWithItsLineSkippingBlanksAndComments) {
    const auto parsed = ParseTouchScript(
        "# the road\n"
        "\n"
        "wait 1.5\n"
        "  wait-for Jobs  \n"
        "wait-for Send train within 12\n"
        "tap UIScreens/StationUIScreen/Jobs\n"
        "tap-text Send now\n"
        "drag Cards/A Cards/B\n"
        "back");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 7U);
    const auto& s = parsed.steps;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5F);
    EXPECT_EQ(s[1].kind, Kind::WaitFor);
    EXPECT_EQ(s[1].target, "Jobs");
    EXPECT_FLOAT_EQ(s[1].seconds, Engine::TouchPlayer::DefaultWaitForLimit);
    EXPECT_EQ(s[2].target, "Send train");
    EXPECT_FLOAT_EQ(s[2].seconds, 12.0F);
    EXPECT_EQ(s[3].kind, Kind::Tap);
    EXPECT_EQ(s[3].target, "UIScreens/StationUIScreen/Jobs");
    EXPECT_EQ(s[4].kind, Kind::TapText);
    EXPECT_EQ(s[4].target, "Send now");
    EXPECT_EQ(s[5].kind, Kind::Drag);
    EXPECT_EQ(s[5].target, "Cards/A");
    EXPECT_EQ(s[5].dragTo, "Cards/B");
    EXPECT_EQ(s[6].kind, Kind::Back);
    EXPECT_EQ(s[6].line, 9);
}

TEST(TouchScriptParse, TheFirstMalformedLineIsRefusedWithItsNumberAndNoSteps) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"wait 1\npinch A\n", 2, "unknown step 'pinch'"},
        {"wait soon", 1, "wait needs seconds"},
        {"wait -1", 1, "wait needs seconds"},
        {"wait nan", 1, "wait needs seconds"},
        {"\n\nwait-for", 3, "wait-for needs a text"},
        {"wait-for \f within 5", 1, "wait-for needs a text"},
        {"wait-for \v within 5", 1, "wait-for needs a text"},
        {"wait-for \r within 5", 1, "wait-for needs a text"},
        {"wait-for \f\v\r within 5", 1, "wait-for needs a text"},
        {"wait-for Jobs within 0", 1, "positive number of seconds"},
        {"wait-for Jobs within x", 1, "positive number of seconds"},
        {"tap", 1, "tap needs a path"},
        {"tap-text", 1, "tap-text needs a text"},
        {"drag A", 1, "drag needs two paths"},
        {"drag A B C", 1, "drag needs two paths"},
        {"back now", 1, "back takes nothing"},
        {"tap A\nwait 1\nwait x\nwait y", 3, "wait needs seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = ParseTouchScript(c.script);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->line, c.line);
        EXPECT_NE(parsed.error->message.find(c.says), std::string::npos) << parsed.error->message;
        EXPECT_TRUE(parsed.steps.empty());
    }
}

TEST(TouchScriptParse, AnEmptyScriptIsFinishedAtOnce) {
    const auto parsed = ParseTouchScript("# nothing\n\n");
    ASSERT_FALSE(parsed.error);
    Engine::TouchPlayer player(parsed.steps);
    EXPECT_EQ(player.CurrentState(), Engine::TouchPlayer::State::Finished);
}

} // namespace
