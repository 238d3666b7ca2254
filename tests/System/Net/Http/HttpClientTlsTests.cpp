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

class HttpClientTlsTest : public System::Testing::RuntimeFixture {
protected:
    void TearDown() override {
        _client.reset();
        _server.reset();
        RuntimeFixture::TearDown();
    }

    void Start(CertificateKind kind, bool trustTestCa, std::function<bool(const ServerCertificateInfo&)> rule = nullptr) {
        _server = std::make_unique<TestBackend::Server>(TestBackend::Options{true, kind});
        auto handler = std::make_shared<HttpClientHandler>();
        if (trustTestCa) handler->AdditionalCaFile = TestCertificates::Instance().CaFile();
        handler->ServerCertificateCustomValidationCallback = [this, rule](const ServerCertificateInfo& info) {
            std::lock_guard lock(_mutex);
            _seen.push_back(info);
            return rule ? rule(info) : true;
        };
        _client = std::make_unique<HttpClient>(handler);
        _client->Timeout = 10;
    }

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
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        std::string url = "https://" + std::string(host) + ":" + std::to_string(_server->Port()) + "/eula";
        EXPECT_EQ(Get(url).GetResult().StatusCode, 200);
    }
    auto seen = Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Host, "127.0.0.1");
    EXPECT_EQ(seen[1].Host, "localhost");
    EXPECT_EQ(seen[0].PolicyErrors, SslPolicyErrors::None);
    EXPECT_EQ(seen[0].VerifyResult, 0);
    EXPECT_TRUE(seen[0].ChainStatus.empty());
    EXPECT_EQ(seen[0].ChainDer.size(), 2u);  // the leaf and the test CA
    EXPECT_EQ(seen[0].LeafPem(), TestCertificates::Instance().For(CertificateKind::Trusted).CertificatePem);
}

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
    EXPECT_EQ(_server->Requests().size(), 0u);
    auto seen = Seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].PolicyErrors, c.expected);
    if (c.status != X509ChainStatusFlags::NoError) {
        ASSERT_FALSE(seen[0].ChainStatus.empty());
        EXPECT_EQ(seen[0].ChainStatus[0].Status, c.status);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, HttpClientTlsRefusalTest,
    ::testing::Values(
        Refusal{"SelfSigned", CertificateKind::SelfSigned, true, SslPolicyErrors::RemoteCertificateChainErrors,
                X509ChainStatusFlags::UntrustedRoot},
        Refusal{"TestCaNotTrusted", CertificateKind::Trusted, false, SslPolicyErrors::RemoteCertificateChainErrors,
                X509ChainStatusFlags::PartialChain},
        Refusal{"OtherHostName", CertificateKind::OtherHost, true, SslPolicyErrors::RemoteCertificateNameMismatch,
                X509ChainStatusFlags::NoError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTlsTest, ACallbackAnsweringFalseRefusesAVerifiedServer) {
    Start(CertificateKind::Trusted, true, [](const ServerCertificateInfo&) { return false; });
    try {
        Get(_server->BaseUrl() + "/eula").GetResult();
        FAIL() << "accepted";
    } catch (const HttpRequestException& error) {
        EXPECT_NE(std::string(error.what()).find("application verification failure"), std::string::npos) << error.what();
    }
    EXPECT_EQ(_server->Requests().size(), 0u);
}

TEST_F(HttpClientTlsTest, AMissingCaFileFailsTheExchange) {
    _server = std::make_unique<TestBackend::Server>(TestBackend::Options{true});
    auto handler = std::make_shared<HttpClientHandler>();
    handler->AdditionalCaFile = "/nonexistent/ca.pem";
    _client = std::make_unique<HttpClient>(handler);
    EXPECT_THROW(Get(_server->BaseUrl() + "/eula").GetResult(), HttpRequestException);
}

} // namespace
} // namespace System::Net::Http
