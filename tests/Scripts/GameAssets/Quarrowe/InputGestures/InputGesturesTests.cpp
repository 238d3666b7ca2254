/*
 * Plays scripted touches, mouse input and injected positions to the gestures and checks their
 * states and events. In a frame the touches are set, the engine runs, and then the host updates
 * the gestures added to it; their handlers write entries such as "pan:recognized" to the log that
 * the tests compare. Tests with a host of their own repeat these three steps by hand. The lists of
 * injected and simulated touches are static, so SetUp empties them to keep one test from feeding
 * the next.
 */
#include "Scripts/GameAssets/Quarrowe/InputGestures/InputGestures.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PanGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PressGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/RotateGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/SwipeGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingersGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/ZoomGesture.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Utils::InputGestures::AbstractGesture;
using Utils::InputGestures::InputGestures;
using namespace Utils::InputGestures::Gestures;
using State = AbstractGesture::State;

// The id is what makes touches in successive frames the same finger, so a test keeps it while a
// finger stays down. Moved is the default because most frames continue a touch that has already
// begun.
Touch Finger(int id, Vector2 at, TouchPhase phase = TouchPhase::Moved) {
    Touch touch;
    touch.fingerId = id;
    touch.position = at;
    touch.phase = phase;
    return touch;
}

class InputGesturesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1000, 800);
        InputGestures::SingleTouchPositions().clear();
        Game::Presentation::Managers::InputManager::SimulatedTouches().clear();
    }
    void TearDown() override {
        InputGestures::SingleTouchPositions().clear();
        EngineTest::TearDown();
    }

    // One frame of dt seconds with these device touches, then the host's step.
    void Frame(std::vector<Touch> touches, double dt = DefaultFrame) {
        // The order matters: the touches must be in place before the engine's frame runs, and the
        // host reads the input of that frame afterwards.
        Engine::Input::SetTouches(std::move(touches));
        RunFrame(dt);
        host.Update();
    }
    // The same touches for a while, frame by frame (a frame's game time is capped).
    void Hold(InputGestures& target, const std::vector<Touch>& touches, double seconds) {
        // Adding up frame times gathers rounding errors. Without the small margin, a sum just
        // short of the wanted time would cost one frame too many.
        for (double t = 0.0; t < seconds - 1e-9; t += DefaultFrame) {
            Engine::Input::SetTouches(touches);
            RunFrame();
            target.Update();
        }
    }
    template <class G>
    void Record(G& gesture, const std::string& name) {
        // Handlers are added with +=, so a test can attach more of its own to the same event. The
        // name is captured by value because the handlers outlive this call.
        gesture.GestureRecognizedEvent +=
            System::Delegate<void(G&)>::FromCallable([this, name](G&) { log.push_back(name + ":recognized"); });
        gesture.GestureDraggingEvent +=
            System::Delegate<void(G&)>::FromCallable([this, name](G&) { log.push_back(name + ":dragging"); });
        gesture.GestureCompleteEvent +=
            System::Delegate<void(G&)>::FromCallable([this, name](G&) { log.push_back(name + ":complete"); });
    }
    void RecordPress(PressGesture& press) {
        // A press logs "down" when it begins and "tap" when it is recognised, so a press that
        // fails leaves "press:down" alone.
        press.GestureRecognizingEvent +=
            System::Delegate<void(PressGesture&)>::FromCallable([this](PressGesture&) { log.push_back("press:down"); });
        press.GestureRecognizedEvent +=
            System::Delegate<void(PressGesture&)>::FromCallable([this](PressGesture&) { log.push_back("press:tap"); });
    }

    // AddGesture takes a pointer, so a gesture has to stay alive for as long as its host is
    // updated.
    InputGestures host;
    std::vector<std::string> log;
};

TEST_F(InputGesturesTest, APanStartsOnlyPastItsDistance) {
    struct Case {
        float move;
        bool pans;
    };
    // The limit itself is not enough: exactly 10 px doesn't pan, 10.01 px does. Host and gesture
    // are new for each case, so no state carries over.
    for (const Case& c : {Case{10.0F, false}, Case{10.01F, true}}) {
        SCOPED_TRACE(c.move);
        InputGestures frameHost;
        PanGesture pan;
        frameHost.AddGesture(&pan);
        // The first frame puts the finger down and gives the point from which the distance is
        // measured; the second one moves it.
        Engine::Input::SetTouches({Finger(3, {100, 100}, TouchPhase::Began)});
        RunFrame();
        frameHost.Update();
        Engine::Input::SetTouches({Finger(3, {100 + c.move, 100})});
        RunFrame();
        frameHost.Update();
        EXPECT_EQ(pan.IsRecognizedAndRecognizing(), c.pans);
    }
}

