/*
 * Checks the parser that turns a touch script, one step per line, into a list of steps or a single
 * error, and then the player that runs such a list. A script is taken whole or not at all: an
 * error carries its line number and comes with no steps. Each step keeps the number of its line,
 * which the player gives back when a step fails. Paths and plain texts follow different rules,
 * above all for the '#' sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        "back\n"
        "shot station-1.hud_open\n"
        "wait-clear Markers/Train within 20\n"
        "hold 1.5 OnStationTrainMarker loco_ref_1\n"
        "drag-ground -105 159.5 -93  159.5");
    ASSERT_FALSE(parsed.error);
    // Thirteen lines, less the comment and the blank one, leave eleven steps.
    ASSERT_EQ(parsed.steps.size(), 11U);
    const auto& s = parsed.steps;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5F);
    EXPECT_EQ(s[1].kind, Kind::WaitFor);
    EXPECT_EQ(s[1].target, "Jobs");
    // Without "within" the step gets the player's default limit. The spaces around the line are
    // dropped.
    EXPECT_FLOAT_EQ(s[1].seconds, Engine::TouchPlayer::DefaultWaitForLimit);
    // The text may hold spaces; the closing "within 12" is cut off and becomes the limit.
    EXPECT_EQ(s[2].target, "Send train");
    EXPECT_FLOAT_EQ(s[2].seconds, 12.0F);
    EXPECT_EQ(s[3].kind, Kind::Tap);
    EXPECT_EQ(s[3].target, "UIScreens/StationUIScreen/Jobs");
    EXPECT_EQ(s[4].kind, Kind::TapText);
    EXPECT_EQ(s[4].target, "Send now");
    EXPECT_EQ(s[5].kind, Kind::Drag);
    EXPECT_EQ(s[5].target, "Cards/A");
    // A drag splits at the space into two paths, start and end.
    EXPECT_EQ(s[5].dragTo, "Cards/B");
    EXPECT_EQ(s[6].kind, Kind::Back);
    EXPECT_EQ(s[6].line, 9);
    EXPECT_EQ(s[7].kind, Kind::Shot);
    EXPECT_EQ(s[7].target, "station-1.hud_open");
    EXPECT_EQ(s[8].kind, Kind::WaitClear);
    EXPECT_EQ(s[8].target, "Markers/Train");
    EXPECT_FLOAT_EQ(s[8].seconds, 20.0F);
    // A hold's seconds come first: a path may hold spaces.
    EXPECT_EQ(s[9].kind, Kind::Hold);
    EXPECT_FLOAT_EQ(s[9].seconds, 1.5F);
    EXPECT_EQ(s[9].target, "OnStationTrainMarker loco_ref_1");
    // Ground points are world x and z, below zero too.
    EXPECT_EQ(s[10].kind, Kind::DragGround);
    EXPECT_FLOAT_EQ(s[10].groundFrom.x, -105.0F);
    // The point has two parts, so y here holds the world's z. The doubled space in the script does
    // not matter.
    EXPECT_FLOAT_EQ(s[10].groundFrom.y, 159.5F);
    EXPECT_FLOAT_EQ(s[10].groundTo.x, -93.0F);
    EXPECT_FLOAT_EQ(s[10].groundTo.y, 159.5F);
    // The result points into the list passed in, so it is good only as long as that list lives.
    EXPECT_EQ(Engine::FirstShot(s), &s[7]);
    // The first seven steps end just before the shot, so there is none to find.
    EXPECT_EQ(Engine::FirstShot({s.begin(), s.begin() + 7}), nullptr);
}

// Steps read before the bad line are thrown away as well, so a caller can't run half a script.
TEST(TouchScriptParse, TheFirstMalformedLineIsRefusedWithItsNumberAndNoSteps) {
    // says is a part of the expected message, not the whole of it; line counts from 1.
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
        {"wait-clear", 1, "wait-clear needs a path"},
        {"wait-clear A within 0", 1, "wait-clear ... within needs a positive number of seconds"},
        {"tap", 1, "tap needs a path"},
        {"tap-text", 1, "tap-text needs a text"},
        {"drag A", 1, "drag needs two paths"},
        {"drag A B C", 1, "drag needs two paths"},
        {"back now", 1, "back takes nothing"},
        {"drag-ground", 1, "drag-ground needs four numbers"},
        {"drag-ground 1 2 3", 1, "drag-ground needs four numbers"},
        {"drag-ground 1 2 3 x", 1, "drag-ground needs four numbers"},
        {"drag-ground 1 2 3 nan", 1, "drag-ground needs four numbers"},
        {"drag-ground 1 2 3 1e9", 1, "drag-ground needs four numbers"},
        {"drag-ground 1 2 3 4 5", 1, "drag-ground takes four numbers"},
        {"hold", 1, "hold needs seconds"},
        {"hold Cards/A 2", 1, "hold needs seconds"},
        {"hold 0 Cards/A", 1, "hold needs seconds"},
        {"hold 2", 1, "hold needs a path"},
        // A picture's name names a file inside the picture folder, and nothing else.
        {"shot", 1, "shot needs a picture name"},
        {"shot ../station", 1, "shot needs a picture name"},
        {"shot .hidden", 1, "shot needs a picture name"},
        {"shot a/b", 1, "shot needs a picture name"},
        {"shot two words", 1, "shot needs a picture name"},
        {"tap A\nwait 1\nwait x\nwait y", 3, "wait needs seconds"},
        // A sibling's number is a whole number from 1 after a name, on every step that takes a path.
        {"tap Rows/Row(Clone)#0/Button", 1, "'Row(Clone)#0': a name's '#' is followed by its number"},
        {"tap Row(Clone)#", 1, "'Row(Clone)#'"},
        {"tap Row#02", 1, "'Row#02'"},
        {"tap Row#two", 1, "'Row#two'"},
        {"tap Row#-1", 1, "'Row#-1'"},
        {"tap Row#1#2", 1, "'Row#1#2'"},
        {"tap Row#9999999", 1, "'Row#9999999'"},
        {"tap #2/Button", 1, "'#2'"},
        {"tap Rows/*#2", 1, "a star takes none"},
        {"wait-clear Row#x within 5", 1, "'Row#x'"},
        {"drag Row#1 Row#0", 1, "'Row#0'"},
        {"hold 1 Row#", 1, "'Row#'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = ParseTouchScript(c.script);
        // Stops the test here if there is no error, as the next lines read through it.
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->line, c.line);
        EXPECT_NE(parsed.error->message.find(c.says), std::string::npos) << parsed.error->message;
        EXPECT_TRUE(parsed.steps.empty());
    }
}

// A name's sibling number stays in the step's path for the player to match; texts are not paths.
TEST(TouchScriptParse, SiblingNumbersStandInThePathsOfEveryStepThatTakesOne) {
    const auto parsed = ParseTouchScript(
        "tap Rows/Row(Clone)#2/Button\n"
        "wait-clear Row(Clone)#12 within 3\n"
        "drag Cards/Card#1 Cards/Card#3\n"
        "hold 1 */Row#2\n"
        "tap-text Item #0\n"
        "wait-for Row(Clone)#2\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 6U);
    EXPECT_EQ(parsed.steps[0].target, "Rows/Row(Clone)#2/Button");
    EXPECT_EQ(parsed.steps[1].target, "Row(Clone)#12");
    EXPECT_EQ(parsed.steps[2].target, "Cards/Card#1");
    EXPECT_EQ(parsed.steps[2].dragTo, "Cards/Card#3");
    EXPECT_EQ(parsed.steps[3].target, "*/Row#2");
    // "#0" would be refused in a path, but tap-text takes a text, so it is kept as written.
    EXPECT_EQ(parsed.steps[4].target, "Item #0");
    EXPECT_EQ(parsed.steps[5].target, "Row(Clone)#2");
}

