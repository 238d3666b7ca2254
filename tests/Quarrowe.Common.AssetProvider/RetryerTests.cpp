/*
 * Drives failed asset loads through simulated frames and checks when, how often and on what
 * condition they are tried again. A test sets up the provider, scripts the failure in the fake
 * loader, requests the asset and then lets time pass. The order matters: a failure scripted for
 * attempt 1 has to be in place before the load starts. Results are read from three sides: the
 * loader's count of attempts, the retryer's status and waiting count, and the text of logged
 * warnings and errors. The classification test skips the frames and asks the retryer directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetProviderTestSupport.h"
#include "Engine/UI/Sprite.h"
#include "System/Task.h"

namespace AssetProviderTests {
namespace {

using Retryer = Quarrowe::Common::AssetProvider::CatalogFailedHandleRetryerBehaviour;

class RetryerTest : public ProviderTest {
protected:
    // A load whose owner allows retries.
    std::shared_ptr<IAssetHandle<Engine::Sprite>> Load(const std::string& key) {
        return provider->LoadAsset<Engine::Sprite>(key, [](IAssetHandle<Engine::Sprite>& h) { h.AllowRetry(true); });
    }
    // The real times at which the loads of key started, sampled once per frame.
    std::vector<double> RunRecordingStarts(const std::string& key, double seconds, double dt = 0.05) {
        std::vector<double> starts;
        // Starting from the current count leaves out loads made before this call, so the first
        // attempt is not in the result.
        int seen = loader->LoadCount(key);
        const double until = Engine::Time::RealtimeSinceStartup() + seconds;
        while (Engine::Time::RealtimeSinceStartup() < until) {
            RunFrame(dt);
            // Starts are noticed by comparing counts after a frame, so a recorded time can be up
            // to one frame late, and two starts within one frame would give a single entry.
            if (loader->LoadCount(key) != seen) {
                seen = loader->LoadCount(key);
                starts.push_back(Engine::Time::RealtimeSinceStartup());
            }
        }
        return starts;
    }
};

TEST_F(RetryerTest, ARetryableDownloadErrorOnlineIsRetriedAfterTheGrowingDelaysThenLoggedOnce) {
    Initialize();
    loader->FailAlways("Icons/coin", RemoteFailure("Cannot connect to destination host"));
    // Taken before the load because the first delay runs from the start of the attempt, not from
    // the moment it failed.
    const double first = Engine::Time::RealtimeSinceStartup();
    auto handle = Load("Icons/coin");
    // The five delays add up to 2 + 4 + 8 + 14 + 22 = 50 s, or 55.5 s with the largest tolerated
    // lateness. The rest of the 120 s shows that no sixth retry follows.
    const std::vector<double> retries = RunRecordingStarts("Icons/coin", 120.0);
    ASSERT_EQ(retries.size(), 5U);
    const double delays[] = {2, 4, 8, 14, 22};
    double previous = first;
    for (std::size_t i = 0; i < retries.size(); ++i) {
        SCOPED_TRACE(i);
        const double waited = retries[i] - previous;
        // Counted from the start of the failed attempt, plus up to one check interval.
        EXPECT_GE(waited, delays[i]);
        // Retries start on a periodic check, so one may be about a second late. The further 0.1 s
        // covers two frames of 0.05 s, one for each sampled time.
        EXPECT_LE(waited, delays[i] + 1.1);
        previous = retries[i];
    }
    // One first attempt plus five retries.
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 6);
    EXPECT_EQ(Count(Errors(), "AssetHandle Icons/coin failed. RetryNo: 5. Retry: NotAvailable."), 1);
    // The shorter text would match an error for any retry number, so a count of 1 proves that the
    // five earlier failures logged no such error.
    EXPECT_EQ(Count(Errors(), "failed. RetryNo:"), 1);
}

TEST_F(RetryerTest, OfflineWaitsForReconnectionLogsOnceAndRetriesWhenReachable) {
    Initialize();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    loader->FailOnAttempt("a", 1, RemoteFailure("Cannot connect to destination host"));
    // A different message that is also retried after a delay, so two handles wait on the same lost
    // connection.
    loader->FailOnAttempt("b", 1, RemoteFailure("SSL CA certificate error"));
    auto a = Load("a");
    auto b = Load("b");
    // Far longer than the first delay of 2 s, so the unchanged load count comes from being offline
    // and not from a delay still running.
    RunFor(30.0);
    EXPECT_EQ(Count(Warnings(), "[CatalogFailedHandleRetryerBehaviour] Waiting for internet reconnection!"), 1);
    EXPECT_EQ(loader->LoadCount("a"), 1);
    EXPECT_EQ(provider->Retryer()->InternetReconnectionStatus(), Retryer::Status::InProgress);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Just over one second is enough for a check to see the connection. The handles' own delay ran
    // out long ago, so both start again at once.
    RunFor(1.2);
    EXPECT_EQ(Count(Warnings(), "Internet was reconnected!"), 1);
    EXPECT_EQ(loader->LoadCount("a"), 2);
    EXPECT_EQ(loader->LoadCount("b"), 2);
    // Gives the restarted loads a frame to finish before the handles are inspected.
    RunFrame();
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_EQ(provider->Retryer()->InternetReconnectionStatus(), Retryer::Status::Available);
}

TEST_F(RetryerTest, TwoOutOfMemoryFailuresLeadToOneMemoryRelease) {
    Initialize();
    loader->FailOnAttempt("a", 1, {FakeCatalogLoader::FailureKind::OutOfMemory});
    // A second failure kind that leads to the same remedy: both handles wait for one release
    // instead of requesting one apiece.
    loader->FailOnAttempt("b", 1, {FakeCatalogLoader::FailureKind::InsufficientMemory, "", 0, false});
    auto a = Load("a");
    auto b = Load("b");
    RunFor(3.0);
    EXPECT_EQ(Count(Warnings(), "Memory release was requested!"), 1);
    EXPECT_EQ(Count(Warnings(), "Memory was released!"), 1);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
    // The one release is spent: a third out-of-memory failure is final.
    loader->FailOnAttempt("c", 1, {FakeCatalogLoader::FailureKind::OutOfMemory});
    auto c = Load("c");
    RunFor(3.0);
    // With no release left there is nothing to wait for, so the handle fails after its first
    // attempt and the error is logged straight away.
    EXPECT_EQ(loader->LoadCount("c"), 1);
    EXPECT_EQ(Count(Errors(), "AssetHandle c failed"), 1);
    EXPECT_EQ(Count(Warnings(), "Memory release was requested!"), 1);
}

TEST_F(RetryerTest, APredicateRefusingTheReleaseDropsTheWaitingHandles) {
    AssetProviderConfiguration configuration;
    int asked = 0;
    // The counter is captured by reference and must outlive the callback's use. Returning false
    // refuses the release.
    configuration.OnBeforeMemoryIsReleased = [&asked](System::CancellationToken) -> System::Task<bool> {
        ++asked;
        co_return false;
    };
    Initialize(configuration);
    loader->FailOnAttempt("a", 1, {FakeCatalogLoader::FailureKind::OutOfMemory});
    auto a = Load("a");
    RunFor(3.0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Count(Warnings(), "Memory release failed! Reason: Canceled by custom callback!"), 1);
    EXPECT_EQ(loader->LoadCount("a"), 1);
    // Refusal ends the wait: the handle stays failed, leaves the queue without a second load, and
    // the release is marked unavailable.
    EXPECT_TRUE(a->IsFailed());
    EXPECT_EQ(provider->Retryer()->WaitingCount(), 0U);
    EXPECT_EQ(provider->Retryer()->MemoryReleaseStatus(), Retryer::Status::Unavailable);
}

TEST_F(RetryerTest, ADiskFullErrorWithAnInvalidBundleCacheFailsTheCleanup) {
    Initialize();
    loader->SetBundleCache({false, true, "/nowhere", false});
    // This code and 0x80070027 in the next test both lead to a storage cleanup.
    loader->FailOnAttempt("a", 1, {FakeCatalogLoader::FailureKind::StorageIO, "Disk full", 0x80070070U});
    auto a = Load("a");
    RunFor(3.0);
    EXPECT_EQ(Count(Warnings(), "Storage cleanup was requested!"), 1);
    EXPECT_EQ(Count(Warnings(), "Storage cleanup failed! Reason: The current bundle cache is not valid"), 1);
    // The cache is checked before cleaning, so an invalid one means no clean call, and without a
    // cleanup the load is not repeated.
    EXPECT_EQ(loader->CleanCacheCount(), 0);
    EXPECT_EQ(loader->LoadCount("a"), 1);
}

TEST_F(RetryerTest, ADiskFullErrorCleansTheCacheOnceAndRetries) {
    Initialize();
    loader->FailOnAttempt("a", 1, {FakeCatalogLoader::FailureKind::StorageIO, "Disk full", 0x80070027U});
    // A download that cannot write takes the same route as the I/O error, so one cleanup serves
    // both handles.
    loader->FailOnAttempt("b", 1, RemoteFailure("Unable to write data"));
    auto a = Load("a");
    auto b = Load("b");
    RunFor(3.0);
    EXPECT_EQ(loader->CleanCacheCount(), 1);
    EXPECT_EQ(Count(Warnings(), "Storage was cleaned-up!"), 1);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
}

TEST_F(RetryerTest, ClassificationTable) {
    Initialize();
    const Retryer& retryer = *provider->Retryer();
    struct Case {
        const char* name;
        FakeCatalogLoader::Failure failure;
        int retryNo;
        RetryFlags expected;
    };
    using K = FakeCatalogLoader::FailureKind;
    // For downloads the message selects the remedy, for I/O errors the code does. The retry number
    // limits the timed retries: 2 still gives RetryAfterTime and 5 gives NotAvailable, while
    // running out of memory at number 9 still asks for a release.
    const Case cases[] = {
        {"retryable download",
         {K::RemoteDownload, "Cannot connect to destination host"},
         0,
         RetryFlags::RetryAfterTime},
        {"certificate", {K::RemoteDownload, "SSL CA certificate error"}, 2, RetryFlags::RetryAfterTime},
        {"past the last retry", {K::RemoteDownload, "Cannot connect to destination host"}, 5, RetryFlags::NotAvailable},
        {"download without answer", {K::RemoteDownloadWithoutResult, "x"}, 0, RetryFlags::NotAvailable},
        {"download out of memory", {K::RemoteDownload, "Out of memory"}, 0, RetryFlags::RetryAfterMemoryIsReleased},
        {"download cannot write",
         {K::RemoteDownload, "Unable to write data"},
         0,
         RetryFlags::RetryAfterStorageIsCleared},
        {"other download error", {K::RemoteDownload, "HTTP/1.1 404 Not Found"}, 0, RetryFlags::NotAvailable},
        {"out of memory", {K::OutOfMemory}, 9, RetryFlags::RetryAfterMemoryIsReleased},
        {"disk full", {K::StorageIO, "", 0x80070070U}, 0, RetryFlags::RetryAfterStorageIsCleared},
        {"other I/O error", {K::StorageIO, "", 0x80070005U}, 0, RetryFlags::NotAvailable},
        {"other error", {K::Other, "boom"}, 0, RetryFlags::NotAvailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(retryer.GetRetryStatus(c.retryNo, FakeCatalogLoader::MakeError(c.failure)), c.expected);
    }
    // A failure without an error is retried after time only.
    EXPECT_EQ(retryer.GetRetryStatus(0, nullptr), RetryFlags::RetryAfterTime);
    // The limit of five holds without an error too.
    EXPECT_EQ(retryer.GetRetryStatus(5, nullptr), RetryFlags::NotAvailable);
}

TEST_F(RetryerTest, ACheckIntervalAboveOneSecondStillPassesEverySecond) {
    AssetProviderConfiguration configuration;
    configuration.RetryCheckInterval = 5.0F;
    // A short delay makes the check interval the thing that decides when the retry starts.
    configuration.MinRetryDelay = 0.1F;
    Initialize(configuration);
    loader->FailOnAttempt("a", 1, RemoteFailure("Cannot connect to destination host"));
    auto a = Load("a");
    const std::vector<double> retries = RunRecordingStarts("a", 3.0);
    ASSERT_EQ(retries.size(), 1U);
    // The recorded value is a clock reading, not a wait, so the bound relies on the clock being
    // near zero when the test begins. Waiting the configured 5 s would leave the list empty within
    // the 3 s run.
    EXPECT_LE(retries[0], 1.2);
}

TEST_F(RetryerTest, AHandleReleasedWhileItWaitsIsDropped) {
    Initialize();
    loader->FailOnAttempt("a", 1, RemoteFailure("Cannot connect to destination host"));
    auto a = Load("a");
    // One frame is enough for the failure to reach the retryer's queue.
    RunFrame();
    EXPECT_EQ(provider->Retryer()->WaitingCount(), 1U);
    a->Release();
    // Runs past the 2 s delay and the following check, when a handle still queued would have been
    // loaded again.
    RunFor(5.0);
    EXPECT_EQ(provider->Retryer()->WaitingCount(), 0U);
    EXPECT_EQ(loader->LoadCount("a"), 1);
}

} // namespace
} // namespace AssetProviderTests