TEST_F(InputGesturesTest, ASecondFingerEndsAPanAndTheRemainingFingerStartsANewOne) {
    PanGesture pan;
    host.AddGesture(&pan);
    Record(pan, "pan");
    std::vector<Vector2> begins;
    pan.GestureRecognizedEvent += System::Delegate<void(PanGesture&)>::FromCallable(
        [&](PanGesture& g) { begins.push_back(g.DragStartPositionPixels()); });
    Frame({Finger(1, {100, 100}, TouchPhase::Began)});
    Frame({Finger(1, {150, 100})});
    Frame({Finger(1, {160, 100})});
    // The second finger completes the running pan even though the first is still down and moving.
    Frame({Finger(1, {170, 100}), Finger(2, {500, 500}, TouchPhase::Began)});
    // Finger 1 is alone again, and this position becomes the new start. The next frame is 20 px
    // further on, past the 10 px limit, so a second pan is recognised. It reports (180, 100) as
    // its start, not the first touch at 100 or the 170 where the other finger came down.
    Frame({Finger(1, {180, 100})});
    Frame({Finger(1, {200, 100})});
    Frame({Finger(1, {200, 100}, TouchPhase::Ended)});
    Frame({});
    EXPECT_EQ(log, (std::vector<std::string>{"pan:recognized", "pan:dragging", "pan:complete", "pan:recognized",
                                             "pan:dragging", "pan:complete"}));
    ASSERT_EQ(begins.size(), 2U);
    EXPECT_EQ(begins[1], Vector2(180, 100));
}

