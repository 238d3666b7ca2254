// The local test backend as the backend client's tests rely on it, driven through the HTTP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../RuntimeFixture.h"
#include "System/Net/Http/HttpClient.h"
#include "TestBackend/BonusCoinsPlay.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/DepotPlay.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/MegaJobPlay.h"
#include "TestBackend/PaymentPlay.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/RepairPlay.h"
#include "TestBackend/ShopPlay.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestBackend/UpgradePlay.h"

namespace System::Net::Http {
namespace {

using TestBackend::Fault;
using TestBackend::Json;

// Googletest builds a new fixture object for each test, so every test starts with its own server
// and client, and request counts, recorded requests and faults carry nothing over from the test
// before. Requests go through Exchange, which turns the asynchronous client call into a plain
// function call.
class TestBackendTest : public System::Testing::RuntimeFixture {
protected:
    void TearDown() override {
        // The client is a member, so without this line it would be destroyed with the fixture
        // object, after RuntimeFixture::TearDown has run. The reset makes it go first, while what
        // the base fixture set up is still in place.
        _client.reset();
        RuntimeFixture::TearDown();
    }

    // Sends one request and returns the finished response. A null body, the default, sends neither
    // content nor a Content-Type header, so a test that wants an empty JSON object as its body has
    // to pass Json::object(). An HTTP error status comes back as an ordinary response whose
    // StatusCode the test can look at.
    HttpResponseMessage Exchange(HttpMethod method, const std::string& url, const Json& body = nullptr,
                                 const std::vector<std::pair<std::string, std::string>>& headers = {}) {
        HttpRequestMessage request;
        request.Method = method;
        request.RequestUri = url;
        for (const auto& [name, value] : headers) request.Headers.Add(name, value);
        if (!body.is_null()) {
            request.Headers.Add("Content-Type", "application/json");
            request.Content = body.dump();
        }
        auto task = _client->SendAsync(std::move(request));
        // SendAsync hands back a task that may not be finished yet. Pump gets its completion as
        // the condition to wait for, and the result is read after that; the lambda refers to the
        // local task, which outlives the wait.
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // Returns the whole answer rather than its Data part, so that a caller can look at Success,
    // Data or Error alike. A body that is not JSON makes the parse throw, which fails the test.
    Json Login(const std::string& type, const std::string& identity) {
        return Json::parse(
            Exchange(HttpMethod::Post, _server.Url("login"), {{"LoginType", type}, {"Identity", identity}}).Content);
    }

    // Declared before the client, so it is built first and destroyed last. Tests ask it for each
    // URL and port instead of writing them down.
    TestBackend::Server _server;
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>();
};

TEST_F(TestBackendTest, DiscoveryListsEveryKeyOnceAndTakesEdits) {
    // The time is pinned before the first request, so that the Time field can be compared as an
    // exact string.
    _server.SetServerTime("2026-12-20T13:41:55Z");
    Json answer = Json::parse(Exchange(HttpMethod::Get, _server.DiscoveryUrl()).Content);
    EXPECT_EQ(answer["Success"], true);
    EXPECT_EQ(answer["Time"], "2026-12-20T13:41:55Z");
    // A multiset keeps repeated names. A set would fold them together, and then neither a key
    // listed twice by mistake nor the wanted duplicate further down would show in the counts.
    std::multiset<std::string> names;
    for (const auto& endpoint : answer["Data"]["Endpoints"]) names.insert(endpoint["Name"].get<std::string>());
    for (const auto& key : TestBackend::Server::EndpointKeys()) EXPECT_EQ(names.count(key), 1u) << key;
    EXPECT_TRUE(answer["Data"]["InitialDataUrls"].is_array());

    // The edits come after the server has already answered once, so the second answer also shows
    // that discovery reflects the present endpoint list and not the one first served.
    _server.DuplicateEndpoint("login");
    _server.RemoveEndpoint("applogs");
    // Without this the names of the first answer would be counted again: login would come to 3
    // instead of 2, and applogs to 1 instead of 0.
    names.clear();
    answer = Json::parse(Exchange(HttpMethod::Get, _server.DiscoveryUrl()).Content);
    for (const auto& endpoint : answer["Data"]["Endpoints"]) names.insert(endpoint["Name"].get<std::string>());
    EXPECT_EQ(names.count("login"), 2u);
    EXPECT_EQ(names.count("applogs"), 0u);
}

TEST_F(TestBackendTest, AFaultForTwoRequestsAnswersTwiceThenTheEndpointWorks) {
    // The last argument is how many requests the fault answers. The loop uses up both, and the
    // third request then meets the endpoint's own behaviour.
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
    // Requests answered by a fault are counted like others: two faults and one real answer make
    // three.
    EXPECT_EQ(_server.RequestCount("start_game"), 3u);
}

TEST_F(TestBackendTest, BodyFaultsAnswerWhatTheyName) {
    // The body serves twice, as the text expected on the wire and as the trace label that tells
    // which case failed. For the empty body the label is empty too.
    struct Case {
        Fault fault;
        std::string body;
    } cases[] = {{Fault::MalformedJson(), R"({"Success": tru)"}, {Fault::NullBody(), "null"}, {Fault::EmptyBody(), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A count of 1 matches the one request that follows, so no fault is left over when the
        // next case sets its own on the same endpoint.
        _server.SetFault("definitions", c.fault, 1);
        HttpResponseMessage response = Exchange(HttpMethod::Get, _server.Url("definitions"));
        // These faults lie in the content alone: the status stays 200, so a client that trusts the
        // status still has to cope with the body. The content is compared as raw text because two
        // of the three bodies cannot be parsed as JSON.
        EXPECT_EQ(response.StatusCode, 200);
        EXPECT_EQ(response.Content, c.body);
    }
}

// The scripted player is set before the first login, and a login by device, by remember-me token
// or by impersonation is checked against it. A device identity is accepted although the player was
// given none, while an unknown token of either other kind is refused with code 2.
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
    // One device login, two by remember-me token and two by impersonation make five, so refused
    // logins are recorded as well. The assertion is fatal because the next line indexes the list.
    ASSERT_EQ(recorded.size(), 5u);
    EXPECT_EQ(recorded[0].BodyJson()["Identity"], "device-1");
}

TEST_F(TestBackendTest, AnUnknownPathIsNotFoundAndStillRecorded) {
    HttpResponseMessage response = Exchange(HttpMethod::Get, _server.BaseUrl() + "/nowhere");
    EXPECT_EQ(response.StatusCode, 404);
    ASSERT_EQ(_server.Requests().size(), 1u);
    // A path that belongs to no endpoint is recorded with an empty endpoint name. Looking it up by
    // endpoint key would therefore miss it, which is why this test reads the full request list.
    EXPECT_EQ(_server.Requests()[0].Endpoint, "");
}

// One plain connection to a server, driven by hand so that its idle time is the test's own.
class RawConnection {
public:
    // The constructor does not throw when the socket or the connection fails; it leaves
    // Connected() false, so a test has to assert that before it uses Get or EndedWithin.
    explicit RawConnection(int port) : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The socket API wants the port in network byte order, hence htons. The cast narrows the
        // int to the 16 bits a port has.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // The check of the descriptor comes first, so connect is not tried on a socket that could
        // not be made. The call blocks until the connection stands or is refused.
        _connected = _fd >= 0 && ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // The descriptor is owned from the moment socket succeeds, so it is closed even when connect
    // failed afterwards.
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would hold the same descriptor, and both destructors would close it. The second close
    // could then hit an unrelated descriptor that had been given the same number in between.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _connected; }
    // The status line of the answer to a GET of path, or empty when the connection ends first.
    std::string Get(const std::string& path) {
        // HTTP/1.1 keeps a connection open unless one side says otherwise, and this request
        // carries no Connection header. The tests of idle connections depend on that default.
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return.
        // Without it the process would get SIGPIPE, which by default ends the whole test run. A
        // partial send counts as a failure too.
        if (::send(_fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return {};
        std::string received;
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        // Reads on until the header block and the announced body are both in. With the blank line
        // found at offset 80 and a Content-Length of 9, the loop ends at 80 + 4 + 9 = 93 bytes.
        // Reading the body out matters: bytes left in the socket would be taken for the start of
        // the next answer, or for activity by EndedWithin.
        while (headerEnd == std::string::npos || received.size() < headerEnd + 4 + length) {
            char buffer[4096];
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            // Zero means the server closed the connection and a negative value means an error.
            // Either gives the empty string, even when part of an answer has already arrived.
            if (n <= 0) return {};
            received.append(buffer, static_cast<std::size_t>(n));
            // The search runs over everything received so far, since the four bytes that end the
            // header may be split between two reads. Once the end is known, this branch is not
            // entered again, so the length is worked out a single time.
            if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
                // The field's name with its colon and space is 16 characters long, hence the
                // offset; stoul then stops at the carriage return after the digits. The comparison
                // with headerEnd keeps the same words in a body from being taken for the field.
                // Without the field the length stays 0 and the answer ends with its header.
                const auto field = received.find("Content-Length: ");
                if (field != std::string::npos && field < headerEnd) length = std::stoul(received.substr(field + 16));
            }
        }
        return received.substr(0, received.find("\r\n"));
    }
    // Whether the server ends the connection within the given time (poll's own timeout).
    bool EndedWithin(int milliseconds) {
        pollfd watched{_fd, POLLIN, 0};
        // A timeout gives 0 and a failed poll a negative value; both are reported as not ended.
        // With 0 milliseconds the poll does not wait, so it tells just the state at the moment of
        // the call.
        if (::poll(&watched, 1, milliseconds) <= 0) return false;
        char byte = 0;
        // A socket is readable both when data waits and when the peer has closed, so poll alone
        // cannot tell the two apart. A recv of 0 or less means the end, and 1 means there is data.
        // MSG_PEEK leaves that byte in place, so a later Get still reads its answer from the
        // start.
        return ::recv(_fd, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    // Negative when no socket could be made, which the destructor and the constructor's connect
    // both check for.
    int _fd;
    bool _connected = false;
};

TEST_F(TestBackendTest, AnIdleConnectionStaysOpenAsACommonServerKeepsIt) {
    // A raw socket cannot quietly reconnect, so the second answer further down proves that this
    // very connection outlived the idle time.
    RawConnection connection(_server.Port());
    ASSERT_TRUE(connection.Connected());
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found");
    // Longer than the server once kept an idle connection, far shorter than a common server does.
    EXPECT_FALSE(connection.EndedWithin(1500)) << "closed while idle";
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found") << "the second request on the same connection";
    EXPECT_EQ(_server.Requests().size(), 2u);
}

TEST_F(TestBackendTest, AStoppedServerEndsTheConnectionsItKeptIdle) {
    // This test makes a server of its own because it has to destroy it halfway; the fixture's
    // server lives until the fixture object goes.
    auto server = std::make_unique<TestBackend::Server>();
    RawConnection connection(server->Port());
    ASSERT_TRUE(connection.Connected());
    EXPECT_EQ(connection.Get("/nowhere"), "HTTP/1.1 404 Not Found");
    // The destructor has to close the idle connection before it returns. The check after it polls
    // with a timeout of 0, so a close that came a moment later would fail the test.
    server.reset();
    EXPECT_TRUE(connection.EndedWithin(0)) << "ended by the time the server is gone";
}

// A backend whose players start with 100 gems and buy a pack of 3 tickets for gems; the pack costs
// its "Price" in gems.
class PlayerStateTest : public TestBackendTest {
protected:
    using Player = TestBackend::PlayerState::Player;

    void SetUp() override {
        TestBackendTest::SetUp();
        // Initial data part 1 is the starting stock of every player of these tests: the warehouse
        // block holds the 100 gems, and the player block stands beside it as one that the rule
        // does not touch.
        _server.InitialData().SetPart(
            "1", {TestBackend::InitialDataEndpoints::Block(
                      "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "gem"}, {"Amount", 100}}})}}),
                  TestBackend::InitialDataEndpoints::Block("player", {{"Level", 1}})});
        // A rule returns nothing to accept a command, or the reason to refuse it. The payment is
        // taken before the tickets are added, so a purchase that cannot be paid adds none. A price
        // of 30 against 100 gems leaves 70 gems and 3 tickets; a command without a Price costs 0.
        _state.SetRule("Pack:Buy", [](Player& player, const Json& parameters) -> std::optional<std::string> {
            if (!player.Take("gem", parameters.value("Price", 0))) return "not enough gems";
            player.Add("ticket", 3);
            return std::nullopt;
        });
        _state.OnRefusal([this](const std::string& command, const std::string& reason) {
            _refusals.push_back(command + ": " + reason);
        });
        // Installed last, when the data, the rule and the refusal listener are in place, and
        // before a test sends its first request.
        _state.Install(_server);
    }

    static Json Buy(int price) { return {{"Command", "Pack:Buy"}, {"Parameters", {{"Price", price}}}}; }
    // The player and the request id travel as headers, the numbering Id and the commands in the
    // body. The request id is what marks a retry: the same one sent again is the same request,
    // whatever its commands cost.
    Json Send(const std::string& player, const std::string& requestId, std::int64_t id, std::vector<Json> commands) {
        Json body = {{"Id", id}, {"Commands", commands}};
        return Json::parse(Exchange(HttpMethod::Post, _server.Url("command_processing_collection"), body,
                                    {{"QRWE-Player-Id", player}, {"QRWE-Request-Id", requestId}})
                               .Content);
    }
    // The warehouse of the player's initial data as the backend serves it.
    Json Warehouse(const std::string& player) {
        Json answer = Json::parse(
            Exchange(HttpMethod::Get, _server.InitialDataUrl("1"), nullptr, {{"QRWE-Player-Id", player}}).Content);
        // The block is found by its type and not by its position. If there is none, the result is
        // a JSON null, which differs from any Stock, so a missing warehouse fails the comparison.
        for (const Json& block : answer["Data"]) {
            if (block["Type"] == "warehouse") return block["Data"]["Materials"];
        }
        return nullptr;
    }
    // Builds the material list in the order the warehouse has it, gems first and tickets appended
    // by the first purchase; JSON arrays compare element by element, so the order counts. No
    // tickets means no entry at all, which is not the same as an entry with amount 0.
    static Json Stock(int gems, std::optional<int> tickets) {
        Json materials = Json::array({Json{{"DefinitionId", "gem"}, {"Amount", gems}}});
        if (tickets) materials.push_back(Json{{"DefinitionId", "ticket"}, {"Amount", *tickets}});
        return materials;
    }

    TestBackend::PlayerState _state;
    // Gets one "command: reason" entry for each call of the refusal listener, which lets a test
    // see whether a request was checked a second time.
    std::vector<std::string> _refusals;
};

TEST_F(PlayerStateTest, EachPlayerKeepsItsOwnStockAcrossItsSessions) {
    // Both commands are applied in turn to the same stock: 100 - 30 - 30 leaves 40 gems, and two
    // packs of 3 make 6 tickets.
    Json answer = Send("player-a", "r1", 1, {Buy(30), Buy(30)});
    EXPECT_EQ(answer["Success"], true);
    EXPECT_EQ(answer["Data"]["Id"], 1);
    // A restarted client of the same player reads its purchases; another player starts afresh.
    EXPECT_EQ(Warehouse("player-a"), Stock(40, 6));
    EXPECT_EQ(Warehouse("player-b"), Stock(100, std::nullopt));
    EXPECT_EQ(Send("player-b", "r2", 1, {Buy(100)})["Success"], true);
    // The price of 100 was exactly the stock, so the purchase is allowed. The gem entry stays in
    // the list with amount 0 instead of being removed.
    EXPECT_EQ(Warehouse("player-b"), Stock(0, 3));
    EXPECT_EQ(Warehouse("player-a"), Stock(40, 6));
    // A request that names no player reads the blocks as they were given.
    EXPECT_EQ(_server.InitialData().Part("1")[0]["Data"]["Materials"], Stock(100, std::nullopt));
}

TEST_F(PlayerStateTest, ARequestWithOneCommandThePlayerCannotPayIsRefusedWhole) {
    // The first purchase alone could be paid; with the second the request is refused as one.
    Json refused = Send("player-a", "r1", 1, {Buy(60), Buy(60)});
    EXPECT_EQ(refused["Success"], false);
    EXPECT_EQ(refused["Error"]["Code"], TestBackend::PlayerState::RefusedCode);
    EXPECT_EQ(refused["Error"]["Context"]["Command"], "Pack:Buy");
    // After the first purchase 40 gems would be left and the second needs 60, so the second
    // command is the one refused. The warehouse check that follows shows 100 gems and no ticket
    // entry: the first purchase was not kept either.
    EXPECT_EQ(_refusals, std::vector<std::string>{"Pack:Buy: not enough gems"});
    EXPECT_EQ(Warehouse("player-a"), Stock(100, std::nullopt));
    // The refused request did not reach the command answers.
    EXPECT_TRUE(_server.Commands().Received("command_processing_collection").empty());
    // A retry of it is refused alike, without a second check.
    EXPECT_EQ(Send("player-a", "r1", 1, {Buy(60), Buy(60)}), refused);
    EXPECT_EQ(_refusals.size(), 1u);
    // The body's Id is 1 again, and the new request id alone makes this a fresh request. It is
    // judged on the untouched stock of 100, which leaves 40.
    EXPECT_EQ(Send("player-a", "r2", 1, {Buy(60)})["Success"], true);
    EXPECT_EQ(Warehouse("player-a"), Stock(40, 3));
}

TEST_F(PlayerStateTest, ARetriedRequestIsAppliedOnceAndAnsweredAsBefore) {
    // The fixture sets no rule for the heartbeat command, and the request still succeeds: a
    // command without a rule passes beside one that has a rule.
    Json first = Send("player-a", "r1", 1, {Buy(10), Json{{"Command", "Game:Heartbeat"}, {"Parameters", Json::object()}}});
    Json again = Send("player-a", "r1", 1, {Buy(10), Json{{"Command", "Game:Heartbeat"}, {"Parameters", Json::object()}}});
    EXPECT_EQ(first["Success"], true);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Warehouse("player-a"), Stock(90, 3));
    // The retry gets its stored answer before it reaches the command endpoint, so one request is
    // recorded there. The stock agrees: one payment of 10 gems and not two.
    EXPECT_EQ(_server.Commands().Received("command_processing_collection").size(), 1u);
}

// The shop rules are called directly on a player value, without server or client. As with the
// rules above, nullopt means accepted and a string is the reason of the refusal.
TEST(ShopPlayTest, AMarketPurchaseIsBookedOnlyWhenTheOfferIsThereLeftAndPaid) {
    using Player = TestBackend::PlayerState::Player;
    const auto item = [](const char* material, int amount) {
        return Json{{"Items", Json::array({Json{{"Id", "material"}, {"Value", material}, {"Amount", amount}}})}};
    };
    // Slot 1 gives 3 gems for 100 money, twice at most; slot 2 a ticket for the maker's coin.
    const Json market = {{"Markets", Json::array({Json{
        {"MarketReference", "ref"},
        {"Offers", Json::array({Json{{"Slot", 1}, {"PurchasedCount", 0}, {"DefinitionId", "offer_twice"},
                                     {"Rewards", item("gem", 3)}, {"Price", item("money", 100)}},
                                Json{{"Slot", 2}, {"PurchasedCount", 0}, {"DefinitionId", "offer_coin"},
                                     {"Rewards", item("ticket", 1)}, {"Price", item("nuvo_coin", 5)}}})}}})}};
    // Stands in for the definitions lookup and knows one purchase limit. For the other offer it
    // finds no row, which means that offer has no limit.
    const TestBackend::ShopPlay::Lookup limits = [](const char*, const std::string& offer) -> std::optional<std::string> {
        return offer == "offer_twice" ? std::optional<std::string>("2") : std::nullopt;
    };
    const auto player = [&](int money) {
        return Player{{TestBackend::InitialDataEndpoints::Block("market", market),
                       TestBackend::InitialDataEndpoints::Block(
                           "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", money}}})}})}};
    };
    const auto buy = [&](Player& buyer, const char* reference, int slot) {
        return TestBackend::ShopPlay::PurchaseMarketOffer(buyer, {{"MarketReference", reference}, {"Slot", slot}}, limits);
    };

