// The log upload against the local test backend: batches, gzip on the wire, no common headers,
// drops on failure, the flush at disposal, and producers on many threads.
#include <zlib.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestFixture.h"
#include "Quarrowe.Common.Backend/Logs/LogSender.h"
#include "Quarrowe.Common.Logger/Writer.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

// Drives a LogSender by hand and compares what it uploaded with what was queued. Numbered records
// turn batch limits and queue order into plain integer lists that Numbers and Range can compare.
// The usual path is to queue, advance with Tick, then read the batches and request counts recorded
// by the test server. Failures leave no batch to read, so those tests look at the queue length and
// the captured "nolog" lines instead. A LogCapture has to exist before the upload whose line it
// should hold.
class LogSenderTest : public BackendTest {
protected:
    // The from argument lets a second call carry on the numbering: 150 records from 100 get n =
    // 100 to 249, so one Range can check across both calls.
    void QueueNumbered(LogSender& sender, int count, int from = 0) {
        for (int i = from; i < from + count; ++i) sender.Send(Json{{"message", "line " + std::to_string(i)}, {"n", i}});
    }
    // One tick of the facade's log cadence, then frames until that upload has ended.
    void Tick(LogSender& sender) {
        sender.Update();
        // The sending flag is cleared on the main thread, so frames have to run before the next
        // Update can start another batch. If Update started nothing, the condition already holds.
        Drive([&] { return !sender.IsSending(); });
    }
    static std::vector<int> Numbers(const std::vector<TestBackend::Json>& records) {
        std::vector<int> numbers;
        // A record without n becomes -1, which none of the expected ranges contains, so it fails
        // the comparison instead of being skipped.
        for (const auto& record : records) numbers.push_back(record.value("n", -1));
        return numbers;
    }
    // Half-open: Range(200, 250) holds 200 to 249, which is 50 numbers.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> numbers;
        for (int i = from; i < to; ++i) numbers.push_back(i);
        return numbers;
    }
    std::vector<std::string> NologLines(const TestSupport::LogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& record : capture.Records()) {
            if (record.condition.find("nolog Send to") != std::string::npos) lines.push_back(record.condition);
        }
        return lines;
    }
};

std::string Inflate(const std::string& gzip) {
    z_stream stream{};
    // In zlib, 15 is the largest window and adding 16 accepts a gzip wrapper only, so a bare
    // deflate or zlib stream would end in the failure marker.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return {};
    std::string out;
    char buffer[4096];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    int result = Z_OK;
    // inflate returns Z_OK while there is more to do and Z_STREAM_END after the gzip trailer
    // checks out. Truncated input stops making progress and returns an error code, which also ends
    // the loop.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what inflate left unused: a 100-byte body leaves 3996 of 4096, so 100 bytes
        // are appended.
        out.append(buffer, sizeof(buffer) - stream.avail_out);
    }
    inflateEnd(&stream);
    // The marker is not valid JSON, so a caller that parses the result cannot mistake a broken
    // stream for a batch.
    return result == Z_STREAM_END ? out : std::string("<inflate failed>");
}

TEST_F(LogSenderTest, TicksSendBatchesOfAtMostOneHundredInQueueOrder) {
    LogSender sender(Server().Url("applogs"));
    QueueNumbered(sender, 250);

    Tick(sender);
    Tick(sender);
    Tick(sender);
    // The queue is empty after three ticks (100, 100 and 50), so this one checks that no empty
    // batch is uploaded.
    Tick(sender);

    const auto batches = Server().Logs().Batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(Numbers(batches[0].Records), Range(0, 100));
    EXPECT_EQ(Numbers(batches[1].Records), Range(100, 200));
    EXPECT_EQ(Numbers(batches[2].Records), Range(200, 250));
}

TEST_F(LogSenderTest, ABatchIsGzipCompressedJsonWithoutTheCommonHeaders) {
    // A facade that is logged in has the full set of common headers to leak.
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    LogSender sender(Facade().LogEndpointUrl());
    QueueNumbered(sender, 3);

    Tick(sender);

    const auto batches = Server().Logs().Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].IsArray);
    EXPECT_EQ(batches[0].ContentEncoding, "gzip");
    EXPECT_EQ(batches[0].ContentType, "application/json");
    for (const auto& [name, value] : batches[0].Headers) {
        // Header names are case-insensitive, hence the lowering. rfind with position 0 matches at
        // the start only, so it works as a prefix test.
        EXPECT_NE(System::String::ToLowerInvariant(name).rfind("qrwe-", 0), 0u) << name;
    }
}

