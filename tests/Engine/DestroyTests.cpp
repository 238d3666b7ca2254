/*
 * Checks the lifetime of scene objects and components, and of the Ref handles that point to them.
 * Object::Destroy marks its target, which stays usable until the end of the frame, when the
 * disable and destroy hooks run and handles go dead; DestroyImmediate does this inside the call.
 * Recorder components write each hook to a shared log that TakeLog returns and empties, so tests
 * call it just before the step they want to observe. The order of log lines is part of what is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "HookRecorder.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Object;
using Engine::Ref;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DestroyTest : public HookTest {};

TEST_F(DestroyTest, ADestroyedTreeStaysAliveAndReachableUntilTheEndOfTheFrame) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* doomed = SceneObject::Create("Doomed", parent->Transform());
    SceneObject* child = SceneObject::Create("Child", doomed->Transform());
    child->AddComponent<Recorder>();
    Ref<SceneObject> doomedRef = doomed;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    // Gets the first frame's Start out of the way, so the log below holds the observed frame
    // alone.
    RunFrame();
    TakeLog();

    // Destroyed from an Update; a later phase of the same frame still sees everything.
    auto* killer = SceneObject::Create("Killer")->AddComponent<Recorder>();
    RunFrame(); // Killer starts
    // The handle is captured by value, so the hook does not depend on a raw pointer to an object
    // that will be gone.
    killer->onUpdate = [doomedRef](Recorder&) { Object::Destroy(doomedRef); };
    std::vector<std::string> seenInLateUpdate;
    // Captures locals by reference, which works because the hook runs within RunFrame calls of
    // this test, while they still exist.
    killer->onLateUpdate = [&](Recorder&) {
        seenInLateUpdate.push_back(std::to_string(parent->Transform()->ChildCount()));
        seenInLateUpdate.push_back(doomedRef ? "alive" : "gone");
        seenInLateUpdate.push_back(parent->GetComponentInChildren<Recorder>() ? "found" : "missing");
        seenInLateUpdate.push_back(doomedRef->ActiveSelf() ? "active" : "inactive");
    };
    TakeLog();
    RunFrame();
    EXPECT_THAT(seenInLateUpdate, ElementsAre("1", "alive", "found", "active"));
    // The child still gets Update and LateUpdate in the frame that destroys its parent; its last
    // two hooks come after every LateUpdate.
    EXPECT_THAT(TakeLog(), ElementsAre("Child:Update", "Killer:Update", "Child:LateUpdate", "Killer:LateUpdate",
                                       "Child:OnDisable", "Child:OnDestroy"));
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parent->Transform()->ChildCount(), 0);
    EXPECT_EQ(SceneObject::Find("Child"), nullptr);
}

TEST_F(DestroyTest, OnDestroyRunsOnlyWhereAwakeRan) {
    SceneObject* sleeper = SceneObject::Create("Sleeper");
    // Deactivated before the component is added, so Awake never runs and there is nothing for
    // OnDestroy to pair with.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>();
    Object::Destroy(sleeper);
    RunFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(DestroyTest, ADisabledComponentGetsOnDestroyWithoutOnDisable) {
    auto* recorder = SceneObject::Create("Off")->AddComponent<Recorder>();
    // Disabling already runs OnDisable. Emptying the log afterwards shows that destruction does
    // not run it a second time.
    recorder->SetEnabled(false);
    TakeLog();
    Object::Destroy(recorder->SceneObject());
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("Off:OnDestroy"));
}

TEST_F(DestroyTest, DestroyingTwiceDoesNothingMore) {
    SceneObject* object = SceneObject::Create("Twice");
    object->AddComponent<Recorder>();
    Ref<SceneObject> ref = object;
    TakeLog();
    Object::Destroy(object);
    Object::Destroy(object);
    RunFrame();
    Object::Destroy(ref); // gone: nothing happens, nothing is read
    RunFrame();
    // The object was never stepped before, yet it still gets its Start and a full frame after
    // being marked, and each ending hook comes once despite two calls.
    EXPECT_THAT(TakeLog(),
                ElementsAre("Twice:Start", "Twice:Update", "Twice:LateUpdate", "Twice:OnDisable", "Twice:OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyIt) {
    SceneObject* object = SceneObject::Create("Host");
    auto* a = object->AddComponent<Recorder>("A");
    object->AddComponent<Recorder>("B");
    Ref<Recorder> aRef = a;
    Object::Destroy(a);
    // Still two, because the removal waits for the end of the frame.
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 2U);
    RunFrame();
    EXPECT_FALSE(aRef);
    ASSERT_EQ(object->GetComponents<Recorder>().size(), 1U);
    EXPECT_EQ(object->GetComponent<Recorder>()->Label(), "B");
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(DestroyTest, ATransformCannotBeDestroyedOnItsOwn) {
    TestSupport::LogCapture logs;
    SceneObject* object = SceneObject::Create("Kept");
    // The request is refused with one logged error; the object and its transform live on.
    Object::Destroy(object->Transform());
    RunFrame();
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(logs.Conditions(Engine::LogType::Error).size(), 1U);
}

TEST_F(DestroyTest, AnObjectDestroyingItselfFromItsOwnHookIsSafe) {
    auto* self = SceneObject::Create("Self")->AddComponent<Recorder>();
    self->onUpdate = [](Recorder& r) {
        Object::Destroy(r.SceneObject());
        Object::Destroy(r.SceneObject());
    };
    // Asks for destruction once more while the object is already being torn down. The request must
    // neither recurse nor queue it again.
    self->onDestroy = [](Recorder& r) { Object::Destroy(r.SceneObject()); };
    RunFrame();
    EXPECT_EQ(SceneObject::Find("Self"), nullptr);
}

TEST_F(DestroyTest, HooksOfTheLastPhaseMayDestroyMoreInTheSamePass) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    Ref<SceneObject> secondRef = second;
    // This request is made while the end-of-frame destruction is already running. One RunFrame has
    // to be enough, so the pass must pick up work added by its own hooks.
    first->AddComponent<Recorder>()->onDestroy = [secondRef](Recorder&) { Object::Destroy(secondRef); };
    Object::Destroy(first);
    RunFrame();
    EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, ADelayedDestroyWaitsForGameTime) {
    Ref<SceneObject> ref = SceneObject::Create("Later");
    Object::Destroy(ref.Get(), 1.0F);
    // Three frames of 0.3 make 0.9 seconds, short of the 1.0 delay; the next 0.2 brings it to 1.1.
    RunFrames(3, 0.3);
    EXPECT_TRUE(ref);
    RunFrame(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, DestroyImmediateRunsTheHooksNow) {
    SceneObject* object = SceneObject::Create("Now");
    object->AddComponent<Recorder>();
    Ref<SceneObject> ref = object;
    TakeLog();
    Object::DestroyImmediate(object);
    // No frame has run, so there is no Start or Update in the log, and the scene has already lost
    // its root.
    EXPECT_THAT(TakeLog(), ElementsAre("Now:OnDisable", "Now:OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Engine::Scene::Active().RootCount(), 0);
}

class RefTest : public TestSupport::EngineTest {};

TEST_F(RefTest, DereferencingAnEmptyOrDeadHandleThrows) {
    Ref<SceneObject> empty;
    // A handle that was never set and one whose object has died throw different exceptions, so
    // callers can tell the two apart.
    EXPECT_THROW((void)empty->Name(), System::NullReferenceException);
    EXPECT_TRUE(empty.IsEmpty());

    Ref<SceneObject> ref = SceneObject::Create("Gone");
    Object::Destroy(ref.Get());
    EXPECT_NO_THROW((void)ref->Name()); // alive until the end of the frame
    RunFrame();
    EXPECT_THROW((void)ref->Name(), System::MissingReferenceException);
    EXPECT_THROW((void)*ref, System::MissingReferenceException);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    // A dead handle compares equal to nullptr but is not empty: it still remembers that it pointed
    // to something.
    EXPECT_FALSE(ref.IsEmpty());
}

TEST_F(RefTest, HandlesCompareByObjectIdentity) {
    SceneObject* a = SceneObject::Create("A");
    // Has the same name as the first object, so a comparison by name would wrongly find them
    // equal.
    SceneObject* b = SceneObject::Create("A");
    auto* recorder = a->AddComponent<Recorder>();
    Ref<SceneObject> a1 = a;
    Ref<SceneObject> a2 = a;
    Ref<Engine::Component> asComponent = recorder;
    Ref<Recorder> asRecorder = recorder;
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == Ref<SceneObject>(b));
    EXPECT_TRUE(asComponent == asRecorder);
    // Equal handles must hash equally, or they could not serve as keys in unordered containers.
    EXPECT_EQ(std::hash<Ref<SceneObject>>()(a1), std::hash<Ref<SceneObject>>()(a2));

    Object::Destroy(a);
    RunFrame();
    EXPECT_TRUE(a1 == a2); // still the same (dead) object
    EXPECT_FALSE(a1 == Ref<SceneObject>(b));
}

TEST_F(RefTest, CastsAndTheAliveAndActiveHelper) {
    SceneObject* object = SceneObject::Create("Host");
    auto* recorder = object->AddComponent<Recorder>();
    Ref<Engine::Component> component = recorder;
    EXPECT_EQ(Engine::RefCast<Recorder>(component).Get(), recorder);
    // A cast to a type the component does not have gives a false handle instead of throwing.
    EXPECT_FALSE(Engine::RefCast<Engine::Transform>(component));
    EXPECT_TRUE(Engine::IsAliveAndActive(component));

    object->SetActive(false);
    EXPECT_FALSE(Engine::IsAliveAndActive(component));
    // Inactive is not dead: the handle itself stays true while the helper says no.
    EXPECT_TRUE(component);
    object->SetActive(true);
    Object::Destroy(object);
    RunFrame();
    EXPECT_FALSE(Engine::IsAliveAndActive(component));
    EXPECT_FALSE(Engine::IsAliveAndActive(Ref<SceneObject>()));
}

TEST_F(RefTest, ResetForTestsKillsEveryHandle) {
    Ref<SceneObject> live = SceneObject::Create("Live");
    Ref<SceneObject> prototype = SceneObject::CreatePrototype("Prototype");
    // Prototypes are cleared along with the live objects, and the active scene afterwards is a
    // fresh "Untitled" one.
    Engine::ResetForTests();
    EXPECT_FALSE(live);
    EXPECT_FALSE(prototype);
    EXPECT_EQ(Engine::Scene::Active().Name(), "Untitled");
}

TEST_F(DestroyTest, DestroyImmediateInsideUpdateSkipsTheVictimsLaterInTheSameLoop) {
    // Created first, so its Update runs before those of the victims in the same loop.
    auto* killer = SceneObject::Create("Killer")->AddComponent<Recorder>();
    SceneObject* victim = SceneObject::Create("Victim");
    victim->AddComponent<Recorder>();
    SceneObject::Create("VictimChild", victim->Transform())->AddComponent<Recorder>();
    Ref<SceneObject> victimRef = victim;
    RunFrame();
    killer->onUpdate = [victimRef](Recorder&) { Object::DestroyImmediate(victimRef.Get()); };
    TakeLog();
    RunFrame();
    // The whole tree is disabled, parent first, before any of it gets OnDestroy. Neither victim
    // gets an Update or LateUpdate, although both were due later in that frame.
    EXPECT_THAT(TakeLog(), ElementsAre("Killer:Update", "Victim:OnDisable", "VictimChild:OnDisable", "Victim:OnDestroy",
                                       "VictimChild:OnDestroy", "Killer:LateUpdate"));
    EXPECT_FALSE(victimRef);
}

TEST_F(DestroyTest, ResetEngineDestroysEverySceneInOrderWithItsHooks) {
    Engine::Scene level = Engine::Scene::Create("Level", "Assets/Scenes/Level.scene");
    level.MarkLoaded();
    SceneObject* host = SceneObject::Create("Host");
    host->AddComponent<Recorder>();
    // Takes the host out of its scene's normal teardown. Though created first, it is therefore
    // destroyed last, after the roots of both scenes.
    Object::DontDestroyOnLoad(host);
    SceneObject::Create("Untitled root")->AddComponent<Recorder>();
    SceneObject::Create("Level root", level)->AddComponent<Recorder>();
    Ref<SceneObject> prototype = SceneObject::CreatePrototype("Template");
    prototype->AddComponent<Recorder>();
    TakeLog();

    Engine::ResetEngine();
    EXPECT_THAT(TakeLog(), ElementsAre("Untitled root:OnDisable", "Untitled root:OnDestroy", "Level root:OnDisable",
                                       "Level root:OnDestroy", "Host:OnDisable", "Host:OnDestroy"));
    // The prototype dies too, but without any hook: "Template" has no line in the log above.
    EXPECT_FALSE(prototype);
    EXPECT_EQ(Engine::Scene::All().size(), 1U);
}

} // namespace
} // namespace EngineTests
