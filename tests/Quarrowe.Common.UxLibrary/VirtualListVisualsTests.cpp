/*
 * Checks how list visuals are chosen, pooled, measured and animated. The first group of tests
 * fills the handler's template list and then calls Init, which builds the element list and the
 * measuring copies; later calls pick a template by asking each in list order. The second group
 * builds a layout context by hand, puts elements into its added, removed or reordered set and lets
 * the animations handler work the set off. Graph events are recorded and answered on a later
 * frame, so those tests check the state both before and after RunFrame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Engine/UIGraph/GraphVariables.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/AnimationsHandler.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/GraphAnimationController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/VisualsHandler.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Shows whole numbers; handles those of its parity, or all of them with parity -1.
class CardView : public Engine::Cloneable<CardView>, public IVirtualLayoutElement<int> {
public:
    int parity = -1;
    // Grows by one entry per Init, so a reused instance can be told from a new one: {3, 5} means
    // the same view was shown with 3 and then with 5.
    std::vector<int> shown;
    void Init(const int& data) override { shown.push_back(data); }
    bool IsHandled(const int& data) const override { return parity < 0 || data % 2 == parity; }
    Engine::Component* Component() override { return this; }
    std::string TypeName() const override { return "CardView"; }
};

// Its visual is as tall as ten times the number.
class GrowingCardView : public Engine::Cloneable<GrowingCardView, CardView>, public IVirtualLayoutDynamicElement<int> {
public:
    // Ignores the prototype's own rect: the item 8 gives 50 x 80 even where the prototype is 100 x
    // 30.
    Vector2 GetSize(const int& data) override { return {50.0F, 10.0F * static_cast<float>(data)}; }
    std::string TypeName() const override { return "GrowingCardView"; }
};

class VirtualListVisualsTest : public TestSupport::UIRectTest {
protected:
    // Leaves the handler without Init: a test has to register its templates first, and one test
    // measures before Init on purpose.
    void SetUp() override {
        UIRectTest::SetUp();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::HideInHierarchy);
        visuals = AddChild(root, "Visuals", Vector2(300, 300));
        viewport = AddChild(root, "Viewport", Vector2(300, 300));
        handler._visualsParent = Ref<UIRect>(visuals);
    }
    void TearDown() override {
        pool.reset();
        UIRectTest::TearDown();
    }
    // Builds a prototype of the given size and appends its view to the template list. The order of
    // calls is the order of preference, so a template for one parity has to be made before one
    // that takes all numbers, and both before handler.Init. The returned view is the prototype's,
    // whose instance id names its stack in the pool.
    template <class T = CardView>
    T* MakeTemplate(const char* name, int parity, Vector2 size) {
        UIRect* rect = UIRect::CreatePrototype(name);
        rect->SetSizeDelta(size);
        T* view = rect->SceneObject()->AddComponent<T>();
        view->parity = parity;
        handler._templates.push_back(Ref<Engine::Component>(view));
        return view;
    }
    // Needs a visual that is not null; GetVisual gives null for an item that no template handles.
    static std::string ObjectName(IVirtualLayoutElement<int>* visual) {
        return visual->Component()->SceneObject()->Name();
    }

    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    UIRect* visuals = nullptr;
    UIRect* viewport = nullptr;
    VisualsHandler<int> handler;
};

TEST_F(VirtualListVisualsTest, TheFirstTemplateThatHandlesAnItemGivesItsVisualTakesItBackAndMeasuresIt) {
    CardView* odd = MakeTemplate("Odd", 1, Vector2(100, 30));
    CardView* any = MakeTemplate("Any", -1, Vector2(100, 60));
    UIRect* plain = UIRect::CreatePrototype("Plain"); // no element component: skipped
    handler._templates.push_back(Ref<Engine::Component>(plain));
    handler.Init(viewport->SceneObject(), pool.get());

    // Three templates were registered, but the plain one carries no element component, so two
    // elements and two measuring copies remain.
    ASSERT_EQ(handler.Elements().size(), 2U);
    UIRect* holder = handler.DummyVisualsParent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->SceneObject()->Name(), "[DynamicVirtualLayout] DummyVisuals");
    // The holder is inactive, so the measuring copies below it are not drawn in the viewport.
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_EQ(holder->Parent(), viewport);
    EXPECT_EQ(holder->ChildCount(), 2);

    // A size comes from the measuring copy's rect: 3 is handled by both, the first wins.
    EXPECT_EQ(handler.GetSize(3), Vector2(100, 30));
    // The odd template refuses 4, since 4 % 2 is 0 and not 1, so the size comes from the next one.
    EXPECT_EQ(handler.GetSize(4), Vector2(100, 60));

    IVirtualLayoutElement<int>* three = handler.GetVisual(3);
    ASSERT_NE(three, nullptr);
    // The name tells which prototype the instance was cloned from. 3 fits both templates, and the
    // earlier one supplies it.
    EXPECT_EQ(ObjectName(three), "Odd(Clone)");
    EXPECT_EQ(three->Component()->Transform()->Parent(), visuals);
    EXPECT_EQ(static_cast<CardView*>(three)->shown, std::vector<int>{3});
    EXPECT_EQ(ObjectName(handler.GetVisual(4)), "Any(Clone)");

    // The item handed back with the visual decides which template's stack receives it, so it
    // should be the item the visual was fetched for. 3 leads to the odd template, and the other
    // stack stays empty.
    handler.ReturnVisual(VirtualElementRef<int>(three), 3);
    EXPECT_EQ(pool->StackCount(odd->InstanceId()), 1);
    EXPECT_EQ(pool->StackCount(any->InstanceId()), 0);
    // The pooled instance comes back for the next odd item, shown with it.
    IVirtualLayoutElement<int>* five = handler.GetVisual(5);
    EXPECT_EQ(five, three);
    EXPECT_EQ(static_cast<CardView*>(five)->shown, (std::vector<int>{3, 5}));

    // A second Init keeps the element list and the measuring copies.
    handler.Init(viewport->SceneObject(), pool.get());
    EXPECT_EQ(handler.Elements().size(), 2U);
    EXPECT_EQ(handler.DummyVisualsParent(), holder);
}

TEST_F(VirtualListVisualsTest, ADynamicTemplateGivesEachItemTheSizeItAsksFor) {
    // The parity is the one inherited from CardView: 0 takes the even numbers and leaves 7 to the
    // fixed-size template below.
    MakeTemplate<GrowingCardView>("Growing", 0, Vector2(100, 30));
    MakeTemplate("Odd", 1, Vector2(80, 20));
    handler.Init(viewport->SceneObject(), pool.get());
    // The height is 10 * 2 = 20 for this item and 10 * 8 = 80 for the next, while 7 gets the fixed
    // 80 x 20 of its prototype's rect.
    EXPECT_EQ(handler.GetSize(2), Vector2(50, 20));
    EXPECT_EQ(handler.GetSize(8), Vector2(50, 80));
    EXPECT_EQ(handler.GetSize(7), Vector2(80, 20));
}

TEST_F(VirtualListVisualsTest, AnItemNoTemplateHandlesGetsNoVisualAndNoSizeAndIsLogged) {
    TestSupport::LogCapture log;
    MakeTemplate("Odd", 1, Vector2(100, 30));
    // The odd template would handle 3, but the measuring copies exist only after Init, so the size
    // is zero and the log says why.
    EXPECT_EQ(handler.GetSize(3), Vector2::zero);
    EXPECT_TRUE(
        log.Contains("Dummy visuals for getting element sizes weren't initialized. Did you forget to call Init?"));

    handler.Init(viewport->SceneObject(), pool.get());
    EXPECT_EQ(handler.GetVisual(4), nullptr);
    EXPECT_TRUE(log.Contains("No element that handles passed data available. Data: 4"));
    EXPECT_EQ(handler.GetSize(6), Vector2::zero);
    EXPECT_TRUE(log.Contains("No template that handles passed data available. Data: 6"));
    // The failed request for 4 must not leave a stray instance under the visuals parent.
    EXPECT_EQ(visuals->ChildCount(), 0);
    // Giving back nothing does nothing.
    handler.ReturnVisual(VirtualElementRef<int>(), 3);
}

// A handler over a context of elements whose visuals carry graph controllers.
class VirtualListAnimationsTest : public TestSupport::UIRectTest {
protected:
    using Element = LayoutContext<int>::Element;

    void SetUp() override {
        UIRectTest::SetUp();
        // The graphs used here are empty, so these pairs play the part of a finished animation: a
        // sent FadeIn is answered by OnFadedIn when a frame runs. Without an answer the animating
        // flags would stay set and an animated removal would stay pending.
        GraphSystem::SetDefaultAnswers(
            {{"FadeIn", "OnFadedIn"}, {"FadeOut", "OnFadedOut"}, {"Follow", "OnFollowEnded"}});
        GraphSystem::StartRecording();
        content = AddChild(root, "Content", Vector2(300, 600));
        visualsParent = AddChild(root, "Visuals", Vector2(300, 600));
        context.Init(nullptr, nullptr);
        // Notes the data of each element whose removal has ended, in the order the handler reports
        // them.
        handler.Init(&context, [this](const Element& element) { removed.push_back(element->Data); });
    }
    // The recording and the answers belong to GraphSystem and not to the fixture, so they would
    // carry over into the next test if they were not cleared here.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        GraphSystem::SetDefaultAnswers({});
        UIRectTest::TearDown();
    }

    Element MakeElement(int data) {
        UIRect* pivot = AddChild(content, "Pivot", Vector2(300, 50));
        // The new pivot is already counted among the children, hence the - 1: the first pivot lies
        // at y 0, the second at -50.
        pivot->SetAnchoredPosition(Vector2(0, -50.0F * static_cast<float>(content->ChildCount() - 1)));
        auto element = std::make_shared<LayoutElementData<int>>(Ref<UIRect>(pivot), data);
        // Elements and Data grow together, so an element and its number share the same index.
        context.Elements.push_back(element);
        context.Data.push_back(data);
        return element;
    }
    // Gives the element a visual; with a controller when animated.
    GraphAnimationController* GiveVisual(const Element& element, bool animated) {
        // This sibling takes the lower index, so the visual starts at 1 or above. A later index of
        // 0 then proves that the visual was moved behind the others.
        AddChild(visualsParent, "Other", Vector2(10, 10));
        UIRect* rect = AddChild(visualsParent, "Visual", Vector2(300, 50));
        auto* view = rect->SceneObject()->AddComponent<CardView>();
        element->Visual = VirtualElementRef<int>(view);
        context.VisualizedElements.insert(element);
        // Without a controller the element still counts as visualized, which gives the case of a
        // visible row that cannot animate.
        if (!animated) return nullptr;
        auto* graph = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        auto* variables = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphVariables>();
        auto* controller = rect->SceneObject()->AddComponent<GraphAnimationController>();
        controller->_graph = Ref<Engine::UIGraph::GraphController>(graph);
        controller->_variables = Ref<Engine::UIGraph::GraphVariables>(variables);
        element->AnimationController = Ref<AnimationController>(controller);
        // Comes after the graph and variables references are set. Once it has run, the
        // sibling_index variable holds the visual's place among its siblings.
        controller->Init(&handler, element->AnimationData);
        return controller;
    }
    // Keeps the sent events in recorded order and drops the other kinds, so an answer such as
    // OnFadedIn does not disturb the comparisons.
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& event : GraphSystem::Recorded())
            if (event.Direction == RecordedGraphEvent::Kind::Sent) names.push_back(event.EventName);
        return names;
    }

    UIRect* content = nullptr;
    UIRect* visualsParent = nullptr;
    // Stays declared before the handler, which works on it by address after Init: members are
    // destroyed in reverse order, so the handler goes first.
    LayoutContext<int> context;
    AnimationsHandler<int> handler;
    std::vector<int> removed;
};

TEST_F(VirtualListAnimationsTest, AnAddedElementWithoutAVisualWaitsOnePassThenLeavesWithoutAnimating) {
    Element late = MakeElement(1);
    Element never = MakeElement(2);
    context.AddedElements.insert(late);
    context.AddedElements.insert(never);

    // Neither element has a visual yet, so this pass only flags them and keeps both in the set.
    // The next pass animates the one that got a visual and drops the other.
    handler.AnimateAdded();
    EXPECT_EQ(context.AddedElements.size(), 2U);
    EXPECT_TRUE(handler.IsFlagged(late));

    GraphAnimationController* controller = GiveVisual(late, true); // it became visible meanwhile
    handler.AnimateAdded();
    EXPECT_TRUE(context.AddedElements.empty());
    EXPECT_FALSE(handler.IsFlagged(late));
    EXPECT_FALSE(handler.IsFlagged(never));
    EXPECT_EQ(Sent(), std::vector<std::string>{"FadeIn"});
    EXPECT_TRUE(late->AnimationData->IsAnimating);
    // Drawn behind the others, with a canvas group for its opacity.
    EXPECT_EQ(controller->Transform()->GetSiblingIndex(), 0);
    EXPECT_NE(controller->SceneObject()->GetComponent<Engine::CanvasGroup>(), nullptr);

    // Delivers OnFadedIn, which clears the animating flag.
    RunFrame();
    EXPECT_FALSE(late->AnimationData->IsAnimating);
}

TEST_F(VirtualListAnimationsTest, AnAnimatedRemovalEndsWhenItsFadeOutDoesTheOthersAtOnce) {
    Element animated = MakeElement(1);
    Element plain = MakeElement(2);
    Element hidden = MakeElement(3);
    GiveVisual(animated, true);
    GiveVisual(plain, false);
    for (const Element& e : {animated, plain, hidden}) context.RemovedElements.insert(e);

    // Three cases in one pass: 1 has a controller and waits for its fade, 2 has a visual but no
    // controller, and 3 has no visual. The last two are reported at once. The set is emptied for
    // all three, and the pending count alone still tracks 1.
    handler.AnimateRemoved();
    EXPECT_TRUE(context.RemovedElements.empty());
    EXPECT_EQ(removed, (std::vector<int>{2, 3}));
    EXPECT_EQ(Sent(), std::vector<std::string>{"FadeOut"});
    EXPECT_EQ(handler.PendingRemovals(), 1);

    RunFrame(); // "OnFadedOut"
    EXPECT_EQ(removed, (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(animated->AnimationData->IsAnimating);
    EXPECT_EQ(handler.PendingRemovals(), 0);
}

TEST_F(VirtualListAnimationsTest, AFinishedRemovalOfAnUnknownElementIsLoggedAndIgnored) {
    TestSupport::LogCapture log;
    Element element = MakeElement(1);
    // The element was never put through AnimateRemoved, so no pending removal matches its
    // animation data. The logged target is the name of the pivot object.
    handler.OnRemoveAnimationFinished(element->AnimationData.get());
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(log.Contains("No element found for target Pivot when remove animation finished playing."));
}

TEST_F(VirtualListAnimationsTest, AMoveRunsOnceAtATimeAndFollowsThePivot) {
    MakeElement(0);
    Element element = MakeElement(1);
    GraphAnimationController* controller = GiveVisual(element, true);
    auto* variables = controller->_variables.Get();
    EXPECT_EQ(variables->Get<int>("sibling_index"), 1);

    // The move starts through the handler and sets IsAnimatingPosition, which is a separate flag
    // from the IsAnimating of the fades. While it is set, the second request sends no further
    // Follow.
    context.ReorderedElements.insert(element);
    handler.AnimateReordered();
    controller->OnReordered(); // a second request while the move runs changes nothing
    EXPECT_TRUE(context.ReorderedElements.empty());
    EXPECT_EQ(Sent(), std::vector<std::string>{"Follow"});
    EXPECT_EQ(variables->Get<Ref<UIRect>>("follow_target").Get(), element->Pivot.Get());
    EXPECT_TRUE(element->AnimationData->IsAnimatingPosition);
    RunFrame(); // "OnFollowEnded"
    EXPECT_FALSE(element->AnimationData->IsAnimatingPosition);
}

TEST_F(VirtualListAnimationsTest, AnAppearOrDisappearDuringAnotherStopsResetsAndSnapsOntoThePivot) {
    MakeElement(0);
    Element element = MakeElement(1);
    GraphAnimationController* controller = GiveVisual(element, true);
    controller->OnAdded();
    // Moves the visual far from its pivot, so that the equal positions below can only come from
    // the snap in OnRemoved.
    controller->Transform()->SetPosition(Engine::Vector3(500, 500, 0));

    // The fade in is still running, so a Reset goes out before the FadeOut.
    controller->OnRemoved();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"FadeIn", "Reset", "FadeOut"}));
    EXPECT_EQ(controller->Transform()->Position(), element->Pivot->Position());
    EXPECT_TRUE(element->AnimationData->IsAnimating);
    RunFrame();                             // only "OnFadedOut" arrives: the stop voided the earlier answer
    EXPECT_EQ(removed, std::vector<int>{}); // the handler did not start this removal
}

TEST_F(VirtualListAnimationsTest, StopClearsBothFlagsAndEndsWithoutACompletion) {
    Element element = MakeElement(1);
    GraphAnimationController* controller = GiveVisual(element, true);
    context.RemovedElements.insert(element);
    handler.AnimateRemoved();
    // Now a fade out and a move run together, so both flags are set when Stop is called.
    controller->OnReordered();

    handler.Stop(element);
    EXPECT_FALSE(element->AnimationData->IsAnimating);
    EXPECT_FALSE(element->AnimationData->IsAnimatingPosition);
    EXPECT_EQ(Sent().back(), "Reset");
    // Gives the answers to FadeOut and Follow time to arrive; the stopped removal must still not
    // be reported.
    RunFrames(2);
    EXPECT_TRUE(removed.empty());

    // Without a live visual the element has no valid animations; Stop does nothing then.
    element->RemoveVisual();
    EXPECT_FALSE(element->AreAnimationsValid());
    handler.Stop(element);
    handler.Stop(nullptr);
}

} // namespace
