// The layout animators over a real vertical layout group in a viewport of 400 x 300: rows of 100,
// so three rows touch the viewport. Visuals follow their virtual rects, fade in and out through a
// graph that completes after 0.2 s, and are pooled and culled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimatorElements.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimators.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/RectVisibilityTester.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;

// The element under test. It stores the item it was given and counts its initialisations, which
// shows whether a reused element was set up again.
class Row final : public Engine::Cloneable<Row>, public ILayoutElementInitiator<std::string> {
public:
    void Init(std::string jobData) override {
        Shown = std::move(jobData);
        ++Inits;
    }
    std::string Shown;
    int Inits = 0;
};

// Four frames of 0.05 s. Two such frames leave a fade running, and the ten used below (0.5 s)
// outlast it.
constexpr float FadeTime = 0.2F;

// Every handler reports its end by raising "OnCompleted". The two fades do so when their timer
// runs out, and "Reset" does so at once, within the event itself.
std::unique_ptr<Engine::UIGraph::Graph> FadeGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    for (const char* fade : {"FadeIn", "FadeOut"}) {
        graph->On(fade, [](Engine::UIGraph::Execution& execution) {
            // The timer's lambda holds a reference to the execution, so the execution must outlive
            // the timer, and End is the last use of it.
            execution.StartTimer(FadeTime, [&execution] {
                execution.Raise("OnCompleted", nullptr);
                execution.End();
            });
        });
    }
    graph->On("Reset", [](Engine::UIGraph::Execution& execution) {
        execution.Raise("OnCompleted", nullptr);
        execution.End();
    });
    return graph;
}

class LayoutAnimatorsTest : public TestSupport::UIRectTest {
protected:
    // Builds a scrolling viewport with a 1000-high layout inside it, and a row prototype that
    // carries its own fade graph. The animators receive the prototype's Row component and make
    // their rows from it.
    void SetUp() override {
        UIRectTest::SetUp();
        viewport = MakePanel("Viewport", Vector2(400, 300));
        viewport->SceneObject()->AddComponent<Engine::ScrollRect>();
        layout = MakePanel("Layout", Vector2(400, 1000), viewport);
        auto* group = layout->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        // The group must neither stretch nor resize the rows. The tests work out which rows are in
        // view from a height of exactly 100 each, and the layout has far more height than the rows
        // fill.
        group->SetChildForceExpandHeight(false);
        group->SetChildControlHeight(false);
        templ = UIRect::CreatePrototype("Row");
        templ->SetSizeDelta(Vector2(400, 100));
        row = templ->SceneObject()->AddComponent<Row>();
        auto* graph = templ->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        graph->SetGraph(FadeGraph());
        templ->SceneObject()->AddComponent<GraphLayoutAnimator>()->_graph = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    }

    static std::string ShownOf(const LayoutAnimatorPooled<Row, std::string>::VisualInstance& visual) {
        return visual.MainComponent->Shown;
    }
    // Gives the items in layout order. The map's key order is not relied on: each item is paired
    // with the sibling index of its rect and the pairs are sorted, so b at 1 and a at 0 come out
    // as a, b.
    std::vector<std::string> RectOrder(const LayoutAnimatorPooled<Row, std::string>& animator) const {
        std::vector<std::pair<int, std::string>> order;
        for (const auto& rect : animator.DataMap().Keys())
            order.emplace_back(rect->GetSiblingIndex(), animator.DataMap()[rect]);
        std::sort(order.begin(), order.end());
        std::vector<std::string> names;
        for (const auto& [index, name] : order) names.push_back(name);
        return names;
    }
    // Visuals() also holds the inactive ones waiting in the pool, so its size alone does not tell
    // how many are on view.
    int ShownVisuals(const LayoutAnimatorPooled<Row, std::string>& animator) const {
        return static_cast<int>(std::count_if(animator.Visuals().begin(), animator.Visuals().end(),
                                              [](const auto& visual) { return visual->IsActive(); }));
    }

