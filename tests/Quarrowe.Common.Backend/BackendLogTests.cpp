// The masking of secrets in the backend client's log lines and uploaded records: by key in JSON
// and in any text holding JSON members, and by value for the secrets the client knows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestFixture.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

// The known secrets are static state of BackendLog, shared by the whole process. They are cleared
// on both sides of each test so that a secret added by one test can't mask text in another.
class BackendLogTest : public ::testing::Test {
protected:
    void SetUp() override { BackendLog::ResetSecretsForTests(); }
    void TearDown() override { BackendLog::ResetSecretsForTests(); }
};

struct LineCase {
    // Becomes the last part of the test's name, so it has to be unique within the suite and hold
    // only characters GoogleTest accepts there.
    const char* name;
    std::string text;
    std::string masked;
};

class MaskedLineTest : public BackendLogTest, public ::testing::WithParamInterface<LineCase> {};

// The texts are compared whole, so a lost space, quote or trailing character fails as surely as an
// unmasked secret. Both secrets are added for every case, also for those that are about keys
// alone.
TEST_P(MaskedLineTest, MasksSecretsInPlaceAndNothingElse) {
    BackendLog::AddSecret("known/secret-1");
    BackendLog::AddSecret("abc"); // too short to mask by value
    EXPECT_EQ(BackendLog::MaskedLine(GetParam().text), GetParam().masked);
}

