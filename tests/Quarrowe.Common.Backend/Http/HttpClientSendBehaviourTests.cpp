/*
 * Checks which error code the HTTP client transport puts in a failed result when the exchange ends
 * in an exception. The causes are a handler that throws, a token cancelled while the server holds
 * its answer, and a header value the client will not accept. In each case the failure must come
 * back as a RequestResult and not as an exception out of Await.
 */
#include "Quarrowe.Common.Backend/Http/TransportTestFixture.h"

#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "System/CancellationToken.h"

namespace BackendTests {
namespace {

using namespace Quarrowe::Common::Backend;
namespace Http = System::Net::Http;

class HttpClientSendBehaviourTest : public TransportTest {};

// Stands in for the client's own 30-second time-out: a cancellation whose token was never cancelled.
class TimingOutHandler : public Http::HttpMessageHandler {
public:
    System::Task<Http::HttpResponseMessage> SendAsync(Http::HttpRequestMessage, System::CancellationToken) override {
        throw System::TaskCanceledException("The request was canceled due to the configured HttpClient.Timeout.");
    }
};

TEST_F(HttpClientSendBehaviourTest, ATimeOutIs5000AndARequestedCancellation5001) {
    HttpClientSendBehaviour timingOut(std::make_shared<TimingOutHandler>());
    const RequestResult timeout = Await(timingOut.SendAsync(RequestData::Get(Server().Url("login")), {}));
    EXPECT_FALSE(timeout.Success);
    EXPECT_EQ(timeout.StatusCode, RequestSendErrorCodes::Timeout);
    EXPECT_NE(timeout.Error.find("HttpClient.Timeout"), std::string::npos);

    Server().SetFault("login", TestBackend::Fault::Delay(30));
    HttpClientSendBehaviour behaviour;
    System::CancellationTokenSource source;
    auto task = behaviour.SendAsync(RequestData::Get(Server().Url("login")), source.Token());
    // Cancelling only once the server has the request makes sure the cancellation meets an
    // exchange in flight and not one that has yet to start.
    ASSERT_TRUE(Server().WaitForRequests("login", 1));
    source.Cancel();
    const RequestResult cancelled = Await(std::move(task));
    EXPECT_FALSE(cancelled.Success);
    EXPECT_EQ(cancelled.StatusCode, RequestSendErrorCodes::TaskCanceledException);
}

TEST_F(HttpClientSendBehaviourTest, ACommonHeaderTheClientRefusesFailsTheExchangeWith5003) {
    auto headers = std::make_shared<CommonRequestHeaders>();
    // The line break would split the value into a second header. The client must refuse it before
    // anything is sent, hence the request count of 0 below.
    headers->Add(NuvoHttpHeaders::QRWE_DEVICE_TOKEN, "bad\r\nX-Injected: 1");
    HttpClientSendBehaviour behaviour(std::make_shared<CommonHeadersHandler>(headers));
    const RequestResult result = Await(behaviour.SendAsync(RequestData::Get(Server().Url("login")), {}));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.StatusCode, RequestSendErrorCodes::UnknownException);
    EXPECT_EQ(Server().RequestCount("login"), 0u);
}

} // namespace
} // namespace BackendTests
