/*
 * Checks the asynchronous side of asset loading: instantiating registered templates through the
 * catalog, and requests to the resource store. Both hand back an operation at once and finish it
 * in a later RunFrame, so the tests look at the operation before and after a frame. Completion
 * handlers run when the operation finishes. The two differ on absent assets: the catalog fails the
 * operation, while a resource request completes without an asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AssetCatalog.h"
#include "Engine/EngineReset.h"
#include "Engine/Object.h"
#include "Engine/ResourceRequest.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::AssetCatalog;
using Engine::AsyncOperationStatus;
using Engine::CatalogOperation;

class AssetCatalogTest : public TestSupport::EngineTest {
protected:
    // The template is registered without the ".template" extension that a request's key must
    // carry. Its root gets a position of its own so that a test can tell whether placing it under
    // a parent changed it.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Templates::Register("UI/Marker", [](Engine::SceneObject& root) {
            root.Transform()->SetLocalPosition({1.0F, 2.0F, 3.0F});
        });
    }
    // Without a parent the instance is requested at the top level. The final false makes the
    // instance keep the template's local position instead of its world position.
    std::shared_ptr<CatalogOperation> Instantiate(const std::string& key, Engine::SceneObject* parent = nullptr) {
        return AssetCatalog::Current()->InstantiateAsync(key, parent != nullptr ? parent->Transform() : nullptr, false);
    }
};

TEST_F(AssetCatalogTest, InstantiatesOnTheNextFrameUnderTheParent) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    parent->Transform()->SetPosition({10.0F, 0.0F, 0.0F});
    auto operation = Instantiate("UI/Marker.template", parent);
    // Collecting each status, rather than keeping the last, also proves that the handler ran
    // exactly once.
    std::vector<AsyncOperationStatus> seen;
    operation->OnCompleted([&](CatalogOperation& done) { seen.push_back(done.Status()); });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(parent->Transform()->ChildCount(), 0);

    RunFrame();
    ASSERT_EQ(seen, std::vector<AsyncOperationStatus>{AsyncOperationStatus::Succeeded});
    Engine::SceneObject* marker = operation->Result();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Transform()->Parent(), parent->Transform());
    // The parent stands at x = 10, yet the local x is still 1; keeping the world position would
    // have made it -9.
    EXPECT_EQ(marker->Transform()->LocalPosition(), Engine::Vector3(1.0F, 2.0F, 3.0F));
}

TEST_F(AssetCatalogTest, AHandlerAddedToADoneOperationRunsAtOnce) {
    auto operation = Instantiate("UI/Marker.template");
    RunFrame();
    int calls = 0;
    // The operation is already done, so the handler runs inside this call. The following frame
    // must not run it a second time.
    operation->OnCompleted([&](CatalogOperation&) { ++calls; });
    EXPECT_EQ(calls, 1);
    RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetCatalogTest, UnknownKeysAndKeysWithoutTheExtensionFail) {
    // "UI/Marker" is the registered name and still fails, because the extension is required;
    // ".template" has the extension but no name. Failures also arrive through the completion
    // handler, with an error text and no result.
    for (const std::string& key : std::vector<std::string>{"UI/Marker", "UI/Missing.template", ".template", ""}) {
        SCOPED_TRACE(key);
        auto operation = Instantiate(key);
        std::string error;
        operation->OnCompleted([&](CatalogOperation& done) { error = done.Error(); });
        RunFrame();
        EXPECT_EQ(operation->Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(operation->Result(), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AssetCatalogTest, AParentDestroyedBeforeTheInstantiationFailsIt) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    auto operation = Instantiate("UI/Marker.template", parent);
    // Destroyed at once, so the parent is already gone when the frame handles the request. The
    // request then fails and leaves no stray object at the top level.
    Engine::Object::DestroyImmediate(parent);
    RunFrame();
    EXPECT_EQ(operation->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Engine::SceneObject>().empty());
}

TEST_F(AssetCatalogTest, ARequestMadeByACompletionWaitsForTheNextFrame) {
    auto first = Instantiate("UI/Marker.template");
    std::shared_ptr<CatalogOperation> second;
    // The handler makes its request while the frame is completing the first one. Deferring it to
    // the next frame keeps a chain of such requests from running on within a single frame.
    first->OnCompleted([&](CatalogOperation&) { second = Instantiate("UI/Marker.template"); });
    RunFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDone());
    RunFrame();
    EXPECT_TRUE(second->IsDone());
}

TEST_F(AssetCatalogTest, AResetDropsPendingWork) {
    auto operation = Instantiate("UI/Marker.template");
    Engine::ResetForTests();
    // Registered again after the reset, so a request that had survived would find its template and
    // finish. That it stays unfinished shows the pending work was dropped.
    Engine::Templates::Register("UI/Marker", [](Engine::SceneObject&) {});
    RunFrame();
    EXPECT_FALSE(operation->IsDone());
}

class ResourceRequestTest : public TestSupport::EngineTest {};

TEST_F(ResourceRequestTest, CompletesOnALaterFrameWithTheAssetOrNone) {
    Engine::Resources::Create<Engine::TextAsset>("Configs/Text", "hello");
    auto found = Engine::Resources::LoadAsync("Configs/Text");
    auto missing = Engine::Resources::LoadAsync("Configs/Missing");
    ASSERT_NE(found, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(found->IsDone());
    int completions = 0;
    found->OnCompleted(
        Engine::AsyncOperation::CompletedHandler::FromCallable([&](Engine::AsyncOperation&) { ++completions; }));
    RunFrame();
    EXPECT_TRUE(found->IsDone());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(found->AssetAs<Engine::TextAsset>(), nullptr);
    EXPECT_EQ(found->AssetAs<Engine::TextAsset>()->Text(), "hello");
    EXPECT_TRUE(missing->IsDone());
    // An absent asset is not a failure here: the request completes normally and callers must check
    // the asset for null.
    EXPECT_FALSE(missing->HasFailed());
    EXPECT_EQ(missing->Asset(), nullptr);
}

TEST_F(ResourceRequestTest, UnloadingUnusedAssetsFinishesOnALaterFrameAndKeepsTheStore) {
    Engine::Resources::Create<Engine::TextAsset>("Configs/Text", "hello");
    auto unload = Engine::Resources::UnloadUnusedAssets();
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->IsDone());
    RunFrame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->HasFailed());
    // The store itself keeps the asset, so unloading does not remove it even though the test holds
    // no pointer to it.
    ASSERT_NE(Engine::Resources::Load<Engine::TextAsset>("Configs/Text"), nullptr);
}

TEST_F(ResourceRequestTest, NoRequestForAMalformedPath) {
    // Empty paths, leading, trailing or doubled separators and dot segments yield no request at
    // all, so callers must check for null before attaching a handler. A well-formed path to a
    // missing asset does get a request.
    for (const std::string& path : std::vector<std::string>{"", "/a", "a/", "a//b", "a/../b", "./a"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Engine::Resources::LoadAsync(path), nullptr);
    }
}

} // namespace
} // namespace EngineTests
