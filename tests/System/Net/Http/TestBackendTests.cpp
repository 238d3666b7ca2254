// The local test backend as the backend client's tests rely on it, driven through the HTTP client.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../../RuntimeFixture.h"
#include "System/Net/Http/HttpClient.h"
#include "TestBackend/TestBackend.h"

namespace System::Net::Http {
namespace {

using TestBackend::Fault;
using TestBackend::Json;

class TestBackendTest : public System::Testing::RuntimeFixture {
protected:
    void TearDown() override {
        _client.reset();
        RuntimeFixture::TearDown();
    }

    HttpResponseMessage Exchange(HttpMethod method, const std::string& url, const Json& body = nullptr) {
        HttpRequestMessage request;
        request.Method = method;
        request.RequestUri = url;
        if (!body.is_null()) {
            request.Headers.Add("Content-Type", "application/json");
            request.Content = body.dump();
        }
        auto task = _client->SendAsync(std::move(request));
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    Json Login(const std::string& type, const std::string& identity) {
        return Json::parse(
            Exchange(HttpMethod::Post, _server.Url("login"), {{"LoginType", type}, {"Identity", identity}}).Content);
    }

    TestBackend::Server _server;
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>();
};

TEST_F(TestBackendTest, DiscoveryListsEveryKeyOnceAndTakesEdits) {
    _server.SetServerTime("2026-12-20T13:41:55Z");
    Json answer = Json::parse(Exchange(HttpMethod::Get, _server.DiscoveryUrl()).Content);
    EXPECT_EQ(answer["Success"], true);
    EXPECT_EQ(answer["Time"], "2026-12-20T13:41:55Z");
    std::multiset<std::string> names;
    for (const auto& endpoint : answer["Data"]["Endpoints"]) names.insert(endpoint["Name"].get<std::string>());
    for (const auto& key : TestBackend::Server::EndpointKeys()) EXPECT_EQ(names.count(key), 1u) << key;
    EXPECT_TRUE(answer["Data"]["InitialDataUrls"].is_array());

    _server.DuplicateEndpoint("login");
    _server.RemoveEndpoint("applogs");
    names.clear();
    answer = Json::parse(Exchange(HttpMethod::Get, _server.DiscoveryUrl()).Content);
    for (const auto& endpoint : answer["Data"]["Endpoints"]) names.insert(endpoint["Name"].get<std::string>());
    EXPECT_EQ(names.count("login"), 2u);
    EXPECT_EQ(names.count("applogs"), 0u);
}

TEST_F(TestBackendTest, AFaultForTwoRequestsAnswersTwiceThenTheEndpointWorks) {
    _server.SetFault("start_game", Fault::Error(11, "Game maintenance"), 2);
    for (int i = 0; i < 2; ++i) {
        Json answer = Json::parse(Exchange(HttpMethod::Post, _server.Url("start_game")).Content);
        EXPECT_EQ(answer["Success"], false);
        EXPECT_EQ(answer["Error"]["Code"], 11);
        EXPECT_EQ(answer["Error"]["Message"], "Game maintenance");
    }
    // No access token: the real start-game answer is code 3, which shows the fault is used up.
    Json answer = Json::parse(Exchange(HttpMethod::Post, _server.Url("start_game")).Content);
    EXPECT_EQ(answer["Error"]["Code"], 3);
    EXPECT_EQ(_server.RequestCount("start_game"), 3u);
}

TEST_F(TestBackendTest, BodyFaultsAnswerWhatTheyName) {
    struct Case {
        Fault fault;
        std::string body;
    } cases[] = {{Fault::MalformedJson(), R"({"Success": tru)"}, {Fault::NullBody(), "null"}, {Fault::EmptyBody(), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        _server.SetFault("definitions", c.fault, 1);
        HttpResponseMessage response = Exchange(HttpMethod::Get, _server.Url("definitions"));
        EXPECT_EQ(response.StatusCode, 200);
        EXPECT_EQ(response.Content, c.body);
    }
}

TEST_F(TestBackendTest, LoginIssuesTheScriptedPlayerAndChecksTokens) {
    TestBackend::Player player;
    player.PlayerId = "p-7";
    player.RememberMeToken = "rm-7";
    _server.SetPlayer(player);

    Json byDevice = Login("device_id", "device-1");
    EXPECT_EQ(byDevice["Data"]["RememberMeToken"], "rm-7");
    EXPECT_EQ(byDevice["Data"]["Profile"]["PlayerId"], "p-7");
    EXPECT_EQ(Login("remember_me_token", "rm-7")["Success"], true);
    EXPECT_EQ(Login("remember_me_token", "stale")["Error"]["Code"], 2);
    EXPECT_EQ(Login("impersonate", "impersonation-token")["Success"], true);
    EXPECT_EQ(Login("impersonate", "guess")["Error"]["Code"], 2);

    auto recorded = _server.RequestsTo("login");
    ASSERT_EQ(recorded.size(), 5u);
    EXPECT_EQ(recorded[0].BodyJson()["Identity"], "device-1");
}

TEST_F(TestBackendTest, AnUnknownPathIsNotFoundAndStillRecorded) {
    HttpResponseMessage response = Exchange(HttpMethod::Get, _server.BaseUrl() + "/nowhere");
    EXPECT_EQ(response.StatusCode, 404);
    ASSERT_EQ(_server.Requests().size(), 1u);
    EXPECT_EQ(_server.Requests()[0].Endpoint, "");
}

} // namespace
} // namespace System::Net::Http