TEST_F(LogSenderTest, TheBodyOnTheWireInflatesWithZlibToTheMaskedBatch) {
    const std::vector<Json> records = {
        Json{{"message", "first"}, {"n", 1}},
        Json{{"message", "login"}, {"RememberMeToken", "secret-token"}, {"context", {{"password", "p"}}}},
    };
    HttpJsonContentBuilder builder;
    builder.RequestGzipCompression = true;
    // The content is built directly, without a server, so the test's own zlib call does the
    // decoding.
    const auto content = builder.CreateHttpContent(RequestBody(LogSender::BuildBatch(records)));
    ASSERT_TRUE(content.has_value());

    const Json sent = Json::parse(Inflate(content->Bytes));

    ASSERT_TRUE(sent.is_array());
    ASSERT_EQ(sent.size(), 2u);
    // The first record has no sensitive key and must come through unchanged, while the second is
    // masked at the top level and inside the nested context.
    EXPECT_EQ(sent[0], records[0]);
    EXPECT_EQ(sent[1]["message"], "login");
    EXPECT_EQ(sent[1]["RememberMeToken"], "***");
    EXPECT_EQ(sent[1]["context"]["password"], "***");
    // Searching the whole dump also catches a copy of the token under some other key.
    EXPECT_EQ(sent.dump().find("secret-token"), std::string::npos);
}

TEST_F(LogSenderTest, ATickWhileABatchIsInFlightSendsNothing) {
    TestSupport::LogCapture capture;
    LogSender sender(Server().Url("applogs"));
    QueueNumbered(sender, 150);

    // The flag is cleared only back on the main thread, so the second tick always sees it set.
    sender.Update();
    EXPECT_TRUE(sender.IsSending());
    sender.Update();
    Drive([&] { return !sender.IsSending(); });

    EXPECT_EQ(Server().Logs().Batches().size(), 1u) << ::testing::PrintToString(NologLines(capture));
    EXPECT_EQ(Server().RequestCount("applogs"), 1u);
    // One batch took 100 of the 150 records; the second Update must leave the other 50 queued.
    EXPECT_EQ(sender.QueuedCount(), 50u);
}

TEST_F(LogSenderTest, AFailedBatchIsLoggedOnceWithItsStatusAndDropped) {
    TestSupport::LogCapture capture;
    LogSender sender(Server().Url("applogs"));
    // The last argument limits the fault to one request, so a batch that was kept and resent on
    // the second tick would get through and raise the request count to 2.
    Server().SetFault("applogs", TestBackend::Fault::HttpStatus(500), 1);
    QueueNumbered(sender, 5);

    Tick(sender);
    Tick(sender);

    EXPECT_EQ(Server().RequestCount("applogs"), 1u);
    EXPECT_EQ(sender.QueuedCount(), 0u);
    const auto lines = NologLines(capture);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("nolog Send to " + Server().Url("applogs") + " failed! statusCode=500", 0), 0u)
        << lines[0];
}

