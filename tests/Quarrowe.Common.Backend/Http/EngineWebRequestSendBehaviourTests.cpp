/*
 * Sends requests through the engine's web request transport to a loopback server and checks both
 * ends: the RequestResult the caller gets and the request the server recorded. Send runs one
 * exchange to its end by way of the fixture's Await, so the server's records are read afterwards;
 * the header test starts its exchange by hand because it needs a reading between start and answer.
 * Failures run as a table through a single parameterised body. The fixture's server is created by
 * the first Server() call and dropped in TearDown, while the certificate test builds servers of
 * its own.
 */
#include "Quarrowe.Common.Backend/Http/TransportTestFixture.h"
#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Http/EngineWebRequestSendBehaviour.h"
#include "Quarrowe.Common.Utils/GzipUtils.h"

namespace BackendTests {
namespace {

using namespace Quarrowe::Common::Backend;
using TestBackend::Fault;

class EngineWebRequestSendBehaviourTest : public TransportTest {
protected:
    // The token can never be cancelled, so an exchange ends only by an answer, an error or the
    // behaviour's own time-out. Await gives up after 20 real seconds and records a test failure.
    RequestResult Send(EngineWebRequestSendBehaviour& behaviour, std::shared_ptr<RequestData> request) {
        return Await(behaviour.SendAsync(std::move(request), System::CancellationToken::None()));
    }
    // Built without common headers or a clock. GoogleTest makes a new fixture object for each
    // test, so a time-out or compression flag set on it does not reach the next one.
    EngineWebRequestSendBehaviour _plain;
};

TEST_F(EngineWebRequestSendBehaviourTest, SendsAnObjectBodyWithEveryHeaderAndReturnsTheAnswerWithItsHeaders) {
    auto common = std::make_shared<CommonRequestHeaders>();
    common->Add("QRWE-Device-Token", "device-1");
    auto clock = std::make_shared<BackendTime>();
    NuvoEngineWebRequestSendBehaviour behaviour(common, clock);
    behaviour.SetRequestGzipCompression(true);
    const Json body = {{"Name", "value"}, {"Count", 3}};
    auto request = RequestData::Post(Server().Url("start_game"), RequestBody(body));
    // Set by hand, since nothing retries in this test; it must arrive as the text "2".
    request->RetryNo = 2;
    request->AddHeader("QRWE-Silent", "True");

    auto task = behaviour.SendAsync(request, System::CancellationToken::None());
    // Has to be read after SendAsync has begun and before Await runs frames: the clock's last time
    // is then still the one the request was stamped with. Read later, it could have moved on and
    // the header would no longer match.
    const std::string sentAt = clock->GetLastTime().ToString(NuvoHttpHeaders::HEADER_SENT_AT_FORMAT);
    const RequestResult result = Await(task);

    ASSERT_TRUE(result.Success) << result.Error;
    EXPECT_TRUE(Json::parse(result.Data).contains("Success")) << result.Data;
    ASSERT_TRUE(result.Headers.has_value());
    // The value is compared by its start only, so a suffix such as a charset does not fail the
    // test.
    EXPECT_TRUE(std::any_of(result.Headers->begin(), result.Headers->end(), [](const auto& h) {
        return h.first == "Content-Type" && h.second.starts_with("application/json");
    }));

    const auto sent = Server().RequestsTo("start_game");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, "POST");
    // Compares parsed JSON, so key order and spacing do not matter, and the body must come back
    // equal even though it travelled as gzip.
    EXPECT_EQ(sent[0].BodyJson(), body);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(sent[0].Header("QRWE-Silent"), "True");
    EXPECT_EQ(sent[0].Header("QRWE-Device-Token"), "device-1");
    EXPECT_EQ(sent[0].Header("QRWE-Request-Id"), request->RequestId);
    EXPECT_EQ(sent[0].Header("QRWE-Retry-No"), "2");
    EXPECT_EQ(sent[0].Header("QRWE-Sent-At"), sentAt);
}

// The same compression flag that gzips a Json object body leaves a string body alone: the bytes
// arrive as written, spacing included, and no Content-Encoding is announced. The content type is
// still JSON.
TEST_F(EngineWebRequestSendBehaviourTest, SendsATextBodyUnchangedAndUncompressed) {
    _plain.SetRequestGzipCompression(true);
    const std::string text = R"({"Kept": "as written"})";
    ASSERT_TRUE(Send(_plain, RequestData::Post(Server().Url("start_game"), RequestBody(text))).Success);
    const auto sent = Server().RequestsTo("start_game");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Body, text);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(sent[0].Header("Content-Encoding").has_value());
}

