/*
 * Drives WebRequest through its failure paths using only loopback addresses, so no outside server
 * is needed. SendWebRequest returns an operation, the tests run engine frames until that operation
 * is done, and only then do they read the result and error from the request. A listener that
 * accepts but never replies provides the waiting needed for the timeout, abort and early-release
 * cases.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "Engine/Networking/WebRequest.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Networking::WebRequest;
using Engine::Networking::WebRequestResult;

// A loopback port that accepts connections into its backlog and never answers.
class SilentListener {
public:
    SilentListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, so the system picks a free one at bind. getsockname must come after
        // bind to learn which port that was.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(_fd, 8) != 0 || ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // A failed step marks the test as failed, but the constructor still returns, with the
            // port left at 0.
            ADD_FAILURE() << "no loopback listener";
            return;
        }
        _port = ntohs(address.sin_port);
    }
    ~SilentListener() {
        // The descriptor is negative when no socket could be created, and then there is nothing to
        // close.
        if (_fd >= 0) ::close(_fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _fd = -1;
    int _port = 0;
};

class WebRequestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Initialised here, OpenSSL's state belongs to the main thread; the transport's own first
        // initialisation on a worker leaves that worker's error state behind for the leak check.
        OPENSSL_init_ssl(0, nullptr);
    }
    // Completion is seen only through frames, so this keeps running them. The limit of 20 s of
    // real time turns a hang into a false result that the caller checks.
    bool RunUntilDone(const Engine::AsyncOperation& operation) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!operation.IsDone() && std::chrono::steady_clock::now() < deadline) RunFrame(0.0);
        return operation.IsDone();
    }
};

TEST_F(WebRequestTest, ASettingCannotChangeOnceSentAndARequestIsSentOnce) {
    auto request = WebRequest::Get("ftp://127.0.0.1/file");
    request->SendWebRequest();
    EXPECT_THROW(request->SetUrl("http://127.0.0.1/"), System::InvalidOperationException);
    EXPECT_THROW(request->SetRequestHeader("A", "b"), System::InvalidOperationException);
    EXPECT_THROW(request->SendWebRequest(), System::InvalidOperationException);
    // The constructor itself refuses this method name, before anything is sent.
    EXPECT_THROW(WebRequest("http://127.0.0.1/", "PATCH"), System::ArgumentException);
    // Once sent, even an invalid timeout gives the error for a sent request, so that check comes
    // before the one on the value.
    EXPECT_THROW(request->SetTimeout(-1), System::InvalidOperationException);
}

TEST_F(WebRequestTest, CompletesOnALaterFrameEvenWhenItCannotStart) {
    auto request = WebRequest::Get("ftp://127.0.0.1/file");
    auto operation = request->SendWebRequest();
    // The failure is not reported inside SendWebRequest. The caller gets an unfinished operation
    // first, and the next frame completes it.
    EXPECT_FALSE(operation->IsDone());
    RunFrame();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Unsupported Protocol");
    // No HTTP response arrived, so the code stays 0.
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, ServerSilenceEndsInATimeoutAndAnAbortEndsTheExchange) {
    // Locals are destroyed in reverse order, so the listener declared first stays open until the
    // requests are gone.
    SilentListener listener;
    auto timed = WebRequest::Get(listener.Url());
    // The system completes the connection from the backlog, so only the reply is missing and the
    // 0.2 s limit has to end the request.
    timed->SetTimeout(0.2);
    auto timedOperation = timed->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*timedOperation));
    EXPECT_EQ(timed->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(timed->Error(), "Request timeout");

    auto aborted = WebRequest::Get(listener.Url());
    auto abortedOperation = aborted->SendWebRequest();
    RunFrame();
    aborted->Abort();
    ASSERT_TRUE(RunUntilDone(*abortedOperation));
    EXPECT_EQ(aborted->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_TRUE(aborted->Download()->Data().empty());
}

TEST_F(WebRequestTest, ARequestDroppedInFlightStillCompletesItsOperation) {
    SilentListener listener;
    auto request = WebRequest::Get(listener.Url());
    auto operation = request->SendWebRequest();
    // The test gives up its only handle while the exchange is open. The operation must still
    // finish, or code waiting on it would wait forever.
    request.reset();
    EXPECT_TRUE(RunUntilDone(*operation));
}

TEST_F(WebRequestTest, ARefusedConnectionIsAConnectionError) {
    // Port 1 on loopback has no listener here.
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    auto operation = request->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*operation));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // The wording of the message is left open here, and only its presence is required.
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->ResponseCode(), 0);
}

} // namespace
