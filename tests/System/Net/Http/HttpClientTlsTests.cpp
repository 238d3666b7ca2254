/*
 * Checks which TLS servers the HTTP client accepts, using a backend that presents a chosen kind of
 * certificate and may be held to one protocol version. Start brings up the server and a client
 * whose validation callback records what it is shown and then applies the test's rule. Get runs
 * one exchange to its end, and Seen gives the recorded certificates. Refusals are checked from
 * both sides: the caller gets an HttpRequestException and the server has recorded no request. A
 * bare OpenSSL handshake serves as a control for the tests of old protocol versions.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../RuntimeFixture.h"
#include "System/Net/Http/HttpClient.h"
#include "TestBackend/TestBackend.h"

namespace System::Net::Http {
namespace {

using TestBackend::CertificateKind;
using TestBackend::TestCertificates;

// A test calls Start, or fills _server and _client itself, before Get, which uses _client without
// checking it.
class HttpClientTlsTest : public System::Testing::RuntimeFixture {
protected:
    // The client's callback uses _mutex and _seen, which are declared after _client and so would
    // be destroyed before it. Dropping the client here ends that use while they still exist.
    void TearDown() override {
        _client.reset();
        _server.reset();
        RuntimeFixture::TearDown();
    }

    // Without a rule the callback accepts whatever it is shown, so the outcome rests on the
    // client's own verification. The rule is copied into the callback, which outlives this call.
    void Start(CertificateKind kind, bool trustTestCa, std::function<bool(const ServerCertificateInfo&)> rule = nullptr,
               TestBackend::TlsVersion tls = TestBackend::TlsVersion::Any) {
        TestBackend::Options options{true, kind};
        options.Tls = tls;
        _server = std::make_unique<TestBackend::Server>(options);
        HttpClientHandlerSettings settings;
        if (trustTestCa) settings.AdditionalCaFile = TestCertificates::Instance().CaFile();
        settings.ServerCertificateCustomValidationCallback = [this, rule](const ServerCertificateInfo& info) {
            // The callback may run on a thread other than the test's. The lock is still held while
            // the rule runs, so a rule must not call Seen, which would lock the same mutex again.
            std::lock_guard lock(_mutex);
            _seen.push_back(info);
            return rule ? rule(info) : true;
        };
        _client = std::make_unique<HttpClient>(std::make_shared<HttpClientHandler>(std::move(settings)));
        _client->Timeout = 10;
    }

    // Returns the completed task without reading its result, so the caller decides whether a
    // failure is rethrown.
    Task<HttpResponseMessage> Get(const std::string& url) {
        HttpRequestMessage request;
        request.RequestUri = url;
        auto task = _client->SendAsync(std::move(request));
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task;
    }

    std::vector<ServerCertificateInfo> Seen() {
        std::lock_guard lock(_mutex);
        return _seen;
    }

    std::unique_ptr<TestBackend::Server> _server;
    std::unique_ptr<HttpClient> _client;
    std::mutex _mutex;
    std::vector<ServerCertificateInfo> _seen;
};

TEST_F(HttpClientTlsTest, TheServerSignedByTheTrustedTestCaIsAccepted) {
    Start(CertificateKind::Trusted, true);
    // The same certificate has to match both an IP address and a host name.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        std::string url = "https://" + std::string(host) + ":" + std::to_string(_server->Port()) + "/eula";
        EXPECT_EQ(Get(url).GetResult().StatusCode, 200);
    }
    auto seen = Seen();
    // One entry per host: a connection made for one name is not reused for the other, so there are
    // two handshakes and two calls of the callback.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Host, "127.0.0.1");
    EXPECT_EQ(seen[1].Host, "localhost");
    EXPECT_EQ(seen[0].PolicyErrors, SslPolicyErrors::None);
    EXPECT_EQ(seen[0].VerifyResult, 0);
    EXPECT_TRUE(seen[0].ChainStatus.empty());
    EXPECT_EQ(seen[0].ChainDer.size(), 2u); // the leaf and the test CA
    EXPECT_EQ(seen[0].LeafPem(), TestCertificates::Instance().For(CertificateKind::Trusted).CertificatePem);
}

// One refused set-up and what the callback should be told about it. A status of NoError means that
// the chain itself is good and its status is not compared.
struct Refusal {
    const char* name;
    CertificateKind certificate;
    bool trustTestCa;
    SslPolicyErrors expected;
    X509ChainStatusFlags status;
};

class HttpClientTlsRefusalTest : public HttpClientTlsTest, public ::testing::WithParamInterface<Refusal> {};

// The callback answers true throughout: it cannot accept what verification refused.
TEST_P(HttpClientTlsRefusalTest, IsRefusedWhateverTheCallbackSays) {
    const Refusal& c = GetParam();
    Start(c.certificate, c.trustTestCa, [](const ServerCertificateInfo&) { return true; });
    EXPECT_THROW(Get(_server->BaseUrl() + "/eula").GetResult(), HttpRequestException);
    // The handshake fails before any HTTP is sent, so the server has no request to record.
    EXPECT_EQ(_server->Requests().size(), 0u);
    auto seen = Seen();
    // The callback is asked even though verification has failed, and learns the reason; its "true"
    // changes nothing.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].PolicyErrors, c.expected);
    if (c.status != X509ChainStatusFlags::NoError) {
        ASSERT_FALSE(seen[0].ChainStatus.empty());
        EXPECT_EQ(seen[0].ChainStatus[0].Status, c.status);
    }
}

// A self-signed certificate is its own root, hence UntrustedRoot. The one signed by the test CA,
// with that CA not given to the client, lacks its issuer, hence PartialChain. The names become
// part of the test names, where gtest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Certificates, HttpClientTlsRefusalTest,
    ::testing::Values(Refusal{"SelfSigned", CertificateKind::SelfSigned, true,
                              SslPolicyErrors::RemoteCertificateChainErrors, X509ChainStatusFlags::UntrustedRoot},
                      Refusal{"TestCaNotTrusted", CertificateKind::Trusted, false,
                              SslPolicyErrors::RemoteCertificateChainErrors, X509ChainStatusFlags::PartialChain},
                      Refusal{"OtherHostName", CertificateKind::OtherHost, true,
                              SslPolicyErrors::RemoteCertificateNameMismatch, X509ChainStatusFlags::NoError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTlsTest, ACallbackAnsweringFalseRefusesAVerifiedServer) {
    // The certificate would pass by itself, so the refusal can come only from the callback: it can
    // make the verdict stricter but not milder.
    Start(CertificateKind::Trusted, true, [](const ServerCertificateInfo&) { return false; });
    try {
        Get(_server->BaseUrl() + "/eula").GetResult();
        FAIL() << "accepted";
    } catch (const HttpRequestException& error) {
        EXPECT_NE(std::string(error.what()).find("application verification failure"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(_server->Requests().size(), 0u);
}

TEST_F(HttpClientTlsTest, AMissingCaFileFailsTheExchange) {
    // Set up by hand, because Start can pass on only the real CA file or none.
    _server = std::make_unique<TestBackend::Server>(TestBackend::Options{true});
    HttpClientHandlerSettings settings;
    settings.AdditionalCaFile = "/nonexistent/ca.pem";
    _client = std::make_unique<HttpClient>(std::make_shared<HttpClientHandler>(std::move(settings)));
    // Building the handler with the bad path has already succeeded by now; the failure belongs to
    // the exchange.
    EXPECT_THROW(Get(_server->BaseUrl() + "/eula").GetResult(), HttpRequestException);
}

// Whether a client with OpenSSL's defaults and no version floor of its own completes a handshake
// with the server: shows that a refusal by the HTTP client is its own floor's doing.
bool HandshakeWithoutAFloor(int port) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    // 0 lifts the lower limit to whatever the library supports at all, overriding a floor from the
    // system's OpenSSL configuration. By default an OpenSSL client does not verify the server, so
    // no CA is needed here.
    if (!context || SSL_CTX_set_min_proto_version(context.get(), 0) != 1) return false;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bool done = false;
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // Freed at the end of this block, before the socket is closed. SSL_set_fd does not take
        // ownership of the descriptor, so it is closed by hand below.
        std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), &SSL_free);
        if (ssl && SSL_set_fd(ssl.get(), socket) == 1) {
            done = SSL_connect(ssl.get()) == 1;
            // OpenSSL allows the closing message only on a connection whose handshake has
            // succeeded.
            if (done) SSL_shutdown(ssl.get());
        }
    }
    if (socket >= 0) ::close(socket);
    return done;
}

struct OldVersion {
    const char* name;
    TestBackend::TlsVersion version;
};

class HttpClientOldTlsTest : public HttpClientTlsTest, public ::testing::WithParamInterface<OldVersion> {};

TEST_P(HttpClientOldTlsTest, AServerSpeakingOnlyAnOldVersionIsRefusedBeforeAnythingIsSent) {
    Start(CertificateKind::TrustedRsa, true, nullptr, GetParam().version);
    // If the server could not speak the old version, the client's refusal would prove nothing, so
    // the test stops here. This handshake sends no HTTP request and leaves the server's count at
    // 0.
    ASSERT_TRUE(HandshakeWithoutAFloor(_server->Port())) << "the server does not offer the version at all";
    try {
        Get(_server->BaseUrl() + "/eula").GetResult();
        FAIL() << "accepted";
    } catch (const HttpRequestException& error) {
        EXPECT_NE(std::string(error.what()).find("protocol"), std::string::npos) << error.what();
    }
    EXPECT_EQ(_server->Requests().size(), 0u);
    EXPECT_TRUE(Seen().empty()); // refused before the certificate came to be checked
}

INSTANTIATE_TEST_SUITE_P(Versions, HttpClientOldTlsTest,
                         ::testing::Values(OldVersion{"Tls1_0", TestBackend::TlsVersion::Tls1_0},
                                           OldVersion{"Tls1_1", TestBackend::TlsVersion::Tls1_1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same set-up with 1.2: the version alone decides.
TEST_F(HttpClientTlsTest, AServerSpeakingOnlyTls12WithTheOldKeyExchangeIsAccepted) {
    // Same certificate kind and trust as in the refused cases, so neither of them can be what made
    // those fail.
    Start(CertificateKind::TrustedRsa, true, nullptr, TestBackend::TlsVersion::Tls1_2);
    EXPECT_EQ(Get(_server->BaseUrl() + "/eula").GetResult().StatusCode, 200);
}

} // namespace
} // namespace System::Net::Http
