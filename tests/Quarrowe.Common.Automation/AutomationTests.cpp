/*
 * Exercises the lookup of scene objects by automation id. Objects get a reference component that
 * enters them in a static registry, and searches then go from id to object or from object to a
 * unique text. An id longer than 32 characters can also be found by what follows them, so several
 * objects may answer to one id and an index tells them apart. Parent and child searches walk the
 * scene hierarchy instead. Frames matter in the tests that disable or destroy objects, because
 * visibility depends on how many have passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Automation/Automation.h"
#include "Quarrowe.Common.Automation/AutomationReference.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using namespace Quarrowe::Common::Automation;
using Object = Engine::SceneObject;

class AutomationTest : public TestSupport::EngineTest {
protected:
    // The id doubles as the object's name. The component goes onto an active object, so the object
    // can be found as soon as this returns.
    static Object* Marked(const std::string& id, const Engine::Vector3& position = Engine::Vector3::zero,
                          Engine::Transform* parent = nullptr) {
        Object* object = parent ? Object::Create(id, parent) : Object::Create(id);
        object->Transform()->SetPosition(position);
        object->AddComponent<AutomationReference>(id);
        return object;
    }
};

TEST_F(AutomationTest, ShortIdDropsTheFirst32Characters) {
    const std::string prefix(32, 'p');
    // Exactly 32 characters leave nothing behind the prefix, so the id stays whole; from 33 on,
    // the tail is the short id.
    EXPECT_EQ(AutomationReference::ShortIdOf(prefix), prefix);
    EXPECT_EQ(AutomationReference::ShortIdOf(prefix + "x"), "x");
    EXPECT_EQ(AutomationReference::ShortIdOf("short"), "short");
    // Characters, not bytes: 31 ASCII characters and one two-byte character are 32 characters.
    const std::string accented = std::string(31, 'p') + "\xC3\xA9";
    // This string has 33 bytes. Cutting after 32 bytes would split the last character and leave
    // the stray byte A9.
    EXPECT_EQ(AutomationReference::ShortIdOf(accented), accented);
    EXPECT_EQ(AutomationReference::ShortIdOf(accented + "Button"), "Button");
    EXPECT_EQ(AutomationReference::ShortIdOf(std::string(32, 'p') + "\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST_F(AutomationTest, IdsSharingTheirTailAreFoundTogether) {
    const std::string a = std::string(32, 'a') + "Button";
    const std::string b = std::string(32, 'b') + "Button";
    Object* first = Marked(a);
    Object* second = Marked(b);
    // Both long ids shorten to Button, so even a search with the full id of one object finds the
    // other as well. The object registered first is the one returned.
    for (const std::string& id : {a, b, std::string("Button")}) {
        SCOPED_TRACE(id);
        const auto all = Automation::GetAllTargets(SearchParameters(id));
        EXPECT_EQ(all.size(), 2U);
        Object* target = nullptr;
        EXPECT_TRUE(Automation::TryGetFirstTarget(id, target));
        EXPECT_EQ(target, first);
    }
    (void)second;
    Object* target = nullptr;
    EXPECT_FALSE(Automation::TryGetFirstTarget("Nothing", target));
    EXPECT_EQ(target, nullptr);
}

TEST_F(AutomationTest, RecentlyDisabledObjectsStayFoundForTwoFrames) {
    Object* object = Marked("Panel");
    RunFrame();
    object->SetActive(false);
    Object* target = nullptr;
    for (int framesAgo = 0; framesAgo < 3; ++framesAgo) {
        SCOPED_TRACE(framesAgo);
        // The flag restricts the search to objects that are active or were disabled at most two
        // frames ago. Disabled in frame N, the panel is found in N, N + 1 and N + 2, and is gone
        // in N + 3.
        EXPECT_TRUE(Automation::TryGetFirstTarget("Panel", target, true));
        RunFrame();
    }
    EXPECT_FALSE(Automation::TryGetFirstTarget("Panel", target, true));
    // Without the restriction the disabled object is still in the registry.
    EXPECT_TRUE(Automation::TryGetFirstTarget("Panel", target, false));
}

TEST_F(AutomationTest, ObjectCreatedInactiveIsFoundUntilFirstDisabled) {
    Object* object = Object::Create("Hidden");
    // Has to come before the component is added, so that the component has never been enabled.
    object->SetActive(false);
    auto* reference = object->AddComponent<AutomationReference>("Hidden");
    // -2 stands for a component that was never enabled, which keeps the object out of the search.
    // Activation changes it to -1, meaning enabled and not disabled since.
    EXPECT_EQ(reference->DeactivationFrame(), -2);
    Object* target = nullptr;
    EXPECT_FALSE(Automation::TryGetFirstTarget("Hidden", target));
    object->SetActive(true);
    EXPECT_EQ(reference->DeactivationFrame(), -1);
    EXPECT_TRUE(Automation::TryGetFirstTarget("Hidden", target));
}

TEST_F(AutomationTest, DestroyedObjectsLeaveTheRegistry) {
    Object* object = Marked("Gone");
    Engine::Object::Destroy(object);
    // Destruction takes effect with the frame, not in the call.
    RunFrame();
    Object* target = nullptr;
    // Searched without the activity restriction, so a miss means the entry itself is gone.
    EXPECT_FALSE(Automation::TryGetFirstTarget("Gone", target, false));
}

TEST_F(AutomationTest, UniqueTextsRoundTripInPositionalOrder) {
    Object* lowX = Marked("Row", Engine::Vector3(0, 0, 0));
    Object* highX = Marked("Row", Engine::Vector3(5, 0, 0));
    Object* highY = Marked("Row", Engine::Vector3(0, 5, 0));
    // Greater Y comes first, then greater X: Y 5 gets index 0, X 5 gets index 1, and the origin
    // gets index 2. Creation order is the reverse, so it cannot produce this result.
    const std::vector<std::pair<Object*, std::string>> expected = {{highY, "Row|0"}, {highX, "Row|1"}, {lowX, "Row|2"}};
    for (const auto& [object, text] : expected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Automation::GetIdOf(SearchParameters(object)), text);
        EXPECT_EQ(Automation::GetObjectOf(SearchParameters(text)), object);
    }
    // An index outside 0 to 2 gives null, whereas a suffix that is not a number throws.
    EXPECT_EQ(Automation::GetObjectOf(SearchParameters("Row|3")), nullptr);
    EXPECT_EQ(Automation::GetObjectOf(SearchParameters("Row|-1")), nullptr);
    EXPECT_THROW(Automation::GetObjectOf(SearchParameters("Row|x")), System::FormatException);

    Object* alone = Marked("Alone");
    // An id held by a single object gets no index.
    EXPECT_EQ(Automation::GetIdOf(SearchParameters(alone)), "Alone");
    EXPECT_EQ(Automation::GetObjectOf(SearchParameters("Alone")), alone);
    // An object without a reference component has no id to return.
    EXPECT_THROW(Automation::GetIdOf(SearchParameters(Object::Create("Unmarked"))), System::NullReferenceException);
}

TEST_F(AutomationTest, PositionalOrderBreaksTiesOnXByKind) {
    Object* worldLeft = Marked("W", Engine::Vector3(1, 0, 0));
    Object* worldRight = Marked("W", Engine::Vector3(2, 0, 0));
    // At equal height, world objects run from greater to smaller X. The UI objects below run the
    // other way, from left to right. Both inputs are given in the wrong order, so returning them
    // unsorted would fail.
    EXPECT_EQ(Automation::PositionalSortSceneObjects({worldLeft, worldRight}),
              (std::vector<Object*>{worldRight, worldLeft}));
    Object* uiLeft = Engine::UIRect::Create("UiLeft")->SceneObject();
    uiLeft->Transform()->SetPosition(Engine::Vector3(1, 0, 0));
    Object* uiRight = Engine::UIRect::Create("UiRight")->SceneObject();
    uiRight->Transform()->SetPosition(Engine::Vector3(2, 0, 0));
    EXPECT_EQ(Automation::PositionalSortSceneObjects({uiRight, uiLeft}), (std::vector<Object*>{uiLeft, uiRight}));
    Object* near = Marked("W", Engine::Vector3(9, 9, -1));
    EXPECT_EQ(Automation::PositionalSortSceneObjects({worldLeft, near}), (std::vector<Object*>{near, worldLeft}));
}

TEST_F(AutomationTest, HierarchicalOrderIsDepthFirstParentsFirst) {
    Object* root = Marked("H");
    Object* second = Marked("H", Engine::Vector3::zero, root->Transform());
    Object* child = Marked("H", Engine::Vector3::zero, second->Transform());
    Object* first = Marked("H", Engine::Vector3::zero, root->Transform());
    // Created last but moved to the front, so the expected order follows sibling position and not
    // creation. Sharing one position rules out the coordinates as well.
    first->Transform()->SetAsFirstSibling();
    EXPECT_EQ(Automation::HierarchicalSortSceneObjects({child, second, first, root}),
              (std::vector<Object*>{root, first, second, child}));
}

TEST_F(AutomationTest, ParentAndChildLookupsMatchFullOrShortIds) {
    const std::string longId = std::string(32, 'z') + "Card";
    Object* top = Marked(longId);
    // Carries no reference component, so both searches have to pass through an unmarked level.
    Object* middle = Object::Create("Middle", top->Transform());
    Object* leaf = Marked("Leaf", Engine::Vector3::zero, middle->Transform());
    Object* found = nullptr;
    EXPECT_TRUE(
        Automation::TryGetFirstParentWithId(SearchParameters("Card", true, IndexingType::Positional, leaf), found));
    EXPECT_EQ(found, top);
    // The search starts above the given object, so the leaf does not find itself.
    EXPECT_FALSE(
        Automation::TryGetFirstParentWithId(SearchParameters("Leaf", true, IndexingType::Positional, leaf), found));
    EXPECT_TRUE(
        Automation::TryGetFirstChildWithId(SearchParameters("Leaf", true, IndexingType::Positional, top), found));
    EXPECT_EQ(found, leaf);
    // The leaf's own active flag is untouched; an inactive parent is enough to hide it from the
    // search.
    middle->SetActive(false);
    EXPECT_FALSE(
        Automation::TryGetFirstChildWithId(SearchParameters("Leaf", true, IndexingType::Positional, top), found));
}

TEST_F(AutomationTest, DisabledRegistryFindsNothingAndRegistersNothing) {
    Object* before = Marked("Any");
    // Disabling also hides what was registered earlier, not just what comes later.
    Automation::Disable();
    EXPECT_TRUE(Automation::IsDisabled());
    Marked("Later");
    Object* target = nullptr;
    EXPECT_FALSE(Automation::TryGetFirstTarget("Any", target));
    EXPECT_FALSE(Automation::TryGetFirstTarget("Later", target));
    EXPECT_TRUE(Automation::GetAllTargets(SearchParameters("Any")).empty());
    Object* child = Marked("Child", Engine::Vector3::zero, before->Transform());
    // Still succeeds because the walk up the parents reads components and does not consult the
    // registry.
    EXPECT_TRUE(
        Automation::TryGetFirstParentWithId(SearchParameters("Any", true, IndexingType::Positional, child), target));
}

TEST_F(AutomationTest, ChangingTheIdMovesTheRegistration) {
    Object* object = Marked("Old");
    // The old entry has to go in the same step, or the object would answer to both ids.
    object->GetComponent<AutomationReference>()->SetId("New");
    Object* target = nullptr;
    EXPECT_FALSE(Automation::TryGetFirstTarget("Old", target));
    EXPECT_TRUE(Automation::TryGetFirstTarget("New", target));
}

} // namespace
} // namespace UtilsTests
