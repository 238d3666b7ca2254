// The local test backend as the backend client's tests rely on it, driven through the HTTP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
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

// One plain connection to a server, driven by hand so that its idle time is the test's own.
class RawConnection {
public:
    explicit RawConnection(int port) : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _connected = _fd >= 0 && ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _connected; }
    // The status line of the answer to a GET of path, or empty when the connection ends first.
    std::string Get(const std::string& path) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(_fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return {};
        std::string received;
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        while (headerEnd == std::string::npos || received.size() < headerEnd + 4 + length) {
            char buffer[4096];
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n <= 0) return {};
            received.append(buffer, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
                const auto field = received.find("Content-Length: ");
                if (field != std::string::npos && field < headerEnd) length = std::stoul(received.substr(field + 16));
            }
        }
        return received.substr(0, received.find("\r\n"));
    }
    // Whether the server ends the connection within the given time (poll's own timeout).
    bool EndedWithin(int milliseconds) {
        pollfd watched{_fd, POLLIN, 0};
        if (::poll(&watched, 1, milliseconds) <= 0) return false;
        char byte = 0;
        return ::recv(_fd, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    int _fd;
    bool _connected = false;
};

TEST_F(TestBackendTest, AnIdleConnectionStaysOpenAsACommonServerKeepsIt) {
    RawConnection connection(_server.Port());
    ASSERT_TRUE(connection.Connected());
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found");
    // Longer than the server once kept an idle connection, far shorter than a common server does.
    EXPECT_FALSE(connection.EndedWithin(1500)) << "closed while idle";
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found") << "the second request on the same connection";
    EXPECT_EQ(_server.Requests().size(), 2u);
}

TEST_F(TestBackendTest, AStoppedServerEndsTheConnectionsItKeptIdle) {
    auto server = std::make_unique<TestBackend::Server>();
    RawConnection connection(server->Port());
    ASSERT_TRUE(connection.Connected());
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found");
    server.reset();
    EXPECT_TRUE(connection.EndedWithin(0)) << "ended by the time the server is gone";
}

} // namespace
} // namespace System::Net::Http
