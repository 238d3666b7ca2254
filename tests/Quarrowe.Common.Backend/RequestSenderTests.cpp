/*
 * Sends calls through the backend's request sender to a test server and checks both sides: the
 * response the caller gets, and the requests the server recorded. A typical test runs Discover(),
 * sets a fault or a handler on one endpoint, waits for the call with Await and then compares
 * status, headers and bodies. Tests about back-off read times from the engine's clock or gather
 * arrivals through Drive. Failures come back as a response with Success false and an error code,
 * not as an exception.
 */
#include "BackendTestFixture.h"

#include "TestBackend/ReuseDropServer.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

using TestBackend::Fault;

class RequestSenderTest : public BackendTest {};

// A retry count of 3 allows four requests: the first attempt and three repeats. The waits between
// them double from one second, so the requests arrive at 0, 1, 3 and 7 seconds after the first.
TEST_F(RequestSenderTest, RetriesAFailingCallWithBackOffUnderOneRequestId) {
    Discover();
    Server().ClearRequests();
    Server().SetFault("definitions", Fault::HttpStatus(500));
    auto task = Facade().RequestSender().SendGetAsync<DefinitionsResponse>(Facade().GetUrl("definitions"), 3);
    std::vector<double> arrivals;
    // Drive stands in for Await here because it also gathers when each definitions request
    // arrived.
    Drive([&] { return task.IsCompleted(); }, "definitions", &arrivals);
    const auto response = task.GetResult();

    const auto requests = Server().RequestsTo("definitions");
    ASSERT_EQ(requests.size(), 4u);
    ASSERT_EQ(arrivals.size(), 4u);
    const std::vector<double> waits{arrivals[1] - arrivals[0], arrivals[2] - arrivals[1], arrivals[3] - arrivals[2]};
    EXPECT_EQ(waits, (std::vector<double>{1.0, 2.0, 4.0}));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        // The first attempt counts as 0, so the header matches the index in the recorded list.
        EXPECT_EQ(requests[i].Header("QRWE-Retry-No"), std::to_string(i));
        // The id belongs to the call, not the attempt: each repeat carries the id of the first
        // request.
        EXPECT_EQ(requests[i].Header("QRWE-Request-Id"), requests[0].Header("QRWE-Request-Id"));
    }
    // 36 characters is the length of a UUID written with its four hyphens.
    EXPECT_EQ(requests[0].Header("QRWE-Request-Id")->size(), 36u);
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Error.Code, 3001);
    EXPECT_EQ(response.Error.StatusCode, 500);
    EXPECT_FALSE(response.IsFatalError());
}

// Nine retries are asked for, but six requests arrive: one attempt and five repeats. Doubling
// would give waits of 1, 2, 4, 8 and 16 seconds, so the last one is where the ten-second limit
// shows.
TEST_F(RequestSenderTest, CapsRetriesAtFiveWithTheLastWaitAtTenSeconds) {
    Discover();
    Server().SetFault("definitions", Fault::HttpStatus(502));
    auto task = Facade().RequestSender().SendGetAsync<DefinitionsResponse>(Facade().GetUrl("definitions"), 9);
    std::vector<double> arrivals;
    Drive([&] { return task.IsCompleted(); }, "definitions", &arrivals);
    ASSERT_EQ(arrivals.size(), 6u);
    EXPECT_EQ(arrivals[5] - arrivals[4], 10.0);
}

// A 403 gives the same error code 3001 as the 500 above, but ends the call after a single request.
TEST_F(RequestSenderTest, DoesNotRetryA403) {
    Discover();
    Server().SetFault("definitions", Fault::HttpStatus(403));
    const auto response = Await(Facade().LoadDefinitionsVersionAsync());
    EXPECT_EQ(Server().RequestCount("definitions"), 1u);
    EXPECT_EQ(response.Error.Code, 3001);
    EXPECT_EQ(response.Error.StatusCode, 403);
}

// One unreadable answer. Either fault is set and body is unused, or fault is empty and body is
// sent with status 200.
struct ParseCase {
    const char* name;
    std::optional<Fault> fault; // none: the body below is the answer
    const char* message;        // null: the reader's own message
    std::string body;
};

// Builds brackets that open and close in balance, two characters per level: depth 2 gives "[[]]".
// The text is valid JSON, so depth alone is what makes it unreadable.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class UnreadableAnswerTest : public RequestSenderTest, public ::testing::WithParamInterface<ParseCase> {};

