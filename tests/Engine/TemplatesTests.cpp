/*
 * Checks that a template registered under a key is built on first use into a prototype that stays
 * out of scenes and searches, and that Instantiate turns it into live copies. The component used
 * here logs its hook calls to one shared list, so an empty list means that nothing came alive. The
 * fixture registers a builder that counts its runs, which separates building from copying. Both
 * the list and the count must be reset around each test, as the list outlives the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Resources.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::SceneObject;
using Engine::Templates;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list for the whole process, since a component's hooks have no way to reach the fixture. It
// is made on the first call.
std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// Carries one plain value and one handle into its own tree, because a copy must treat them
// differently: popupId is copied as it is, while content has to point at the copy's own child.
class Popup : public Engine::Cloneable<Popup> {
public:
    int popupId = 0;
    Engine::Ref<Engine::Transform> content;

    // A handle is remapped only if it is passed to the map here, so a new handle field needs a
    // line of its own.
    void RemapReferences(const Engine::ReferenceMap& map) override { map(content); }

protected:
    // The object's name is part of the entry, so a hook run on a prototype reads differently from
    // one run on its copy.
    void Awake() override { Hooks().push_back(Name() + ":Awake"); }
    void OnEnable() override { Hooks().push_back(Name() + ":OnEnable"); }
};

class TemplatesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        Hooks().clear();
        builds = 0;
        // The builder captures this, so it may run only while this fixture lives. Registering does
        // not run it.
        Templates::Register("Popups/ShopPopup", [this](SceneObject& root) {
            ++builds;
            auto* popup = root.AddComponent<Popup>();
            popup->popupId = 42;
            // The child gives the tree a second object and a handle that stays inside the tree,
            // which the remapping test follows.
            popup->content = SceneObject::Create("Content", root.Transform())->Transform();
        });
    }
    // The list is cleared last, so entries pushed while the base class tears down are dropped too.
    void TearDown() override {
        TestSupport::EngineTest::TearDown();
        Hooks().clear();
    }
    // Runs of the builder registered in SetUp; builders that tests register themselves do not
    // touch it.
    int builds = 0;
};

TEST_F(TemplatesTest, ThePrototypeIsBuiltOnceLazilyAndStaysInert) {
    EXPECT_FALSE(Templates::IsBuilt("Popups/ShopPopup"));
    EXPECT_EQ(builds, 0);

    SceneObject* prototype = Templates::Get("Popups/ShopPopup");
    // Two frames give a wrongly live prototype the chance to run its hooks, so that the empty list
    // below proves something.
    RunFrames(2);

    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(Templates::Get("Popups/ShopPopup"), prototype);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(prototype->IsPrototype());
    // The name is the last part of the key: "Popups/ShopPopup" gives "ShopPopup".
    EXPECT_EQ(prototype->Name(), "ShopPopup");
    EXPECT_FALSE(prototype->Scene().IsValid());
    EXPECT_THAT(Hooks(), IsEmpty());
    EXPECT_THAT(Engine::Object::FindObjectsOfType<Popup>(true), IsEmpty());
    EXPECT_EQ(SceneObject::Find("ShopPopup"), nullptr);
    EXPECT_EQ(SceneObject::Find("Content"), nullptr);
}

TEST_F(TemplatesTest, FieldsOfATemplateReadWithoutCopyingIt) {
    Popup* popup = Templates::Get<Popup>("Popups/ShopPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupId, 42);
    EXPECT_THAT(Engine::Object::FindObjectsOfType<Popup>(true), IsEmpty());
    EXPECT_THAT(Hooks(), IsEmpty());
}

TEST_F(TemplatesTest, InstantiateCopiesTheTreeIntoTheSceneAndRemapsItsHandles) {
    SceneObject* prototype = Templates::Get("Popups/ShopPopup");
    SceneObject* copy = Engine::Instantiate(prototype);

    // No frame has run since Instantiate, so both hooks ran inside that call, Awake first.
    EXPECT_THAT(Hooks(), ElementsAre("ShopPopup(Clone):Awake", "ShopPopup(Clone):OnEnable"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsPrototype());
    EXPECT_TRUE(copy->Scene().IsLoaded());
    auto* popup = copy->GetComponent<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupId, 42);
    ASSERT_TRUE(popup->content);
    // Follows the handle to the child and up again. A handle left unmapped would end at the
    // prototype's transform instead of the copy's.
    EXPECT_EQ(popup->content->SceneObject()->Transform()->Parent(), copy->Transform());
    EXPECT_THAT(Engine::Object::FindObjectsOfType<Popup>(true), ElementsAre(popup));

    // A second copy comes from the same prototype: the builder's count stays at 1 while the search
    // finds two popups.
    Engine::Instantiate(prototype);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Popup>(true).size(), 2U);
}

TEST_F(TemplatesTest, RegisteringAKeyAgainRebuildsFromTheNewBuilder) {
    // Held as a Ref so that the test can watch the old prototype go: it turns false once the
    // object is destroyed, here checked after one frame.
    Engine::Ref<SceneObject> old(Templates::Get("Popups/ShopPopup"));
    Templates::Register("Popups/ShopPopup", [](SceneObject& root) { root.AddComponent<Popup>()->popupId = 7; });
    EXPECT_FALSE(Templates::IsBuilt("Popups/ShopPopup"));
    EXPECT_EQ(Templates::Get<Popup>("Popups/ShopPopup")->popupId, 7);
    RunFrame();
    EXPECT_FALSE(old);
    EXPECT_THAT(Templates::Keys(), ElementsAre("Popups/ShopPopup"));
}

TEST_F(TemplatesTest, AnUnknownKeyGivesNothing) {
    EXPECT_EQ(Templates::Get("Popups/Missing"), nullptr);
    EXPECT_EQ(Templates::Get<Popup>("Popups/Missing"), nullptr);
    EXPECT_FALSE(Templates::Has("Popups/Missing"));
    EXPECT_THROW(Templates::Register("", [](SceneObject&) {}), System::ArgumentException);
}

TEST_F(TemplatesTest, AThrowingBuilderLeavesNothingAndIsTriedAgain) {
    int attempts = 0;
    Templates::Register("Fragile", [&](SceneObject& root) {
        // The first run adds a Popup before it throws. Had the half-built root been kept, the last
        // check would find that Popup; the second run adds none.
        if (++attempts == 1) {
            root.AddComponent<Popup>();
            throw std::runtime_error("not yet");
        }
    });
    EXPECT_THROW(Templates::Get("Fragile"), std::runtime_error);
    EXPECT_FALSE(Templates::IsBuilt("Fragile"));
    EXPECT_NE(Templates::Get("Fragile"), nullptr);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Templates::Get<Popup>("Fragile"), nullptr);
}

TEST_F(TemplatesTest, AUITemplateHasAUIRectRootThatItsCopiesKeepAndItsAssetPathFinds) {
    Engine::UITemplates::RegisterAsset("Items/Card", [](SceneObject& root) {
        // A cast to a reference throws std::bad_cast if the root is not a UIRect, so the builder
        // itself checks the kind of root it is given.
        dynamic_cast<Engine::UIRect&>(*root.Transform()).SetSizeDelta({260.0F, 360.0F});
        root.AddComponent<Popup>()->popupId = 3;
    });
    auto* card = Engine::Resources::Load<Popup>("Items/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->popupId, 3);
    // Instantiating a component gives the matching component on the copy, from which the copied
    // root is reached.
    auto* copy = Engine::Instantiate(card);
    auto* rect = dynamic_cast<Engine::UIRect*>(copy->SceneObject()->Transform());
    ASSERT_NE(rect, nullptr) << "the copy's root is a UI rect too";
    EXPECT_EQ(rect->SizeDelta().x, 260.0F);
    // Registered again as a plain template, the key's root is a plain transform.
    Templates::Register("Items/Card", [](SceneObject& root) { root.AddComponent<Popup>(); });
    EXPECT_EQ(dynamic_cast<Engine::UIRect*>(Templates::Get("Items/Card")->Transform()), nullptr);
    EXPECT_EQ(dynamic_cast<Engine::UIRect*>(Templates::Get("Popups/ShopPopup")->Transform()), nullptr);
}

} // namespace
} // namespace EngineTests