class RecordingWriter : public Quarrowe::Common::Logger::Writer {
public:
    explicit RecordingWriter(Quarrowe::Common::Logger::LogLevel level) : Writer(level) {}
    std::vector<std::string> Descriptions() const {
        // Returns a copy made under the lock, so the caller can iterate it while other threads may
        // still be logging.
        std::lock_guard lock(_mutex);
        return _descriptions;
    }

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(std::string_view, std::string_view description, std::string_view, Engine::LogType) override {
        std::lock_guard lock(_mutex);
        // The description arrives as a view, so its text is copied into an owned string before the
        // call returns.
        _descriptions.emplace_back(description);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _descriptions;
};

// A writer at the most talkative level passes on every other line; a record made of an upload's
// failure would be uploaded and could fail again.
TEST_F(LogSenderTest, NoLogWriterPassesOnAFailedUpload) {
    const auto writer =
        Quarrowe::Common::Logger::Writer::Create<RecordingWriter>(Quarrowe::Common::Logger::LogLevel::Debug);
    LogSender sender(Server().Url("applogs"));
    Server().SetFault("applogs", TestBackend::Fault::HttpStatus(500), 1);
    sender.Send(Json{{"message", "one"}});
    Tick(sender);
    // This sender points away from the test server, so its upload cannot fail through the status
    // set above and has to take another failure path.
    LogSender unreachable("http://127.0.0.1:1/applogs");
    unreachable.Send(Json{{"message", "two"}});
    Tick(unreachable);
    // A control line: without it, a writer that received nothing would pass the loop below on an
    // empty list.
    BackendLog::Info("still written", "Backend");

    const auto written = writer->Descriptions();
    EXPECT_NE(std::find(written.begin(), written.end(), "still written"), written.end());
    for (const auto& line : written) EXPECT_EQ(line.find("Send to"), std::string::npos) << line;
    writer->Dispose();
}

TEST_F(LogSenderTest, WithoutAUrlTicksWaitAndDisposalSendsEverythingInOneFailingBatch) {
    TestSupport::LogCapture capture;
    LogSender sender("");
    QueueNumbered(sender, 130);

    Tick(sender);
    // Without a target, a tick must keep the records and not use them up in uploads that cannot
    // succeed.
    EXPECT_EQ(sender.QueuedCount(), 130u);

    sender.Dispose();
    EXPECT_EQ(sender.QueuedCount(), 0u);
    Drive([&] { return !sender.IsSending(); });

    // One failure line for 130 records shows a single batch; splitting at the tick limit into 100
    // and 30 would have logged two.
    EXPECT_EQ(NologLines(capture).size(), 1u);
    // A record sent after disposal is discarded, since no later flush would pick it up.
    sender.Send(Json{{"n", 1}});
    EXPECT_EQ(sender.QueuedCount(), 0u);
    EXPECT_TRUE(sender.IsDisposed());
}

TEST_F(LogSenderTest, DisposalFlushesPastTheLimitAndBesideABatchInFlight) {
    LogSender sender(Server().Url("applogs"));
    QueueNumbered(sender, 100);
    // Puts the first 100 records in flight, so the disposal below has to start a second upload
    // beside it with the remaining 150, above the tick limit.
    sender.Update();
    QueueNumbered(sender, 150, 100);

    sender.Dispose();
    ASSERT_TRUE(Server().Logs().WaitForBatches(2));
    Drive([&] { return !sender.IsSending(); });

    auto batches = Server().Logs().Batches();
    ASSERT_EQ(batches.size(), 2u);
    // The two uploads race; each is whole.
    if (batches[0].Records.size() != 100) std::swap(batches[0], batches[1]);
    EXPECT_EQ(Numbers(batches[0].Records), Range(0, 100));
    EXPECT_EQ(Numbers(batches[1].Records), Range(100, 250));
}

TEST_F(LogSenderTest, NullRecordsAreIgnored) {
    LogSender sender(Server().Url("applogs"));
    sender.Send(Json());
    EXPECT_EQ(sender.QueuedCount(), 0u);
}

TEST_F(LogSenderTest, RecordsFromEightThreadsAreAllDeliveredOnceInEachThreadsOrder) {
    constexpr int Threads = 8;
    constexpr int PerThread = 120;
    LogSender sender(Server().Url("applogs"));
    {
        // The jthread destructors join at the closing brace, so all Send calls are over before the
        // ticks start. Otherwise the tick loop could meet a briefly empty queue and stop early.
        std::vector<std::jthread> producers;
        for (int t = 0; t < Threads; ++t) {
            producers.emplace_back([&sender, t] {
                for (int i = 0; i < PerThread; ++i) sender.Send(Json{{"thread", t}, {"seq", i}});
            });
        }
    }
    // 8 × 120 = 960 records need ten ticks, nine of 100 and one of 60. The cap of 20 ends the loop
    // if the queue never drains.
    for (int tick = 0; tick < 20 && sender.QueuedCount() > 0; ++tick) Tick(sender);

    const auto records = Server().Logs().Records();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(Threads * PerThread));
    std::vector<int> next(Threads, 0);
    for (const auto& record : records) {
        const int thread = record.at("thread").get<int>();
        // Checked fatally because the value indexes next just below.
        ASSERT_GE(thread, 0);
        ASSERT_LT(thread, Threads);
        EXPECT_EQ(record.at("seq").get<int>(), next[thread]) << "thread " << thread;
        // Resumes from the number seen, so a gap is reported once: 0, 1, 3, 4 fails at 3 and then
        // matches at 4.
        next[thread] = record.at("seq").get<int>() + 1;
    }
    for (int t = 0; t < Threads; ++t) EXPECT_EQ(next[t], PerThread) << "thread " << t;
}

} // namespace
} // namespace BackendTests