// The cases pin down where a value ends. In "ab\"cd" the escaped quote belongs to the value, while
// in "ab\\" the backslashes form a pair and the next quote closes it. JSON nested in a string
// closes at a quote of its own escape depth, and a value cut off is masked up to the end of the
// text. A number is replaced without adding quotes. A known secret is also found when its slash is
// written as \/ or %2F.
INSTANTIATE_TEST_SUITE_P(
    Texts, MaskedLineTest,
    ::testing::Values(
        LineCase{"JsonFollowedByAComment", R"({"GameAccessToken":"a1b2c3","n":1}<!-- proxy -->)",
                 R"({"GameAccessToken":"***","n":1}<!-- proxy -->)"},
        LineCase{"SpacesAroundTheColon", R"(Error: data={"RememberMeToken" : "r-1234"})",
                 R"(Error: data={"RememberMeToken" : "***"})"},
        LineCase{"JsonInsideAJsonString", R"("data={\"RememberMeToken\":\"r-1234\",\"n\":1}")",
                 R"("data={\"RememberMeToken\":\"***\",\"n\":1}")"},
        LineCase{"JsonTwiceEscaped", R"({\\\"password\\\":\\\"pw-1234\\\"})", R"({\\\"password\\\":\\\"***\\\"})"},
        LineCase{"AnEscapedQuoteInTheValue", R"({"token":"ab\"cd","x":"y"})", R"({"token":"***","x":"y"})"},
        LineCase{"ABackslashEndingTheValue", R"({"token":"ab\\","x":"y"})", R"({"token":"***","x":"y"})"},
        LineCase{"AValueCutOff", R"({"Credentials":"abcdef)", R"({"Credentials":"***)"},
        LineCase{"ANumber", R"({"Credentials": 123456, "n": 2})", R"({"Credentials": ***, "n": 2})"},
        LineCase{"AnEmptyValueStays", R"({"gameAccessToken":"","Token":null,"HasToken":false})",
                 R"({"gameAccessToken":"","Token":null,"HasToken":false})"},
        LineCase{"OtherMembersStay", R"({"PlayerId":"p-1","Email":"a@b.invalid"})",
                 R"({"PlayerId":"p-1","Email":"a@b.invalid"})"},
        LineCase{"AKnownSecretInPlainText", "session known/secret-1 ended, abc stays", "session *** ended, abc stays"},
        LineCase{"AKnownSecretJsonEscaped", R"(said "known\/secret-1")", R"(said "***")"},
        LineCase{"AKnownSecretInAQuery", "GET /page?t=known%2Fsecret-1&x=1", "GET /page?t=***&x=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Masking a Json value differs from masking text in one way: the number 1234 under Password
// becomes the string "***", so the result stays valid JSON. The empty string and the empty object
// under secret keys keep their form, and a string such as stack is searched for JSON members of
// its own.
TEST_F(BackendLogTest, JsonKeepsItsEmptyValuesAndMasksEveryTextItHolds) {
    BackendLog::AddSecret("known-secret-1");
    const Json record = {{"gameAccessToken", ""},
                         {"message", "restored with known-secret-1"},
                         {"stack", R"(at Login {"RememberMeToken":"r-5678"})"},
                         {"context", {{"RefreshToken", "rt-1"}, {"Credentials", Json::object()}, {"list", {"a"}}}},
                         {"Password", 1234}};
    const Json masked = BackendLog::Masked(record);
    EXPECT_EQ(masked, (Json{{"gameAccessToken", ""},
                            {"message", "restored with ***"},
                            {"stack", R"(at Login {"RememberMeToken":"***"})"},
                            {"context", {{"RefreshToken", "***"}, {"Credentials", Json::object()}, {"list", {"a"}}}},
                            {"Password", "***"}}));
}

// The secrets are collected by key: Credentials, each text in the nested Tokens list, and the
// member of the JSON text. Identity is left out here, so device-1234 stays readable. The empty
// text beside t-0001 must not disturb the masking.
TEST_F(BackendLogTest, ASentBodyMakesItsSecretsKnownButNotTheLoginIdentity) {
    BackendLog::AddSecretsOf(Json{{"LoginType", "device_id"},
                                  {"Identity", "device-1234"},
                                  {"Credentials", "pw-5678"},
                                  {"Context", {{"Tokens", {"t-0001", ""}}}}});
    BackendLog::AddSecretsOf(std::string_view(R"({"CurrentRememberMeToken":"rm-0002"})"));
    // Text that does not parse adds nothing and does not throw, which is why rm-0003 stays in the
    // line below.
    BackendLog::AddSecretsOf(std::string_view("not json rm-0003"));
    EXPECT_EQ(BackendLog::MaskedLine("pw-5678 t-0001 rm-0002 rm-0003 device-1234"), "*** *** *** rm-0003 device-1234");
}

TEST_F(BackendLogTest, TheMostRecentSecretsAreKept) {
    // The bound is inclusive, so one secret more than the limit is added and the oldest, secret-0,
    // drops out. With a limit of 64 the last one is secret-64.
    for (std::size_t i = 0; i <= BackendLog::MaxSecrets; ++i) BackendLog::AddSecret("secret-" + std::to_string(i));
    EXPECT_EQ(BackendLog::MaskedLine("secret-0"), "secret-0");
    // secret-6 is known as well and begins secret-64. The longer secret has to be replaced whole,
    // or the line would end in "***4".
    EXPECT_EQ(BackendLog::MaskedLine("secret-1 secret-64"), "*** ***");
}

// Error and Info mask on their own, without the caller asking. The second argument becomes the
// bracketed prefix, and a line without it gets none.
TEST_F(BackendLogTest, EveryLineWrittenIsMasked) {
    TestSupport::LogCapture capture;
    BackendLog::AddSecret("known-secret-1");
    BackendLog::Error(R"(failed known-secret-1 {"Token":"t-1234"})", "Backend");
    BackendLog::Info("nolog known-secret-1");
    EXPECT_EQ(capture.Conditions(Engine::LogType::Error),
              (std::vector<std::string>{R"([Backend] failed *** {"Token":"***"})"}));
    EXPECT_EQ(capture.Conditions(Engine::LogType::Log), (std::vector<std::string>{"nolog ***"}));
}

// A login by remember-me token whose answer comes in several forms, under every log mode: no line
// written and no record uploaded holds a token, and an empty value in a record stays as built.
struct AnswerCase {
    const char* name;
    LogMode mode;
    int form; // 0: JSON; 1: JSON and a proxy's comment naming the earlier access token; 2: JSON cut off
};

// Derives from BackendTest for its server and facade. That SetUp clears the known secrets too, so
// the tokens masked here are ones the client learned during the test itself.
class TokensInLogTest : public BackendTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(TokensInLogTest, NoLineOrUploadedRecordHoldsAToken) {
    TestSupport::LogCapture capture;
    TestBackend::Player player;
    // All the tokens used in this test begin with "tok-", so one search for that prefix finds any
    // of them.
    player.GameAccessToken = "tok-access-first";
    player.RememberMeToken = "tok-remember-first";
    Server().SetPlayer(player);
    Facade().Configuration().LogMode = GetParam().mode;
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);

    const int form = GetParam().form;
    // Installed only after the device login, so that login gets the server's usual answer and just
    // the second one gets the altered body.
    Server().SetHandler("login", [this, form](const TestBackend::RecordedRequest&) {
        const Json data = {{"GameAccessToken", "tok-access-second"},
                           {"RememberMeToken", "tok-remember-second"},
                           {"Profile", {{"PlayerId", "player-1"}}}};
        std::string body = Server().Envelope(data).dump();
        // Here the token stands outside any JSON member, so no key marks it and only masking by
        // value can catch it.
        if (form == 1) body += "<!-- proxy: upstream session tok-access-first -->";
        // Cuts just before the P, leaving an opening quote and no closing braces. The word has to
        // be in the body: with npos, resize would throw.
        if (form == 2) body.resize(body.find("Profile"));
        return TestBackend::Reply{200, body};
    });
    const auto response = Await(Facade().LoginAsync(
        LoginRequestData{LoginType::RememberMeToken, "tok-remember-first", std::nullopt, std::nullopt, Json()}));
    EXPECT_EQ(response.Success, form == 0);
    if (form != 0) {
        EXPECT_TRUE(capture.Contains("[Login] Error: "));
        ASSERT_TRUE(response.Error.ErrorMessage);
        EXPECT_EQ(response.Error.ErrorMessage->find("tok-"), std::string::npos) << *response.Error.ErrorMessage;
    }
    // Shows that the body really was logged in this mode. Without it the search for tokens could
    // pass because nothing was written.
    if (GetParam().mode == LogMode::Verbose) {
        EXPECT_TRUE(capture.Contains(" data="));
    }

    // A copy taken before anything is sent, so the count compared with the upload below can't grow
    // meanwhile.
    const auto records = capture.Records();
    for (const auto& record : records) {
        EXPECT_EQ(record.condition.find("tok-"), std::string::npos) << record.condition;
        Facade().SendLogAsync(Json{{"message", record.condition}, {"gameAccessToken", ""}});
    }
    // The captured lines are masked already, so this record is the one that shows the upload
    // masking a token by itself.
    Facade().SendLogAsync(Json{{"message", "player restored with tok-remember-first"}, {"gameAccessToken", ""}});
    Facade().Dispose();
    ASSERT_TRUE(Server().Logs().WaitForBatches(1));
    const auto uploaded = Server().Logs().Batches().at(0).Records;
    // All records are expected in the first batch: one for each captured line and the one added
    // after them.
    ASSERT_EQ(uploaded.size(), records.size() + 1);
    for (const auto& record : uploaded) {
        EXPECT_EQ(record.dump().find("tok-"), std::string::npos) << record.dump();
        // The default "absent" tells a member that was dropped from one that is still there and
        // empty.
        EXPECT_EQ(record.value("gameAccessToken", "absent"), "");
    }
    EXPECT_EQ(uploaded.back().value("message", ""), "player restored with ***");
}

// Three log modes times three answer forms.
INSTANTIATE_TEST_SUITE_P(
    ModesAndAnswers, TokensInLogTest,
    ::testing::Values(AnswerCase{"NoneJson", LogMode::None, 0}, AnswerCase{"NoneWithComment", LogMode::None, 1},
                      AnswerCase{"NoneCutOff", LogMode::None, 2}, AnswerCase{"BasicJson", LogMode::Basic, 0},
                      AnswerCase{"BasicWithComment", LogMode::Basic, 1}, AnswerCase{"BasicCutOff", LogMode::Basic, 2},
                      AnswerCase{"VerboseJson", LogMode::Verbose, 0},
                      AnswerCase{"VerboseWithComment", LogMode::Verbose, 1},
                      AnswerCase{"VerboseCutOff", LogMode::Verbose, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace BackendTests
