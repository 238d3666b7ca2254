/*
 * Checks two ways of getting a template by folder and name, each with a fallback name. The direct
 * load returns the asset or a request to the caller; the catalogue route instantiates the template
 * under a parent on a later frame and reports through a callback. The two look for the fallback in
 * different places: the direct load stays in the same folder, the catalogue route goes to the
 * "Fallbacks/" folder. The log is captured throughout, because when an error is written is part of
 * the behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/ResourceRequest.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/ResourceUtils.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::ResourceUtils;

// Counts calls over all receivers. It lives outside the component so that a test can still read it
// after the receiver has been destroyed.
int g_receivedAnywhere = 0;

class Receiver : public Engine::Cloneable<Receiver> {
public:
    void OnLoaded(Engine::SceneObject* object) {
        ++calls;
        ++g_receivedAnywhere;
        received = object;
    }
    int calls = 0;
    // Holds no ownership; it reads as null when null was reported, so the call counter is what
    // shows that a callback ran.
    Engine::Ref<Engine::SceneObject> received;
};

class ResourceUtilsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Templates::Register("Popups/Shop", [](Engine::SceneObject& root) { root.SetName("Shop"); });
        Engine::Templates::Register("Popups/Generic", [](Engine::SceneObject& root) { root.SetName("Generic"); });
        // This one gets no Resources entry, and its name differs from that of the popup with the
        // same last part, so the instance's name shows which folder it came from.
        Engine::Templates::Register("Fallbacks/Generic",
                                    [](Engine::SceneObject& root) { root.SetName("FallbackGeneric"); });
        Engine::Resources::RegisterTemplate("Popups/Shop", "Popups/Shop");
        Engine::Resources::RegisterTemplate("Popups/Generic", "Popups/Generic");
        parent = Engine::SceneObject::Create("Parent");
        receiverObject = Engine::SceneObject::Create("Receiver");
        receiver = receiverObject->AddComponent<Receiver>();
    }

    // Binds the method to the receiver component rather than using a lambda, so the callback has a
    // target whose lifetime can be checked before the call.
    ResourceUtils::InstantiateCallback Callback() {
        return ResourceUtils::InstantiateCallback::Bind<&Receiver::OnLoaded>(receiver);
    }

    Engine::SceneObject* parent = nullptr;
    Engine::SceneObject* receiverObject = nullptr;
    Receiver* receiver = nullptr;
    // As a member it exists before SetUp runs, so messages written during setup would also show up
    // in the checks for an empty log.
    TestSupport::LogCapture log;
};

TEST_F(ResourceUtilsTest, LoadResourceTakesTheResourceThenTheFallback) {
    EXPECT_EQ(ResourceUtils::LoadResource("Popups/", "Shop", "Generic")->Name(), "Shop");
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());

    // The path is the folder and name joined as they are. The error about the first path is logged
    // even though the fallback then succeeds.
    EXPECT_EQ(ResourceUtils::LoadResource("Popups/", "Bank", "Generic")->Name(), "Generic");
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{"Cannot load resource: Popups/Bank"});
    log.Clear();

    EXPECT_EQ(ResourceUtils::LoadResource("Popups/", "Bank", "Missing"), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              (std::vector<std::string>{"Cannot load resource: Popups/Bank",
                                        "Cannot load fallback resource: Popups/Missing"}));
}

TEST_F(ResourceUtilsTest, LoadResourceAsyncCompletesOnALaterFrame) {
    auto request = ResourceUtils::LoadResourceAsync("Popups/", "Shop", "Generic");
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Asset(), nullptr);
    RunFrame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Path(), "Popups/Shop");
    ASSERT_NE(request->AssetAs<Engine::SceneObject>(), nullptr);
    EXPECT_EQ(request->AssetAs<Engine::SceneObject>()->Name(), "Shop");
}

// The fallback is chosen while the request is being made, not when it completes. A missing
// resource thus ends with a null asset, no error and no fallback, and the caller has to check the
// asset itself.
TEST_F(ResourceUtilsTest, LoadResourceAsyncAsksForTheFallbackOnlyWhenNoRequestCanBeMade) {
    // A missing resource still makes a request: it completes without an asset.
    auto missing = ResourceUtils::LoadResourceAsync("Popups/", "Bank", "Generic");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Path(), "Popups/Bank");
    RunFrame();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());

    // A path containing ".." is refused outright, so the fallback's request is returned from the
    // same call.
    auto fallback = ResourceUtils::LoadResourceAsync("Popups/", "../Bank", "Generic");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Path(), "Popups/Generic");
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{"Cannot load resource: Popups/../Bank"});
    log.Clear();

    // Both names are refused, the empty one and the one that yields a double slash, so the result
    // is null and there is no request to wait for.
    EXPECT_EQ(ResourceUtils::LoadResourceAsync("Popups/", "", "/x"), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              (std::vector<std::string>{"Cannot load resource: Popups/", "Cannot load fallback resource: Popups//x"}));
}

TEST_F(ResourceUtilsTest, CatalogTemplateIsInstantiatedUnderTheParentOnALaterFrame) {
    ResourceUtils::InstantiateResourceFromCatalogs("Popups/", "Shop", "Generic", parent->Transform(), Callback());
    EXPECT_EQ(receiver->calls, 0);
    RunFrame();
    ASSERT_EQ(receiver->calls, 1);
    Engine::SceneObject* shop = receiver->received.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Name(), "Shop(Clone)");
    EXPECT_EQ(shop->Transform()->Parent(), parent->Transform());
}

// The missing template costs one frame and the fallback a second, so no callback has come after
// the first. A successful fallback logs no error here, unlike in LoadResource.
TEST_F(ResourceUtilsTest, AMissingCatalogTemplateFallsBackToTheFallbacksFolder) {
    ResourceUtils::InstantiateResourceFromCatalogs("Popups/", "Bank", "Generic", parent->Transform(), Callback());
    RunFrame();
    EXPECT_EQ(receiver->calls, 0);
    RunFrame();
    ASSERT_EQ(receiver->calls, 1);
    ASSERT_NE(receiver->received.Get(), nullptr);
    EXPECT_EQ(receiver->received.Get()->Name(), "FallbackGeneric(Clone)");
    EXPECT_EQ(receiver->received.Get()->Transform()->Parent(), parent->Transform());
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
}

// "Shop" exists under "Popups/" but not under "Fallbacks/", so the fallback fails too. The
// callback still runs exactly once, with null, and callers must handle that. The message names the
// template without its folder.
TEST_F(ResourceUtilsTest, WithoutEitherTemplateTheFailureIsLoggedAndNoneReported) {
    ResourceUtils::InstantiateResourceFromCatalogs("Popups/", "Bank", "Shop", parent->Transform(), Callback());
    RunFrames(2);
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->received.Get(), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{"Cannot load template: Bank"});
    EXPECT_EQ(parent->Transform()->ChildCount(), 0);
}

TEST_F(ResourceUtilsTest, ACallbackWhoseTargetIsGoneIsNotCalled) {
    ResourceUtils::InstantiateResourceFromCatalogs("Popups/", "Shop", "Generic", parent->Transform(), Callback());
    g_receivedAnywhere = 0;
    // The receiver must be gone before the frame that would deliver the result, hence the
    // immediate form of destruction. The callback is then skipped quietly, with no error or
    // exception logged.
    Engine::Object::DestroyImmediate(receiverObject);
    RunFrames(2);
    EXPECT_EQ(g_receivedAnywhere, 0);
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Conditions(Engine::LogType::Exception).empty());
}

} // namespace
} // namespace UtilsTests
