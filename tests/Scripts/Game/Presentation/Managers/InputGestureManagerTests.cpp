/*
 * Drives the gesture manager and the art gesture producer with scripted touches, one list per
 * frame, and checks which consumers hear which gesture phases and in what order. The fixture
 * starts an application on a 1920 x 1080 screen, covers its left half with a UI panel and adds the
 * gesture behaviour. A test then typically subscribes recording consumers, feeds frames and
 * compares the shared log. The mouse follows the first finger, so a touch left of x = 960 is over
 * the UI and one right of it over the world.
 */
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Camera/WorldConfiguration.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"
#include "Scripts/Game/Presentation/Managers/Gestures/ArtGestureProducer.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Game::Presentation::Managers::InputGestureManager;
using namespace Game::Presentation::Managers::Gestures;
namespace G = ::Utils::InputGestures::Gestures;

const char* PhaseName(InputGesturePhase phase) {
    switch (phase) {
    case InputGesturePhase::Began: return "began";
    case InputGesturePhase::Update: return "update";
    case InputGesturePhase::Ended: return "ended";
    }
    // Reached only by a value outside the three enumerators; it keeps the function from running
    // off its end without a return.
    return "?";
}

// Logs "name:kind:phase" for every delivery and takes it when Takes is set.
class RecordingConsumer final : public IDragGestureConsumer,
                                public IPressGestureConsumer,
                                public ITwoFingerGestureConsumer,
                                public ISwipeGestureConsumer {
public:
    // Keeps a pointer to the log, so the log must outlive the consumer. With the default for
    // takes, the consumer logs each event and lets it pass on.
    RecordingConsumer(std::string name, std::vector<std::string>& log, bool takes = false)
        : _name(std::move(name)), _log(&log), Takes(takes) {}
    bool OnDrag(InputGesturePhase phase, G::PanGesture&) override { return Write("drag", phase); }
    bool OnPress(InputGesturePhase phase, G::PressGesture&) override { return Write("press", phase); }
    bool OnTwoFingers(InputGesturePhase phase, G::TwoFingersGesture&) override { return Write("two", phase); }
    bool OnSwipe(InputGesturePhase phase, G::SwipeGesture&) override { return Write("swipe", phase); }

private:
    // Logs before answering, so an entry appears whether or not the event is taken. The returned
    // flag is what ends the manager's walk over its consumers.
    bool Write(const char* kind, InputGesturePhase phase) {
        _log->push_back(_name + ":" + kind + ":" + PhaseName(phase));
        return Takes;
    }
    std::string _name;
    std::vector<std::string>* _log;

public:
    bool Takes;
};

// The entries of one gesture kind.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& kind) {
    std::vector<std::string> kept;
    for (const std::string& entry : log) {
        // The colons on both sides tie the match to the middle field: a consumer named "swipe"
        // logging "swipe:press:began" does not match the kind "swipe".
        if (entry.find(":" + kind + ":") != std::string::npos) kept.push_back(entry);
    }
    return kept;
}

// The phase defaults to Moved, so a test names a phase only on the frames where a finger lands or
// lifts.
Touch Finger(int id, Vector2 at, TouchPhase phase = TouchPhase::Moved) {
    Touch touch;
    touch.fingerId = id;
    touch.position = at;
    touch.phase = phase;
    return touch;
}

class InputGestureManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        manager = presentation->GetManager<InputGestureManager>();
        // Must come after SetResolution, because the pixel thresholds are worked out from the
        // screen width during Init.
        manager->Init();

        Engine::SceneObject* system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::EventSystem>();
        system->AddComponent<Game::Presentation::Managers::CV3StandaloneInputModule>();
        // The left half of the screen is UI.
        Engine::UIRect* canvas = Engine::UIRect::Create("Canvas");
        canvas->SceneObject()->AddComponent<Engine::Canvas>();
        canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
        Engine::UIRect* panel = Engine::UIRect::Create("Panel", canvas);
        // With both anchors and the pivot at the lower left corner, the size delta is the plain
        // size in pixels, so the panel covers x from 0 to 960 at full height.
        panel->SetAnchorMin(Vector2::zero);
        panel->SetAnchorMax(Vector2::zero);
        panel->SetPivot(Vector2::zero);
        panel->SetSizeDelta({960, 1080});
        panel->SetAnchoredPosition(Vector2::zero);
        // Hits on other layers do not count as the pointer being over the UI, so without this the
        // panel would not act as UI.
        panel->SceneObject()->SetLayer(Game::Presentation::Managers::InputManager::UILayer);
        panel->SceneObject()->AddComponent<Engine::Image>();
        Engine::Canvas::ForceUpdateCanvases();
        Engine::SceneObject::Create("Gestures")->AddComponent<Game::Presentation::Managers::InputGestureBehaviour>();
        // Gives the new components a first frame of their own, before a test sends any touches.
        RunFrame();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the application is disposed and destroyed while the engine set
        // up by the base class is still there.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // A frame whose touches are these, with the pointer on the first of them.
    void Frame(std::vector<Touch> touches, double dt = DefaultFrame) {
        // Read before the move below empties the vector. With no touches the mouse stays where it
        // was, so the frame after a lift is still judged at the finger's last place.
        if (!touches.empty()) Engine::Input::SetMousePosition(touches.front().position);
        Engine::Input::SetTouches(std::move(touches));
        RunFrame(dt);
    }
    // The last, empty frame lets the recognisers see that the finger is gone before the next tap
    // starts with the same id.
    void Tap(Vector2 at) {
        Frame({Finger(1, at, TouchPhase::Began)});
        Frame({Finger(1, at, TouchPhase::Ended)});
        Frame({});
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Reached through app, like manager below, so neither may be used once TearDown has reset it.
    Game::Presentation::PresentationContext* presentation = nullptr;
    InputGestureManager* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputGestureManagerTest, ADragBegunOverTheUiIsHeldBackUntilItEndsOverTheWorld) {
    RecordingConsumer world("world", log);
    manager->Subscribe(&world);
    Frame({Finger(1, {100, 500}, TouchPhase::Began)});
    Frame({Finger(1, {200, 500})});
    // The pointer is over the world from here on, yet no began or update is delivered late; only
    // the end at x = 1600 gets through.
    Frame({Finger(1, {1500, 500})});
    Frame({Finger(1, {1600, 500}, TouchPhase::Ended)});
    Frame({});
    EXPECT_EQ(Only(log, "drag"), (std::vector<std::string>{"world:drag:ended"}));
    // Swipes never meet the blocker.
    EXPECT_EQ(Only(log, "swipe"), (std::vector<std::string>{"world:swipe:began", "world:swipe:ended"}));

    // Begun over the world, every phase reaches it.
    log.clear();
    Frame({Finger(2, {1500, 500}, TouchPhase::Began)});
    Frame({Finger(2, {1600, 500})});
    Frame({Finger(2, {1700, 500})});
    // Finger 2 never reports Ended. Its absence from the touch list is enough to end the drag.
    Frame({});
    EXPECT_EQ(Only(log, "drag"),
              (std::vector<std::string>{"world:drag:began", "world:drag:update", "world:drag:ended"}));
}

TEST_F(InputGestureManagerTest, ATapOnTheUiIsTakenWholeByTheBlocker) {
    RecordingConsumer world("world", log);
    manager->Subscribe(&world);
    Tap({100, 500});
    EXPECT_TRUE(log.empty());
    Tap({1500, 500});
    // The whole log is compared, which also shows that a finger that stays put yields no drag and
    // no swipe.
    EXPECT_EQ(log, (std::vector<std::string>{"world:press:began", "world:press:ended"}));
}

TEST_F(InputGestureManagerTest, PrioritiesServeHighestFirstAndTheFirstTakerEndsTheWalk) {
    RecordingConsumer first("first", log, true);
    RecordingConsumer second("second", log, true);
    RecordingConsumer high("high", log, false);
    manager->Subscribe(&first);
    manager->Subscribe(&second);
    manager->Subscribe(&high, 5);
    // A repeated subscription is ignored, its new priority included: first stays a single entry
    // with priority 0.
    manager->Subscribe(&first, 9);
    // One entry added by Init plus three consumers. Init's entry keeps index 0, ahead even of
    // priority 5.
    ASSERT_EQ(manager->Consumers().size(), 4U);
    EXPECT_EQ(manager->Consumers()[1].Consumer, &high);
    EXPECT_EQ(manager->Consumers()[2].Consumer, &first);
    EXPECT_EQ(manager->Consumers()[2].Priority, 0);

    // A swipe from left to right: no blocker for swipes.
    Frame({Finger(1, {1000, 500}, TouchPhase::Began)});
    Frame({Finger(1, {1100, 500})});
    // high is asked first and passes the event on, then first takes it. second has the same
    // priority as first but subscribed later, so it hears nothing.
    EXPECT_EQ(Only(log, "swipe"), (std::vector<std::string>{"high:swipe:began", "first:swipe:began"}));

    manager->Unsubscribe(&first);
    // Removing a consumer that is no longer listed changes nothing, so the count drops from 4 to 3
    // and not further.
    manager->Unsubscribe(&first);
    EXPECT_EQ(manager->Consumers().size(), 3U);
}