    Player rich = player(1000);
    EXPECT_EQ(buy(rich, "ref", 1), std::nullopt);
    EXPECT_EQ(buy(rich, "ref", 1), std::nullopt);
    EXPECT_EQ(rich.Amount("money"), 800);
    EXPECT_EQ(rich.Amount("gem"), 6);
    EXPECT_EQ((*rich.Block("market"))["Markets"][0]["Offers"][0]["PurchasedCount"], 2);
    // 800 money would still pay the price of 100, so the refusal comes from the count of 2 having
    // reached the limit of 2.
    EXPECT_EQ(buy(rich, "ref", 1), "the offer is sold out");
    // The coin's purchase is the coin service's: nothing is booked.
    EXPECT_EQ(buy(rich, "ref", 2), std::nullopt);
    EXPECT_EQ(rich.Amount("ticket"), 0);

    Player poor = player(99);
    // 99 is one short of the price, the nearest amount that must be refused. The two lines after
    // it show that the market reference and the slot both have to match an offer.
    EXPECT_EQ(buy(poor, "ref", 1), "not enough money");
    EXPECT_EQ(buy(poor, "ref", 3), "no offer in slot 3 of market ref");
    EXPECT_EQ(buy(poor, "other", 1), "no offer in slot 1 of market other");
}

