/*
 * Copies object trees with Instantiate and checks the result. A copy is built whole, its handles
 * are remapped from the original tree to the new one, and only then do its hooks run, provided
 * that it is active and not part of a prototype. Linker records what its Awake could see, and the
 * hook log shows which hooks ran and when. Destroy takes effect at the end of a frame, so tests
 * that need a dead object play one before they go on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/EngineCore.h"
#include "Engine/Instantiate.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "HookRecorder.h"
#include "System/Exception.h"

namespace EngineTests {
namespace {

using Engine::Object;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component with handles into and out of its tree, and a plain field set by a builder.
class Linker : public Engine::Cloneable<Linker> {
public:
    int value = 0;
    Ref<Engine::Transform> inside;
    Ref<Linker> sibling;
    Ref<Engine::SceneObject> outside;
    std::vector<Ref<Engine::Transform>> list;
    // What Awake saw, to check that the whole copy existed by then.
    int childCountAtAwake = -1;
    bool insideWasCopyAtAwake = false;

    // Each handle field has to be passed to the map. One left out would still point into the
    // original tree after a copy, whereas a plain field such as value needs no mapping.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(inside);
        map(sibling);
        map(outside);
        map(list);
    }

protected:
    void Awake() override {
        childCountAtAwake = Transform()->ChildCount();
        // The null test comes first because a Linker without a target is allowed. A handle not yet
        // remapped would point under the original, and IsChildOf would give false.
        insideWasCopyAtAwake = inside && inside->IsChildOf(Transform());
        HookLog().push_back(Name() + ":Awake");
    }
    void OnEnable() override { HookLog().push_back(Name() + ":OnEnable"); }
};

class InstantiateTest : public HookTest {};

TEST_F(InstantiateTest, HandlesIntoTheTreePointAtTheCopyAndOutsideHandlesStay) {
    SceneObject* outsider = SceneObject::Create("Outsider");
    SceneObject* original = SceneObject::Create("Rig");
    SceneObject* arm = SceneObject::Create("Arm", original->Transform());
    auto* linker = original->AddComponent<Linker>();
    auto* armLinker = arm->AddComponent<Linker>();
    linker->value = 7;
    linker->inside = arm->Transform();
    linker->sibling = armLinker;
    linker->outside = outsider;
    linker->list = {arm->Transform(), outsider->Transform()};
    // The root and the arm now refer to each other, so neither can be remapped correctly until
    // both copies exist.
    armLinker->sibling = linker;

    SceneObject* copy = Engine::Instantiate(original);
    auto* copyLinker = copy->GetComponent<Linker>();
    Transform* copyArm = copy->Transform()->GetChild(0);

    // Only the root of the copy gets the suffix; the arm keeps its name.
    EXPECT_EQ(copy->Name(), "Rig(Clone)");
    EXPECT_EQ(copyArm->Name(), "Arm");
    EXPECT_EQ(copyLinker->value, 7);
    EXPECT_EQ(copyLinker->inside.Get(), copyArm);
    EXPECT_EQ(copyLinker->sibling.Get(), copyArm->GetComponent<Linker>());
    EXPECT_EQ(copyArm->GetComponent<Linker>()->sibling.Get(), copyLinker);
    EXPECT_EQ(copyLinker->outside.Get(), outsider);
    // The list holds one handle into the tree and one outside it, so the mapping has to decide for
    // each element and keep their order.
    EXPECT_THAT(copyLinker->list, ElementsAre(Ref<Transform>(copyArm), Ref<Transform>(outsider->Transform())));
    // The original is untouched.
    EXPECT_EQ(linker->inside.Get(), arm->Transform());
    EXPECT_NE(copy->InstanceId(), original->InstanceId());
}

TEST_F(InstantiateTest, TheCopysAwakeRunsOnceTheWholeCopyExistsBeforeInstantiateReturns) {
    SceneObject* prototype = SceneObject::CreatePrototype("Card");
    auto* linker = prototype->AddComponent<Linker>();
    SceneObject* icon = SceneObject::Create("Icon", prototype->Transform());
    linker->inside = icon->Transform();
    EXPECT_THAT(TakeLog(), IsEmpty()); // prototypes are inert

    // Instantiating a component copies its whole object and returns the matching component of the
    // copy. Both hooks are already logged when the call returns, with no frame played.
    auto* copy = Engine::Instantiate(linker);
    EXPECT_THAT(TakeLog(), ElementsAre("Card(Clone):Awake", "Card(Clone):OnEnable"));
    // Awake saw the icon as a child, so the children are in place before the first hook runs.
    EXPECT_EQ(copy->childCountAtAwake, 1);
    EXPECT_TRUE(copy->insideWasCopyAtAwake);
    EXPECT_FALSE(copy->SceneObject()->IsPrototype());
    // The prototype belongs to no scene, so its copy is placed in the active one.
    EXPECT_EQ(copy->SceneObject()->Scene(), Engine::Scene::Active());
}

TEST_F(InstantiateTest, PrototypesAreInertAndNotFound) {
    SceneObject* prototype = SceneObject::CreatePrototype("Template");
    prototype->AddComponent<Recorder>();
    // Two frames give Start and Update a chance to be logged if the prototype were live.
    RunFrames(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(SceneObject::Find("Template"), nullptr);
    EXPECT_THAT(Object::FindObjectsOfType<Recorder>(true), IsEmpty());
    EXPECT_TRUE(prototype->IsPrototype());
    EXPECT_FALSE(prototype->Scene().IsValid());
    EXPECT_GT(prototype->InstanceId(), 0);
    // Its fields can be read without copying it.
    EXPECT_NE(prototype->GetComponent<Recorder>(), nullptr);
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyWithoutHooks) {
    SceneObject* original = SceneObject::Create("Off");
    original->AddComponent<Recorder>();
    // Switched off before TakeLog, so the entries of the original's own hooks are dropped and what
    // follows belongs to the copy.
    original->SetActive(false);
    TakeLog();
    SceneObject* copy = Engine::Instantiate(original);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_THAT(TakeLog(), IsEmpty());
    // Awake is held back until the copy is first activated, and the copy runs its own even though
    // the original's had already run.
    copy->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("Off(Clone):Awake", "Off(Clone):OnEnable"));
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    SceneObject* parentObject = SceneObject::Create("Parent");
    Transform* parent = parentObject->Transform();
    parent->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    SceneObject* original = SceneObject::Create("Item");
    original->Transform()->SetPosition(Vector3(1.0F, 2.0F, 3.0F));

    // Without the flag the local values are kept, so (1, 2, 3) is now relative to the parent and
    // the copy stands at (11, 2, 3) in the world.
    SceneObject* local = Engine::Instantiate(original, parent);
    EXPECT_EQ(local->Transform()->Parent(), parent);
    EXPECT_EQ(local->Transform()->LocalPosition(), Vector3(1.0F, 2.0F, 3.0F));

    // With the flag the world position is kept: under a parent at x = 10 the copy's local x has to
    // become -9.
    SceneObject* world = Engine::Instantiate(original, parent, true);
    EXPECT_EQ(world->Transform()->Position(), Vector3(1.0F, 2.0F, 3.0F));

    // A position given in the call is a world position even when a parent is given, so the
    // parent's x = 10 is not added.
    SceneObject* at = Engine::Instantiate(original, Vector3(0.0F, 5.0F, 0.0F), Engine::Quaternion::identity, parent);
    EXPECT_EQ(at->Transform()->Position(), Vector3(0.0F, 5.0F, 0.0F));
    EXPECT_EQ(at->Transform()->Parent(), parent);

    // A parent that has gone means the root.
    Ref<Transform> deadParent = parent;
    Object::Destroy(parentObject);
    RunFrame();
    SceneObject* orphan = Engine::Instantiate(original, deadParent);
    EXPECT_EQ(orphan->Transform()->Parent(), nullptr);
    EXPECT_EQ(orphan->Scene(), Engine::Scene::Active());
}

// No parent and a parent that has gone are the same thing: a root at the original's world placement,
// as Instantiate without a parent gives.
TEST_F(InstantiateTest, WithoutALiveParentTheCopyIsARootAtTheOriginalsWorldPlacement) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->Transform()->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    SceneObject* original = SceneObject::Create("Item", holder->Transform());
    // The holder's 10 plus the local 1 puts the item at x = 11 in the world, which is the position
    // expected of each copy below.
    original->Transform()->SetLocalPosition(Vector3(1.0F, 2.0F, 3.0F));
    SceneObject* goneObject = SceneObject::Create("Gone");
    // Placed far away at y = 100, so a copy that still used the dead parent's placement would be
    // easy to tell apart.
    goneObject->Transform()->SetPosition(Vector3(0.0F, 100.0F, 0.0F));
    Ref<Transform> gone = goneObject->Transform();
    Object::Destroy(goneObject);
    RunFrame();

    // Two flag values and two kinds of absent parent give four cases with one expected result. The
    // trace names the case that fails.
    for (const bool worldPositionStays : {false, true}) {
        for (const auto& [name, parent] :
             std::vector<std::pair<const char*, Ref<Transform>>>{{"none", Ref<Transform>()}, {"gone", gone}}) {
            SCOPED_TRACE(::testing::Message() << "worldPositionStays " << worldPositionStays << ", parent " << name);
            SceneObject* copy = Engine::Instantiate(original, parent, worldPositionStays);
            EXPECT_EQ(copy->Transform()->Parent(), nullptr);
            EXPECT_EQ(copy->Transform()->Position(), Vector3(11.0F, 2.0F, 3.0F));
        }
    }
}

TEST_F(InstantiateTest, ACopyUnderAPrototypeIsPartOfThePrototype) {
    SceneObject* prototype = SceneObject::CreatePrototype("Pool");
    SceneObject* item = SceneObject::Create("Item");
    item->AddComponent<Recorder>();
    TakeLog();
    // The item is live, but its copy takes on the state of the tree it joins. It becomes inert, so
    // not even Awake is logged.
    SceneObject* copy = Engine::Instantiate(item, prototype->Transform());
    EXPECT_TRUE(copy->IsPrototype());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

class Uncopyable : public Engine::Behaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { throw System::NotSupportedException("cannot copy"); }
};

TEST_F(InstantiateTest, AFailedCopyLeavesNothingBehind) {
    SceneObject* original = SceneObject::Create("Original");
    // The component that refuses to be cloned sits on the child, so the failure comes from below
    // the root of the tree being copied.
    SceneObject::Create("Child", original->Transform())->AddComponent<Uncopyable>();
    // The registry itself, since a half-built copy is inert and no query would find it.
    const auto before = Engine::EngineCore::State().objects.size();
    EXPECT_THROW(Engine::Instantiate(original), System::NotSupportedException);
    // Lets any destroy queued by the failed copy finish before the objects are counted.
    RunFrame();
    EXPECT_EQ(Engine::EngineCore::State().objects.size(), before);
    EXPECT_EQ(Engine::Scene::Active().RootCount(), 1);
}

TEST_F(InstantiateTest, InstantiatingNothingThrows) {
    // The cast gives the null pointer a type, which a bare nullptr lacks, so that the overload for
    // objects is chosen.
    EXPECT_THROW(Engine::Instantiate(static_cast<SceneObject*>(nullptr)), System::ArgumentException);
    Ref<SceneObject> gone = SceneObject::Create("Gone");
    Object::Destroy(gone.Get());
    RunFrame();
    // A handle whose object has been destroyed is treated like null and gives the same exception.
    EXPECT_THROW(Engine::Instantiate(gone), System::ArgumentException);
}

} // namespace
} // namespace EngineTests
