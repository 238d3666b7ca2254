/*
 * Pins which component hooks run, when, and in what order. Recorder components append "name:hook"
 * lines to a shared log, the tests change activity, parents or enabled state or run frames, and
 * TakeLog returns the lines gathered since it was last called. Because TakeLog also empties the
 * log, many tests call it once just to drop the setup's lines. The later tests cover throwing
 * hooks, scenes still loading, application events and overrides that skip a base hook.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Component.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "HookRecorder.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public HookTest {};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    SceneObject* host = SceneObject::Create("Host");
    host->AddComponent<Recorder>();
    EXPECT_THAT(TakeLog(), ElementsAre("Host:Awake", "Host:OnEnable"));
}

TEST_F(LifecycleTest, AwakeWaitsForTheFirstActivationOfAnInactiveObject) {
    SceneObject* host = SceneObject::Create("Host");
    // Deactivated before the component is added, so that Awake has to wait; on an active object it
    // would run inside AddComponent.
    host->SetActive(false);
    host->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_THAT(TakeLog(), IsEmpty());

    host->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("Host:Awake", "Host:OnEnable"));
    // The second round trip shows that Awake is not repeated: from now on just OnDisable and
    // OnEnable alternate.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("Host:OnDisable", "Host:OnEnable"));
}

TEST_F(LifecycleTest, AwakeRunsUnderAnInactiveParentOnlyWhenTheParentActivates) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", parent->Transform());
    child->AddComponent<Recorder>();
    child->SetActive(true); // already active itself: no change
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The child's own flag is true while its effective state is false, because the parent counts
    // too.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("Child:Awake", "Child:OnEnable"));
}

TEST_F(LifecycleTest, OnEnableAndOnDisableRunOnlyOnAnEffectiveChange) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->Transform());
    auto* recorder = child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable lines that AddComponent produced.
    TakeLog();

    parent->SetActive(true);    // no change
    recorder->SetEnabled(true); // no change
    EXPECT_THAT(TakeLog(), IsEmpty());

    child->SetActive(false);
    EXPECT_THAT(TakeLog(), ElementsAre("Child:OnDisable"));
    // From here until the parent is active again, the child's effective state stays false whatever
    // its own switches say, so none of these calls may run a hook.
    parent->SetActive(false); // the child is already inactive in the hierarchy
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The child's own flag turns on, but the inactive parent still holds it back; OnEnable comes
    // with the parent's activation below.
    child->SetActive(true); // still under an inactive parent
    EXPECT_THAT(TakeLog(), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("Child:OnEnable"));
    // Switching off the component alone is an effective change as well, since object and parents
    // are active at this point.
    recorder->SetEnabled(false);
    EXPECT_THAT(TakeLog(), ElementsAre("Child:OnDisable"));
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, SetParentRunsHooksWhenTheMoveChangesActivity) {
    SceneObject* inactive = SceneObject::Create("Inactive");
    inactive->SetActive(false);
    SceneObject* active = SceneObject::Create("Active");
    SceneObject* mover = SceneObject::Create("Mover");
    mover->AddComponent<Recorder>();
    TakeLog();

    // SetActive is not called on the mover at all: the new parent's state alone turns it off, and
    // the next move turns it on again.
    mover->Transform()->SetParent(inactive->Transform());
    EXPECT_THAT(TakeLog(), ElementsAre("Mover:OnDisable"));
    mover->Transform()->SetParent(active->Transform());
    EXPECT_THAT(TakeLog(), ElementsAre("Mover:OnEnable"));
    // Becoming a root moves it from an active parent to no parent, so it stays active and no hook
    // runs.
    mover->Transform()->SetParent(nullptr);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LifecycleTest, ActivationWalksTheTreeParentBeforeChildrenInSiblingOrder) {
    SceneObject* root = SceneObject::Create("Root");
    root->SetActive(false);
    // The argument replaces the object's name in the log, which tells two recorders on one object
    // apart.
    root->AddComponent<Recorder>("Root.a");
    root->AddComponent<Recorder>("Root.b");
    SceneObject* first = SceneObject::Create("First", root->Transform());
    first->AddComponent<Recorder>();
    // Built as Root with children First and Second, and Grandchild under First. A depth-first walk
    // reaches Grandchild before Second; a walk level by level would not.
    SceneObject::Create("Grandchild", first->Transform())->AddComponent<Recorder>();
    SceneObject::Create("Second", root->Transform())->AddComponent<Recorder>();

    root->SetActive(true);
    // Awake and OnEnable run as a pair for one component before the next is touched, so Root.b's
    // Awake comes after Root.a's OnEnable.
    EXPECT_THAT(TakeLog(), ElementsAre("Root.a:Awake", "Root.a:OnEnable", "Root.b:Awake", "Root.b:OnEnable",
                                       "First:Awake", "First:OnEnable", "Grandchild:Awake", "Grandchild:OnEnable",
                                       "Second:Awake", "Second:OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    SceneObject::Create("A")->AddComponent<Recorder>();
    TakeLog();
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("A:Start", "A:Update", "A:LateUpdate"));
    // The second frame proves that Start is not repeated.
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    SceneObject* host = SceneObject::Create("Host");
    auto* spawner = host->AddComponent<Recorder>();
    bool spawned = false;
    // The flag limits the spawning to one component; without it every Update would add another. It
    // is captured by reference and has to outlive both frames.
    spawner->onUpdate = [&spawned](Recorder& self) {
        if (spawned) return;
        spawned = true;
        self.SceneObject()->AddComponent<Recorder>("Late");
    };
    RunFrame();
    // Late wakes right inside Host's Update, between Host's lines, but gets no LateUpdate in this
    // frame because it has not started yet.
    EXPECT_THAT(TakeLog(), ElementsAre("Host:Awake", "Host:OnEnable", "Host:Start", "Host:Update", "Late:Awake",
                                       "Late:OnEnable", "Host:LateUpdate"));
    RunFrame();
    // Late's Start comes before the frame's first Update, even though Host was created earlier.
    EXPECT_THAT(TakeLog(),
                ElementsAre("Late:Start", "Host:Update", "Late:Update", "Host:LateUpdate", "Late:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveObjectsGetNoFrameHooks) {
    auto* disabled = SceneObject::Create("Disabled")->AddComponent<Recorder>();
    // Disabled before its first frame, so Start is still owed; it runs in the first frame after
    // the component is enabled, as the last check shows.
    disabled->SetEnabled(false);
    SceneObject* inactive = SceneObject::Create("Inactive");
    inactive->AddComponent<Recorder>();
    inactive->SetActive(false);
    TakeLog();
    RunFrames(2);
    EXPECT_THAT(TakeLog(), IsEmpty());

    disabled->SetEnabled(true);
    RunFrame();
    EXPECT_THAT(TakeLog(),
                ElementsAre("Disabled:OnEnable", "Disabled:Start", "Disabled:Update", "Disabled:LateUpdate"));
}

TEST_F(LifecycleTest, UpdateRunsInCreationOrder) {
    // The objects are created in the opposite order to their components, so the result shows that
    // component creation decides. First.b comes last although it shares an object with the first
    // component.
    SceneObject* second = SceneObject::Create("Second");
    SceneObject* first = SceneObject::Create("First");
    first->AddComponent<Recorder>(); // created first among the components
    second->AddComponent<Recorder>();
    first->AddComponent<Recorder>("First.b");
    // Runs the Start hooks, so that the frame that is checked holds update lines only.
    RunFrame();
    TakeLog();
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("First:Update", "Second:Update", "First.b:Update", "First:LateUpdate",
                                       "Second:LateUpdate", "First.b:LateUpdate"));
}

// Overrides no per-frame hook: the frame's walks leave it out.
class Quiet : public Engine::Cloneable<Quiet> {};

// Components without frame hooks of their own stand between the others: the order holds, and a
// switch made inside the walk counts for the rest of it.
TEST_F(LifecycleTest, ASwitchInsideUpdateCountsForTheRestOfTheSameWalk) {
    auto* first = SceneObject::Create("First")->AddComponent<Recorder>();
    SceneObject::Create("Between")->AddComponent<Quiet>();
    auto* second = SceneObject::Create("Second")->AddComponent<Recorder>();
    auto* third = SceneObject::Create("Third")->AddComponent<Recorder>();
    // All three recorders start in this frame, so enabling the third one later yields OnEnable
    // without a Start.
    RunFrame();
    // Has to happen before TakeLog, which then discards its OnDisable line.
    third->SetEnabled(false);
    TakeLog();
    // Both switches hit components that the walk has yet to reach: second is skipped and third is
    // included. LateUpdate follows the same new state.
    first->onUpdate = [&](Recorder&) {
        second->SetEnabled(false);
        third->SetEnabled(true);
    };
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("First:Update", "Second:OnDisable", "Third:OnEnable", "Third:Update",
                                       "First:LateUpdate", "Third:LateUpdate"));
    // Without this, the next frame would disable second again from inside first's Update.
    first->onUpdate = nullptr;
    second->SetEnabled(true);
    TakeLog();
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("First:Update", "Second:Update", "Third:Update", "First:LateUpdate",
                                       "Second:LateUpdate", "Third:LateUpdate"));
}

// One hook, overridden privately in a final class.
class LateOnly final : public Engine::Cloneable<LateOnly> {
    // Being private does not matter to a virtual call made through the base class.
    void LateUpdate() override { HookLog().push_back("LateOnly:LateUpdate"); }
};
// A class below a component class that overrides nothing, with no Cloneable of its own.
class Below : public Quiet {
protected:
    // The text is fixed, so a component of the derived class Inherits writes the same line.
    void Update() override { HookLog().push_back("Below:Update"); }
};
// An override reached through a base class between the component and its Cloneable.
class Inherits : public Engine::Cloneable<Inherits, Below> {};

TEST_F(LifecycleTest, EveryOverriddenFrameHookRunsHoweverTheClassIsDeclared) {
    SceneObject::Create("Late")->AddComponent<LateOnly>();
    SceneObject::Create("Below")->AddComponent<Below>();
    SceneObject::Create("Quiet")->AddComponent<Quiet>();
    SceneObject::Create("Inherits")->AddComponent<Inherits>();
    RunFrame();
    TakeLog();
    RunFrame();
    // One Below:Update comes from the Below object and one from Inherits, while Quiet adds
    // nothing. LateOnly was created first but still comes last, as the LateUpdate pass follows all
    // updates.
    EXPECT_THAT(TakeLog(), ElementsAre("Below:Update", "Below:Update", "LateOnly:LateUpdate"));
}

TEST_F(LifecycleTest, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    TestSupport::LogCapture logs;
    auto* thrower = SceneObject::Create("Thrower")->AddComponent<Recorder>();
    thrower->onUpdate = [](Recorder&) { throw std::runtime_error("update failed"); };
    // Created after the thrower, so its Update is reached only if the walk continues past the
    // exception.
    SceneObject::Create("After")->AddComponent<Recorder>();
    TakeLog();
    RunFrame();
    EXPECT_THAT(TakeLog(), ::testing::Contains("After:Update"));
    EXPECT_TRUE(logs.Contains("update failed"));
}

TEST_F(LifecycleTest, AnObjectInASceneStillLoadingRunsItsHooksWhenTheSceneIsMarkedLoaded) {
    Engine::Scene loading = Engine::Scene::Create("Loading", "Assets/Scenes/Loading.scene");
    SceneObject* root = SceneObject::Create("Root", loading);
    root->AddComponent<Recorder>();
    SceneObject::Create("Child", root->Transform())->AddComponent<Recorder>();
    EXPECT_THAT(TakeLog(), IsEmpty());
    // Find does not return objects of a scene that is still loading, even though the object exists
    // and is held here.
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);

    // Marking the scene loaded acts like an activation of its roots: the same parent-first order,
    // with Awake and OnEnable in pairs.
    loading.MarkLoaded();
    EXPECT_THAT(TakeLog(), ElementsAre("Root:Awake", "Root:OnEnable", "Child:Awake", "Child:OnEnable"));
    EXPECT_EQ(SceneObject::Find("Root"), root);
}

TEST_F(LifecycleTest, FocusPauseAndQuitArriveAtTheStartOfTheNextFrame) {
    SceneObject::Create("A")->AddComponent<Recorder>();
    // Stays disabled throughout, so its absence from the expected lines shows that these events
    // skip disabled components too.
    auto* disabled = SceneObject::Create("Off")->AddComponent<Recorder>();
    disabled->SetEnabled(false);
    RunFrame();
    TakeLog();

    // The driver only records the change here; hooks hear of it in the next RunFrame, ahead of
    // that frame's Update.
    Driver().GoToBackground();
    EXPECT_THAT(TakeLog(), IsEmpty());
    RunFrame();
    // Focus is lost before the pause begins, and the paused frame still runs Update and
    // LateUpdate.
    EXPECT_THAT(TakeLog(), ElementsAre("A:Focus(false)", "A:Pause(true)", "A:Update", "A:LateUpdate"));
    EXPECT_FALSE(Driver().HasFocus());
    EXPECT_TRUE(Driver().IsPaused());

    Driver().ReturnToForeground();
    Driver().RequestQuit();
    RunFrame();
    // Coming back reverses the order: the pause ends first, then focus returns. The quit request
    // made afterwards arrives third, and the frame is still completed.
    EXPECT_THAT(TakeLog(), ElementsAre("A:Pause(false)", "A:Focus(true)", "A:Quit", "A:Update", "A:LateUpdate"));
    EXPECT_TRUE(Driver().QuitRequested());
}

// A base class whose OnEnable must run (it would subscribe to something).
class Subscriber : public Engine::Behaviour {
public:
    // Declares in the constructor that overrides of OnEnable have to reach the base version; the
    // hook below confirms that through BaseHookRan.
    Subscriber() { RequireBaseHook(Hook::OnEnable); }
    int subscriptions = 0;

protected:
    void OnEnable() override {
        // This is the confirmation that the declared requirement was met; an override that does
        // not call up never gets here.
        BaseHookRan(Hook::OnEnable);
        ++subscriptions;
    }
};

class PoliteSubscriber : public Engine::Cloneable<PoliteSubscriber, Subscriber> {
protected:
    void OnEnable() override { Subscriber::OnEnable(); }
};

class RudeSubscriber : public Engine::Cloneable<RudeSubscriber, Subscriber> {
protected:
    // Deliberately leaves out the base call, so BaseHookRan is not reached and nothing is
    // subscribed.
    void OnEnable() override {}
};

TEST_F(LifecycleTest, AnOverrideThatSkipsARequiredBaseHookIsReported) {
    TestSupport::LogCapture logs;
    auto* polite = SceneObject::Create("Polite")->AddComponent<PoliteSubscriber>();
    EXPECT_EQ(polite->subscriptions, 1);
    EXPECT_TRUE(logs.Conditions(Engine::LogType::Error).empty());

    SceneObject::Create("Rude")->AddComponent<RudeSubscriber>();
#ifndef NDEBUG
    // The message is checked only in builds without NDEBUG. It names the derived class, not the
    // base that set the requirement.
    EXPECT_THAT(logs.Conditions(Engine::LogType::Error),
                ElementsAre("RudeSubscriber overrides OnEnable without calling its base class's OnEnable."));
#endif
}

} // namespace
} // namespace EngineTests