    UIRect* viewport = nullptr;
    UIRect* layout = nullptr;
    UIRect* templ = nullptr;
    Row* row = nullptr;
};

TEST_F(LayoutAnimatorsTest, TheVisualFollowsItsSlotOnlyBeyondTheThresholdAndSticksWhileDragged) {
    UIRect* slot = MakePanel("Slot", Vector2(10, 10));
    UIRect* visualRect = MakePanel("Visual", Vector2(10, 10));
    auto* visual = visualRect->SceneObject()->AddComponent<LayoutAnimatorVisualElementBehaviour>();
    UIRect* list = MakePanel("List", Vector2(10, 10));
    auto* interaction = list->SceneObject()->AddComponent<LayoutAnimatorInteractionBehaviour>();
    visual->Init(slot, interaction);
    slot->SetPosition(Vector3(100, 100, 0));
    visualRect->SetPosition(Vector3(100.5F, 100, 0));
    RunFrame(0.05);
    EXPECT_FLOAT_EQ(visualRect->Position().x, 100.5F) << "0.25 squared is under the threshold";
    // An offset of 2 is 4 when squared, which is over the threshold. The visual then moves by 2 x
    // 10 x 0.05 = 1, from 102 to 101.
    visualRect->SetPosition(Vector3(102, 100, 0));
    RunFrame(0.05);
    EXPECT_FLOAT_EQ(visualRect->Position().x, 101.0F) << "half of the way at 10 per second over 0.05 s";

    bool animating = true;
    // The lambda reads the local flag by reference, so changing the flag later steers the check
    // without setting it again.
    interaction->SetAnimationCheckFunction([&] { return animating; });
    visualRect->SetPosition(Vector3(150, 100, 0));
    RunFrame(0.05);
    EXPECT_FLOAT_EQ(visualRect->Position().x, 150.0F) << "still while the list animates";
    animating = false;
    // While dragged, the visual jumps from 150 to 100 in a single frame. The usual easing would
    // only have brought it half of the way, to 125.
    interaction->OnBeginDrag({});
    RunFrame(0.05);
    EXPECT_FLOAT_EQ(visualRect->Position().x, 100.0F) << "on its slot while dragged";
    interaction->OnEndDrag({});
    // The slot goes away during the next frame, so the visual is asked only after that frame
    // whether it has lost its slot.
    Engine::Object::Destroy(slot->SceneObject());
    RunFrame();
    EXPECT_TRUE(visual->IsOrphan());
}

// With no animation to wait for, an element is reusable as soon as it is removed, and stops being
// so when it is added again.
TEST_F(LayoutAnimatorsTest, ElementAnimatorsWithoutAnimationShowAndHideTheirObject) {
    UIRect* element = MakePanel("Element", Vector2(10, 10));
    auto* plain = element->SceneObject()->AddComponent<DefaultLayoutElementAnimator>();
    plain->OnRemovedFromLayoutGroup();
    EXPECT_FALSE(element->SceneObject()->ActiveSelf());
    EXPECT_TRUE(plain->IsReusable());
    plain->OnAddedToLayoutGroup();
    EXPECT_TRUE(element->SceneObject()->ActiveSelf());
    EXPECT_FALSE(plain->IsReusable());
}

// An element that uses the shared animator checks; the base itself has no element.
class PulsingElement final : public ElementAnimationHandler {
public:
    // This and InState only pass on to the base, so the test exercises the inherited behaviour.
    void Pulse() { Play("Pulse"); }
    bool InState(const std::string& tag) const { return CompareCurrentTag(tag); }
};

