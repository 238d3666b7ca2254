/*
 * Follows asset handles from request to release against a fake catalog loader, with frames stepped
 * by hand. A request returns a handle registered with the provider; when the loader finishes, the
 * handle changes state, runs its callback and, on failure, either waits for a retry or logs the
 * error. The tests cover loads, instances, downloads, size queries and scenes, checking state,
 * callback counts, logged errors and the number of active handles. Timing matters throughout: some
 * outcomes must be visible before a frame has run, others only afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AssetProviderTestSupport.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/Sprite.h"
#include "System/CancellationToken.h"
#include "System/Task.h"

namespace AssetProviderTests {
namespace {

using Quarrowe::Common::AssetProvider::AssetReference;
using Quarrowe::Common::AssetProvider::IAssetInstanceHandle;
using Quarrowe::Common::AssetProvider::IBaseHandle;
using Quarrowe::Common::AssetProvider::IDownloadHandle;
using Quarrowe::Common::AssetProvider::IDownloadSizeHandle;
using Quarrowe::Common::AssetProvider::KeyEvaluatorPtr;
using Quarrowe::Common::AssetProvider::KeyOrEvaluator;
using Quarrowe::Common::AssetProvider::LoadSceneParameters;

class AssetHandleTest : public ProviderTest {};

// A reference that never evaluates.
class BrokenReference final : public Quarrowe::Common::AssetProvider::IKeyEvaluator {
public:
    std::optional<std::string> RuntimeKey() const override { return std::nullopt; }
    bool RuntimeKeyIsValid() const override { return false; }
    std::string TypeName() const override { return "BrokenReference"; }
};

TEST_F(AssetHandleTest, AHandleStartedWithAKeyErrorIsFailedAndCallsItsCallbackOnceWithItself) {
    Initialize();
    int calls = 0;
    IAssetHandle<Engine::Sprite>* seen = nullptr;
    auto handle = provider->LoadAsset<Engine::Sprite>(std::string(), [&](IAssetHandle<Engine::Sprite>& h) {
        ++calls;
        seen = &h;
    });
    // Extra frames would expose a second callback or a late load.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, handle.get());
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_FALSE(handle->IsLoading());
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::NotAvailable);
    // The bad key is refused before the loader is asked for anything.
    EXPECT_EQ(loader->TotalLoads(), 0);
    ASSERT_EQ(Count(Errors(), "AssetHandle  failed. RetryNo: 0. Retry: NotAvailable. Exception: "), 1);
    EXPECT_EQ(Count(Errors(), "empty key is not supported!"), 1);
    // The failed handle stays registered until its owner lets it go.
    EXPECT_EQ(provider->ActiveHandleCount(), 1U);
    handle->Release();
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
}

TEST_F(AssetHandleTest, KeyErrorsNameTheirCause) {
    Initialize();
    // Three ways to have no usable key: no key at all, a reference that yields nothing, and a null
    // reference. The handles are dropped and no frame runs, so each error has to be logged during
    // the request itself.
    provider->LoadAsset<Engine::Sprite>(KeyOrEvaluator{});
    provider->LoadAsset<Engine::Sprite>(KeyOrEvaluator(KeyEvaluatorPtr(std::make_shared<BrokenReference>())));
    provider->LoadAsset<Engine::Sprite>(KeyOrEvaluator(KeyEvaluatorPtr()));
    EXPECT_EQ(Count(Errors(), "null key is not supported!"), 1);
    EXPECT_EQ(Count(Errors(), "could not evaluate key from key-evaluator of type BrokenReference!"), 1);
    EXPECT_EQ(Count(Errors(), "could not evaluate key from null key-evaluator!"), 1);
}

TEST_F(AssetHandleTest, ALoadCompletingInsideTheRequestFinishesTheHandleOnce) {
    Initialize();
    // Zero frames makes the load finish inside LoadAsset, before the handle variable is assigned.
    // The callback must therefore work on its parameter and not on that variable.
    loader->SetCompletionFrames("Icons/coin", 0);
    int calls = 0;
    auto handle = provider->LoadAsset<Engine::Sprite>("Icons/coin", [&](IAssetHandle<Engine::Sprite>& h) {
        ++calls;
        EXPECT_TRUE(h.IsLoaded());
    });
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle->IsLoaded());
    ASSERT_NE(handle->Asset(), nullptr);
    EXPECT_EQ(handle->Asset()->name, "Icons/coin");
    // Awaiting a finished handle completes at once.
    EXPECT_TRUE(handle->GetAwaitable().IsCompleted());
}

TEST_F(AssetHandleTest, AwaitingResumesOnTheMainThreadInTheFrameTheLoadCompletes) {
    Initialize();
    loader->SetCompletionFrames("Icons/coin", 3);
    auto handle = provider->LoadAsset<Engine::Sprite>("Icons/coin");
    // Taken after the request, so the three frames of delay are counted from here.
    const std::int32_t started = Engine::Time::FrameCount();
    std::int32_t resumedIn = -1;
    std::int32_t completedIn = -1;
    bool onMain = false;
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine frame and survive the suspension, whereas captures would die with the
    // temporary lambda.
    auto waiter = [](std::shared_ptr<IAssetHandle<Engine::Sprite>> h, std::int32_t* resumed,
                     bool* main) -> System::Task<> {
        co_await h->GetAwaitable();
        *resumed = Engine::Time::FrameCount();
        *main = System::MainThread::IsCurrent();
    }(handle, &resumedIn, &onMain);
    // The ten-frame limit turns a lost resumption into a failed check instead of an endless loop.
    while (resumedIn < 0 && Engine::Time::FrameCount() < started + 10) {
        RunFrame();
        if (completedIn < 0 && handle->IsLoaded()) completedIn = Engine::Time::FrameCount();
    }
    EXPECT_EQ(completedIn, started + 3);
    // The awaiting code must not lag a frame behind the load.
    EXPECT_EQ(resumedIn, completedIn);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST_F(AssetHandleTest, AwaitingWithACancelledTokenIsCancelled) {
    Initialize();
    auto handle = provider->LoadAsset<Engine::Sprite>("Icons/coin");
    System::CancellationTokenSource source;
    source.Cancel();
    // No frame has run, so the load is still open and the cancellation alone decides the result.
    EXPECT_TRUE(handle->GetAwaitable(source.Token()).IsCanceled());
    System::CancellationTokenSource later;
    auto pending = handle->GetAwaitable(later.Token());
    // A live token leaves the awaitable pending, and cancelling it later ends the wait without any
    // frame being run.
    EXPECT_FALSE(pending.IsCompleted());
    later.Cancel();
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(AssetHandleTest, RetryNeedsAFlagOfTheStoredStatus) {
    Initialize();
    // Only the first attempt fails, so the second load can go through.
    loader->FailOnAttempt("Icons/coin", 1, {FakeCatalogLoader::FailureKind::OutOfMemory});
    // A retryer that never gets to act: memory releases are allowed, but the predicate waits.
    auto handle =
        provider->LoadAsset<Engine::Sprite>("Icons/coin", [](IAssetHandle<Engine::Sprite>& h) { h.AllowRetry(true); });
    RunFrame();
    ASSERT_EQ(handle->RetryStatus(), RetryFlags::RetryAfterMemoryIsReleased);
    // The stored status is RetryAfterMemoryIsReleased, so a request for RetryAfterTime does not
    // match: it returns false and starts no load.
    EXPECT_FALSE(handle->Retry(RetryFlags::RetryAfterTime));
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
    EXPECT_TRUE(handle->Retry(RetryFlags::Any));
    // The count goes from 1 to 2 with no frame in between, so Retry issues the new load
    // immediately.
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 2);
    // A held operation reads NotAvailable whatever was stored.
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::NotAvailable);
}

TEST_F(AssetHandleTest, ARetryableFailureIsQueuedSilentlyAndTheSameFailureNeverAllowedIsLoggedOnce) {
    Initialize();
    // Both keys fail in the same way. Only the AllowRetry call in the first callback differs, so
    // it alone explains the different outcomes.
    loader->FailAlways("Icons/a", RemoteFailure("Cannot connect to destination host"));
    loader->FailAlways("Icons/b", RemoteFailure("Cannot connect to destination host"));
    auto allowed =
        provider->LoadAsset<Engine::Sprite>("Icons/a", [](IAssetHandle<Engine::Sprite>& h) { h.AllowRetry(true); });
    auto final = provider->LoadAsset<Engine::Sprite>("Icons/b");
    RunFrame();
    EXPECT_EQ(allowed->RetryStatus(), RetryFlags::RetryAfterTime);
    EXPECT_EQ(final->RetryStatus(), RetryFlags::NotAvailable);
    // A failure that will be retried is not reported as an error yet.
    EXPECT_EQ(Count(Errors(), "AssetHandle Icons/a failed"), 0);
    EXPECT_EQ(Count(Errors(), "AssetHandle Icons/b failed. RetryNo: 0. Retry: NotAvailable."), 1);
    // Just the handle that allowed a retry is queued.
    EXPECT_EQ(provider->Retryer()->WaitingCount(), 1U);
}

TEST_F(AssetHandleTest, ARetryThatSucceedsCallsTheCallbackASecondTime) {
    Initialize();
    loader->FailOnAttempt("Icons/coin", 1, RemoteFailure("Cannot connect to destination host"));
    std::vector<bool> loaded;
    auto handle = provider->LoadAsset<Engine::Sprite>("Icons/coin", [&](IAssetHandle<Engine::Sprite>& h) {
        loaded.push_back(h.IsLoaded());
        // Has to be called during the failed completion, since that is when the handle learns
        // whether it may be queued. On the second, successful call it has nothing left to permit.
        h.AllowRetry(true);
    });
    // Long enough for the time-based retry to come round and its load to complete.
    RunFor(4.0);
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
    EXPECT_TRUE(handle->IsLoaded());
    // RetryNo is not part of the public interface, so the test casts across to the implementation
    // class and then up to its base. Numbering starts at 0 for the first attempt, which makes the
    // one retry number 1.
    EXPECT_EQ(static_cast<Quarrowe::Common::AssetProvider::BaseHandle*>(
                  dynamic_cast<Quarrowe::Common::AssetProvider::CatalogOperationHandle*>(handle.get()))
                  ->RetryNo(),
              1);
}

TEST_F(AssetHandleTest, ACallbackThatThrowsTurnsTheCompletionIntoALoggedFailure) {
    Initialize();
    // The load itself succeeds; the exception from the callback is what turns the handle into a
    // failed one. Retry was never allowed, so the failure is final and is logged straight away.
    auto handle = provider->LoadAsset<Engine::Sprite>(
        "Icons/coin", [](IAssetHandle<Engine::Sprite>&) { throw System::InvalidOperationException("boom"); });
    RunFrame();
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_EQ(Count(Errors(),
                    "AssetHandle Icons/coin failed. RetryNo: 0. Retry: NotAvailable. Exception: "
                    "System.InvalidOperationException: boom"),
              1);
}

// Release arrives while the handle is still inside its own completion, so the completion code must
// cope with losing its registration and its operation part way through.
TEST_F(AssetHandleTest, ACallbackMayReleaseItsOwnHandle) {
    Initialize();
    std::shared_ptr<IAssetHandle<Engine::Sprite>> handle;
    handle = provider->LoadAsset<Engine::Sprite>("Icons/coin", [&](IAssetHandle<Engine::Sprite>& h) { h.Release(); });
    auto* raw = handle.get();
    handle.reset();
    RunFrame();
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
    (void)raw;
    // Checks that the loader's operation was given back too, beyond the handle leaving the
    // provider's list.
    EXPECT_EQ(loader->HeldOperations(), 0);
}

TEST_F(AssetHandleTest, ReleasingAnInstanceHandleDestroysTheInstance) {
    // The template is registered under the same text that the request uses as its key.
    Engine::Templates::Register("Trains/Loco", [](Engine::SceneObject&) {});
    Initialize();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* made = nullptr;
    auto handle = provider->InstantiateAsset(std::string("Trains/Loco"), parent->Transform(), false,
                                             [&](bool ok, Engine::SceneObject* instance) {
                                                 EXPECT_TRUE(ok);
                                                 made = instance;
                                             });
    RunFrame();
    ASSERT_NE(made, nullptr);
    // Tracks the object's life and tests false once it is destroyed, where the raw pointer would
    // simply dangle. It has to be taken before the release.
    Engine::Ref<Engine::SceneObject> instance(made);
    handle->Release();
    RunFrame();
    EXPECT_FALSE(instance);
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
}

TEST_F(AssetHandleTest, AnAutoReleasedInstanceReleasesItsHandleWhenDestroyed) {
    Engine::Templates::Register("Trains/Loco", [](Engine::SceneObject&) {});
    Initialize();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* made = nullptr;
    // With the auto-release flag set, the returned handle can be ignored. The provider keeps it
    // registered for as long as the instance lives.
    provider->InstantiateAsset(std::string("Trains/Loco"), parent->Transform(), true,
                               [&](bool, Engine::SceneObject* instance) { made = instance; });
    RunFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(provider->ActiveHandleCount(), 1U);
    // Destroying the instance is the only action taken; the handle must follow by itself.
    Engine::Object::Destroy(made);
    RunFrame();
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
}

TEST_F(AssetHandleTest, AnInstantiationWhoseParentDiedFailsWithoutItsCallback) {
    Engine::Templates::Register("Trains/Loco", [](Engine::SceneObject&) {});
    Initialize();
    // Two frames of delay leave time to destroy the parent while the load is still under way.
    loader->SetCompletionFrames("Trains/Loco", 2);
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    int calls = 0;
    auto handle = provider->InstantiateAsset(std::string("Trains/Loco"), parent->Transform(), false,
                                             [&](bool, Engine::SceneObject*) { ++calls; });
    Engine::Object::Destroy(parent);
    RunFrames(3);
    // Unlike a key error, which does reach the callback, this failure shows only in the handle's
    // state and in the log.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_EQ(Count(Errors(), "Parent was destroyed!"), 1);
}

TEST_F(AssetHandleTest, ADownloadHandleReleasesItselfAfterAFinalCompletion) {
    Initialize();
    // In bytes: 2048 / 1024 gives the "2 KB" expected below.
    loader->SetDownloadSize(2048);
    int calls = 0;
    auto handle = provider->DownloadAssets({std::string("a"), std::string("b")}, [&](IDownloadHandle& h) {
        ++calls;
        std::int64_t size = 0;
        EXPECT_TRUE(h.TryGetDownloadSize(size));
        EXPECT_EQ(size, 2048);
        EXPECT_EQ(h.GetReadableDownloadSize(), "2 KB");
    });
    // The size is known before the first frame runs, while the progress still stands at zero.
    EXPECT_EQ(handle->GetReadableDownloadProgress(), "0 B/2 KB");
    RunFrame();
    EXPECT_EQ(calls, 1);
    // Starts at a value other than zero, to prove that a failed query overwrites it with 0.
    std::int64_t size = 7;
    EXPECT_FALSE(handle->TryGetDownloadSize(size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(handle->GetReadableDownloadSize(), "N/A");
    // Nobody called Release here. The size is readable inside the callback but gone afterwards, so
    // callers have to fetch what they need there.
    EXPECT_EQ(provider->ActiveHandleCount(), 0U);
}

TEST_F(AssetHandleTest, ASizeQueryThatFindsNothingSucceedsButReportsNoSize) {
    Initialize();
    auto handle = provider->CalculateDownloadSize(std::vector<KeyOrEvaluator>{std::string("a")});
    RunFrame();
    // No size was set on the loader, so the query finds nothing to download. That is a success,
    // yet TryGetDownloadSize still returns false, and a caller cannot read false as a failed
    // query. The readable form is "0 B", as opposed to the "N/A" of a released download.
    EXPECT_TRUE(handle->IsLoaded());
    std::int64_t size = 5;
    EXPECT_FALSE(handle->TryGetDownloadSize(size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(handle->GetReadableDownloadSize(), "0 B");
}

TEST_F(AssetHandleTest, ASizeQueryOverATextAndAnUnevaluableReferenceFailsWithTheReferenceError) {
    Initialize();
    int calls = 0;
    std::string name;
    auto handle = provider->CalculateDownloadSize(
        std::vector<KeyOrEvaluator>{std::string("a"), KeyEvaluatorPtr(std::make_shared<BrokenReference>())},
        [&](IDownloadSizeHandle& h) {
            ++calls;
            name = h.DebugName();
        });
    // Checked without running a frame, so the callback was called within the request. At that
    // moment the name lists the text key but not the reference that failed.
    EXPECT_EQ(name, "DownloadSizeHandle a");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_EQ(Count(Errors(), "could not evaluate key from key-evaluator of type BrokenReference!"), 1);
}

TEST_F(AssetHandleTest, DebugNamesListTheirKeys) {
    Initialize();
    struct Case {
        std::vector<KeyOrEvaluator> keys;
        std::string name;
    };
    // Up to two keys are written out in full. With five, the first two are named and the remaining
    // 5 - 2 = 3 are counted. A reference appears under its own key.
    const std::vector<Case> cases = {
        {{}, "DownloadHandle no-key"},
        {{std::string("a")}, "DownloadHandle a"},
        {{std::string("a"), std::string("b")}, "DownloadHandle a, b"},
        {{std::string("a"), std::string("b"), std::string("c"), std::string("d"), std::string("e")},
         "DownloadHandle a, b and 3 more"},
        {{KeyEvaluatorPtr(std::make_shared<AssetReference>("r"))}, "DownloadHandle r"},
    };
    for (const auto& c : cases) {
        auto handle = provider->DownloadAssets(c.keys);
        EXPECT_EQ(handle->DebugName(), c.name);
        // Each download is let go before the next case starts.
        handle->Release();
    }
    // The prefix tells the kinds of handle apart, while the key text follows the same pattern.
    EXPECT_EQ(provider->LoadAsset<Engine::Sprite>("x")->DebugName(), "AssetHandle x");
    EXPECT_EQ(provider->LoadScene(std::string("S"), LoadSceneParameters{})->DebugName(), "AssetSceneHandle S");
}

TEST_F(AssetHandleTest, ASceneLoadWithTheEmptyKeyHandsTheFailedHandleToTheCallback) {
    Initialize();
    const Quarrowe::Common::AssetProvider::IAssetSceneHandle* seen = nullptr;
    auto handle = provider->LoadScene(std::string(), LoadSceneParameters{}, true, 100,
                                      [&](Quarrowe::Common::AssetProvider::IAssetSceneHandle& h) { seen = &h; });
    // No frame has run, so the callback must have been called inside LoadScene, with the very
    // handle that is then returned.
    EXPECT_EQ(seen, handle.get());
    EXPECT_TRUE(handle->IsFailed());
    Engine::Scene scene;
    // A failed load has no scene to give, and the query says so through its return value.
    EXPECT_FALSE(handle->TryGetScene(scene));
}

} // namespace
} // namespace AssetProviderTests
