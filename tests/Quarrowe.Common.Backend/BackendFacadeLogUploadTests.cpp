// The log upload as the facade drives it against the local test backend: records queued through
// the facade leave for the discovered "applogs" URL on the facade's log ticks, and disposal sends
// what is left in one request.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestFixture.h"
#include "System/String.h"

namespace BackendTests {
namespace {

class BackendFacadeLogUploadTest : public BackendTest {
protected:
    void QueueNumbered(int count, int from = 0) {
        for (int i = from; i < from + count; ++i)
            Facade().SendLogAsync(Json{{"message", "line " + std::to_string(i)}, {"n", i}});
    }
    static std::vector<int> Numbers(const std::vector<TestBackend::Json>& records) {
        std::vector<int> numbers;
        for (const auto& record : records) numbers.push_back(record.value("n", -1));
        return numbers;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> numbers;
        for (int i = from; i < to; ++i) numbers.push_back(i);
        return numbers;
    }
    // Frames with the facade's per-frame step, as the session runs them, until a batch leaves;
    // then frames without it until that upload has ended. The frame count of the departure.
    std::int32_t FramesUntilABatchLeaves(int maxFrames = 200) {
        const std::size_t queued = Facade().GetLogSender().QueuedCount();
        for (int i = 0; i < maxFrames; ++i) {
            RunFrame(0.016);
            Facade().Update(0.016F);
            if (Facade().GetLogSender().QueuedCount() != queued) {
                const std::int32_t frame = Engine::Time::FrameCount();
                // The upload runs on a worker: it may be over already, before this frame ends.
                Drive([&] { return !Facade().GetLogSender().IsSending(); });
                return frame;
            }
        }
        ADD_FAILURE() << "no batch left in " << maxFrames << " frames";
        return -1;
    }
    void FinishUploads() {
        Drive([&] { return !Facade().GetLogSender().IsSending(); });
    }
};

TEST_F(BackendFacadeLogUploadTest, RecordsQueuedBeforeDiscoveryLeaveForAppLogsOnEverySixtiethFrame) {
    QueueNumbered(150);
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    EXPECT_EQ(Facade().GetLogSender().Url(), Server().Url("applogs"));
    ASSERT_EQ(Server().Logs().Batches().size(), 0u);

    const std::int32_t first = FramesUntilABatchLeaves();
    const std::int32_t second = FramesUntilABatchLeaves();

    EXPECT_EQ(first % 60, 0) << first;
    EXPECT_EQ(second % 60, 0) << second;
    EXPECT_GT(second, first);
    ASSERT_TRUE(Server().Logs().WaitForBatches(2));
    const auto batches = Server().Logs().Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(Numbers(batches[0].Records), Range(0, 100));
    EXPECT_EQ(Numbers(batches[1].Records), Range(100, 150));
    // The upload has a transport of its own: the logged-in facade's headers stay off it.
    for (const auto& [name, value] : batches[0].Headers) {
        EXPECT_NE(System::String::ToLowerInvariant(name).rfind("qrwe-", 0), 0u) << name;
    }
    EXPECT_EQ(Server().RequestCount("applogs"), 2u);
}

TEST_F(BackendFacadeLogUploadTest, DiscoveryWithoutAppLogsHandsTheDefaultUrlToTheSender) {
    Server().RemoveEndpoint("applogs");
    ASSERT_TRUE(Discover());
    EXPECT_EQ(Facade().GetLogSender().Url(), "http://127.0.0.1:1/default-logs");
}

TEST_F(BackendFacadeLogUploadTest, DisposalSendsEverythingLeftInOneRequestAndTakesNoMore) {
    ASSERT_TRUE(Discover());
    QueueNumbered(250);

    Facade().Dispose();

    EXPECT_EQ(Facade().GetLogSender().QueuedCount(), 0u);
    EXPECT_TRUE(Facade().GetLogSender().IsDisposed());
    ASSERT_TRUE(Server().Logs().WaitForBatches(1));
    FinishUploads();
    Facade().SendLogAsync(Json{{"n", 250}});
    EXPECT_EQ(Facade().GetLogSender().QueuedCount(), 0u);
    for (int i = 0; i < 120; ++i) {
        RunFrame(0.016);
        Facade().Update(0.016F);
    }
    FinishUploads();
    const auto batches = Server().Logs().Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Numbers(batches[0].Records), Range(0, 250));
}

TEST_F(BackendFacadeLogUploadTest, NullRecordsAreNotQueued) {
    Facade().SendLogAsync(Json());
    EXPECT_EQ(Facade().GetLogSender().QueuedCount(), 0u);
}

TEST_F(BackendFacadeLogUploadTest, TheSharedCommonHeadersAreTheFacadesOwn) {
    ASSERT_TRUE(Discover());
    const auto shared = Facade().SharedCommonHeaders();
    ASSERT_TRUE(LoginByDevice().Success);
    EXPECT_EQ(shared.get(), &Facade().CommonHeaders());
    EXPECT_EQ((*shared)["QRWE-Player-Id"], Server().CurrentPlayer().PlayerId);
}

} // namespace
} // namespace BackendTests