TEST_F(EngineWebRequestSendBehaviourTest, ReadsABinaryAnswerDecodedFromGzipOrDeflate) {
    // The behaviour has to undo the encoding itself, so all three passes must give bytes that
    // parse as the same plain JSON.
    for (auto encoding : {TestBackend::Encoding::None, TestBackend::Encoding::Gzip, TestBackend::Encoding::Deflate}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        Server().SetEncoding("definitions", encoding);
        const RequestResult result = Send(_plain, RequestData::GetBinary(Server().Url("definitions")));
        ASSERT_TRUE(result.Success) << result.Error;
        ASSERT_TRUE(result.IsBinary());
        const Json answer = Json::parse(std::string(result.Bytes->begin(), result.Bytes->end()));
        EXPECT_EQ(answer["Success"], true);
        // The server keeps the requests of earlier passes, so the last one belongs to this
        // encoding.
        EXPECT_EQ(Server().RequestsTo("definitions").back().Method, "GET");
    }
}

struct FailureCase {
    const char* name;
    Fault fault;
    // The HTTP status where a response came in, otherwise 0, as for the dropped connection and the
    // time-out.
    std::int32_t statusCode;
    const char* error; // null: any text
};

// A class of its own, so that the plain TEST_F cases need no parameter; Send and _plain are
// inherited.
class EngineWebRequestFailureTest : public EngineWebRequestSendBehaviourTest,
                                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EngineWebRequestFailureTest, FailsWithTheRequestsErrorAndResponseCode) {
    const FailureCase& c = GetParam();
    Server().SetFault("definitions", c.fault);
    // Short enough to run out before the delayed answer. Await's frames have zero length, so the
    // quarter second must pass in real time, not in game time.
    _plain.SetTimeout(0.25);
    const RequestResult result = Send(_plain, RequestData::Get(Server().Url("definitions")));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.StatusCode, c.statusCode);
    if (c.error) {
        EXPECT_EQ(result.Error, c.error);
    } else {
        EXPECT_FALSE(result.Error.empty());
    }
    // One request even after a failure: this layer does not retry by itself.
    EXPECT_EQ(Server().RequestCount("definitions"), 1u);
}

// The last argument names each case after its first field, so those names must be unique and made
// of characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineWebRequestFailureTest,
    ::testing::Values(FailureCase{"HttpError", Fault::HttpStatus(404), 404, "HTTP/1.1 404 Not Found"},
                      FailureCase{"ServerError", Fault::HttpStatus(503), 503, "HTTP/1.1 503 Service Unavailable"},
                      FailureCase{"DroppedConnection", Fault::Drop(), 0, nullptr},
                      FailureCase{"Timeout", Fault::Delay(30), 0, "Request timeout"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineWebRequestSendBehaviourTest, ABodyThatCannotBeDecodedIsTheDownloadsError) {
    // The reply claims gzip but carries plain text. The status stays 200 while Success is false,
    // so a caller cannot judge an answer by its status alone.
    Server().SetHandler("definitions", [](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply{200, "not gzip at all", "application/octet-stream", {{"Content-Encoding", "gzip"}}};
    });
    const RequestResult result = Send(_plain, RequestData::Get(Server().Url("definitions")));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Error, "Failed to decompress data");
    EXPECT_EQ(result.StatusCode, 200);
}

TEST_F(EngineWebRequestSendBehaviourTest, OnlyHttpAndHttpsAreSpoken) {
    // The scheme is refused with an error text of its own, and the code is 0 because no HTTP
    // response exists.
    const RequestResult result = Send(_plain, RequestData::Get("file:///etc/passwd"));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Error, "Unsupported Protocol");
    EXPECT_EQ(result.StatusCode, 0);
}

TEST_F(EngineWebRequestSendBehaviourTest, SpeaksHttpsWithTheTestCaAndRefusesAServerItCannotTrust) {
    struct Case {
        TestBackend::CertificateKind certificate;
        bool accepted;
    };
    for (const Case& c :
         {Case{TestBackend::CertificateKind::Trusted, true}, Case{TestBackend::CertificateKind::SelfSigned, false},
          Case{TestBackend::CertificateKind::OtherHost, false}}) {
        SCOPED_TRACE(static_cast<int>(c.certificate));
        // A fresh server for each certificate: the fixture's Server() uses its options only on the
        // call that creates the server, so it could not switch between passes.
        TestBackend::Server server(TestBackend::Options{true, c.certificate});
        const RequestResult result = Send(_plain, RequestData::Get(server.Url("definitions")));
        EXPECT_EQ(result.Success, c.accepted) << result.Error;
        // A refused certificate must stop the exchange before the request is sent, so the server
        // has then recorded nothing.
        EXPECT_EQ(server.RequestCount("definitions"), c.accepted ? 1u : 0u);
        if (!c.accepted) {
            EXPECT_EQ(result.StatusCode, 0);
        }
    }
}

} // namespace
} // namespace BackendTests
