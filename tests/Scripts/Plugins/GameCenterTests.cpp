// The Game Center bridge: the identity credentials, the native error reply, the bridge component
// without Game Center and over a fake plug-in.
#include "Scripts/Plugins/GameCenter/GameCenter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/SceneObject.h"
#include "Platform/GameCenterPlugin.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace GameCenterPlugin {
namespace {

// Standard Base64 back to bytes, for reading the credentials.
std::string FromBase64(const std::string& text) {
    // A character's position in this string is its six-bit value: 'A' is 0, 'a' is 26, '0' is 52
    // and '/' is 63.
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    // Holds the number of collected bits not yet written, less eight, so a byte is ready once it
    // reaches zero. For four characters it goes -8, -2, then 4 (byte written, back to -4), then 2
    // (byte, -6), then 0 (byte, -8): three bytes, and the count is where it began.
    int bits = -8;
    for (const char c : text) {
        // Padding ends the data; the two or four bits still collected at that point carry no byte
        // and are dropped.
        if (c == '=') break;
        const auto index = alphabet.find(c);
        if (index == std::string::npos) throw std::runtime_error("not Base64");
        // Bytes already written are never masked out. They move off the top of the unsigned value,
        // which is well defined, and the 0xFF below keeps them out of the next byte.
        value = (value << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((value >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

TEST(GameCenterTest, SixPartsBecomeBase64OfCompactJsonWithSixKeysInOrder) {
    const std::string hash =
        GameCenter::GenerateHash("team-7;https://gc.example.invalid/key;c2ln;salt==;1700000000;player-9");
    // The decoded text is compared as a whole, not as parsed JSON, so the key order and the
    // absence of white space are part of the check. The parts split at semicolons only: the colon
    // and slashes of the URL and the equals signs of "salt==" stay in their values.
    EXPECT_EQ(FromBase64(hash),
              R"({"team_player_id":"team-7","url":"https://gc.example.invalid/key","signature":"c2ln","salt":"salt==",)"
              R"("timestamp":"1700000000","player_id":"player-9"})");
    // Padding of a length that is not a multiple of three survives the round trip.
    EXPECT_EQ(hash.size() % 4, 0u);
    // Each format is given one part fewer than it needs: five of six here, four of five for the
    // older one.
    EXPECT_THROW(GameCenter::GenerateHash("a;b;c;d;e"), System::IndexOutOfRangeException);
    EXPECT_THROW(GameCenter::GenerateOldHash("a;b;c;d"), System::IndexOutOfRangeException);
}

TEST(GameCenterTest, FivePartsOfTheOlderFormatKeepTheirOwnKeyOrder) {
    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
    // and hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(FromBase64(GameCenter::GenerateOldHash("p;u;s;a;t")));
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "url", "signature", "salt", "timestamp"}));
    EXPECT_EQ(json["timestamp"], "t");
}

TEST(GameCenterTest, TheNativeErrorReplyIsACodeAndAText) {
    const GKError error("-7;The user cancelled");
    EXPECT_EQ(error.Code, -7);
    EXPECT_EQ(error.Error, "The user cancelled");
    // In turn: nothing at all, no digits before the semicolon, a code that is no number, and a
    // number with a letter after it, which a lenient parse would take as 12.
    for (const char* bad : {"", ";text", "x;text", "12a;text"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GKError{bad}, System::Exception);
    }
}

TEST(GameCenterTest, NoLoginTypeListShowsAGameCenterAccountHere) {
    // A missing list and a list that holds similar names both give false.
    EXPECT_FALSE(GameCenter::CheckLoginType(std::nullopt));
    EXPECT_FALSE(GameCenter::CheckLoginType(std::vector<std::string>{"iOs", "ios_team"}));
}

class GameCenterBehaviourTest : public TestSupport::EngineTest {
protected:
    // The plug-in is installed through a static call and would outlive the test, so it is taken
    // out here; the test without Game Center relies on finding none.
    void TearDown() override {
        Platform::GameCenterPlugin::Install(nullptr);
        EngineTest::TearDown();
    }
    GameCenterBehaviour* MakeBridge() {
        return Engine::SceneObject::Create("GameCenter")->AddComponent<GameCenterBehaviour>();
    }
    struct Answer {
        bool Success;
        std::string Data;
        int Code;
    };
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

// No frame is run between the requests and the count of answers, so the callbacks have to be
// called before each request returns. The third request passes a null callback: it must do no harm
// and adds no answer, hence two answers for three requests.
TEST_F(GameCenterBehaviourTest, WithoutGameCenterEveryRequestFailsAtOnceWithMinus1000) {
    GameCenterBehaviour* bridge = MakeBridge();
    EXPECT_EQ(GameCenterBehaviour::Instance(), bridge);
    std::vector<Answer> answers;
    auto record = [&answers](bool success, const std::string& data, int code) {
        answers.push_back({success, data, code});
    };
    bridge->Authenticate(true, record);
    bridge->GenerateIdentity(record);
    bridge->Authenticate(false, nullptr);
    ASSERT_EQ(answers.size(), 2u);
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.Data, "Not supported on this platform!");
        EXPECT_EQ(answer.Code, -1000);
    }
}

TEST_F(GameCenterBehaviourTest, TheNativeRepliesReachTheWaitingCallbacks) {
    auto plugin = std::make_shared<Platform::FakeGameCenterPlugin>();
    Platform::GameCenterPlugin::Install(plugin);
    // The second bridge takes over as the instance, and the replies below must reach the callbacks
    // given to that one.
    MakeBridge();
    GameCenterBehaviour* bridge = MakeBridge();
    EXPECT_EQ(GameCenterBehaviour::Instance(), bridge);
    std::vector<Answer> auth;
    std::vector<Answer> identity;
    bridge->Authenticate(true, [&auth](bool s, const std::string& d, int c) { auth.push_back({s, d, c}); });
    bridge->GenerateIdentity([&identity](bool s, const std::string& d, int c) { identity.push_back({s, d, c}); });
    EXPECT_EQ(plugin->Requests, (std::vector<std::string>{"Authenticate(silent)", "GenerateIdentity"}));

    // The reply travels as "code;text" and arrives split: 3 as the code, "No network" as the data.
    plugin->Reply("OnAuthenticateError", "3;No network");
    // The sign-in callback is used once; a second reply finds none.
    plugin->Reply("OnAuthenticateSuccess", "late");
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_FALSE(auth[0].Success);
    EXPECT_EQ(auth[0].Data, "No network");
    EXPECT_EQ(auth[0].Code, 3);
    EXPECT_TRUE(log.Contains("OnAuthenticateError 3 No network"));

    // An identity error keeps the callback; the identity that follows still arrives.
    plugin->Reply("OnGenerateIdentityError", "5;Try again");
    plugin->Reply("OnGenerateIdentitySuccess", "a;b;c;d;e;f");
    // Two answers from one request: the error with code 5, then the identity.
    ASSERT_EQ(identity.size(), 2u);
    EXPECT_FALSE(identity[0].Success);
    EXPECT_EQ(identity[0].Code, 5);
    EXPECT_TRUE(identity[1].Success);
    // The callback gets the encoded credentials, not the raw parts, and the raw parts must not
    // show up in the log either.
    EXPECT_EQ(identity[1].Data, GameCenter::GenerateHash("a;b;c;d;e;f"));
    EXPECT_FALSE(log.Contains("a;b;c;d;e;f"));
}

} // namespace
} // namespace GameCenterPlugin