TEST(ShopPlayTest, ACoinPurchaseIsChargedByTheCoinPlayWhoseFailureBooksNothing) {
    using Player = TestBackend::PlayerState::Player;
    const Json coinPrice = {{"Items", Json::array({Json{{"Id", "material"}, {"Value", "nuvo_coin"}, {"Amount", 5}}})}};
    const Json rewards = {{"Items", Json::array({Json{{"Id", "material"}, {"Value", "money"}, {"Amount", 50}}})}};
    const Json market = {{"Markets", Json::array({Json{
        {"MarketReference", "ref"},
        {"Offers", Json::array({Json{{"Slot", 2}, {"PurchasedCount", 0}, {"DefinitionId", "offer_coin"},
                                     {"Rewards", rewards}, {"Price", coinPrice}}})}}})}};
    const auto player = [&](bool withCoins) {
        Player buyer{{TestBackend::InitialDataEndpoints::Block("market", market)}};
        // The balance block is added on request, so that the same market can be tried by a player
        // who has no coin balance at all.
        if (withCoins)
            buyer.Blocks.push_back(TestBackend::InitialDataEndpoints::Block("bonus_coins", {{"BalanceAmount", 20}}));
        return buyer;
    };
    // The argument is the status with which each charge of this coin play fails; an empty
    // optional, as further down, means that no failure is asked for.
    TestBackend::BonusCoinsPlay failing(3);
    // Adapts the member function to the callback type that the shop takes. The object is captured
    // by reference, so it has to outlive each call of spend.
    const TestBackend::ShopPlay::CoinSpending spend = [&failing](Player& buyer, const std::string& reference,
                                                                 std::int64_t slot, const Json& offer) {
        return failing.Spend(buyer, reference, slot, offer);
    };
    const auto buy = [&](Player& buyer) {
        return TestBackend::ShopPlay::PurchaseMarketOffer(buyer, {{"MarketReference", "ref"}, {"Slot", 2}}, {}, spend);
    };

    Player noCoins = player(false);
    EXPECT_EQ(buy(noCoins), "the player has no coin balance");
    Player buyer = player(true);
    // A failed charge is not a refusal: the command is accepted, yet the rewards, the purchase
    // count and the balance of 20 stay as they were. Testing the return value alone would not show
    // this.
    EXPECT_EQ(buy(buyer), std::nullopt);
    EXPECT_EQ(buyer.Amount("money"), 0);
    EXPECT_EQ((*buyer.Block("market"))["Markets"][0]["Offers"][0]["PurchasedCount"], 0);
    EXPECT_EQ((*buyer.Block("bonus_coins"))["BalanceAmount"], 20);

    // The failed charge: the offer's transaction, not consumable, with the status; the pending
    // state ended.
    const auto commands = TestBackend::BonusCoinsPlay::FailedCharge("t1", "ref", 2, rewards, 3);
    // Fatal, because the lines below index the three commands: create the transaction, update its
    // status, then clear the pending flag.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0]["Command"], "BonusCoins:Transaction:Create");
    EXPECT_EQ(commands[0]["Data"]["Transaction"]["Payload"]["Data"]["Slot"], 2);
    EXPECT_EQ(commands[0]["Data"]["Transaction"]["Payload"]["Category"], "market");
    EXPECT_EQ(commands[1]["Command"], "BonusCoins:Transaction:Update");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so it
    // would split the macro's arguments at the commas inside the initializer.
    EXPECT_EQ(commands[1]["Data"], (Json{{"TransactionId", "t1"}, {"IsConsumable", false}, {"Status", 3}}));
    EXPECT_EQ(commands[2]["Data"], (Json{{"HasPendingTransaction", false}}));

    // Without a failing status the coin play charges nothing of its own.
    TestBackend::BonusCoinsPlay plain(std::nullopt);
    Player other = player(false);
    // This player has no coin balance and the offer is an empty object, and the call still returns
    // nothing: without a failing status, neither is a reason to refuse.
    EXPECT_EQ(plain.Spend(other, "ref", 2, Json::object()), std::nullopt);
}