TEST_F(LayoutAnimatorsTest, TheSharedAnimatorChecksSeeTheIdleTagOfTheCurrentState) {
    PulsingElement element;
    EXPECT_FALSE(element.IsAnimating()) << "no animator";
    EXPECT_FALSE(element.InState("Idle"));
    // Playing without an animator has to be harmless, since the reference is filled in only later.
    element.Pulse();
    UIRect* panel = MakePanel("Animated", Vector2(10, 10));
    auto* animator = panel->SceneObject()->AddComponent<Engine::Animator>();
    animator->AddState("Rest", 1.0F, true, "Idle");
    // The state's name and its tag differ, so the InState checks below prove that the tag is
    // compared and not the name.
    animator->AddState("Pulse", 0.5F, false, "Busy");
    element.DefaultAnimator = Engine::Ref<Engine::Animator>(animator);
    animator->Play("Rest");
    EXPECT_TRUE(element.InState("Idle"));
    EXPECT_FALSE(element.IsAnimating());
    element.Pulse();
    EXPECT_TRUE(element.InState("Busy"));
    EXPECT_TRUE(element.IsAnimating());
    // The running state is tagged "Busy", so making that the idle tag turns the same state into an
    // idle one.
    element.TagIdle = "Busy";
    EXPECT_FALSE(element.IsAnimating()) << "the idle tag is the element's";
    // The idle tag is restored first. The element would count as animating again, so the false
    // below is due to the disabled animator alone.
    element.TagIdle = "Idle";
    animator->SetEnabled(false);
    EXPECT_FALSE(element.IsAnimating()) << "a disabled animator animates nothing";
}

