/*
 * Checks the provider against a scripted loader: initialization, catalog checks and updates,
 * existence queries, disposal and sprites shown on images. Each fixture test starts an operation,
 * runs frames, and compares what the callback recorded with the log and the loader's own counters.
 * Simulated time makes the waits and retries exact and quick. The last two tests cover static
 * helpers and need neither a provider nor frames.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetProviderTestSupport.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProviderUtils.h"

namespace AssetProviderTests {
namespace {

using Quarrowe::Common::AssetProvider::CatalogAssetProviderUtils;

// Holds the last outcome of a catalog callback and how often it came. The default success is
// false, so only calls tells a reported failure from a callback that never ran.
struct CatalogResult {
    int calls = 0;
    bool success = false;
    bool anUpdateWasAvailable = false;
    std::string error;
};

// Turns a null pointer into an empty string, which lets tests compare text in both the success and
// the failure case. The text can only be read by rethrowing; an exception not derived from
// std::exception passes on to the caller.
std::string Message(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class CatalogAssetProviderTest : public ProviderTest {
protected:
    // The callback writes through a reference, so the result must outlive every call the provider
    // may still make.
    Quarrowe::Common::AssetProvider::CatalogCallback Record(CatalogResult& result) {
        return [&result](bool success, bool available, std::exception_ptr error) {
            ++result.calls;
            result.success = success;
            result.anUpdateWasAvailable = available;
            result.error = Message(error);
        };
    }
};

TEST_F(CatalogAssetProviderTest, ASecondInitializeIsRefusedAndMakesNoSecondRetryer) {
    std::vector<std::string> outcomes;
    auto record = [&](bool success, std::exception_ptr error) {
        // On success the message is empty, so the entry is "ok " with its trailing space.
        outcomes.push_back((success ? "ok " : "failed ") + Message(error));
    };
    provider->Initialize(std::nullopt, record);
    // No frame has run, so the first call is still pending. The refusal is reported inside this
    // second call and therefore comes first in the list; the first call's success follows with the
    // next frame and is not disturbed.
    provider->Initialize(std::nullopt, record);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed Provider was already initialized!"}));
    RunFrame();
    EXPECT_EQ(outcomes.back(), "ok ");
    EXPECT_EQ(
        Engine::Object::FindObjectsOfType<Quarrowe::Common::AssetProvider::CatalogFailedHandleRetryerBehaviour>(true)
            .size(),
        1U);
}

// Switches off all four allowances, which leaves nothing for a retryer to do: the provider returns
// null and no scene object of that name is made. The runtime properties must still reach the
// loader.
TEST_F(CatalogAssetProviderTest, WithEveryAllowanceOffThereIsNoRetryer) {
    AssetProviderConfiguration configuration;
    configuration.AllowAfterTimeRetries = false;
    configuration.AllowAfterInternetReconnectedRetries = false;
    configuration.AllowMemoryToBeReleased = false;
    configuration.AllowStorageToBeCleared = false;
    configuration.RuntimePropertyValues = {{"CdnUrl", "http://cdn.example"}};
    Initialize(configuration);
    EXPECT_EQ(provider->Retryer(), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find(Quarrowe::Common::AssetProvider::CatalogFailedHandleRetryerBehaviour::LogTag),
              nullptr);
    EXPECT_EQ(loader->RuntimeProperties().at("CdnUrl"), "http://cdn.example");
}

TEST_F(CatalogAssetProviderTest, AFailedInitializationReachesTheCallback) {
    loader->FailInitialization("no catalog");
    std::string error;
    // Starts as true so that the later check can pass only if the callback ran and reported a
    // failure.
    bool success = true;
    provider->Initialize(std::nullopt, [&](bool ok, std::exception_ptr e) {
        success = ok;
        error = Message(e);
    });
    RunFrame();
    EXPECT_FALSE(success);
    EXPECT_EQ(error, "no catalog");
}

TEST_F(CatalogAssetProviderTest, UpdateWhileACheckIsHeldIsBusy) {
    Initialize();
    CatalogResult check, update;
    provider->CheckForCatalogUpdates(Record(check));
    // The check has started but no frame has run, so it still holds the provider. The update is
    // turned down inside this call, and the check goes on to succeed a frame later.
    provider->UpdateCatalogs(Record(update));
    EXPECT_EQ(update.calls, 1);
    EXPECT_FALSE(update.success);
    EXPECT_FALSE(update.anUpdateWasAvailable);
    EXPECT_EQ(update.error, "Catalog update or check is already in progress!");
    RunFrame();
    EXPECT_EQ(check.calls, 1);
    EXPECT_TRUE(check.success);
}

TEST_F(CatalogAssetProviderTest, UpdateWithoutAvailableUpdatesStartsNoUpdate) {
    Initialize();
    CatalogResult update;
    provider->UpdateCatalogs(Record(update));
    RunFrames(2);
    EXPECT_EQ(update.calls, 1);
    EXPECT_TRUE(update.success);
    // Finding nothing to update counts as success; this flag is what tells the caller that no
    // catalog changed.
    EXPECT_FALSE(update.anUpdateWasAvailable);
    EXPECT_TRUE(loader->UpdatedCatalogs().empty());
}

TEST_F(CatalogAssetProviderTest, UpdateWithLiveHandlesListsThreeAndCountsTheRest) {
    Initialize();
    loader->SetCatalogUpdates({"main"});
    std::vector<std::shared_ptr<IAssetHandle<Engine::Sprite>>> handles;
    // Five live handles are enough to pass the limit of three names in the message: a, b and c are
    // listed, and 5 - 3 gives "and 2 more".
    for (const char* key : {"a", "b", "c", "d", "e"}) handles.push_back(provider->LoadAsset<Engine::Sprite>(key));
    CatalogResult update;
    provider->UpdateCatalogs(Record(update));
    RunFrames(2);
    EXPECT_EQ(update.calls, 1);
    EXPECT_FALSE(update.success);
    // The flag reports what the check found, not how the update ended, so it is true even though
    // the update was refused.
    EXPECT_TRUE(update.anUpdateWasAvailable);
    EXPECT_EQ(update.error,
              "There should be no active handles while updating catalogs! Active handles: "
              "[AssetHandle a], [AssetHandle b], [AssetHandle c] and 2 more");
    EXPECT_TRUE(loader->UpdatedCatalogs().empty());
}

TEST_F(CatalogAssetProviderTest, UpdateWaitsForBundlesThatUnloadInTime) {
    Initialize();
    loader->SetCatalogUpdates({"main", "extra"});
    // The bundle unloads at a set moment on the simulated clock, two seconds from now. The update
    // has to wait for it and then go ahead within the three seconds run below.
    loader->SetLoadedBundle("icons", Engine::Time::RealtimeSinceStartup() + 2.0);
    CatalogResult update;
    provider->UpdateCatalogs(Record(update));
    RunFor(3.0);
    // The wait spans many frames, yet the warning may appear only once.
    EXPECT_EQ(Count(Warnings(), "[CatalogAssetProvider] Waiting for 1 asset bundle(s) to unload!"), 1);
    EXPECT_EQ(update.calls, 1);
    EXPECT_TRUE(update.success);
    EXPECT_TRUE(update.anUpdateWasAvailable);
    ASSERT_EQ(loader->UpdatedCatalogs().size(), 1U);
    // Both catalogs go to the loader in a single update call, in the order the check gave them.
    EXPECT_EQ(loader->UpdatedCatalogs()[0], (std::vector<std::string>{"main", "extra"}));
}

TEST_F(CatalogAssetProviderTest, UpdateRefusesBundlesStillLoadedAfterTheWait) {
    Initialize();
    loader->SetCatalogUpdates({"main"});
    // With -1.0 the bundles stay loaded for the whole test, so the wait runs out. Four of them
    // give three names and "and 1 more".
    for (const char* name : {"b1", "b2", "b3", "b4"}) loader->SetLoadedBundle(name, -1.0);
    CatalogResult update;
    provider->UpdateCatalogs(Record(update));
    // Brackets the time limit: nothing is reported after 4.9 seconds, and exactly one failure has
    // arrived by 5.4 seconds.
    RunFor(4.9);
    EXPECT_EQ(update.calls, 0);
    RunFor(0.5);
    ASSERT_EQ(update.calls, 1);
    EXPECT_FALSE(update.success);
    EXPECT_TRUE(update.anUpdateWasAvailable);
    EXPECT_EQ(update.error, "Some bundles were not unloaded. This could lead to errors like \"" +
                                loader->DuplicateBundleErrorText() + "\"! Loaded bundles: [b1], [b2], [b3] and 1 more");
    EXPECT_TRUE(loader->UpdatedCatalogs().empty());
}

TEST_F(CatalogAssetProviderTest, DisposalDuringTheBundleWaitCallsNothing) {
    Initialize();
    loader->SetCatalogUpdates({"main"});
    loader->SetLoadedBundle("b1", -1.0);
    CatalogResult update;
    provider->UpdateCatalogs(Record(update));
    RunFor(1.0);
    provider->Dispose();
    // Together with the second already run, this passes the point at which the wait would have
    // reported a failure. Disposal must silence that report too, not just stop the update.
    RunFor(6.0);
    EXPECT_EQ(update.calls, 0);
    EXPECT_TRUE(loader->UpdatedCatalogs().empty());
    // The provider is destroyed inside the test body, while the record its callback refers to
    // still exists, and time runs on to show that nothing late arrives.
    provider.reset();
    RunFor(1.0);
    EXPECT_EQ(update.calls, 0);
}

TEST_F(CatalogAssetProviderTest, ACustomCatalogLoadsWithTheHashOfItsUriAsSuffix) {
    Initialize();
    bool done = false;
    provider->LoadCustomCatalog("file:///catalog.json", [&](bool ok, std::exception_ptr) { done = ok; });
    RunFrame();
    EXPECT_TRUE(done);
    ASSERT_EQ(loader->LoadedContentCatalogs().size(), 1U);
    const std::string loaded = loader->LoadedContentCatalogs()[0];
    // The fake records the catalog as its address, a '#' and the suffix. Without a '#', find
    // returns npos, and npos + 1 wraps to 0: the suffix would be the whole address, whose other
    // characters fail the hexadecimal check below.
    const std::string suffix = loaded.substr(loaded.find('#') + 1);
    EXPECT_FALSE(suffix.empty());
    EXPECT_EQ(suffix.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST_F(CatalogAssetProviderTest, ExistsAsksTheLoaderForNonEmptyKeys) {
    Initialize();
    loader->SetMissing("gone");
    EXPECT_TRUE(provider->Exists<Engine::Sprite>(std::string("here")));
    EXPECT_FALSE(provider->Exists<Engine::Sprite>(std::string("gone")));
    // An empty key and an evaluator holding nothing are both answered with false, rather than
    // being treated as errors.
    EXPECT_FALSE(provider->Exists<Engine::Sprite>(std::string()));
    EXPECT_FALSE(provider->Exists<Engine::Sprite>(Quarrowe::Common::AssetProvider::KeyOrEvaluator{}));
}

TEST_F(CatalogAssetProviderTest, DisposeReleasesEveryHandleAndTheRetryer) {
    Initialize();
    auto a = provider->LoadAsset<Engine::Sprite>("a");
    auto b = provider->LoadAsset<Engine::Sprite>("b");
    EXPECT_EQ(provider->GetAllActiveHandles().size(), 2U);
    // Active handles are listed in the order they were created, so the first is the one for "a".
    EXPECT_EQ(provider->GetAllActiveHandles()[0].get(), a.get());
    provider->Dispose();
    RunFrame();
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
    // The test still shares ownership of the handle, so it can be read after disposal. A released
    // handle reports itself as failed, even though its load never went wrong.
    EXPECT_TRUE(a->IsFailed());
    EXPECT_EQ(loader->HeldOperations(), 0);
    EXPECT_EQ(Engine::SceneObject::Find(Quarrowe::Common::AssetProvider::CatalogFailedHandleRetryerBehaviour::LogTag),
              nullptr);
}

// Starts each image test with an initialized provider and an image in the scene. The loading and
// fallback sprites are recognised by pointer, while a loaded sprite is recognised by its name,
// which the fake loader sets to the key.
class LoadSpriteTest : public CatalogAssetProviderTest {
protected:
    void SetUp() override {
        CatalogAssetProviderTest::SetUp();
        Initialize();
        image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    }
    std::shared_ptr<const Engine::Sprite> loading = std::make_shared<Engine::Sprite>(Engine::Sprite{"loading"});
    std::shared_ptr<const Engine::Sprite> fallback = std::make_shared<Engine::Sprite>(Engine::Sprite{"fallback"});
    Engine::Image* image = nullptr;
};

TEST_F(LoadSpriteTest, TwiceWithOneKeyWhileLoadingStartsOneLoad) {
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    // The second call comes before any frame, while the first load is pending, and must join it
    // instead of starting another.
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    EXPECT_EQ(image->Sprite(), loading);
    RunFrame();
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
    // Loaded: the same key shows the sprite again without a load.
    image->SetSprite(nullptr);
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    // No frame has run since the call, so the sprite must have been set inside it.
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
}

TEST_F(LoadSpriteTest, AnotherKeyReleasesTheFirstHandle) {
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    // Keeps the first handle alive so that its state can be read after the provider has let go of
    // it. The count of one active handle then shows that the second load replaced the first.
    auto first = provider->SpriteHandleOf(image);
    provider->LoadSprite(image, "Icons/gem", loading, fallback);
    EXPECT_TRUE(first->IsFailed());
    EXPECT_EQ(provider->ActiveHandleCount(), 1U);
    RunFrame();
    EXPECT_EQ(image->Sprite()->name, "Icons/gem");
}

TEST_F(LoadSpriteTest, AFailedLoadShowsTheFallbackAndALaterRetryReplacesIt) {
    // Only the first attempt fails, so the retry during the four seconds below succeeds and its
    // sprite takes the place of the fallback.
    loader->FailOnAttempt("Icons/coin", 1, RemoteFailure("Cannot connect to destination host"));
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    RunFrame();
    EXPECT_EQ(image->Sprite(), fallback);
    RunFor(4.0);
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
}

TEST_F(LoadSpriteTest, AnImageDestroyedBeforeTheLoadForbidsRetries) {
    loader->FailOnAttempt("Icons/coin", 1, RemoteFailure("Cannot connect to destination host"));
    // The load takes two frames, which leaves time to destroy the image while it is pending. The
    // three frames below carry it past its failure.
    loader->SetCompletionFrames("Icons/coin", 2);
    provider->LoadSprite(image, "Icons/coin", loading, fallback);
    auto handle = provider->SpriteHandleOf(image);
    Engine::Object::Destroy(image->SceneObject());
    RunFrames(3);
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::NotAvailable);
    // The same failure is retried within this time when the image is alive, as the previous test
    // shows. A load count still at one therefore means the retry was really forbidden.
    RunFor(4.0);
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
}

// The unit is chosen from the exact size before rounding: 1048575 bytes is just below 1 MB, so it
// stays in KB, and 1023.999 rounds to "1024 KB". The sign does not affect the unit, so -1536 gives
// "-1.5 KB". INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be negated;
// -2^63 / 2^40 gives -8388608 TB.
TEST(BytesToStringTest, FormatsByMagnitude) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 B"},         {1023, "1023 B"},           {-1023, "-1023 B"},
        {1024, "1 KB"},     {1536, "1.5 KB"},           {1048575, "1024 KB"},
        {1048576, "1 MB"},  {1610612736, "1.5 GB"},     {1099511627776, "1 TB"},
        {-1536, "-1.5 KB"}, {INT64_MIN, "-8388608 TB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(CatalogAssetProviderUtils::BytesToString(c.bytes), c.text);
    }
}

TEST(NetworkFailureHandlesTest, FailWithTheirTextAndNoAnswer) {
    auto noInternet = CatalogAssetProviderUtils::CreateNoInternetAsyncOperationHandle();
    auto inaccessible = CatalogAssetProviderUtils::CreateServerInaccessibleAsyncOperationHandle();
    EXPECT_EQ(noInternet->ErrorMessage(), "No Internet Connection");
    EXPECT_EQ(inaccessible->ErrorMessage(), "Cannot connect to destination host");
    try {
        // Only this exception type is caught, so any other one leaves the test body and fails the
        // test. The empty result marks a failure in which no server answered, unlike an HTTP
        // error.
        std::rethrow_exception(noInternet->OperationException());
    } catch (const Engine::Catalog::RemoteProviderException& e) {
        EXPECT_FALSE(e.WebRequestResult().has_value());
    }
}

} // namespace
} // namespace AssetProviderTests