TEST(ShopPlayTest, AVehiclePurchaseIsBookedOnlyForAKnownOfferNotBoughtOutAndPaidAndPutsItsWagonsInTheDepot) {
    using Player = TestBackend::PlayerState::Player;
    // Two hoppers cost 50 gems and are sold once.
    const TestBackend::ShopPlay::Lookup rows = [](const char* query, const std::string& offer) -> std::optional<std::string> {
        if (offer != "offer_hoppers") return std::nullopt;
        // One lookup answers three kinds of query by looking for a piece of their text. The last
        // return is the price and catches whatever the two tests before it did not, so a further
        // query about this offer would get the price row unless it is matched above it.
        const std::string sql = query;
        if (sql.find("max_purchase_count") != std::string::npos) return "1";
        if (sql.find("SELECT reward") != std::string::npos)
            return R"({"Items":[{"Id":"wagon","Value":"hopper_large","Amount":2}]})";
        return R"({"Items":[{"Id":"material","Value":"gem","Amount":50}]})";
    };
    const auto player = [](int gems) {
        return Player{{TestBackend::InitialDataEndpoints::Block("regular_content_offer", {{"Offers", Json::array()}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "gem"}, {"Amount", gems}}})}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "wagon_depot", {{"Level", 1}, {"Wagons", Json::array()}, {"FilledCapacity", 3}})}};
    };
    const auto buy = [&](Player& buyer, const char* offer) {
        return TestBackend::ShopPlay::PurchaseRegularOffer(buyer, {{"RegularContentOfferDefinitionId", offer}}, rows);
    };

    Player rich = player(120);
    EXPECT_EQ(buy(rich, "offer_hoppers"), std::nullopt);
    // 120 - 50 = 70 gems. The first purchase also adds the offer's entry to a list that began
    // empty, and the two wagons raise the depot's filled capacity from 3 to 5.
    EXPECT_EQ(rich.Amount("gem"), 70);
    EXPECT_EQ((*rich.Block("regular_content_offer"))["Offers"],
              Json::array({Json{{"DefinitionId", "offer_hoppers"}, {"PurchasedCount", 1}}}));
    // Owned and in the depot, each filling a place of it.
    EXPECT_EQ(*rich.Block("wagon_depot"),
              (Json{{"Level", 1},
                    {"Wagons", Json::array({Json{{"DefinitionId", "hopper_large"}, {"AvailableAmount", 2}, {"TotalAmount", 2}}})},
                    {"FilledCapacity", 5}}));
    // The 70 gems left would pay the 50 again, so this refusal comes from the limit of one
    // purchase and not from the price.
    EXPECT_EQ(buy(rich, "offer_hoppers"), "the offer offer_hoppers is bought out");
    EXPECT_EQ(buy(rich, "offer_none"), "no regular content offer offer_none");

    Player poor = player(49);
    EXPECT_EQ(buy(poor, "offer_hoppers"), "not enough gem");
}