TEST(TouchScriptParse, AnEmptyScriptIsFinishedAtOnce) {
    const auto parsed = ParseTouchScript("# nothing\n\n");
    ASSERT_FALSE(parsed.error);
    Engine::TouchPlayer player(parsed.steps);
    // With no steps the player is finished from the start, before any Advance.
    EXPECT_EQ(player.CurrentState(), Engine::TouchPlayer::State::Finished);
}

// A shot hands its name to the shot handler and goes on at once; without a handler it fails.
TEST(TouchScriptParse, AShotTakesItsPictureThroughTheHandlerOrFails) {
    const auto parsed = ParseTouchScript("shot first\nshot second\n");
    ASSERT_FALSE(parsed.error);
    Engine::TouchPlayer player(parsed.steps);
    std::vector<std::string> taken;
    // The handler writes to taken by reference, so the list must live as long as the player may
    // call it.
    player.SetShotHandler([&taken](const std::string& name) { taken.push_back(name); });
    // One Advance takes both shots, as a shot does not wait for a later frame.
    EXPECT_EQ(player.Advance(), Engine::TouchPlayer::State::Finished);
    EXPECT_EQ(taken, (std::vector<std::string>{"first", "second"}));

    // The same steps serve a second player, so the first run must not have used them up.
    Engine::TouchPlayer unhandled(parsed.steps);
    EXPECT_EQ(unhandled.Advance(), Engine::TouchPlayer::State::Failed);
    ASSERT_TRUE(unhandled.Failure());
    // The player stops at the first shot, and the failure names that step's line in the script.
    EXPECT_EQ(unhandled.Failure()->line, 1);
}

} // namespace
