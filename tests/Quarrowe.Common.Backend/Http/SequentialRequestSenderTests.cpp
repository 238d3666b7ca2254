/*
 * Checks that queued requests leave one at a time and in order, and that neither a failed answer
 * nor a throwing send stops the queue. Each request carries its number in the query string, so the
 * server's record shows the order. Where timing matters, the server's handler blocks in a Gate
 * while the test thread runs frames and releases answers one by one; the Gate's mutex guards the
 * counters both sides use.
 */
#include <condition_variable>
#include <mutex>

#include "Quarrowe.Common.Backend/Http/TransportTestFixture.h"
#include "Quarrowe.Common.Backend/Http/EngineWebRequestSendBehaviour.h"
#include "Quarrowe.Common.Backend/Http/SequentialRequestSender.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

using namespace Quarrowe::Common::Backend;

// Holds each answer until the test lets one through, and counts answers held at once.
class Gate {
public:
    // Called from the server's handler. A pass given before anyone waits is kept in _passes and
    // not lost. After ten seconds the answer goes out even without a pass, so a failed test cannot
    // hold the handler for good.
    void Enter() {
        std::unique_lock lock(_mutex);
        ++_inFlight;
        _maxInFlight = std::max(_maxInFlight, _inFlight);
        _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _open || _passes > 0; });
        if (_passes > 0) --_passes;
        --_inFlight;
    }
    void LetOneThrough() {
        std::lock_guard lock(_mutex);
        ++_passes;
        _changed.notify_all();
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    int MaxInFlight() {
        std::lock_guard lock(_mutex);
        return _maxInFlight;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _passes = 0;
    int _inFlight = 0;
    int _maxInFlight = 0;
    bool _open = false;
};

class SequentialRequestSenderTest : public TransportTest {
protected:
    void TearDown() override {
        // Opened before the base class destroys the server, so that a handler still waiting can
        // return at once and does not hold up the shutdown.
        _gate.Open();
        TransportTest::TearDown();
    }

    std::shared_ptr<SequentialRequestSender> NewSender(std::shared_ptr<ISendBehaviour> behaviour) {
        auto configuration = std::make_shared<BackendConfiguration>();
        configuration->LogMode = LogMode::None;
        return std::make_shared<SequentialRequestSender>(
            std::make_shared<RequestSender>(std::move(behaviour), configuration));
    }
    std::shared_ptr<SequentialRequestSender> NewSender() {
        return NewSender(std::make_shared<HttpClientSendBehaviour>());
    }

    // The handler captures this and uses _gate, which works because TearDown drops the server
    // while the fixture's members still exist.
    void GateAnswers() {
        Server().SetHandler("definitions", [this](const TestBackend::RecordedRequest&) {
            _gate.Enter();
            return TestBackend::Reply::Of(Server().Envelope());
        });
    }
    std::string Url(int n) { return Server().Url("definitions") + "?n=" + std::to_string(n); }
    std::vector<std::string> Queries() {
        std::vector<std::string> queries;
        for (const auto& request : Server().RequestsTo("definitions")) queries.push_back(request.Query);
        return queries;
    }

    Gate _gate;
};

TEST_F(SequentialRequestSenderTest, SendsQueuedRecordsOneAtATimeInOrder) {
    GateAnswers();
    auto sender = NewSender();
    for (int n = 1; n <= 3; ++n) sender->Send(RequestData::Get(Url(n)));

    for (std::size_t sent = 1; sent <= 3; ++sent) {
        SCOPED_TRACE(sent);
        // With the answers held, the count can rise only when the sender starts the next request.
        // After the first one 3 - 1 = 2 records are still pending, after the third none.
        ASSERT_TRUE(RunUntil([&] { return Server().RequestCount("definitions") == sent; }));
        // The rest wait in the queue until the answer to this one is in.
        EXPECT_EQ(sender->PendingCount(), 3 - sent);
        EXPECT_TRUE(sender->IsSending());
        _gate.LetOneThrough();
    }
    ASSERT_TRUE(RunUntil([&] { return !sender->IsSending(); }));
    EXPECT_EQ(Queries(), (std::vector<std::string>{"n=1", "n=2", "n=3"}));
    // Had two requests ever overlapped in the handler, the maximum would be 2.
    EXPECT_EQ(_gate.MaxInFlight(), 1);
}

TEST_F(SequentialRequestSenderTest, AFailedRecordIsNotRetriedAndTheNextOneStillGoes) {
    // The fault applies to one request only, so the first gets the 500 and the second a normal
    // answer.
    Server().SetFault("definitions", TestBackend::Fault::HttpStatus(500), 1);
    auto sender = NewSender();
    sender->Send(RequestData::Get(Url(1)));
    sender->Send(RequestData::Get(Url(2)));
    // RunUntil tests its condition before the first frame, so this relies on IsSending being true
    // as soon as Send returns.
    ASSERT_TRUE(RunUntil([&] { return !sender->IsSending(); }));
    EXPECT_EQ(Queries(), (std::vector<std::string>{"n=1", "n=2"}));

    // A record after the drain has ended starts a new one.
    sender->Send(RequestData::Get(Url(3)));
    ASSERT_TRUE(RunUntil([&] { return !sender->IsSending(); }));
    EXPECT_EQ(Queries(), (std::vector<std::string>{"n=1", "n=2", "n=3"}));
}

TEST_F(SequentialRequestSenderTest, ARecordWhoseSendThrowsIsLoggedAndDoesNotStallTheQueue) {
    TestSupport::LogCapture log;
    // The engine's web request refuses a header name HTTP cannot carry.
    auto sender = NewSender(std::make_shared<EngineWebRequestSendBehaviour>());
    auto bad = RequestData::Get(Url(1));
    bad->AddHeader("Bad Name", "x");
    sender->Send(bad);
    sender->Send(RequestData::Get(Url(2)));
    ASSERT_TRUE(RunUntil([&] { return !sender->IsSending(); }));
    // The refused record never reaches the server; its only trace is the log line with its request
    // id.
    EXPECT_EQ(Queries(), (std::vector<std::string>{"n=2"}));
    EXPECT_TRUE(log.Contains("Sequential send failed requestId=" + bad->RequestId));
}

} // namespace
} // namespace BackendTests