TEST(RepairPlayTest, AKitIsUsedOnlyOnThePlayersLocomotiveFromAKnownRowWhoseMaterialIsHeld) {
    using Player = TestBackend::PlayerState::Player;
    // The kit is made of coal and restores 5 points.
    const TestBackend::PlayerState::Lookup rows = [](const char* query, const std::string& kit) -> std::optional<std::string> {
        // An unknown kit finds no row, which is how the name "glue" below comes to be refused. For
        // the known one, the query for the material gets coal and any other gets the points
        // restored.
        if (kit != "kit") return std::nullopt;
        return std::string(query).find("material_id") != std::string::npos ? "coal" : "5";
    };
    const auto player = [](int coal) {
        // WithWornLocomotive rewrites the blocks before the player is built: the durability of 10
        // given here is replaced by WornDurability, as the first check of the test confirms.
        return Player{TestBackend::RepairPlay::WithWornLocomotive(
            {TestBackend::InitialDataEndpoints::Block(
                 "locomotive", {{"Locomotives", Json::array({Json{{"Reference", TestBackend::TrainyardPlay::IdleTrain},
                                                                  {"Durability", 10}}})}}),
             TestBackend::InitialDataEndpoints::Block(
                 "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "coal"}, {"Amount", coal}}})}})},
            TestBackend::TrainyardPlay::Clock::now())};
    };
    const auto use = [&](Player& user, const char* locomotive, const char* kit) {
        return TestBackend::RepairPlay::UseDurabilityConsumable(
            user, {{"Reference", locomotive}, {"LocomotiveDurabilityConsumableDefinitionId", kit}}, rows);
    };
    // The lambda returns a copy read from the block at the time of the call, so each check sees
    // the durability after the latest command.
    const auto durability = [](Player& of) { return (*of.Block("locomotive"))["Locomotives"][0]["Durability"]; };

    Player holder = player(1);
    EXPECT_EQ(durability(holder), TestBackend::RepairPlay::WornDurability);
    EXPECT_TRUE((*holder.Block("locomotive"))["Locomotives"][0]["DurabilityRegeneratedAt"].is_string());
    EXPECT_EQ(use(holder, TestBackend::TrainyardPlay::IdleTrain, "kit"), std::nullopt);
    EXPECT_EQ(durability(holder), TestBackend::RepairPlay::WornDurability + 5);
    EXPECT_EQ(holder.Amount("coal"), 0);
    EXPECT_EQ(use(holder, TestBackend::TrainyardPlay::IdleTrain, "kit"), "no coal in the warehouse");

    Player other = player(3);
    EXPECT_EQ(use(other, "someone_elses", "kit"), "no locomotive someone_elses");
    EXPECT_EQ(use(other, TestBackend::TrainyardPlay::IdleTrain, "glue"), "no durability consumable glue");
    // Both refusals leave the 3 coal alone: a kit is paid for only after the locomotive and the
    // kit have been found.
    EXPECT_EQ(other.Amount("coal"), 3);

    // A passenger train is repaired alike.
    other.Blocks.push_back(TestBackend::InitialDataEndpoints::Block(
        "passenger_train", {{"PassengerTrains", Json::array({Json{{"Reference", "pt"}, {"Durability", 2}}})}}));
    const auto repair = [&](const char* train) {
        return TestBackend::RepairPlay::UsePassengerDurabilityConsumable(
            other, {{"PassengerTrainReference", train}, {"LocomotiveDurabilityConsumableDefinitionId", "kit"}}, rows);
    };
    EXPECT_EQ(repair("pt_none"), "no passenger train pt_none");
    EXPECT_EQ(repair("pt"), std::nullopt);
    // The passenger train goes from 2 to 2 + 5 = 7. The coal falls from 3 to 2, so the attempt on
    // the unknown train cost nothing.
    EXPECT_EQ((*other.Block("passenger_train"))["PassengerTrains"][0]["Durability"], 7);
    EXPECT_EQ(other.Amount("coal"), 2);
}

TEST(DepotPlayTest, AStatStepIsBookedUpToItsCapAndOnlyWhenPaid) {
    using Player = TestBackend::PlayerState::Player;
    // One basic upgrade (cap 2) and one advanced for the power; steps priced at 100 money for
    // speed, the power's advanced step at 7 gems; growth 10 a step.
    const TestBackend::PlayerState::Lookup rows = [](const char* query, const std::string& key) -> std::optional<std::string> {
        const std::string sql = query;
        // Queries about the stat table use the key "stat", those about prices a row number. The
        // table test has to come first, because the key check of the price rows would turn "stat"
        // away.
        if (sql.find("FROM locomotive_stat") != std::string::npos) {
            if (key != "stat") return std::nullopt;
            if (sql.find("upgrades_basic") != std::string::npos || sql.find("upgrades_advanced") != std::string::npos)
                return "1";
            return sql.find("base_upgrade_id") != std::string::npos ? "100" : "10";
        }
        // Price rows exist for 101 and 102, the numbers that follow the base id of 100 given
        // above. A lookup for any other row finds nothing.
        if (key != "101" && key != "102") return std::nullopt;
        if (sql.find("SELECT id") != std::string::npos) return key;
        if (sql.find("advanced_power_price") != std::string::npos)
            return R"({"Items":[{"Id":"material","Value":"gem","Amount":7}]})";
        // This price names its item kind by the number 1, while the gem price above uses the word
        // "material". Both have to be read as warehouse materials, since the test pays one in
        // money and the other in gems.
        return R"({"Items":[{"Id":1,"Value":"money","Amount":100}]})";
    };
    const auto stats = [](int level) {
        Json all = Json::object();
        // Each stat object holds its value under the stat's own name, so Speed at level 1 is
        // {"Speed": 2, "Level": 1}. An upgrade has to find the value by that name.
        for (const char* name : {"Power", "Speed", "FuelEfficiency", "Durability"}) all[name] = {{name, 2}, {"Level", level}};
        return all;
    };
    const auto player = [&](int level, int money, int gems) {
        return Player{{TestBackend::InitialDataEndpoints::Block(
                           "locomotive", {{"Locomotives", Json::array({Json{{"Reference", "loco"}, {"Level", 1},
                                                                            {"Durability", 2}, {"StatDefinitionId", "stat"},
                                                                            {"Stats", stats(level)}}})}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", money}},
                                                                    Json{{"DefinitionId", "gem"}, {"Amount", gems}}})}})}};
    };
    const auto upgrade = [&](Player& owner, const char* stat, const char* reference = "loco") {
        return TestBackend::DepotPlay::UpgradeStat(stat, owner, {{"Reference", reference}}, rows);
    };
    const auto locomotive = [](Player& owner) { return (*owner.Block("locomotive"))["Locomotives"][0]; };

    Player buyer = player(1, 150, 0);
    EXPECT_EQ(upgrade(buyer, "Speed"), std::nullopt);
    // One step adds the growth of 10 to the value, 2 + 10 = 12, and takes the stat from level 1 to
    // 2. The locomotive's own level rises with it.
    EXPECT_EQ(locomotive(buyer)["Stats"]["Speed"], (Json{{"Speed", 12}, {"Level", 2}}));
    EXPECT_EQ(locomotive(buyer)["Level"], 2);
    EXPECT_EQ(buyer.Amount("money"), 50);
    // One basic upgrade above level 1 puts the cap at level 2, where Speed now stands. Durability,
    // still at level 1, passes that check in the next line and fails on the price: 50 money
    // against 100.
    EXPECT_EQ(upgrade(buyer, "Speed"), "Speed is at its last level");
    EXPECT_EQ(upgrade(buyer, "Durability"), "not enough money");
    EXPECT_EQ(upgrade(buyer, "Speed", "other"), "no locomotive other");

    // Every basic stat at its cap: the power takes its advanced step, paid in gems.
    Player maxed = player(2, 0, 7);
    // Speed has no advanced step, so it is refused at level 2, while Power goes on to level 3 with
    // its advanced upgrade. The count of wagons then follows the new power of 12.
    EXPECT_EQ(upgrade(maxed, "Speed"), "Speed is at its last level");
    EXPECT_EQ(upgrade(maxed, "Power"), std::nullopt);
    EXPECT_EQ(locomotive(maxed)["Stats"]["Power"], (Json{{"Power", 12}, {"Level", 3}}));
    EXPECT_EQ(locomotive(maxed)["WagonsCount"], 12);
    EXPECT_EQ(maxed.Amount("gem"), 0);
}

