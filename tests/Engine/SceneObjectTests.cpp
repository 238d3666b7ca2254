/*
 * Checks how scene objects are searched, switched on and off, copied and destroyed, and how they
 * are assigned to scenes. The first fixture builds a small tree of labelled Recorder components,
 * so search results can be compared as short lists of letters. The activity tests alternate
 * changes of flags and parents with reads, because an answer kept from an earlier read must not
 * outlive the change. The scene tests work on Scene directly, without requests or frames, and
 * follow objects as they enter a scene, move to the one kept across loads, or go away with an
 * unload.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/EngineReset.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "HookRecorder.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Object;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Transform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has no tie to the component classes, so finding a Button through it shows that lookups work on
// the interface a component implements and not just on its component type.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void Click() = 0;
};

class Button : public Engine::Cloneable<Button>, public IClickable {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

class SceneObjectTest : public HookTest {
protected:
    // Root[a] -> { First[b] -> { Deep[c] }, Hidden(inactive)[d], Last[e] }
    void BuildTree() {
        // Creation order fixes sibling order: under Root, First is child 0, Hidden is child 1 and
        // Last is child 2. Tests rely on GetChild(1) being Hidden.
        root = SceneObject::Create("Root");
        root->AddComponent<Recorder>("a");
        SceneObject* first = SceneObject::Create("First", root->Transform());
        first->AddComponent<Recorder>("b");
        SceneObject::Create("Deep", first->Transform())->AddComponent<Recorder>("c");
        SceneObject* hidden = SceneObject::Create("Hidden", root->Transform());
        hidden->AddComponent<Recorder>("d");
        hidden->SetActive(false);
        SceneObject::Create("Last", root->Transform())->AddComponent<Recorder>("e");
        // Throws away the hook lines caused by building, so a later TakeLog would return only what
        // the test itself triggers.
        TakeLog();
    }
    static std::vector<std::string> Labels(const std::vector<Recorder*>& recorders) {
        std::vector<std::string> labels;
        for (auto* r : recorders) labels.push_back(r->Label());
        return labels;
    }
    // Set by BuildTree; tests that skip that call must not use it.
    SceneObject* root = nullptr;
};

// A search includes the object it starts from. By default inactive objects are left out, which
// drops "d"; passing true brings it back in its sibling place, after "c" and before "e".
TEST_F(SceneObjectTest, ChildrenAreSearchedDepthFirstParentFirstInSiblingOrder) {
    BuildTree();
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>()), ElementsAre("a", "b", "c", "e"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>(true)), ElementsAre("a", "b", "c", "d", "e"));
    // Child 1 is Hidden, so the default search finds nothing even though the start object itself
    // holds a Recorder.
    EXPECT_EQ(root->Transform()->GetChild(1)->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->Transform()->GetChild(1)->GetComponentInChildren<Recorder>(true)->Label(), "d");
}

// The answer is kept between reads; each change of an own flag or of a parent must show at once in
// a child and a grandchild.
TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
    SceneObject* top = SceneObject::Create("Top");
    SceneObject* mid = SceneObject::Create("Mid", top->Transform());
    SceneObject* leaf = SceneObject::Create("Leaf", mid->Transform());
    SceneObject* other = SceneObject::Create("Other");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(mid->ActiveInHierarchy());
    // Only the parent changes here, no flag does. Leaf leaves the tree under the inactive Top and
    // must turn active at once, while Mid stays inactive.
    leaf->Transform()->SetParent(Engine::Ref<Transform>(other->Transform()));
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "under an active parent again";
    EXPECT_FALSE(mid->ActiveInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // An empty Ref means no parent, which makes Leaf a root that depends on its own flag alone.
    leaf->Transform()->SetParent(Engine::Ref<Transform>());
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "a root of its own";
    leaf->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Leaf moves back with its own flag off while Top is off too. Turning Top on then separates
    // the two causes: Mid becomes active, Leaf does not.
    leaf->Transform()->SetParent(Engine::Ref<Transform>(mid->Transform()));
    top->SetActive(true);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own flag still off";
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // The change happens two levels above the object being read: Mid gets the inactive Other as
    // parent, and its child Leaf has to follow.
    mid->Transform()->SetParent(Engine::Ref<Transform>(other->Transform()));
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its parent moved under an inactive object";
    Object::DestroyImmediate(mid);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "its destroyed tree is cut from the inactive parent";
}

// Hooks see the answer of the change they run for; a copy answers for its own place, whatever the
// original had found for its own.
TEST_F(SceneObjectTest, HooksAndCopiesSeeTheActivityOfTheirOwnPlace) {
    SceneObject* top = SceneObject::Create("Top");
    SceneObject* leaf = SceneObject::Create("Leaf", top->Transform());
    std::vector<bool> seen;
    Recorder* recorder = leaf->AddComponent<Recorder>("leaf");
    // Both hooks record what their object reports while the change is running. They are set after
    // AddComponent, so enabling the component at creation is not recorded.
    recorder->onDisable = [&seen](Recorder& r) { seen.push_back(r.SceneObject()->ActiveInHierarchy()); };
    recorder->onEnable = recorder->onDisable;
    (void)leaf->ActiveInHierarchy();
    // Leaf was read just above and answered true. If that answer were kept until after the hooks,
    // the disable hook would record true instead of the expected false.
    top->SetActive(false);
    top->SetActive(true);
    EXPECT_THAT(seen, ElementsAre(false, true));

    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    SceneObject* holder = SceneObject::Create("Holder");
    // Leaf's own flag is on and it is inactive only through Top. The copy therefore must not take
    // over the original's false answer: under the active Holder it is true.
    SceneObject* loose = Engine::Instantiate(leaf, Engine::Ref<Transform>(holder->Transform()));
    EXPECT_TRUE(loose->ActiveInHierarchy()) << "copied under an active parent";
    // Copying Top includes its flag, which is off, so the copied child is inactive as well.
    // Switching the copy on affects the copy alone; the original Leaf stays inactive.
    SceneObject* whole = Engine::Instantiate(top);
    EXPECT_FALSE(whole->Transform()->GetChild(0)->SceneObject()->ActiveInHierarchy()) << "its copied root is off";
    whole->SetActive(true);
    EXPECT_TRUE(whole->Transform()->GetChild(0)->SceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());

    // The same rules hold inside a prototype: a part follows its root's flag, and an instance
    // copies that flag but can be switched on without changing the prototype.
    SceneObject* prototype = SceneObject::CreatePrototype("Prototype");
    SceneObject* part = SceneObject::Create("Part", prototype->Transform());
    EXPECT_TRUE(part->ActiveInHierarchy());
    prototype->SetActive(false);
    EXPECT_FALSE(part->ActiveInHierarchy());
    SceneObject* made = Engine::Instantiate(prototype, Engine::Ref<Transform>(holder->Transform()));
    EXPECT_FALSE(made->Transform()->GetChild(0)->SceneObject()->ActiveInHierarchy());
    made->SetActive(true);
    EXPECT_TRUE(made->Transform()->GetChild(0)->SceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(part->ActiveInHierarchy());
}

// The upward search starts at the object itself and goes towards the root. Under has no Recorder
// and its parent Hidden is inactive, so the default search passes over "d" and reaches "a"; with
// true, the nearer "d" wins.
TEST_F(SceneObjectTest, ParentsAreSearchedUpwardsSkippingInactiveByDefault) {
    BuildTree();
    SceneObject* hidden = root->Transform()->GetChild(1)->SceneObject();
    SceneObject* under = SceneObject::Create("Under", hidden->Transform());
    EXPECT_EQ(under->GetComponentInParent<Recorder>()->Label(), "a");
    EXPECT_EQ(under->GetComponentInParent<Recorder>(true)->Label(), "d");
    Transform* deep = root->Transform()->Find("First/Deep");
    EXPECT_THAT(Labels(deep->GetComponentsInParent<Recorder>()), ElementsAre("c", "b", "a"));
}

TEST_F(SceneObjectTest, ComponentsAreFoundByInterface) {
    SceneObject* object = SceneObject::Create("Button");
    auto* button = object->AddComponent<Button>();
    IClickable* clickable = object->GetComponent<IClickable>();
    ASSERT_EQ(clickable, button);
    clickable->Click();
    // The handle is made from an interface pointer but still tracks the component behind it, and
    // turns false once the object has been destroyed and a frame has run.
    Engine::Ref<IClickable> handle = clickable;
    EXPECT_TRUE(handle);
    IClickable* found = nullptr;
    // The type to look for is deduced from the argument, which also receives the result.
    EXPECT_TRUE(object->TryGetComponent(found));
    EXPECT_EQ(button->clicks, 1);
    // Returns the existing Button instead of adding another, which the count of 2 on the next line
    // confirms.
    EXPECT_EQ(object->GetOrAddComponent<Button>(), button);
    EXPECT_EQ(object->GetComponents<Engine::Component>().size(), 2U); // the transform and the button
    Object::Destroy(object);
    RunFrame();
    EXPECT_FALSE(handle);
}

// A bare name finds objects at any depth, and a path with slashes names the way from the root.
// Hidden exists but is inactive, so it gives null just like a name nobody has.
TEST_F(SceneObjectTest, FindByNameOrPathAmongActiveObjects) {
    BuildTree();
    EXPECT_EQ(SceneObject::Find("Deep"), root->Transform()->Find("First/Deep")->SceneObject());
    EXPECT_EQ(SceneObject::Find("Root/First/Deep"), SceneObject::Find("Deep"));
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(SceneObject::Find("Nowhere"), nullptr);
}

TEST_F(SceneObjectTest, ObjectsOfATypeComeInCreationOrderInactiveIncludedOnRequest) {
    BuildTree();
    EXPECT_THAT(Labels(Object::FindObjectsOfType<Recorder>(true)), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(Labels(Object::FindObjectsOfType<Recorder>()), ElementsAre("a", "b", "c", "e"));
    EXPECT_EQ(Object::FindObjectOfType<Recorder>()->Label(), "a");
    EXPECT_EQ(Object::FindObjectOfType<Button>(), nullptr);
    // Matches the five objects of the tree exactly, so nothing from an earlier test may still be
    // alive.
    EXPECT_EQ(Object::FindObjectsOfType<SceneObject>(true).size(), 5U);
}

TEST_F(SceneObjectTest, LayersAreSetRecursivelyAndCheckedForRange) {
    TestSupport::LogCapture logs;
    BuildTree();
    root->SetLayerRecursively(5);
    EXPECT_EQ(root->Transform()->Find("First/Deep")->SceneObject()->Layer(), 5);
    // Layer 32 is out of range. The call is refused with one logged error and the layer keeps its
    // earlier value of 5.
    root->SetLayer(32);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(logs.Conditions(Engine::LogType::Error).size(), 1U);
    // The reverse of shifting 1 by the layer: the mask 32 has bit 5 set and gives 5, and the mask
    // 1 gives 0.
    EXPECT_EQ(SceneObject::LayerFromMask(1U << 5), 5);
    EXPECT_EQ(SceneObject::LayerFromMask(1U), 0);
}

// An object takes its number before its transform does, and both come before the next object. The
// numbering goes on across a reset, so an id from before it is never given out again.
TEST_F(SceneObjectTest, InstanceIdsAreUniqueAndIncreasing) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    EXPECT_LT(a->InstanceId(), a->Transform()->InstanceId());
    EXPECT_LT(a->Transform()->InstanceId(), b->InstanceId());
    // Copied out before the reset, since b is not read after it.
    const auto last = b->InstanceId();
    Engine::ResetForTests();
    EXPECT_GT(SceneObject::Create("After reset")->InstanceId(), last);
}

// The name and tag belong to the object, and components pass calls through: renaming the recorder
// renames the object. ToString adds the type in brackets, so the two can still be told apart.
TEST_F(SceneObjectTest, ComponentsShareTheirObjectsNameAndTag) {
    SceneObject* object = SceneObject::Create("Camera");
    auto* recorder = object->AddComponent<Recorder>();
    object->SetTag("MainCamera");
    EXPECT_TRUE(recorder->CompareTag("MainCamera"));
    recorder->SetName("Renamed");
    EXPECT_EQ(object->Name(), "Renamed");
    EXPECT_EQ(SceneObject::FindWithTag("MainCamera"), object);
    EXPECT_EQ(object->ToString(), "Renamed (SceneObject)");
    EXPECT_EQ(recorder->ToString(), "Renamed (Recorder)");
}

class SceneTest : public HookTest {};

TEST_F(SceneTest, NewObjectsGoToTheActiveSceneOrTheOpenBuildScope) {
    Scene built = Scene::Create("Built", "Assets/Scenes/Built.scene", 3);
    EXPECT_TRUE(built.IsValid());
    EXPECT_FALSE(built.IsLoaded());
    {
        // While the scope is open, new objects go to Built although it is neither loaded nor
        // active. Closing the block ends that, and the next object lands in the active scene
        // again.
        Engine::SceneBuildScope scope(built);
        SceneObject::Create("InBuilt");
    }
    SceneObject* inActive = SceneObject::Create("InActive");
    EXPECT_EQ(inActive->Scene(), Scene::Active());
    ASSERT_EQ(built.RootCount(), 1);
    EXPECT_EQ(built.GetRootSceneObjects()[0]->Name(), "InBuilt");
    EXPECT_EQ(built.Name(), "Built");
    EXPECT_EQ(built.Path(), "Assets/Scenes/Built.scene");
    EXPECT_EQ(built.BuildIndex(), 3);
    // A scene must be marked loaded before it can become active; until then SetActive throws and
    // the active scene stays as it was.
    EXPECT_THROW(Scene::SetActive(built), System::ArgumentException);
    built.MarkLoaded();
    Scene::SetActive(built);
    EXPECT_EQ(SceneObject::Create("Next")->Scene(), built);
    EXPECT_EQ(Scene::All().size(), 2U);
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsButNotThoseKeptAcrossLoads) {
    Scene level = Scene::Create("Level", "Assets/Scenes/Level.scene");
    level.MarkLoaded();
    Scene::SetActive(level);
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<Recorder>();
    // Moves Kept out of Level before the unload, which is the reason it survives; Dropped stays
    // behind and is destroyed.
    Object::DontDestroyOnLoad(kept);
    SceneObject::Create("Dropped")->AddComponent<Recorder>();
    TakeLog();
    EXPECT_EQ(kept->Scene(), Scene::DontDestroyOnLoadScene());
    EXPECT_EQ(kept->Scene().Name(), "DontDestroyOnLoad");

    level.Unload();
    // Unload takes effect at once, without a frame: the log already holds OnDisable followed by
    // OnDestroy for Dropped, and no line for Kept.
    EXPECT_THAT(TakeLog(), ElementsAre("Dropped:OnDisable", "Dropped:OnDestroy"));
    EXPECT_FALSE(level.IsValid());
    // Level was the active scene, so its removal hands that role back to Untitled.
    EXPECT_EQ(Scene::Active().Name(), "Untitled");
    EXPECT_EQ(SceneObject::Find("Kept"), kept);
    EXPECT_THROW(Scene::DontDestroyOnLoadScene().Unload(), System::InvalidOperationException);
}

TEST_F(SceneTest, DontDestroyOnLoadWorksOnlyForRoots) {
    TestSupport::LogCapture logs;
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->Transform());
    // Child has a parent, so the call only logs a warning and leaves it in its scene.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(child->Scene(), Scene::Active());
    EXPECT_EQ(logs.Conditions(Engine::LogType::Warning).size(), 1U);
    Object::DontDestroyOnLoad(child->Transform()); // a component: its object, still not a root
    // Through its transform the parent counts as a root, and the move takes the whole tree along:
    // Child, refused on its own, now changes scene with it.
    Object::DontDestroyOnLoad(parent->Transform());
    EXPECT_EQ(child->Scene(), Scene::DontDestroyOnLoadScene());
}

} // namespace
} // namespace EngineTests