TEST_F(InputGestureManagerTest, TwoFingersBeginAndUpdateInOneFrameAndAreHeldBackOverTheUi) {
    RecordingConsumer world("world", log);
    manager->Subscribe(&world);
    Frame({Finger(1, {1200, 500}, TouchPhase::Began), Finger(2, {1600, 500}, TouchPhase::Began)});
    Frame({Finger(1, {1210, 500}), Finger(2, {1600, 500})});
    EXPECT_EQ(Only(log, "two"), (std::vector<std::string>{"world:two:began", "world:two:update"}));
    // The pointer (on the first finger) over the UI holds the events back while it is there.
    Frame({Finger(1, {500, 500}), Finger(2, {1600, 500})});
    // Back over the world, updates resume with the second logged one; the frame at x = 500 left no
    // entry and is not made up for.
    Frame({Finger(1, {1300, 500}), Finger(2, {1600, 500})});
    // The mouse stays at x = 1300, over the world, so the end is delivered.
    Frame({});
    EXPECT_EQ(Only(log, "two"),
              (std::vector<std::string>{"world:two:began", "world:two:update", "world:two:update", "world:two:ended"}));
}

TEST_F(InputGestureManagerTest, ThresholdsScaleWithTheScreenWidthAtInit) {
    Engine::Screen::SetResolution(1280, 720);
    // A manager of its own, since the fixture's one was already initialised at a width of 1920.
    // The expected 20 pixels are 1/64 of 1280.
    InputGestureManager fresh;
    fresh.Init();
    EXPECT_FLOAT_EQ(fresh.PanGesture()->MinPanDistanceInPixels(), 20.0F);
    EXPECT_FLOAT_EQ(fresh.PressGesture()->MaxPressDistanceInPixels(), 20.0F);
    EXPECT_FLOAT_EQ(fresh.PressGesture()->MaxPressTime, 0.4F);
    // Nobody has subscribed, so the one entry comes from Init itself; Dispose removes it too.
    EXPECT_EQ(fresh.Consumers().size(), 1U);
    fresh.Dispose();
    EXPECT_TRUE(fresh.Consumers().empty());
}

TEST_F(InputGestureManagerTest, TheArtProducerServesEverySubscriberAndInitsItsWorldCamera) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Art");
    // Held inactive while the hierarchy is put together, so the components wake only after the
    // camera is assigned and the consumers are subscribed.
    root->SetActive(false);
    auto* producer = root->AddComponent<ArtGestureProducer>();
    Engine::SceneObject* child = Engine::SceneObject::Create("World", root->Transform());
    auto* camera = child->AddComponent<Game::Presentation::Camera::WorldCamera>();
    child->AddComponent<Game::Presentation::Camera::WorldConfiguration>()->SetWorldCamera(camera);
    RecordingConsumer taker("taker", log, true);
    RecordingConsumer other("other", log);
    producer->Subscribe(&taker, 100);
    producer->Subscribe(&other);
    producer->Subscribe(&other);
    // Leaves taker subscribed, as the log below shows. The producer also calls other twice for its
    // two subscriptions, and goes on after taker has answered true.
    producer->Unsubscribe(&taker);
    root->SetActive(true);
    RunFrame();
    EXPECT_EQ(camera->GestureProducer(), producer);
    EXPECT_EQ(camera->ReferencePlane().Normal(), Engine::Vector3(0, 1, 0));

    // The art producer has no blocker: a tap over the UI reaches everyone.
    log.clear();
    Tap({100, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"taker:press:began", "other:press:began", "other:press:began",
                                             "taker:press:ended", "other:press:ended", "other:press:ended"}));
}

} // namespace
} // namespace ScriptsTests