TEST(MegaJobPlayTest, AMegaJobIsSentWithItsOwnSlotsEnoughPowerAndFuelAgainWithASecondSetAndCollectedOnlyOnceSent) {
    using Player = TestBackend::PlayerState::Player;
    using TestBackend::MegaJobPlay;
    // Slots "a" and "b" of the mega job "mj" at location "here" of region "r", rewarding 300 money.
    const TestBackend::PlayerState::Lookup rows = [](const char* query, const std::string& key) -> std::optional<std::string> {
        const std::string sql = query;
        // A slot row names the mega job that the slot belongs to. An unknown slot has no row,
        // which gives the refusal for "elsewhere".
        if (sql.find("FROM mega_job_locomotive_slot") != std::string::npos)
            return key == "a" || key == "b" ? std::optional<std::string>("mj") : std::nullopt;
        if (sql.find("FROM location") != std::string::npos) return key == "here" ? std::optional<std::string>("r") : std::nullopt;
        // Answered before the check for "mj", because a settings query carries a settings key;
        // placed after it, the lookup would find no coefficient.
        if (sql.find("game_settings") != std::string::npos) return "33";
        if (key != "mj") return std::nullopt;
        if (sql.find("location_id") != std::string::npos) return "here";
        return R"({"Items":[{"Id":1,"Value":"money","Amount":300}]})";
    };
    const auto locomotive = [](const char* reference, int power) {
        return Json{{"Reference", reference}, {"Durability", 10}, {"Stats", {{"Power", {{"Power", power}, {"Level", 1}}}}}};
    };
    const auto player = [&](int fuel) {
        return Player{{TestBackend::InitialDataEndpoints::Block(
                           "locomotive", {{"Locomotives", Json::array({locomotive("strong", 3), locomotive("weak", 1),
                                                                        locomotive("spare", 3)})}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "locomotive_mega_job",
                           {{"LocomotiveMegaJobs", Json::array({Json{{"DefinitionId", "mj"}, {"Slots", Json::array()},
                                                                     {"FinishedAt", "0001-01-01T00:00:00Z"},
                                                                     {"SpeedUpFuelCostPerSlot", 10},
                                                                     {"DurabilityCost", 4}, {"MinPower", 3}}})}}),
                       TestBackend::InitialDataEndpoints::Block("region", {{"Regions", Json::array({Json{{"DefinitionId", "r"}}})}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "train_fuel"}, {"Amount", fuel}}})}})}};
    };
    // Taken once and used for sending and speeding up alike. The finish time can then be compared
    // exactly, and the whole trip is still left when it is sped up.
    const auto now = MegaJobPlay::Clock::now();
    const auto dispatch = [&](Player& owner, Json slots, int fuel = 5, const char* id = "mj") {
        return MegaJobPlay::Dispatch(
            owner, {{"LocomotiveMegaJobDefinitionId", id}, {"Slots", std::move(slots)}, {"TravelTime", 100}, {"FuelCost", fuel}},
            rows, now);
    };
    const auto slot = [](const char* id, const char* reference) {
        return Json{{"DefinitionId", id}, {"LocomotiveReference", reference}};
    };
    const auto collect = [&](Player& owner) {
        return MegaJobPlay::Collect(owner, {{"LocomotiveMegaJobDefinitionId", "mj"}}, rows);
    };

    // One player goes through all the refusals in turn, so each of them must leave it unchanged.
    // Had a refused dispatch put "strong" into a slot, the later lines would report it as being in
    // a mega job already.
    Player refused = player(5);
    EXPECT_EQ(collect(refused), "the mega job mj was never sent");
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "strong")}), 5, "other"), "no mega job other");
    EXPECT_EQ(dispatch(refused, Json::array()), "no slot is filled");
    EXPECT_EQ(dispatch(refused, Json::array({slot("elsewhere", "strong")})), "no slot elsewhere in the mega job mj");
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "strong"), slot("a", "weak")})), "the slot a is filled twice");
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "strong"), slot("b", "strong")})),
              "the locomotive strong is in a mega job already");
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "nobody")})), "no locomotive nobody");
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "weak")})), "the locomotives' power is too low");
    // The locomotive and slot are good and the power of 3 meets the minimum, so the fuel alone
    // decides: 6 asked, 5 held.
    EXPECT_EQ(dispatch(refused, Json::array({slot("a", "strong")}), 6), "not enough train_fuel");

    Player sender = player(40);
    ASSERT_EQ(dispatch(sender, Json::array({slot("a", "strong")})), std::nullopt);
    // A reference into the player's block, so it shows the second dispatch without being fetched
    // again. It must not be read after the collection below, which removes the job from the list.
    const Json& job = (*sender.Block("locomotive_mega_job"))["LocomotiveMegaJobs"][0];
    EXPECT_EQ(job["FinishedAt"], TestBackend::TrainyardPlay::Iso(now + std::chrono::seconds(100)));
    EXPECT_EQ(job["Slots"][0]["Locomotive"]["LocomotiveReference"], "strong");
    // The job's durability cost of 4 is taken from the locomotive on sending: 10 - 4 = 6. The fuel
    // of the trip is 5 of the 40.
    EXPECT_EQ((*sender.Block("locomotive"))["Locomotives"][0]["Durability"], 6);
    EXPECT_EQ(sender.Amount("train_fuel"), 35);
    // Sent again on its way, as the client books it: a second set of slots after the first.
    EXPECT_EQ(dispatch(sender, Json::array({slot("b", "strong")})), "the locomotive strong is in a mega job already");
    ASSERT_EQ(dispatch(sender, Json::array({slot("b", "spare")})), std::nullopt);
    ASSERT_EQ(job["Slots"].size(), 2u);
    EXPECT_EQ(job["Slots"][1]["Locomotive"]["LocomotiveReference"], "spare");
    EXPECT_EQ(sender.Amount("train_fuel"), 30);
    // The whole trip left: both slots' 10 fuel.
    EXPECT_EQ(MegaJobPlay::SpeedUp(sender, {{"LocomotiveMegaJobDefinitionId", "mj"}}, rows, now), std::nullopt);
    // Two slots at 10 fuel each cost 20, taken from the 30 left after two dispatches of 5 fuel.
    EXPECT_EQ(sender.Amount("train_fuel"), 10);
    EXPECT_EQ(MegaJobPlay::SpeedUp(sender, {{"LocomotiveMegaJobDefinitionId", "mj"}}, rows, now),
              "the mega job mj is sped up already");
    EXPECT_EQ(collect(sender), std::nullopt);
    // The reward is paid once for the job, although two sets of slots were sent.
    EXPECT_EQ(sender.Amount("money"), 300);
    EXPECT_EQ((*sender.Block("region"))["Regions"][0]["CompletedLocomotiveMegaJobCount"], 1);
    // Collecting removes the job, so a second try finds none. This differs from the first check of
    // the test, where the job was there but had not been sent.
    EXPECT_EQ(collect(sender), "no mega job mj");
}

TEST(MegaJobPlayTest, TheSpeedUpPriceFollowsTheShareOfTheTripLeftDownToItsFloor) {
    using TestBackend::MegaJobPlay;
    // Three slots of 20 fuel: a quarter of the trip left costs half the full 60; a hundredth
    // would cost 6, below a third, so the coefficient's 33 percent of 60 is charged.
    EXPECT_EQ(MegaJobPlay::SpeedUpPrice(100, 100, 3, 20, 33.0), 60);
    // The price goes with the square root of the share left: 25 of 100 gives 0.5, and 0.5 of 60 is
    // 30.
    EXPECT_EQ(MegaJobPlay::SpeedUpPrice(25, 100, 3, 20, 33.0), 30);
    // The square root of a hundredth is 0.1, which gives 6. The floor is 0.33 * 60 = 19.8, charged
    // as 20 whole fuel.
    EXPECT_EQ(MegaJobPlay::SpeedUpPrice(1, 100, 3, 20, 33.0), 20);
    EXPECT_EQ(MegaJobPlay::SpeedUpPrice(500, 100, 3, 20, 33.0), 60) << "more than the trip left counts as the whole";
}

TEST(PaymentPlayTest, APaymentIsTakenOnlyWithItsOwnReceiptOnceAndClaimedOnlyOnce) {
    using Player = TestBackend::PlayerState::Player;
    using TestBackend::PaymentPlay;
    // Pack 7 of offer "o" gives 10 gems, 2 more bought in the maker's shop.
    const TestBackend::PlayerState::Lookup rows = [](const char* query,
                                                     const std::string& pack) -> std::optional<std::string> {
        if (pack != "7") return std::nullopt;
        const bool bonus = std::string(query).find("bonus_rewards") != std::string::npos;
        // The raw string stops just before the amount, so that the number can be put in; the short
        // string at the end closes the item, the list and the object.
        return std::string(R"({"Items":[{"Id":"material","Value":"gem","Amount":)") + (bonus ? "2" : "10") + "}]}";
    };
    const auto player = [] {
        return Player{
            {TestBackend::InitialDataEndpoints::Block("payment", {{"Verified", Json::array()}}),
             TestBackend::InitialDataEndpoints::Block(
                 "special_offer",
                 {{"Offers",
                   Json::array({Json{{"DefinitionId", "o"},
                                     {"Packs", Json::array({Json{{"DefinitionId", 7}, {"Purchases", 0}}})}}})}})}};
    };
    // Keyed by the receipt's text, with the transaction, the player and the store product it was
    // issued for. Both players below report against this one map, and each uses a different
    // receipt for its accepted payment.
    std::map<std::string, PaymentPlay::Receipt> issued = {{"good", {"t1", "me", "store.gems"}},
                                                          {"other", {"t2", "me", "store.gems"}}};
    // Builds what a client reports. The default reference names offer "o" and pack 7, the same two
    // that stand in the player's special offer block, which is how the claim finds the pack to
    // count.
    const auto report = [](const char* receipt, const char* transaction, const char* store = "test_store",
                           const char* reference = "v1|offer_special|o|7|1") {
        return Json{{"Receipt", receipt},
                    {"TransactionId", transaction},
                    {"StoreId", "store.gems"},
                    {"Store", store},
                    {"Payload", reference}};
    };

    // Each refused report changes one thing against the good one: the receipt, the transaction,
    // the player or the reference. The good report is accepted after them, so a refusal does not
    // use the receipt up.
    Player buyer = player();
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "me", report("forged", "t1")), "the receipt was not issued");
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "me", report("good", "t2")),
              "the receipt is of another transaction");
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "someone", report("good", "t1")),
              "the receipt is of another player");
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "me", report("good", "t1", "test_store", "not|a|reference")),
              "no purchase reference");
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "me", report("good", "t1")), std::nullopt);
    EXPECT_EQ(PaymentPlay::TakePayment(issued, buyer, "me", report("good", "t1")), "the receipt was reported before");
    ASSERT_EQ((*buyer.Block("payment"))["Verified"].size(), 1u);
    EXPECT_EQ((*buyer.Block("payment"))["Verified"][0]["ReferenceId"], "v1|offer_special|o|7|1");

    // A receipt for t2 was issued, but this buyer did not report it. A claim goes by the player's
    // verified payments and not by the issued receipts.
    EXPECT_EQ(PaymentPlay::Claim(buyer, {{"TransactionId", "t2"}}, rows), "no payment t2");
    EXPECT_EQ(PaymentPlay::Claim(buyer, {{"TransactionId", "t1"}}, rows), std::nullopt);
    EXPECT_EQ(buyer.Amount("gem"), 10) << "no bonus outside the maker's shop";
    EXPECT_EQ((*buyer.Block("special_offer"))["Offers"][0]["Packs"][0]["Purchases"], 1);
    // The claim takes the payment off the verified list, so the second claim finds nothing and
    // cannot give the gems twice.
    EXPECT_TRUE((*buyer.Block("payment"))["Verified"].empty());
    EXPECT_EQ(PaymentPlay::Claim(buyer, {{"TransactionId", "t1"}}, rows), "no payment t1");

    Player shopper = player();
    ASSERT_EQ(PaymentPlay::TakePayment(issued, shopper, "me", report("other", "t2", "nuvo_shop")), std::nullopt);
    EXPECT_EQ(PaymentPlay::Claim(shopper, {{"TransactionId", "t2"}}, rows), std::nullopt);
    // The store name in the report decides on the bonus: 10 gems of the pack and 2 on top make 12,
    // against 10 for the buyer above.
    EXPECT_EQ(shopper.Amount("gem"), 12);
}