// An answer that arrives but cannot be parsed is not asked for again, and becomes error 3002 in
// place of the 3001 of a failed request.
TEST_P(UnreadableAnswerTest, ComesBackAsAParseErrorEnvelope) {
    Discover();
    if (GetParam().fault) {
        Server().SetFault("definitions", *GetParam().fault);
    } else {
        // The capture copies the body, so the handler owns its text for as long as the server
        // keeps it.
        Server().SetHandler("definitions", [body = GetParam().body](const TestBackend::RecordedRequest&) {
            return TestBackend::Reply{200, body};
        });
    }
    const auto response = Await(Facade().LoadDefinitionsVersionAsync());
    EXPECT_EQ(Server().RequestCount("definitions"), 1u);
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Error.Code, 3002);
    // The reply's own HTTP status, 200 in the handler cases, is not passed on in the error.
    EXPECT_EQ(response.Error.StatusCode, 0);
    // No time could be read from the body, so the envelope takes the last time the backend clock
    // knows.
    EXPECT_EQ(response.Time, Facade().BackendTime().GetLastTime());
    // Both texts are optional. The assertion ends the test before the lines below dereference an
    // absent one.
    ASSERT_TRUE(response.Error.Message && response.Error.ErrorMessage);
    if (GetParam().message) {
        EXPECT_EQ(*response.Error.Message, GetParam().message);
    }
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(response.Error.ErrorMessage->rfind(*response.Error.Message + " data=", 0), 0u);
    if (!GetParam().fault) {
        // Text the masking cannot read is shown as it came.
        EXPECT_EQ(*response.Error.ErrorMessage, *response.Error.Message + " data=" + GetParam().body);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, UnreadableAnswerTest,
                         ::testing::Values(ParseCase{"Malformed", Fault::MalformedJson(), nullptr},
                                           ParseCase{"Null", Fault::NullBody(), "Empty response received!"},
                                           ParseCase{"Empty", Fault::EmptyBody(), "Empty response received!"},
                                           // Nesting past the reader's limit, as the whole body and
                                           // as an error's context, which the envelope would copy.
                                           ParseCase{"NestedDeep", std::nullopt, nullptr, NestedArrays(100000)},
                                           ParseCase{"ErrorContextNestedDeep", std::nullopt, nullptr,
                                                     R"({"Success":false,"Time":"2026-12-27T22:00:00Z",)"
                                                     R"("Error":{"Message":"deep","Code":13,"Context":)" +
                                                         NestedArrays(100000) + "}}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no retries allowed, the first lost connection is the result. It shares code 3001 with HTTP
// failures, and the status 5002 tells them apart.
TEST_F(RequestSenderTest, ADroppedConnectionIsATransportFailure) {
    Discover();
    Server().SetFault("definitions", Fault::Drop());
    const auto response =
        Await(Facade().RequestSender().SendGetAsync<DefinitionsResponse>(Facade().GetUrl("definitions"), 0));
    EXPECT_EQ(response.Error.Code, 3001);
    EXPECT_EQ(response.Error.StatusCode, 5002);
}

// The server closes the kept-alive connection on receiving the second call's request, before a byte
// of answer: the attempt counts as failed and the retry goes out after its wait, as retry 1.
TEST_F(RequestSenderTest, ARequestLostOnADeadReusedConnectionReachesTheServerOnceThenAsRetryOne) {
    TestBackend::ReuseDropServer server;
    // This call has to come first: it opens the connection that the second call then reuses and
    // loses.
    EXPECT_TRUE(Await(Facade().RequestSender().SendGetAsync<ResponseData>(server.Url("first"), 3)).Success);
    const double before = Engine::Time::RealtimeSinceStartup();
    const auto response = Await(
        Facade().RequestSender().SendDataAsync<ResponseData>(server.Url("second"), RequestBody(Json{{"n", 2}}), 3));
    EXPECT_TRUE(response.Success);
    // Exactly one second passes, the first back-off step, so the lost request went through the
    // normal retry path and was not resent at once.
    EXPECT_EQ(Engine::Time::RealtimeSinceStartup() - before, 1.0);

    std::vector<TestBackend::RecordedRequest> second;
    for (const auto& request : server.Requests()) {
        if (request.Path == "/second") second.push_back(request);
    }
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].Header("QRWE-Retry-No"), "0");
    EXPECT_EQ(second[1].Header("QRWE-Retry-No"), "1");
    EXPECT_EQ(second[0].Header("QRWE-Request-Id"), second[1].Header("QRWE-Request-Id"));
    // Different client ports show that the retry went out on a new connection.
    EXPECT_NE(second[0].RemotePort, second[1].RemotePort);
}

// The server time is set before Discover(), whose own request goes out before the clock has
// synced. That request carries the zero time without a zone mark, and the next one carries server
// time with milliseconds and a Z.
TEST_F(RequestSenderTest, StampsSentAtWithTheZeroTimeBeforeTheFirstSyncAndUtcAfter) {
    Server().SetServerTime("2026-12-20T13:41:55Z");
    Discover();
    Await(Facade().LoadDefinitionsVersionAsync());
    const auto discovery = Server().RequestsTo("discovery");
    ASSERT_EQ(discovery.size(), 1u);
    EXPECT_EQ(discovery[0].Header("QRWE-Sent-At"), "0001-01-01T00:00:00.000");
    EXPECT_EQ(Server().RequestsTo("definitions").at(0).Header("QRWE-Sent-At"), "2026-12-20T13:41:55.000Z");
}

// The type depends on the kind of call: the string body sent through SendDataAsync names a
// charset, the notification token does not, and a request without a body has no such header. The
// string goes out as it is, without JSON quotes.
TEST_F(RequestSenderTest, BodiesCarryTheirContentType) {
    Discover();
    Await(
        Facade().RequestSender().SendDataAsync<ResponseData>(Facade().GetUrl("api"), RequestBody(std::string("raw"))));
    Await(Facade().StoreNotificationToken("push"));
    Await(Facade().LoadDefinitionsVersionAsync());
    EXPECT_EQ(Server().RequestsTo("api").at(0).Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(Server().RequestsTo("api").at(0).Body, "raw");
    const auto push = Server().RequestsTo("store_notification_token").at(0);
    EXPECT_EQ(push.Header("Content-Type"), "application/json");
    EXPECT_EQ(push.Body, R"({"Token":"push"})");
    EXPECT_FALSE(Server().RequestsTo("definitions").at(0).Header("Content-Type"));
}

// Compression is switched on for both sends, yet it applies to the JSON body and not to the one
// given as text.
TEST_F(RequestSenderTest, GzipBodiesAreMarkedAndTextBodiesStayPlain) {
    Discover();
    auto behaviour = std::make_shared<HttpClientSendBehaviour>();
    behaviour->SetRequestGzipCompression(true);
    auto sender = std::make_shared<RequestSender>(behaviour, std::make_shared<BackendConfiguration>());
    Await(sender->SendRetryAsync(RequestData::Post(Facade().GetUrl("applogs"), RequestBody(Json{{"A", 1}})), 0, {}));
    Await(
        sender->SendRetryAsync(RequestData::Post(Facade().GetUrl("applogs"), RequestBody(std::string("[1]"))), 0, {}));
    const auto logs = Server().RequestsTo("applogs");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(logs[0].Body, R"({"A":1})");
    EXPECT_FALSE(logs[1].Header("Content-Encoding"));
    // SendRetryAsync is called directly here, and unlike the calls through SendGetAsync and
    // SendDataAsync above its request has no id.
    EXPECT_FALSE(logs[0].Header("QRWE-Request-Id"));
}

TEST_F(RequestSenderTest, LogModeNoneWritesOnlyTheFailureLineWithSecretsMasked) {
    Discover();
    // Capturing starts after Discover(), so the single error line counted below comes from the
    // login call.
    TestSupport::LogCapture capture;
    Server().SetFault("login", Fault::HttpStatus(500));
    Await(Facade().RequestSender().SendDataAsync<LoginResponse>(
        Facade().GetUrl("login"),
        LoginRequestData{LoginType::RememberMeToken, "secret-remember-token", "secret-password", std::nullopt, Json()},
        0));
    const auto errors = capture.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Backend] HttpResponse POST"), std::string::npos);
    EXPECT_NE(errors[0].find("statusCode=500"), std::string::npos);
    EXPECT_FALSE(capture.Contains("secret-remember-token"));
    EXPECT_FALSE(capture.Contains("secret-password"));
}

} // namespace
} // namespace BackendTests
