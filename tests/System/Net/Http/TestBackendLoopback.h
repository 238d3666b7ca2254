#pragma once
// A test over loopback against the test backend with every play installed on the fixture data: a
// player's collections of commands sent, and the initial data a client started again reads.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../RuntimeFixture.h"
#include "System/Net/Http/HttpClient.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/Plays.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/FixturePaths.h"

namespace System::Net::Http {

using Json = TestBackend::PlayerState::Json;

inline TestBackend::Options FixtureData() {
    TestBackend::Options options;
    options.DefinitionsFile = TestSupport::FixturePaths::Definitions();
    options.InitialDataFolder = TestSupport::FixturePaths::InitialData();
    return options;
}

inline Json Command(const char* name, Json parameters) {
    return Json{{"Command", name}, {"Parameters", std::move(parameters)}};
}

class TestBackendLoopbackTest : public System::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        _plays.Install(_server);
    }
    void TearDown() override {
        _client.reset();
        RuntimeFixture::TearDown();
    }

    static constexpr const char* PlayerId = "player-a";

    // One collection of the player's, its answer.
    Json Send(std::vector<Json> commands) {
        HttpRequestMessage request;
        request.Method = HttpMethod::Post;
        request.RequestUri = _server.Url("command_processing_collection");
        request.Headers.Add("Content-Type", "application/json");
        request.Headers.Add("QRWE-Player-Id", PlayerId);
        request.Headers.Add("QRWE-Request-Id", "request-" + std::to_string(++_collection));
        request.Content = Json{{"Id", _collection}, {"Commands", std::move(commands)}}.dump();
        return Json::parse(Receive(_client->SendAsync(std::move(request))).Content);
    }
    // The player's initial data as a client started again reads it.
    Json Served() {
        HttpRequestMessage request;
        request.Method = HttpMethod::Get;
        request.RequestUri = _server.InitialDataUrl("1");
        request.Headers.Add("QRWE-Player-Id", PlayerId);
        return Json::parse(Receive(_client->SendAsync(std::move(request))).Content)["Data"];
    }
    static Json BlockOf(const Json& blocks, const char* type) {
        for (const Json& block : blocks) {
            if (block["Type"] == type) return block["Data"];
        }
        return nullptr;
    }
    static std::int64_t Amount(const Json& blocks, const char* material) {
        const Json warehouse = BlockOf(blocks, "warehouse");
        for (const Json& entry : warehouse["Materials"]) {
            if (entry["DefinitionId"] == material) return entry["Amount"].get<std::int64_t>();
        }
        return 0;
    }
    static Json Find(const Json& list, const char* key, const char* value) {
        for (const Json& entry : list) {
            if (entry.contains(key) && entry[key] == value) return entry;
        }
        return nullptr;
    }
    static Json ServerCommand(const Json& answer, const char* name) {
        return Find(answer["Data"]["Commands"], "Command", name);
    }

    // A command the backend cannot book, and why.
    struct Refused {
        const char* Why;
        Json Sent;
    };
    // Each refused command, sent after one the backend could book: the whole collection is refused
    // with the refusal code naming the command, and what the backend serves stays as before.
    void ExpectEachRefusedWhole(const Json& bookable, std::initializer_list<Refused> cases) {
        const Json before = Served();
        for (const Refused& refused : cases) {
            SCOPED_TRACE(refused.Why);
            const Json answer = Send({bookable, refused.Sent});
            EXPECT_EQ(answer["Success"], false);
            EXPECT_EQ(answer["Error"]["Code"], TestBackend::PlayerState::RefusedCode);
            EXPECT_EQ(answer["Error"]["Context"]["Command"], refused.Sent["Command"]);
            EXPECT_EQ(Served(), before);
        }
    }

    HttpResponseMessage Receive(System::Task<HttpResponseMessage> task) {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    TestBackend::PlayerState _players;
    TestBackend::Plays _plays{_players, {TestSupport::FixturePaths::Definitions()}};
    TestBackend::Server _server{FixtureData()};
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>();
    std::int64_t _collection = 0;
};

} // namespace System::Net::Http