// Level rows of the warehouse and the fuel station: level 2 for 1000 money (or 40 gems) in 600 s,
// needing era year 1940; level 3 is the last. The speed-up costs 2 gems a minute, at least 5.
TestBackend::PlayerState::Lookup UpgradeRows() {
    return [](const char* query, const std::string& key) -> std::optional<std::string> {
        const std::string sql = query;
        const auto has = [&](const char* part) { return sql.find(part) != std::string::npos; };
        // Turns the id of an era year into its place in the order, 1930 first and 1940 second. Any
        // other year has no row.
        if (has("FROM era_year")) return key == "1930" ? "1" : key == "1940" ? "2" : std::optional<std::string>();
        if (has("FROM game_settings")) {
            // Settings are told apart by the end of their key. Together they give a price of 2 *
            // (seconds / 60) ^ 1 gems. The last return, 5, answers each key that ends otherwise
            // and serves as the smallest price.
            if (key.ends_with("divisor")) return "60";
            if (key.ends_with("coefficient")) return "1";
            if (key.ends_with("multiplier")) return "2";
            return "5";
        }
        if (has("FROM warehouse_material_consumable")) {
            if (key != "coal_to_fuel") return std::nullopt;
            // The search for the consumed material includes the word SELECT, because
            // "reward_material_id" contains "material_id" as well; the bare name would answer the
            // reward query with coal. What is left is the amount, 50.
            return has("SELECT material_id") ? "coal" : has("reward_material_id") ? "train_fuel" : "50";
        }
        // Rows exist for levels 2 and 3. That makes 3 the last level, since a lookup for 4 finds
        // nothing.
        if (key != "2" && key != "3") return std::nullopt;
        if (has("SELECT level")) return key;
        if (has("req_era_year")) return "1940";
        if (has("gem_price")) return R"({"Items":[{"Id":"material","Value":"gem","Amount":40}]})";
        if (has("SELECT price")) return R"({"Items":[{"Id":"material","Value":"money","Amount":1000}]})";
        if (has("upgrade_cooldown")) return "600";
        if (has("capacity")) return "150";
        return std::nullopt;
    };
}

// Both buildings start at level 1 with a finish time in year 1, which marks that no upgrade was
// started. The one coal is there for the consumable test, and the station's capacity of 80 and
// overflow of 5 for the claim test.
TestBackend::PlayerState::Player UpgradingPlayer(const char* year, int money, int gems) {
    return {{TestBackend::InitialDataEndpoints::Block("era", {{"YearDefinitionId", year}}),
             TestBackend::InitialDataEndpoints::Block(
                 "warehouse", {{"LevelDefinitionId", 1}, {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"},
                               {"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", money}},
                                                          Json{{"DefinitionId", "gem"}, {"Amount", gems}},
                                                          Json{{"DefinitionId", "coal"}, {"Amount", 1}}})}}),
             TestBackend::InitialDataEndpoints::Block("fuel_station", {{"LevelDefinitionId", 1},
                                                                       {"Capacity", 80},
                                                                       {"CapacityOverflow", 5},
                                                                       {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}})}};
}