TEST_F(InputGesturesTest, ATapTooLongOrTooFarOnlyBeginsAndTheGestureResetsOnceLifted) {
    struct Case {
        const char* name;
        double holdSeconds;
        float move;
        bool taps;
    };
    // Each failing case breaks one limit and keeps the other: 0.6 s without movement, or 11 px
    // within the 0.2 s that is fine for a tap.
    const Case cases[] = {{"quick", 0.2, 0.0F, true}, {"too long", 0.6, 0.0F, false}, {"too far", 0.2, 11.0F, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log belongs to the fixture and not to the case, so entries of the case before would
        // spoil the comparison.
        log.clear();
        InputGestures tapHost;
        PressGesture press;
        RecordPress(press);
        tapHost.AddGesture(&press);
        Engine::Input::SetTouches({Finger(1, {300, 300}, TouchPhase::Began)});
        RunFrame();
        tapHost.Update();
        Hold(tapHost, {Finger(1, {300 + c.move, 300})}, c.holdSeconds);
        // An empty touch list is enough to lift the finger; no frame with an Ended phase is
        // needed.
        Engine::Input::SetTouches({});
        RunFrame();
        tapHost.Update();
        EXPECT_EQ(log, c.taps ? (std::vector<std::string>{"press:down", "press:tap"})
                              : (std::vector<std::string>{"press:down"}));
        // Recognised or failed, the gesture is ready again once no finger is down.
        EXPECT_EQ(press.CurrentState(), State::Ready);
    }
}

TEST_F(InputGesturesTest, ADoubleTapNeedsTheSecondTapWithinThePauseAndTheDistance) {
    struct Case {
        const char* name;
        double pause;
        float offset;
        bool recognized;
    };
    // The late case has no offset, so the pause of 1.5 s alone makes it fail. The one in time
    // lands 5 px away, which shows that the second tap needn't hit the same point.
    const Case cases[] = {{"in time", 0.5, 5.0F, true}, {"late", 1.5, 0.0F, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        InputGestures tapHost;
        PressGesture press;
        press.RequiredPressCount = 2;
        RecordPress(press);
        tapHost.AddGesture(&press);
        Hold(tapHost, {Finger(1, {300, 300}, TouchPhase::Began)}, 0.1);
        Hold(tapHost, {}, c.pause);
        // The second tap comes with another finger id, as a new touch may, and still counts
        // towards the same double tap.
        Hold(tapHost, {Finger(2, {300 + c.offset, 300})}, 0.1);
        Hold(tapHost, {}, 0.1);
        // Looks at the last entry alone, so the test leaves open how many "press:down" entries
        // come before it.
        EXPECT_EQ(!log.empty() && log.back() == "press:tap", c.recognized);
        EXPECT_EQ(log.front(), "press:down");
    }
}

TEST_F(InputGesturesTest, ASwipeOffItsDirectionFailsAndASlowOneWaits) {
    SwipeGesture swipe;
    host.AddGesture(&swipe);
    Record(swipe, "swipe");
    // 45 degrees off: fails, and stays failed until the finger is lifted.
    Frame({Finger(1, {100, 100}, TouchPhase::Began)});
    Frame({Finger(1, {120, 120})});
    EXPECT_EQ(swipe.CurrentState(), State::Failed);
    // Measured from the start, the finger is now 100 px across and 20 px up, about 11 degrees off.
    // That is much straighter than before, yet the gesture stays failed, so it isn't judged again
    // while the finger is down.
    Frame({Finger(1, {200, 120})});
    EXPECT_EQ(swipe.CurrentState(), State::Failed);
    Frame({});
    EXPECT_EQ(swipe.CurrentState(), State::Ready);

    // 20 px in 4 s is too slow; it is recognised once the average speed passes 10 px/s.
    Frame({Finger(2, {100, 100}, TouchPhase::Began)});
    Hold(host, {Finger(2, {105, 100})}, 4.0);
    // 20 px in about 4 s is 5 px/s, half of what is needed. The gesture waits instead of failing,
    // unlike with a wrong direction.
    Frame({Finger(2, {120, 100})});
    EXPECT_EQ(swipe.CurrentState(), State::Recognizing);
    // 100 px in slightly more than 4 s is nearly 25 px/s. The average runs over the whole touch,
    // so the slow beginning still counts. The single log entry also shows that the failed swipe
    // above raised none of the recorded events.
    Frame({Finger(2, {200, 100})});
    EXPECT_EQ(log, (std::vector<std::string>{"swipe:recognized"}));
}

TEST_F(InputGesturesTest, TwoFingersTooCloseWaitInReady) {
    ZoomGesture zoom;
    host.AddGesture(&zoom);
    // The fingers are 5 px apart, too close to start from.
    Frame({Finger(1, {100, 100}, TouchPhase::Began), Finger(2, {105, 100}, TouchPhase::Began)});
    EXPECT_EQ(zoom.CurrentState(), State::Ready);
    // 30 px apart is enough, and this spacing becomes the base of the zoom. At 50 px the factor is
    // therefore 50 / 30, about 1.67, and not the 10 that the first spacing of 5 px would give.
    Frame({Finger(1, {100, 100}), Finger(2, {130, 100})});
    EXPECT_EQ(zoom.CurrentState(), State::Recognizing);
    Frame({Finger(1, {100, 100}), Finger(2, {150, 100})});
    EXPECT_TRUE(zoom.IsRecognizedAndRecognizing());
    EXPECT_FLOAT_EQ(zoom.ZoomFactor(), 50.0F / 30.0F);
}

TEST_F(InputGesturesTest, TheAngleBetweenFingersRunsClockwiseFromTheRight) {
    struct Case {
        Vector2 second;
        float degrees;
    };
    for (const Case& c :
         {Case{{1, 0}, 0.0F}, Case{{0, -1}, 90.0F}, Case{{-1, 0}, 180.0F}, Case{{0, 1}, 270.0F}, Case{{0, 0}, 90.0F}}) {
        EXPECT_FLOAT_EQ(TwoFingersGesture::CalculateAngleInRadians({0, 0}, c.second), c.degrees);
    }
}

TEST_F(InputGesturesTest, TheWheelPlaysAThreeFrameZoomOfTwoSimulatedFingers) {
    TwoFingersGesture twoFingers;
    host.AddGesture(&twoFingers);
    Record(twoFingers, "two");
    // Starts at 0, a value the zoom doesn't give here, so reading 1.1 after the second frame also
    // proves that the recognised event has fired by then.
    float factor = 0.0F;
    twoFingers.GestureRecognizedEvent += System::Delegate<void(TwoFingersGesture&)>::FromCallable(
        [&](TwoFingersGesture& g) { factor = g.ZoomDeltaFactor(); });
    Engine::Input::SetMousePosition({500, 400});
    Engine::Input::SetMouseScrollDelta({0, 1});
    // One wheel step needs no further input: the first frame brings the simulated fingers into
    // play, the second has the zoom recognised with a factor of 1.1, and after the third it is
    // complete.
    Frame({});
    EXPECT_EQ(twoFingers.CurrentState(), State::Recognizing);
    Frame({});
    EXPECT_FLOAT_EQ(factor, 1.1F);
    Frame({});
    EXPECT_EQ(log, (std::vector<std::string>{"two:recognized", "two:dragging", "two:complete"}));
}

TEST_F(InputGesturesTest, ShiftWithTheButtonTurnsTheSimulatedPairByThePointersMovement) {
    RotateGesture rotate;
    host.AddGesture(&rotate);
    Engine::Input::SetMousePosition({500, 400});
    // A frame before the key and the button go down, so the pointer's place is already known when
    // the trigger begins.
    Frame({});
    Engine::Input::SetKeyHeld(Engine::KeyCode::LeftShift, true);
    Engine::Input::PressMouseButton(0);
    // The first movement starts where the pointer was when the trigger began: no turn.
    Frame({});
    // With the pointer at rest the simulated pair doesn't turn, and the gesture stays Ready
    // however many of these frames pass.
    Frame({});
    Frame({});
    EXPECT_EQ(rotate.CurrentState(), State::Ready);
    // The next one turns 0.2 degrees per px the pointer moved left since then.
    Engine::Input::SetMousePosition({450, 400});
    // The pointer went from 500 to 450, so 50 px at 0.2 degrees make a turn of 10, reported as
    // negative. The comparison allows a small error because the angle is worked out in floats.
    Frame({});
    Frame({});
    EXPECT_TRUE(rotate.IsRecognizedAndRecognizing());
    EXPECT_NEAR(rotate.RotateAngleDegrees(), -10.0F, 1e-3F);
}

TEST_F(InputGesturesTest, InjectedPositionsAreSingleTouchesUntilARealTouchDropsThem) {
    PanGesture pan;
    host.AddGesture(&pan);
    Record(pan, "pan");
    InputGestures::InjectSingleTouch({100, 100});
    InputGestures::InjectSingleTouch({150, 100});
    InputGestures::InjectSingleTouch({160, 100});
    // One position is played per frame. The second frame is 50 px from the first and starts the
    // pan; the third position is still waiting, or a dragging entry would follow.
    Frame({});
    Frame({});
    EXPECT_EQ(log, (std::vector<std::string>{"pan:recognized"}));
    Frame({Finger(1, {160, 100})});
    EXPECT_TRUE(InputGestures::SingleTouchPositions().empty());
}

TEST_F(InputGesturesTest, CancelledTouchesNeverReachTheGestures) {
    PanGesture pan;
    host.AddGesture(&pan);
    // The device reports a touch, but for the pan it is as if no finger were down, so it stays
    // Ready.
    Frame({Finger(1, {100, 100}, TouchPhase::Canceled)});
    EXPECT_EQ(pan.CurrentState(), State::Ready);
}

TEST_F(InputGesturesTest, ParallelLinesHaveNoIntersection) {
    // A value that neither call would produce, so it shows that the point is left untouched when
    // there is no intersection.
    Vector2 point(7, 7);
    EXPECT_FALSE(AbstractGesture::LineLineIntersection2D({{0, 0}, {1, 0}}, {{0, 5}, {1, 0}}, point));
    EXPECT_EQ(point, Vector2(7, 7));
    // A line is a point and a direction. The first is the x axis, the second runs upright through
    // (3, 5), and they meet at (3, 0). That lies behind the second line's point, against its
    // direction, so lines extend both ways.
    EXPECT_TRUE(AbstractGesture::LineLineIntersection2D({{0, 0}, {1, 0}}, {{3, 5}, {0, 1}}, point));
    EXPECT_EQ(point, Vector2(3, 0));
}

} // namespace
} // namespace ScriptsTests
