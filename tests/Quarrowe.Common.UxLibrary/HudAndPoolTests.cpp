/*
 * Drives HUD elements, a notification badge, level markers and an object pool through their public
 * calls, and checks the graph events and the active flags that result. The fixture turns on event
 * recording before each test. Sent() then drains that record, so every check sees just the events
 * since the previous drain. The marker tests build on the same fixture but read image objects
 * instead of events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponentsManager.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;
using State = UXLibComponentState;

// Counts calls of the two protected hooks. The counters are public so that a test can zero them
// after bringing the element into its starting state.
class HookCounter : public Engine::Cloneable<HookCounter, UXLibHUDComponent> {
public:
    int shows = 0;
    int hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};

class HudAndPoolTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        GraphSystem::StartRecording();
    }
    // Builds a fresh child of the root with a T and a graph controller, and links the two by hand
    // through Animations. The graph has no handlers, yet events sent to it are still recorded, so
    // a test adds a handler only when it needs to react to an event.
    template <class T>
    T* WithGraph(const char* name) {
        Engine::UIRect* rect = AddChild(root, name, Vector2(10, 10));
        auto* component = rect->SceneObject()->AddComponent<T>();
        auto* controller = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        component->Animations.GraphController = controller;
        return component;
    }
    // Returns the event names in the order sent and clears the record. A bare call with the result
    // dropped therefore discards the events of a preparation step.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& event : GraphSystem::Recorded()) names.push_back(event.EventName);
        GraphSystem::ClearRecorded();
        return names;
    }
};

// The states in "before" are applied to a fresh element first. The events and hook counts describe
// the last step, to "next", alone.
struct HudCase {
    const char* name;
    std::vector<State> before;
    State next;
    std::vector<std::string> events;
    int shows;
    int hides;
};

// A fresh element counts as shown, so showing it sends nothing. An immediate hide sends its event
// but does not call the OnHide hook. After a delayed hide, a further hide sends no event and calls
// no hook, yet CurrentState still moves to the new state.
TEST_F(HudAndPoolTest, HudStateTable) {
    const HudCase cases[] = {
        {"shown again", {}, State::Shown, {}, 0, 0},
        {"hide", {}, State::Hidden, {"OnHide"}, 0, 1},
        {"hide after a delayed hide", {State::HiddenDelayed}, State::Hidden, {}, 0, 0},
        {"delayed hide", {}, State::HiddenDelayed, {"OnHideDelayed"}, 0, 1},
        {"immediate hide", {}, State::HiddenImmediate, {"OnHideImmediate"}, 0, 0},
        {"immediate hide after a delayed hide", {State::HiddenDelayed}, State::HiddenImmediate, {}, 0, 0},
        {"show", {State::Hidden}, State::Shown, {"OnShow"}, 1, 0},
        {"delayed show", {State::Hidden}, State::ShownDelayed, {"OnShowDelayed"}, 1, 0},
        {"show after a delayed hide", {State::HiddenDelayed}, State::Shown, {"OnShow"}, 1, 0},
    };
    for (const HudCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hud = WithGraph<HookCounter>("Hud");
        for (State state : c.before) hud->SetState(state);
        // Without this reset and the drain below, the preparation would be counted too: in the
        // "show" row, the earlier Hidden leaves hides at 1 and "OnHide" in the record.
        hud->shows = hud->hides = 0;
        Sent();
        hud->SetState(c.next);
        EXPECT_EQ(Sent(), c.events);
        EXPECT_EQ(hud->shows, c.shows);
        EXPECT_EQ(hud->hides, c.hides);
        EXPECT_EQ(hud->CurrentState(), c.next);
    }
}

TEST_F(HudAndPoolTest, HudSendsItsHideDirectionOnceAndItsCustomShowEventStoppingWhatRuns) {
    auto* hud = WithGraph<UXLibHUDComponent>("Hud");
    hud->SetHideDirection(AnimationDirection::Left);
    hud->CustomShowEventName = "OnSlideIn";
    bool stopped = false;
    // The handler never ends its execution, so the hide is still running when the show arrives.
    // The flag can then turn true only if that running execution is stopped.
    hud->Animations.GraphController->GetGraph()->On(
        "OnHide", [&](Engine::UIGraph::Execution& execution) { execution.OnStop([&] { stopped = true; }); });
    hud->SetVisibility(false, false);
    hud->SetVisibility(true, false);
    EXPECT_TRUE(stopped);
    // This is a reference to the live record, so both entries have to be read before Sent() clears
    // it.
    const auto& recorded = GraphSystem::Recorded();
    ASSERT_EQ(recorded.size(), 2U);
    EXPECT_EQ(recorded[1].EventName, "OnSlideIn");
    EXPECT_EQ(recorded[0].Data.GetAttribute<int>("indexHideDirection"), 2);
    Sent();
    // A delayed show on an element that is already shown still sends its event, and under the
    // standard name, although "OnSlideIn" was set as the custom one above.
    hud->SetVisibility(true, true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"OnShowDelayed"}));
}

TEST_F(HudAndPoolTest, BeforeACollectAnimationAHiddenElementShowsThenLeavesByItself) {
    auto* hud = WithGraph<UXLibHUDComponent>("Hud");
    // On an element that is already shown the call sends nothing; only a hidden one is brought in
    // and sent out again, as the second call below shows.
    hud->SetVisibilityBeforeCollectAnimation();
    EXPECT_TRUE(Sent().empty());
    hud->SetState(State::Hidden);
    Sent();
    hud->SetVisibilityBeforeCollectAnimation();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"OnShow", "OnHideDelayed"}));
    EXPECT_EQ(hud->CurrentState(), State::HiddenDelayed);
    // The own flag is set directly, without events.
    hud->SetIsVisible(false);
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HudAndPoolTest, ABadgePlaysItsAnimationBeforeItShows) {
    auto* badge = WithGraph<UXLibGameNotification>("Badge");
    badge->Text = AddChild(dynamic_cast<Engine::UIRect*>(badge->Transform()), "Count", Vector2(1, 1))
                      ->SceneObject()
                      ->AddComponent<Engine::TextComponent>();
    // The text and the badge both start inactive, so the checks after Show prove that it activates
    // each of them.
    badge->Text->SceneObject()->SetActive(false);
    badge->SceneObject()->SetActive(false);
    // Starts as true, the opposite of the expected value, so the test also fails if the handler is
    // never run.
    bool activeWhenPlayed = true;
    badge->Animations.GraphController->GetGraph()->On("OnPlayNotificationAnimation",
                                                      [&](Engine::UIGraph::Execution& e) {
                                                          activeWhenPlayed = badge->SceneObject()->ActiveSelf();
                                                          e.End();
                                                      });
    badge->Show("3");
    EXPECT_FALSE(activeWhenPlayed);
    EXPECT_TRUE(badge->SceneObject()->ActiveSelf());
    EXPECT_TRUE(badge->Text->SceneObject()->ActiveSelf());
    EXPECT_EQ(badge->Text->Text(), "3");
    badge->Hide();
    EXPECT_FALSE(badge->SceneObject()->ActiveSelf());
}

class LevelMarkersTest : public HudAndPoolTest {
protected:
    // Builds the markers under a new row and points the row member at it. Each marker gets two
    // child images, one for the completed look and one for the incomplete look.
    std::vector<UXLibSwitchComponent*> Markers(int count) {
        row = AddChild(root, "Row", Vector2(200, 20));
        std::vector<UXLibSwitchComponent*> markers;
        for (int i = 0; i < count; ++i) {
            Engine::UIRect* rect = AddChild(row, ("Marker" + std::to_string(i)).c_str(), Vector2(20, 20));
            auto* marker = rect->SceneObject()->AddComponent<UXLibSwitchComponent>();
            marker->Image = AddChild(rect, "Complete", Vector2(1, 1))->SceneObject()->AddComponent<Engine::Image>();
            marker->BackgroundImage =
                AddChild(rect, "Incomplete", Vector2(1, 1))->SceneObject()->AddComponent<Engine::Image>();
            markers.push_back(marker);
        }
        return markers;
    }
    // Counts the markers whose completed image is active. It also expects exactly one of the two
    // images to be active on each marker, so every call checks the whole row for a marker showing
    // both or neither.
    static int Complete(const UXLibSwitchComponentsManager& manager) {
        int complete = 0;
        for (const auto& marker : manager.SwitchComponents()) {
            const bool done = marker->Image->SceneObject()->ActiveSelf();
            EXPECT_NE(done, marker->BackgroundImage->SceneObject()->ActiveSelf());
            if (done) ++complete;
        }
        return complete;
    }
    Engine::UIRect* row = nullptr;
};

TEST_F(LevelMarkersTest, IncreasingToTheTopCompletesOnce) {
    UXLibSwitchComponentsManager manager(Markers(5), 0);
    int completions = 0;
    manager.OnCompleteLevels = [&] { ++completions; };
    EXPECT_EQ(manager.SwitchComponentsCount(), 5);
    // Nothing has set a level yet, so this holds only because the constructor applies its starting
    // level to the images.
    EXPECT_EQ(Complete(manager), 0);
    // The fifth call reaches the top and fires the callback. The sixth changes nothing: the level
    // stays at 5 and completions at 1.
    for (int i = 0; i < 6; ++i) manager.IncreaseLevel();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.CurrentLevel(), 5);
    EXPECT_EQ(Complete(manager), 5);
    manager.DecreaseLevel();
    EXPECT_EQ(Complete(manager), 4);
    manager.ResetLevels();
    // A decrease at level 0 stays at 0 and does not go negative.
    manager.DecreaseLevel();
    EXPECT_EQ(manager.CurrentLevel(), 0);
    EXPECT_EQ(Complete(manager), 0);
}

TEST_F(LevelMarkersTest, ALowerMaximumCutsTheLevelAndAHigherOneCopiesMarkers) {
    auto* layout = AddChild(root, "Holder", Vector2(1, 1))->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    UXLibSwitchComponentsManager manager(Markers(5), 5, layout, 5);
    manager.SetMaxLevel(3, false);
    EXPECT_EQ(manager.CurrentLevel(), 3);
    EXPECT_EQ(Complete(manager), 3);
    int active = 0;
    // This counts the marker objects themselves, not their images: markers above the maximum are
    // switched off as a whole.
    for (int i = 0; i < row->ChildCount(); ++i) active += row->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    // With true as the second argument the level drops from 3 to 0. With false above, it was only
    // cut from 5 to the new maximum of 3.
    manager.SetMaxLevel(7, true);
    EXPECT_EQ(manager.SwitchComponentsCount(), 7);
    EXPECT_EQ(row->ChildCount(), 7);
    EXPECT_EQ(manager.CurrentLevel(), 0);
    // A level above the maximum of 7 comes first, so the next check shows that going back to 0
    // clears every marker.
    manager.SetLevel(8);
    manager.SetLevel(0);
    EXPECT_EQ(Complete(manager), 0);
    manager.SetLevel(6);
    EXPECT_EQ(Complete(manager), 6);
}

// The pool deactivates the objects it is given and hands them out in their order. Once none is
// free it copies one under the same parent.
TEST_F(HudAndPoolTest, APoolHandsOutFreeObjectsAndGrowsByACopy) {
    Engine::UIRect* parent = AddChild(root, "Parent", Vector2(1, 1));
    auto* first = AddChild(parent, "Item", Vector2(1, 1))->SceneObject()->AddComponent<UXLibHUDComponent>();
    auto* second = AddChild(parent, "Item", Vector2(1, 1))->SceneObject()->AddComponent<UXLibHUDComponent>();
    UXLibObjectPoolManager<UXLibHUDComponent> pool(std::vector<UXLibHUDComponent*>{first, second});
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get(), second);
    Engine::ConsoleCapture console;
    // Both objects are out, so this makes a copy. Without the argument true that happens without a
    // console message.
    UXLibHUDComponent* third = pool.Get();
    EXPECT_TRUE(console.Conditions().empty());
    pool.Return(third);
    // A free object is preferred to a new copy even with true, so this call logs nothing. The
    // single record expected below comes from the fourth object.
    UXLibHUDComponent* again = pool.Get(true);
    EXPECT_EQ(again, third);
    UXLibHUDComponent* fourth = pool.Get(true);
    EXPECT_TRUE(fourth->SceneObject()->ActiveSelf());
    EXPECT_EQ(fourth->Transform()->Parent(), parent);
    EXPECT_EQ(pool.Count(), 4);
    ASSERT_EQ(console.Records().size(), 1U);
    EXPECT_EQ(console.Records()[0].condition,
              Engine::ColorLog::Format(
                  "[UXLibObjectPoolManager] Instantiate " + fourth->SceneObject()->Name() + " (Parent: Parent)",
                  Engine::ColorLog::Yellow));
    // Objects it does not hold are ignored.
    pool.Return(nullptr);
    pool.DeactivateAll();
    EXPECT_FALSE(second->SceneObject()->ActiveSelf());
    pool.ClearAndDestroyAll();
    EXPECT_EQ(pool.Count(), 0);
    // Count drops to 0 at once, but the scene objects leave their parent only once a frame has
    // run.
    RunFrame();
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_THROW(UXLibObjectPoolManager<UXLibHUDComponent>(std::vector<UXLibHUDComponent*>{}),
                 System::ArgumentException);

    // This constructor fills the pool with copies of a template. The parent was emptied above and
    // the template hangs from the root, so the parent's two children are both copies.
    UXLibObjectPoolManager<UXLibHUDComponent> copies(*WithGraph<UXLibHUDComponent>("Template"), parent, 2);
    EXPECT_EQ(copies.Count(), 2);
    EXPECT_EQ(parent->ChildCount(), 2);
}

} // namespace