TEST(UpgradePlayTest, AnUpgradeIsPaidStartedSpedUpAndClaimedInTurnOnTheBackendsClock) {
    using Step = TestBackend::UpgradePlay::Step;
    const auto rows = UpgradeRows();
    const auto& warehouse = TestBackend::UpgradePlay::Buildings()[0];
    // Stops the test if the list of buildings is reordered; the steps below would otherwise run on
    // another building and fail in confusing ways.
    ASSERT_STREQ(warehouse.Area, "Warehouse");
    // A fixed start keeps the wall clock out of the test. Each step names its second after the
    // start, so finish times and remaining times are exact.
    const TestBackend::UpgradePlay::Clock::time_point start{std::chrono::seconds(1'800'000'000)};
    const auto at = [&](int seconds) { return start + std::chrono::seconds(seconds); };
    const auto apply = [&](TestBackend::PlayerState::Player& player, Step step, int seconds) {
        return TestBackend::UpgradePlay::Apply(warehouse, step, player, at(seconds), rows);
    };

    TestBackend::PlayerState::Player player = UpgradingPlayer("1940", 1500, 30);
    EXPECT_EQ(apply(player, Step::Finish, 0), "no upgrade was started");
    EXPECT_EQ(apply(player, Step::SpeedUp, 0), "no upgrade is running");
    EXPECT_EQ(apply(player, Step::UpgradeForGems, 0), "too little gem: 30 of 40");
    EXPECT_EQ(apply(player, Step::Upgrade, 0), std::nullopt);
    EXPECT_EQ(player.Amount("money"), 500);
    EXPECT_EQ((*player.Block("warehouse"))["UpgradeFinishedAt"], TestBackend::TrainyardPlay::Iso(at(600)));
    EXPECT_EQ(apply(player, Step::Upgrade, 1), "an upgrade is started already");
    // Started at second 0 for 600 s and claimed at second 10, so 590 s remain.
    EXPECT_EQ(apply(player, Step::Finish, 10), "the upgrade runs for 590 s more");
    // 570 s left cost 19 gems; the upgrade then waits to be claimed.
    EXPECT_EQ(apply(player, Step::SpeedUp, 30), std::nullopt);
    // 570 s are 9.5 minutes, at 2 gems each 19: 30 - 19 = 11.
    EXPECT_EQ(player.Amount("gem"), 11);
    EXPECT_EQ(apply(player, Step::SpeedUp, 31), "no upgrade is running");
    // The speed-up ends the wait but does not raise the level; that happens in the Finish step.
    // Finish also puts the finish time back to year 1, so another Finish reports that no upgrade
    // was started.
    EXPECT_EQ((*player.Block("warehouse"))["LevelDefinitionId"], 1);
    EXPECT_EQ(apply(player, Step::Finish, 31), std::nullopt);
    EXPECT_EQ((*player.Block("warehouse"))["LevelDefinitionId"], 2);
    EXPECT_EQ((*player.Block("warehouse"))["UpgradeFinishedAt"], "0001-01-01T00:00:00Z");
    EXPECT_EQ(apply(player, Step::Finish, 32), "no upgrade was started");
    EXPECT_EQ(apply(player, Step::Upgrade, 32), "too little money: 500 of 1000");
    (*player.Block("warehouse"))["LevelDefinitionId"] = 3;
    EXPECT_EQ(apply(player, Step::Upgrade, 32), "no level 4");

    // An era year not reached yet refuses both ways of paying, taking nothing.
    TestBackend::PlayerState::Player early = UpgradingPlayer("1930", 5000, 100);
    EXPECT_EQ(apply(early, Step::Upgrade, 0), "era year 1940 not reached");
    EXPECT_EQ(apply(early, Step::UpgradeForGems, 0), "era year 1940 not reached");
    EXPECT_EQ(early.Amount("money"), 5000);
    EXPECT_EQ(early.Amount("gem"), 100);
}

TEST(UpgradePlayTest, TheFuelStationsClaimMovesItsContentIntoTheOverflowAndFillsToTheNewCapacity) {
    using Step = TestBackend::UpgradePlay::Step;
    const auto rows = UpgradeRows();
    const auto& station = TestBackend::UpgradePlay::Buildings()[1];
    ASSERT_STREQ(station.Block, "fuel_station");
    const TestBackend::UpgradePlay::Clock::time_point start{std::chrono::seconds(1'800'000'000)};
    TestBackend::PlayerState::Player player = UpgradingPlayer("1940", 0, 100);
    EXPECT_EQ(TestBackend::UpgradePlay::Apply(station, Step::UpgradeForGems, player, start, rows), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 60);
    // Exactly the 600 s of the upgrade, so this also shows that the claim is allowed from the very
    // second it ends.
    const auto later = start + std::chrono::seconds(600);
    EXPECT_EQ(TestBackend::UpgradePlay::Apply(station, Step::Finish, player, later, rows), std::nullopt);
    const Json& block = *player.Block("fuel_station");
    EXPECT_EQ(block["LevelDefinitionId"], 2);
    EXPECT_EQ(block["Capacity"], 150);
    // The old capacity of 80 is added to the 5 already in the overflow, which makes 85. The next
    // refuel time is set to the moment of the claim.
    EXPECT_EQ(block["CapacityOverflow"], 85);
    EXPECT_EQ(block["NextRefuelAt"], TestBackend::TrainyardPlay::Iso(later));
}

TEST(UpgradePlayTest, TheSpeedUpPricesWholeSecondsOnTheSettingsCurveAndAMaterialConsumableNeedsItsMaterial) {
    const auto rows = UpgradeRows();
    // At 2 gems a minute, 59 s come to under 2 gems and are raised to the least price of 5, while
    // 150 s give exactly 5. The last two cases fix the rounding of halves to the even number: 585
    // s give 19.5 and cost 20, but 555 s give 18.5 and cost 18.
    for (const auto& [seconds, gems] : {std::pair{59, 5}, {150, 5}, {600, 20}, {585, 20}, {555, 18}}) {
        EXPECT_EQ(TestBackend::UpgradePlay::SpeedUpPrice(seconds, rows), gems) << seconds << " s";
    }
    // With an empty lookup there are no settings to price with, so the result is no price at all
    // rather than 0 or the least price.
    EXPECT_EQ(TestBackend::UpgradePlay::SpeedUpPrice(60, {}), std::nullopt);

    TestBackend::PlayerState::Player player = UpgradingPlayer("1930", 0, 0);
    const Json coal = {{"WarehouseMaterialConsumableDefinitionId", "coal_to_fuel"}};
    EXPECT_EQ(TestBackend::UpgradePlay::UseMaterialConsumable(player, coal, rows), std::nullopt);
    EXPECT_EQ(player.Amount("coal"), 0);
    // The warehouse had no entry for train fuel before; using the consumable creates it with 50.
    // The same check at the end shows that the refused uses added nothing.
    EXPECT_EQ(player.Amount("train_fuel"), 50);
    EXPECT_EQ(TestBackend::UpgradePlay::UseMaterialConsumable(player, coal, rows), "no coal in the warehouse");
    EXPECT_EQ(TestBackend::UpgradePlay::UseMaterialConsumable(player, {{"WarehouseMaterialConsumableDefinitionId", "glue"}}, rows),
              "no material consumable glue");
    EXPECT_EQ(player.Amount("train_fuel"), 50);
}

TEST(UpgradePlayTest, AFactoryMovesToItsOwnNextLevelRowGainingTheRiseOfItsWorkersAndTakesWorkerConsumables) {
    using Step = TestBackend::UpgradePlay::Step;
    // The workshop's level 1 (4 workers) and 2 (6 workers, 300 money in 600 s); a coffee of coal
    // brings 3 workers.
    const TestBackend::PlayerState::Lookup rows = [](const char* query, const std::string& key) -> std::optional<std::string> {
        const std::string sql = query;
        const auto has = [&](const char* part) { return sql.find(part) != std::string::npos; };
        // An unknown consumable has no row. For the known one, the material query gets coal and
        // any other gets the 3 workers it brings.
        if (has("FROM factory_worker_consumable"))
            return key != "coffee" ? std::optional<std::string>() : has("material_id") ? "coal" : "3";
        // A factory's next level is looked up by its name and level together, and the row found
        // has an id of its own. So the level stored in the block is a text such as "2_workshop"
        // and not a number as for the other buildings.
        if (has("factory_id || ':' || level")) return key == "workshop:2" ? std::optional<std::string>("2_workshop") : std::nullopt;
        if (key != "1_workshop" && key != "2_workshop") return std::nullopt;
        // The level number is the first character of the row id here: "1_workshop" gives "1", from
        // which the next key, "workshop:2", can be formed.
        if (has("SELECT level")) return key.substr(0, 1);
        if (has("max_workers")) return key == "1_workshop" ? "4" : "6";
        if (has("SELECT price")) return R"({"Items":[{"Id":"material","Value":"money","Amount":300}]})";
        if (has("upgrade_cooldown")) return "600";
        return std::nullopt;
    };
    TestBackend::PlayerState::Player player{
        {TestBackend::InitialDataEndpoints::Block(
             "factory", {{"Factories", Json::array({Json{{"DefinitionId", "workshop"},
                                                         {"Workers", 1},
                                                         {"LevelDefinitionId", "1_workshop"},
                                                         {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}}})}}),
         TestBackend::InitialDataEndpoints::Block(
             "warehouse", {{"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", 300}},
                                                      Json{{"DefinitionId", "coal"}, {"Amount", 1}}})}})}};
    const Json workshop = {{"FactoryDefinitionId", "workshop"}};
    const TestBackend::UpgradePlay::Clock::time_point start{std::chrono::seconds(1'800'000'000)};
    // Unlike the single buildings above, the factories share one block, so the parameters have to
    // name which one is meant.
    const auto apply = [&](Step step, int seconds, const Json& parameters) {
        return TestBackend::UpgradePlay::ApplyFactory(step, player, parameters, start + std::chrono::seconds(seconds), rows);
    };
    const auto factory = [&] { return (*player.Block("factory"))["Factories"][0]; };

    EXPECT_EQ(apply(Step::Upgrade, 0, {{"FactoryDefinitionId", "mill"}}), "no factory mill");
    EXPECT_EQ(apply(Step::Upgrade, 0, workshop), std::nullopt);
    EXPECT_EQ(player.Amount("money"), 0);
    EXPECT_EQ(apply(Step::Finish, 600, workshop), std::nullopt);
    EXPECT_EQ(factory()["LevelDefinitionId"], "2_workshop");
    // The factory gains the difference between the two rows and is not filled up: 1 worker + (6 -
    // 4) = 3.
    EXPECT_EQ(factory()["Workers"], 3);
    // There is no row for "workshop:3". The money is at 0 by now as well, so the missing level is
    // reported ahead of the missing payment.
    EXPECT_EQ(apply(Step::Upgrade, 600, workshop), "no level 3 of workshop");

    const Json coffee = {{"FactoryDefinitionId", "workshop"}, {"FactoryWorkerConsumableDefinitionId", "coffee"}};
    EXPECT_EQ(TestBackend::UpgradePlay::UseWorkerConsumable(player, coffee, rows), std::nullopt);
    EXPECT_EQ(factory()["Workers"], 6);
    EXPECT_EQ(player.Amount("coal"), 0);
    EXPECT_EQ(TestBackend::UpgradePlay::UseWorkerConsumable(player, coffee, rows), "no coal in the warehouse");
    // Still the 3 + 3 = 6 of the first coffee: a use refused for lack of coal brings no workers.
    EXPECT_EQ(factory()["Workers"], 6);
}

} // namespace
} // namespace System::Net::Http
