/*
 * Checks three small UI helpers on real scene objects, each with its own fixture. The scroll tests
 * work out where content must sit to bring an item into a fixed viewport, at once or over time.
 * The image tests feed elapsed seconds to a component that hides images left active too long,
 * first through direct Check calls and then through frames. The stripes tests send show and hide
 * events over the application's event bus, then read back the recorded graph events and the calls
 * counted by a fake HUD.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Common/CinematicsStripesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Common/CollectSafetyHack.h"
#include "Scripts/Game/Presentation/UI/Common/ScrollRectExtensions.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::UIRect;
using Engine::Vector2;
using Game::Presentation::CinematicsStripesBehaviour;
using Game::Presentation::CollectSafetyHack;
using Game::Presentation::ScrollRectExtensions;
using Game::Presentation::Managers::CinematicEvents;

// --- ScrollToItem ------------------------------------------------------------------------------

class ScrollToItemTest : public TestSupport::EngineTest {
protected:
    // A 400 x 300 viewport over a 1000 x 800 content.
    void SetUp() override {
        EngineTest::SetUp();
        UIRect* root = UIRect::Create("Scroll");
        scroll = root->SceneObject()->AddComponent<Engine::ScrollRect>();
        viewport = UIRect::Create("Viewport", root);
        viewport->SetSizeDelta(Vector2(400.0F, 300.0F));
        content = UIRect::Create("Content", viewport);
        // The content is larger than the viewport by 600 across and 500 down. Half of each, (1000
        // - 400) / 2 = 300 and (800 - 300) / 2 = 250, is the furthest it may move from the centre.
        content->SetSizeDelta(Vector2(1000.0F, 800.0F));
        // No expected target uses 7 or 9, so an axis that still reads its start value was not
        // moved.
        content->SetAnchoredPosition(Vector2(7.0F, 9.0F));
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        item = UIRect::Create("Item", content);
        item->SetSizeDelta(Vector2(100.0F, 50.0F));
    }

    // Turns on exactly one axis and scrolls without animation, so the new position can be read as
    // soon as the call returns.
    void Scroll(bool horizontal, Vector2 pivot, Vector2 at) {
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        item->SetPivot(pivot);
        item->SetAnchoredPosition(at);
        ScrollRectExtensions::ScrollToItem(*scroll, item, false, 0.0F);
    }

    Engine::ScrollRect* scroll = nullptr;
    UIRect* viewport = nullptr;
    UIRect* content = nullptr;
    UIRect* item = nullptr;
};

// The expected value is the full position, so a case also checks that the other axis kept its
// start value.
struct ScrollCase {
    bool horizontal;
    Vector2 pivot;
    Vector2 at;
    Vector2 expected;
};

// The parameter interface is mixed in because the fixture already derives from a test class;
// TestWithParam would bring in a second one.
class ScrollToItemCases : public ScrollToItemTest, public ::testing::WithParamInterface<ScrollCase> {};

// The pivot picks the formula, and for a centred pivot so does the side on which the item lies. A
// left pivot at x = 900 gives 300 - 900 = -600, held at -300; a top pivot at y = -900 gives 900 -
// 250 = 650, held at 250. A centred item at x = 0, a right pivot and a bottom pivot leave the
// content where it was.
TEST_P(ScrollToItemCases, MovesOnlyTheScrolledAxis) {
    const ScrollCase& c = GetParam();
    Scroll(c.horizontal, c.pivot, c.at);
    EXPECT_EQ(content->AnchoredPosition(), c.expected);
}

// h = 300, v = 250.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollToItemCases,
                         ::testing::Values(ScrollCase{true, {0.0F, 0.5F}, {0.0F, 0.0F}, {300.0F, 9.0F}},
                                           ScrollCase{true, {0.0F, 0.5F}, {900.0F, 0.0F}, {-300.0F, 9.0F}},
                                           // 300 - (500 - 200 - 50)
                                           ScrollCase{true, {0.5F, 0.5F}, {-200.0F, 0.0F}, {50.0F, 9.0F}},
                                           // max(50 + 500 - 100 - 300 - 400, -300)
                                           ScrollCase{true, {0.5F, 0.5F}, {100.0F, 0.0F}, {-250.0F, 9.0F}},
                                           ScrollCase{true, {0.5F, 0.5F}, {0.0F, 0.0F}, {7.0F, 9.0F}},
                                           ScrollCase{true, {1.0F, 0.5F}, {100.0F, 0.0F}, {7.0F, 9.0F}},
                                           // min(100 - 250, 250)
                                           ScrollCase{false, {0.5F, 1.0F}, {0.0F, -100.0F}, {7.0F, -150.0F}},
                                           ScrollCase{false, {0.5F, 1.0F}, {0.0F, -900.0F}, {7.0F, 250.0F}},
                                           // 400 - 100 - 25 - 250
                                           ScrollCase{false, {0.5F, 0.5F}, {0.0F, 100.0F}, {7.0F, 25.0F}},
                                           // min(250 - 300 + 300 - 25, 250)
                                           ScrollCase{false, {0.5F, 0.5F}, {0.0F, -100.0F}, {7.0F, 225.0F}},
                                           ScrollCase{false, {0.5F, 0.0F}, {0.0F, -100.0F}, {7.0F, 9.0F}}));

TEST_F(ScrollToItemTest, AMissingItemDoesNothingAndAnAnimatedScrollArrivesAfterItsDuration) {
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // A null item is accepted and leaves the content at its start position.
    ScrollRectExtensions::ScrollToItem(*scroll, nullptr, false, 0.0F);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(7.0F, 9.0F));

    item->SetPivot(Vector2(0.0F, 0.5F));
    item->SetAnchoredPosition(Vector2(0.0F, 0.0F));
    // The animated call only starts the move; the position does not change until a frame runs.
    ScrollRectExtensions::ScrollToItem(*scroll, item, true, 0.5F);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(7.0F, 9.0F));
    // Half of the 0.5 s has passed. Only the bounds are checked, so the test does not depend on
    // the shape of the easing.
    RunFrame(0.25);
    const float halfway = content->AnchoredPosition().x;
    EXPECT_GT(halfway, 7.0F);
    EXPECT_LT(halfway, 300.0F);
    // Three more frames bring the total to 1 s, twice the duration, so this also shows that the
    // content stays on its target and does not run past it.
    RunFrames(3, 0.25);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(300.0F, 9.0F));
}

// --- CollectSafetyHack ---------------------------------------------------------------------------

class CollectSafetyHackTest : public TestSupport::EngineTest {
protected:
    // The sprite's name matters to the tests, since the component's warning quotes it.
    Engine::Image* AddImage(Engine::SceneObject* parent, const std::string& sprite) {
        Engine::SceneObject* object = Engine::SceneObject::Create(sprite + "Image", parent->Transform());
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(std::make_shared<Engine::Sprite>(Engine::Sprite{sprite}));
        return image;
    }
};

TEST_F(CollectSafetyHackTest, AnImageActiveLongerThanTheThresholdIsHiddenOnceAndStartsAgainWhenShown) {
    TestSupport::LogCapture log;
    Engine::SceneObject* root = Engine::SceneObject::Create("Collect");
    auto* hack = root->AddComponent<CollectSafetyHack>();
    Engine::Image* coin = AddImage(root, "coin");
    Engine::Image* gem = AddImage(root, "gem");
    // Hidden from the start, so the component knows this image but must not count any time for it.
    gem->SceneObject()->SetActive(false);

    // Eight steps of 0.25 add up to exactly 2 in binary floating point, so rounding cannot push
    // the sum over the threshold.
    for (int i = 0; i < 8; ++i) hack->Check(0.25F);
    EXPECT_TRUE(coin->SceneObject()->ActiveSelf()); // exactly 2 s: not above the threshold
    hack->Check(0.1F);                              // 2.1 s
    EXPECT_FALSE(coin->SceneObject()->ActiveSelf());
    // Zero means known but not counting; an image that was not picked up yet reads -1 instead.
    EXPECT_FLOAT_EQ(hack->TrackedSeconds(gem), 0.0F);
    // One more call after the hiding shows that the coin's time is back at 0 and that the warning
    // is not logged a second time.
    hack->Check(0.1F);
    EXPECT_FLOAT_EQ(hack->TrackedSeconds(coin), 0.0F);
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              std::vector<std::string>{"CollectSafetyHack activated on Image with coin"});

    coin->SceneObject()->SetActive(true);
    // 1.5 s stays below the 2 s threshold only because counting began again at 0; with the old
    // time kept, the coin would be hidden at once.
    hack->Check(1.5F);
    EXPECT_FLOAT_EQ(hack->TrackedSeconds(coin), 1.5F);
    EXPECT_TRUE(coin->SceneObject()->ActiveSelf());
}

TEST_F(CollectSafetyHackTest, ImagesAddedOrDestroyedLaterAreFollowed) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Collect");
    auto* hack = root->AddComponent<CollectSafetyHack>();
    hack->DeactivateThreshold = 1.0F;
    // Runs once while there are no images, so the one added next is missing from what the
    // component has cached.
    hack->Check(0.5F);
    Engine::Image* late = AddImage(root, "late");
    EXPECT_FLOAT_EQ(hack->TrackedSeconds(late), -1.0F);
    // The new image is picked up during this call and is charged with the call's full 0.5 s
    // straight away.
    hack->Check(0.5F);
    EXPECT_FLOAT_EQ(hack->TrackedSeconds(late), 0.5F);

    // Moved out from under the component: no longer counted.
    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("Elsewhere");
    late->Transform()->SetParent(elsewhere->Transform());
    // Five seconds is far above the 1 s threshold set here, so the image would be hidden if it
    // still counted.
    hack->Check(5.0F);
    EXPECT_TRUE(late->SceneObject()->ActiveSelf());

    Engine::Image* gone = AddImage(root, "gone");
    // The image has to be cached before it is destroyed, or the last call would have no stale
    // entry to skip. There is no check after that call: the test passes by getting through it.
    hack->Check(0.1F);
    Engine::Object::DestroyImmediate(gone->SceneObject());
    hack->Check(5.0F); // the cached entry of a destroyed image is skipped
}

TEST_F(CollectSafetyHackTest, UpdateCountsTheFrameTime) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Collect");
    root->AddComponent<CollectSafetyHack>();
    Engine::Image* coin = AddImage(root, "coin");
    // Eight frames land exactly on the 2 s threshold, which is not enough to hide the coin; the
    // ninth frame crosses it.
    RunFrames(8, 0.25);
    EXPECT_TRUE(coin->SceneObject()->ActiveSelf());
    RunFrame(0.25);
    EXPECT_FALSE(coin->SceneObject()->ActiveSelf());
}

// --- Cinematic stripes ---------------------------------------------------------------------------

class FakeHud : public Game::Presentation::IHudSubState {
public:
    // Only the number of calls is kept, so these tests do not pin down which state the stripes ask
    // for.
    void SetHUDSubState(Game::Presentation::HUDState state) override {
        (void)state;
        ++sets;
    }
    void ResetHUDSubState() override { ++resets; }
    int sets = 0;
    int resets = 0;
};

class StripesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The application comes first because it owns the context whose event bus the stripes
        // component hears.
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Recording starts before the component exists, so an event sent while it is being set up
        // would be seen by the tests.
        Engine::UIGraph::GraphSystem::StartRecording();
        Engine::SceneObject* object = Engine::SceneObject::Create("Stripes");
        auto* controller = object->AddComponent<Engine::UIGraph::GraphController>();
        stripes = object->AddComponent<CinematicsStripesBehaviour>();
        stripes->SetGraphController(controller);
        stripes->SetHud(hud);
    }
    // The recording belongs to the graph system and not to the fixture, so it is stopped and
    // emptied here to keep its events out of the next test.
    void TearDown() override {
        Engine::UIGraph::GraphSystem::StopRecording();
        Engine::UIGraph::GraphSystem::ClearRecorded();
        app.reset();
        EngineTest::TearDown();
    }

    // Names come in the order they were sent and add up over a test until the recording is
    // cleared.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : Engine::UIGraph::GraphSystem::Recorded()) names.push_back(e.EventName);
        return names;
    }

    Quarrowe::Common::EventAggregator& Bus() {
        return *app->GetContext<Game::Presentation::PresentationContext>().EventAggregator();
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    CinematicsStripesBehaviour* stripes = nullptr;
};

TEST_F(StripesTest, UnbalancedEventsChangeTheStripesAndTheHudOnce) {
    // With nothing shown, this hide sends nothing. It does not reset the HUD either, as the final
    // count of one reset covers the whole test.
    Bus().Trigger(CinematicEvents::CinematicHide(false));
    EXPECT_TRUE(Sent().empty());
    // The second show finds the stripes already up, so the pair gives one graph event and one HUD
    // call; the two hides below behave the same way.
    Bus().Trigger(CinematicEvents::CinematicShow(false));
    Bus().Trigger(CinematicEvents::CinematicShow(false));
    EXPECT_EQ(Sent(), std::vector<std::string>{"ShowStripes"});
    EXPECT_EQ(hud->sets, 1);
    Bus().Trigger(CinematicEvents::CinematicHide(false));
    Bus().Trigger(CinematicEvents::CinematicHide(false));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ShowStripes", "HideStripes"}));
    EXPECT_EQ(hud->resets, 1);
}

TEST_F(StripesTest, InATestEnvironmentTheHudIsLeftAloneAndADestroyedComponentHearsNothing) {
    // The event's argument marks a test environment. The stripes still follow the event, but
    // neither HUD method is called.
    Bus().Trigger(CinematicEvents::CinematicShow(true));
    EXPECT_TRUE(stripes->IsStripesShown());
    Bus().Trigger(CinematicEvents::CinematicHide(true));
    EXPECT_EQ(hud->sets + hud->resets, 0);
    Engine::Object::DestroyImmediate(stripes->SceneObject());
    // Drops what the first show and hide recorded, so an entry found below could only come from
    // the destroyed component.
    Engine::UIGraph::GraphSystem::ClearRecorded();
    Bus().Trigger(CinematicEvents::CinematicShow(false));
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace ScriptsTests