TEST_F(LayoutAnimatorsTest, ItemsFadeInCullOutsideTheViewportAndReuseFadedVisuals) {
    LayoutAnimatorPooled<Row, std::string> animator(layout, row, true, 0.0F, true);
    animator.SetInstances({"a", "b", "c", "d", "e"}, true);
    // The two frames take 0.1 s together, half of a fade, so the rows are visible but still
    // animating in the checks that follow.
    RunFrame(0.05);
    RunFrame(0.05);
    // Four rows touch the 300-high viewport (the fourth on its lower edge).
    EXPECT_EQ(ShownVisuals(animator), 4);
    EXPECT_TRUE(animator.IsAnyAnimationActive());
    EXPECT_FALSE(animator.InteractionBehaviour->SceneObject()->GetComponent<Engine::CanvasGroup>()->Interactable())
        << "no taps while the rows fade in";
    RunFrames(10, 0.05);
    EXPECT_FALSE(animator.IsAnyAnimationActive());

    // "b" leaves: it fades out in place while "e" comes into view with a visual of its own.
    animator.RemoveInstance("b");
    // After 0.1 s the fade-out still runs, yet "b" is already gone from the data: an item leaves
    // the map before its visual has finished.
    RunFrames(2, 0.05);
    EXPECT_EQ(RectOrder(animator), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_TRUE(animator.IsAnyAnimationActive());
    RunFrames(40, 0.05);
    EXPECT_EQ(ShownVisuals(animator), 4);
    EXPECT_EQ(animator.Visuals().size(), 5U) << "four shown, and the one that faded out, back in the pool";
    // Scrolled down, the rows leaving view give their visuals to those coming in: none is made.
    animator.AddInstance("f");
    animator.AddInstance("g");
    // The six rows are now a, c, d, e, f and g, and the view covers 300 to 600. Rows e, f and g
    // lie inside it and d touches its upper edge at 300, which gives four again. Rows a and c give
    // up their visuals, and the one of "b" is free as well, enough for f and g.
    layout->SetAnchoredPosition(Vector2(0, 300));
    RunFrames(40, 0.05);
    EXPECT_EQ(ShownVisuals(animator), 4);
    EXPECT_EQ(animator.Visuals().size(), 5U);

    // Never added: an error, nothing changes.
    animator.RemoveInstance("zz");
    RunFrame();
    // Five items, less "b", plus "f" and "g" make six. The unknown "zz" took nothing away.
    EXPECT_EQ(animator.DataMap().Keys().size(), 6U);
    animator.RemoveAllInstances();
    // One frame is enough here: removing everything skips the fade-out that a single removal
    // plays.
    RunFrame();
    EXPECT_EQ(ShownVisuals(animator), 0) << "hidden at once";
    EXPECT_TRUE(animator.IsEmpty());
}

TEST_F(LayoutAnimatorsTest, ReplacingTheSetKeepsHeldItemsMovesThemIntoOrderAndFadesOnlyNewOnes) {
    // The -1 switches culling off. The tests that pass 0 keep visuals only for rows that touch the
    // viewport.
    LayoutAnimatorPooled<Row, std::string> animator(layout, row, false, -1.0F, false);
    animator.SetInstances({"c", "a"}, false);
    RunFrame();
    RunFrames(10, 0.05);
    EXPECT_FALSE(animator.IsAnyAnimationActive());
    // "c" and "a" are held already, so they keep their visuals and only change places. "b" is the
    // one new item, hence the single fade counted below.
    animator.SetInstances({"a", "b", "c"}, true);
    RunFrame();
    RunFrame();
    EXPECT_EQ(RectOrder(animator), (std::vector<std::string>{"a", "b", "c"}));
    int fading = 0;
    for (const auto& visual : animator.Visuals())
        if (visual->StateHandler->IsAnimating()) {
            ++fading;
            EXPECT_EQ(ShownOf(*visual), "b");
        }
    EXPECT_EQ(fading, 1);
    // Adding a held item moves it to the end.
    animator.AddInstance("a");
    RunFrame();
    EXPECT_EQ(RectOrder(animator), (std::vector<std::string>{"b", "c", "a"}));
    // Without culling every item has a visual.
    EXPECT_EQ(ShownVisuals(animator), 3);
}

TEST_F(LayoutAnimatorsTest, AnItemAddedOutOfViewDoesNotFadeInWhenItScrollsIntoView) {
    LayoutAnimatorPooled<Row, std::string> animator(layout, row, false, 0.0F, false);
    animator.SetInstances({"a", "b", "c", "d", "e"}, true);
    RunFrame(0.05);
    RunFrame(0.05);
    RunFrames(10, 0.05);
    // The view now covers 200 to 500, so "e", at 400 to 500, comes in. The checks follow 0.1 s
    // later, when a fade started by the scrolling would still be running.
    layout->SetAnchoredPosition(Vector2(0, 200));
    RunFrame(0.05);
    RunFrame(0.05);
    // The loop checks nothing if "e" has no active visual, so this flag makes that case fail too.
    bool eShown = false;
    for (const auto& visual : animator.Visuals()) {
        // Inactive visuals are skipped because a Row keeps the text of its last item until it is
        // initialised again.
        if (!visual->IsActive() || ShownOf(*visual) != "e") continue;
        eShown = true;
        EXPECT_FALSE(visual->StateHandler->IsAnimating()) << "its fade-in was owed on its first update only";
    }
    EXPECT_TRUE(eShown);
}

// Both layouts lie in the same scrolling viewport, so the two animators share one interaction
// component there. It updates the animator that was made last.
TEST_F(LayoutAnimatorsTest, TheAnimatorMadeLastUnderAScrollingParentTakesOverItsInteraction) {
    UIRect* otherLayout = MakePanel("OtherLayout", Vector2(400, 1000), viewport);
    otherLayout->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    LayoutAnimatorPooled<Row, std::string> first(layout, row, false, -1.0F, false);
    LayoutAnimatorPooled<Row, std::string> second(otherLayout, row, true, -1.0F, false);
    EXPECT_EQ(first.InteractionBehaviour.Get(), second.InteractionBehaviour.Get());
    EXPECT_EQ(viewport->SceneObject()->GetComponents<LayoutAnimatorInteractionBehaviour>().size(), 1U);
    // An added item reaches the data map only in an update. The first animator no longer gets one,
    // so its map stays empty.
    first.AddInstance("a");
    second.AddInstance("b");
    // Three frames make 0.15 s, less than a fade, so the second animator is still animating when
    // it is checked.
    RunFrames(3, 0.05);
    EXPECT_EQ(first.DataMap().Keys().size(), 0U) << "only the last animator is updated";
    EXPECT_EQ(second.DataMap().Keys().size(), 1U);
    EXPECT_TRUE(second.InteractionBehaviour->IsAnimating()) << "and its animation check is the shared one";
}

// Here AddInstance returns an element at once, already initialised with its item, without waiting
// for a frame.
TEST_F(LayoutAnimatorsTest, TheSimpleAnimatorReusesAnItemsElementWhenItComesBack) {
    LayoutAnimator<Row, std::string> animator(layout, row);
    Row* first = animator.AddInstance("a");
    Row* second = animator.AddInstance("b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Shown, "a");
    animator.RemoveInstance("a");
    // Lets the fade-out of 0.2 s finish before the item comes back.
    RunFrames(10, 0.05);
    EXPECT_EQ(animator.AddInstance("a"), first);
    // The element is still set up for "a", so it is handed out again without a second Init.
    EXPECT_EQ(first->Inits, 1);
    RunFrame();
    // "a" is now after "b" in the layout, and glides there from the visual parent's origin.
    const UIRect* slotA = first->SceneObject()->GetComponent<LayoutAnimatorVisualElementBehaviour>()->VirtualTransform();
    const UIRect* slotB = second->SceneObject()->GetComponent<LayoutAnimatorVisualElementBehaviour>()->VirtualTransform();
    EXPECT_GT(slotA->GetSiblingIndex(), slotB->GetSiblingIndex());
    // Three seconds are ample for the glide. The result is compared with a tolerance because a
    // visual stops following once it is within the threshold of its slot.
    RunFrames(60, 0.05);
    EXPECT_NEAR(first->Transform()->Position().y, slotA->Position().y, 1.0F);
}

// The viewport's own space: bounds 0..400 across and -300..0 up; each rect hangs from its top-left
// corner at its anchored position.
class RectVisibilityTesterTest : public TestSupport::UIRectTest {};

// The bounds are listed as left, bottom, right, top, and their edges count as inside: a corner at
// x = 400 is visible, one at 400.5 is not.
TEST_F(RectVisibilityTesterTest, ARectCountsWithACornerInsideOrWhenItSpansTheBoundsOnOneAxis) {
    UIRect* view = MakePanel("Viewport", Vector2(400, 300));
    const RectVisibilityTester tester(view, view, 0.0F);
    ASSERT_EQ(tester.Bounds(), (std::array<float, 4>{0, -300, 400, 0}));
    // Spanning one axis is enough, even when the rect lies outside on the other: 600 wide at x =
    // -100 covers -100 to 500 and counts, although it sits above the view. Spanning must go beyond
    // the bounds, so a width of exactly 400 below the view does not count. The rect covering
    // everything has no corner inside and is visible by this rule alone.
    const struct {
        const char* Name;
        Vector2 Size, Position;
        bool Visible;
    } cases[] = {
        {"inside", {100, 100}, {50, -50}, true},
        {"wholly below", {100, 100}, {50, -500}, false},
        {"a corner on the right edge", {100, 100}, {400, -50}, true},
        {"just past the right edge", {100, 100}, {400.5F, -50}, false},
        {"wider than the bounds, wholly above", {600, 50}, {-100, 200}, true},
        {"taller than the bounds, wholly to the right", {50, 500}, {500, 100}, true},
        {"as wide as the bounds, wholly below", {400, 100}, {0, -400}, false},
        {"covering the whole viewport", {1000, 1000}, {-300, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UIRect* rect = MakePanel(c.Name, c.Size, view);
        rect->SetAnchoredPosition(c.Position);
        EXPECT_EQ(tester.IsRectVisible(*rect), c.Visible);
        // The same cases go through the variant that takes the bounds as a rect, which has to
        // agree with the stored bounds.
        EXPECT_EQ(tester.IsRectVisibleWithin(*rect, view->Rect()), c.Visible);
    }
}

} // namespace
