/*
 * Checks the resource registry: data objects and templates are registered under a path, then found
 * again by path and requested type. A template is handed out as a prototype object or as a
 * component on that prototype, and only instantiating it gives a live copy. The tests also fix
 * when a data object is enabled, which entries a folder takes in, which paths are refused, and
 * where an asynchronous load completes within a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/ResourceRequest.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Resources;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts its OnEnable calls, so a test can tell when the registry enables it and that it does so
// once.
class Settings : public Engine::DataObject {
public:
    explicit Settings(int v = 0) : value(v) {}
    int value;
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// Adds nothing but a more derived type, used to ask for a Settings object as something it is not.
class SpecialSettings : public Settings {
public:
    using Settings::Settings;
};

// The id tells which template a found component came from.
class Fader : public Engine::Cloneable<Fader> {
public:
    int id = 0;
};

class ResourcesTest : public TestSupport::EngineTest {};

TEST_F(ResourcesTest, LoadByPathAndType) {
    // The argument after the path goes to the constructor, so value is 3 here.
    Settings* settings = Resources::Create<Settings>("Configs/Localization", 3);
    Resources::RegisterTemplate("Faders/Black", [](SceneObject& root) { root.AddComponent<Fader>()->id = 9; });

    EXPECT_EQ(Resources::Load<Settings>("Configs/Localization"), settings);
    // A base type finds the object as well; the more derived type and the unrelated one below get
    // null.
    EXPECT_EQ(Resources::Load<Engine::DataObject>("Configs/Localization"), settings);
    EXPECT_EQ(Resources::Load<SpecialSettings>("Configs/Localization"), nullptr);
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("Configs/Localization"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Configs/Missing"), nullptr);
    // A folder on the way to an asset is not an asset itself.
    EXPECT_EQ(Resources::Load<Settings>("Configs"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Faders/Black"), nullptr);
    // The name is the last segment of the path.
    EXPECT_EQ(settings->Name(), "Localization");

    SceneObject* prototype = Resources::Load<SceneObject>("Faders/Black");
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsPrototype());
    // Asking for a component type returns the component on the template's prototype, already set
    // up by the registered function.
    Fader* fader = Resources::Load<Fader>("Faders/Black");
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->id, 9);

    SceneObject* copy = Engine::Instantiate(prototype);
    EXPECT_FALSE(copy->IsPrototype());
    EXPECT_EQ(copy->GetComponent<Fader>()->id, 9);
}

TEST_F(ResourcesTest, AFirstLoadEnablesADataObjectOnce) {
    Settings* settings = Resources::Create<Settings>("RuntimeData");
    // Creating alone does not enable the object; the first load does, and the later loads leave
    // the count at 1.
    EXPECT_EQ(settings->enables, 0);
    Resources::Load<Settings>("RuntimeData");
    Resources::Load<Settings>("RuntimeData");
    Resources::LoadAll<Settings>("");
    EXPECT_EQ(settings->enables, 1);
}

TEST_F(ResourcesTest, LoadAllTakesAFolderAndItsSubfoldersInRegistrationOrder) {
    Resources::RegisterTemplate("Popups/Shop", [](SceneObject& root) { root.AddComponent<Fader>()->id = 1; });
    auto* text = Resources::Create<Engine::TextAsset>("Popups/Readme", "not a fader");
    // Shares the leading letters of Popups but is another folder, so its id 2 must not appear in
    // the result. Folders match by whole segments.
    Resources::RegisterTemplate("PopupsExtra/Other", [](SceneObject& root) { root.AddComponent<Fader>()->id = 2; });
    Resources::RegisterTemplate("Popups/Deep/Inner", [](SceneObject& root) { root.AddComponent<Fader>()->id = 3; });
    Resources::RegisterTemplate("Popups/Plain", [](SceneObject&) {});

    std::vector<int> ids;
    for (Fader* fader : Resources::LoadAll<Fader>("Popups")) ids.push_back(fader->id);
    EXPECT_THAT(ids, ElementsAre(1, 3));
    // A folder may end in a slash here, while the path of a single asset may not.
    EXPECT_EQ(Resources::LoadAll<Fader>("Popups/").size(), 2U);
    // Shop, Inner and Plain: each template counts as an object even without a Fader, and the text
    // does not.
    EXPECT_EQ(Resources::LoadAll<SceneObject>("Popups").size(), 3U);
    EXPECT_THAT(Resources::LoadAll<Engine::TextAsset>("Popups"), ElementsAre(text));
    EXPECT_EQ(text->Text(), "not a fader");
    EXPECT_EQ(Resources::LoadAll<Fader>("").size(), 3U);
    EXPECT_THAT(Resources::LoadAll<Fader>("Nowhere"), IsEmpty());
}

TEST_F(ResourcesTest, OnePathMayHoldAssetsOfSeveralTypes) {
    auto* text = Resources::Create<Engine::TextAsset>("Contractors/Bob", "skeleton");
    Resources::RegisterTemplate("Contractors/Bob", [](SceneObject& root) { root.AddComponent<Fader>(); });
    // The requested type decides between the two entries, so the template registered later does
    // not replace the text.
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("Contractors/Bob"), text);
    EXPECT_NE(Resources::Load<Fader>("Contractors/Bob"), nullptr);
    EXPECT_TRUE(Resources::Exists("Contractors/Bob"));
}

TEST_F(ResourcesTest, MalformedPathsAreRefused) {
    for (const char* path : {"", "/Rooted", "Trailing/", "A//B", "A/../B", "./A", "A\\B"}) {
        SCOPED_TRACE(path);
        // The same bad path throws when registering but gives only null when loading.
        EXPECT_THROW(Resources::Create<Settings>(path), System::ArgumentException);
        EXPECT_EQ(Resources::Load<Settings>(path), nullptr);
    }
    EXPECT_THROW(Resources::Register("Fine", nullptr), System::ArgumentNullException);
}

// The request is made before anything else touches the scene manager, so the order cannot come
// from which of the two happened to be used first.
TEST_F(ResourcesTest, AnAsynchronousLoadCompletesAfterTheSceneLoadsOfItsFrame) {
    Resources::Create<Engine::TextAsset>("Configs/Text", "hello");
    std::vector<std::string> order;
    // Started before the scene load, yet expected to complete after it, within the single frame
    // run below.
    auto request = Resources::LoadAsync("Configs/Text");
    ASSERT_NE(request, nullptr);
    request->OnCompleted(Engine::AsyncOperation::CompletedHandler::FromCallable(
        [&](Engine::AsyncOperation&) { order.push_back("resource"); }));
    Engine::SceneManager::RegisterScene("Assets/Scenes/Probe.scene", {});
    auto load = Engine::SceneManager::LoadSceneAsync("Probe", Engine::LoadSceneMode::Additive);
    load->OnCompleted(Engine::AsyncOperation::CompletedHandler::FromCallable(
        [&](Engine::AsyncOperation&) { order.push_back("scene"); }));

    RunFrame();

    EXPECT_THAT(order, ElementsAre("scene", "resource"));
}

} // namespace
} // namespace EngineTests
