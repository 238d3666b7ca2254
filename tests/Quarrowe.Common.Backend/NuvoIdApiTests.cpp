// The account service's client against the local test backend: the three restore roads, the
// profile update and its code 14, the marketing opt-in, and the configuration and binary reads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestFixture.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdApi.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

// Exercises the account client on a facade that is already logged in: registration, login and auth
// code travel on the restore call, while profile updates and configuration reads have routes of
// their own. Tests prepare an answer or a fault on the server, await a call, then compare the
// recorded request with the profile, token or log left on the client. Changes to the account
// profile are read back through the facade's login, because the client writes its results there.
// Heartbeats leave through the command sender and need frames to run before they can be counted. A
// second fixture skips the login to check the calls that depend on one.
struct Progress {
    int Level = 0;
};
QUARROWE_BACKEND_JSON(Progress, Level)

class CountingTokenStorage : public ITokenStorage {
public:
    // Reports that nothing is stored, so no token can come from this storage.
    std::optional<std::string> GetToken() override { return std::nullopt; }
    // Keeps just the count, as the test asks whether a save happened and not which token it held.
    void SaveToken(const std::optional<std::string>&) override { ++Saves; }
    void DeleteToken() override {}
    int Saves = 0;
};

class NuvoIdApiTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        // Comes after the login because the restore calls and SetProfileEmail need a logged-in
        // player; NuvoIdApiLoggedOutTest covers the other case.
        Api = std::make_unique<NuvoIdApi>(Facade().Login(), Facade());
    }
    void TearDown() override {
        // The client is built on the facade and its login, so it is released before the base
        // fixture tears down.
        Api.reset();
        BackendTest::TearDown();
    }

    static NuvoIdProfile ProfileWithCategories(std::vector<std::string> names) {
        NuvoIdProfile profile;
        profile.Username = "driver";
        // The server answers an accepted update with the next version, so 3 sent here becomes 4 on
        // the local profile.
        profile.Version = 3;
        // Engages the optional even when names is empty, so the profile then holds an empty list
        // and not a missing one.
        profile.MarketingCategories.emplace();
        for (auto& name : names) profile.MarketingCategories->emplace_back(std::move(name));
        return profile;
    }
    // Empty without a player profile, and also when that profile carries no account part, as right
    // after a device login. Tests that dereference the result make a successful update first.
    std::optional<NuvoIdProfile> LocalAccountProfile() {
        const auto& profile = Facade().Login().Profile();
        return profile ? NuvoIdProfile::From(*profile) : std::nullopt;
    }
    TestBackend::Json LastBody(std::string_view endpoint) {
        const auto requests = Server().RequestsTo(endpoint);
        // Without any request this gives a null value, so the field comparisons that follow fail
        // instead of reading an old body.
        return requests.empty() ? TestBackend::Json() : requests.back().BodyJson();
    }
    // The facade's per-frame step, as the session drives it, past the collection's automatic
    // send time (short of the next periodic heartbeat), then until its answer is in.
    void SendPendingCommands() {
        // 50 steps of 0.1 advance both the facade and the frame clock by 5 seconds.
        for (int i = 0; i < 50; ++i) {
            Facade().Update(0.1F);
            RunFrame(0.1);
        }
        Drive([&] { return !Facade().GetCommandsSender()->IsSending(); });
    }
    // Counts commands inside the bodies and not requests, since one request carries a list of
    // commands. A body without Commands counts as zero.
    std::size_t HeartbeatsSent() {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo("command_processing_collection")) {
            for (const auto& command : request.BodyJson().value("Commands", TestBackend::Json::array())) {
                if (command.value("Command", "") == "Game:Heartbeat") ++count;
            }
        }
        return count;
    }

    std::unique_ptr<NuvoIdApi> Api;
};

TEST_F(NuvoIdApiTest, RegistrationRidesOnTheRestoreCallWithTheAccountContext) {
    RestoreResponse answer = Await(Api->RegisterAsync("new@example.invalid", true));

    ASSERT_TRUE(answer.Success);
    const auto requests = Server().RequestsTo("login_restore_url");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].Header("QRWE-Silent").has_value());
    const auto body = requests[0].BodyJson();
    EXPECT_EQ(body["CurrentRememberMeToken"], Server().CurrentPlayer().RememberMeToken);
    EXPECT_EQ(body["RestoreWith"]["LoginType"], "nuvo_id-registration");
    EXPECT_EQ(body["RestoreWith"]["Identity"], "new@example.invalid");
    // No code has been entered at registration, so the key must be absent and not null.
    EXPECT_FALSE(body["RestoreWith"].contains("Credentials"));
    // Compares the whole context object, so an extra or missing key fails as well.
    EXPECT_EQ(body["RestoreWith"]["Context"], (TestBackend::Json{{"HasAllowedMarketing", true},
                                                                 {"Country", ""},
                                                                 {"AuthCode", true},
                                                                 {"EmailType", "direct_link_with_auth_code"}}));
}

TEST_F(NuvoIdApiTest, AConflictChangesOnlyTheProfilesEmail) {
    Server().SetRestoreResult("conflict");
    const auto tokenBefore = Facade().Login().RememberMeToken();

    RestoreResponse answer = Await(Api->LoginAsync("other@example.invalid"));

    ASSERT_TRUE(answer.Success);
    EXPECT_EQ(answer.Data->Result, "conflict");
    EXPECT_EQ(LastBody("login_restore_url")["RestoreWith"]["LoginType"], "nuvo_id-login");
    // The address comes from the login call itself and is set even though the conflict is still
    // undecided; the token must stay with the current player until then.
    EXPECT_EQ(Facade().Login().Profile()->Email, "other@example.invalid");
    EXPECT_EQ(Facade().Login().RememberMeToken(), tokenBefore);
}

TEST_F(NuvoIdApiTest, AnAuthCodeAnsweredOkForcesOneHeartbeatAndAutoRestoredNone) {
    struct Case {
        const char* result;
        std::size_t heartbeats;
    };
    Facade().InitSenders();
    // The heartbeat sender's first heartbeat goes out on its own.
    SendPendingCommands();
    // Confirms that the automatic heartbeat is out of the way; otherwise it could be counted in
    // the first case below.
    ASSERT_EQ(HeartbeatsSent(), 1u);
    for (const Case& c : {Case{"auto_restored", 0}, Case{"ok", 1}}) {
        SCOPED_TRACE(c.result);
        // Resets the recorded requests, so HeartbeatsSent starts from zero in each case.
        Server().ClearRequests();
        Server().SetRestoreResult(c.result);

        auto answer = Await(Api->SendAuthCodeAsync<Progress>("123456", false));

        ASSERT_TRUE(answer.Success);
        EXPECT_EQ(LastBody("login_restore_url")["RestoreWith"]["Credentials"], "123456");
        EXPECT_EQ(Facade().Login().RememberMeToken(), Server().CurrentPlayer().RememberMeToken);
        // A forced heartbeat is a queued command, so it reaches the server only after these
        // frames. For auto_restored the same wait shows that none was queued.
        SendPendingCommands();
        EXPECT_EQ(HeartbeatsSent(), c.heartbeats);
    }
}

TEST_F(NuvoIdApiTest, NeitherTheCodeNorTheEmailReachesTheLog) {
    TestSupport::LogCapture capture;
    // The most talkative mode is where request bodies would be most likely to reach the log.
    Facade().Configuration().LogMode = LogMode::Verbose;
    // Fails the first restore request only, so the log covers both a failing request and later
    // ones that get through.
    Server().SetFault("login_restore_url", TestBackend::Fault::HttpStatus(500), 1);

    Await(Api->RegisterAsync("hidden@example.invalid", false));
    Await(Api->SendAuthCodeAsync<Progress>("987654", false));

    // An empty capture would pass the two checks below without proving anything.
    ASSERT_FALSE(capture.Records().empty());
    EXPECT_FALSE(capture.Contains("987654"));
    EXPECT_FALSE(capture.Contains("hidden@example.invalid"));
}

TEST_F(NuvoIdApiTest, AProfileUpdateAppliesTheAnswerAndCodeFourteenToo) {
    UpdateProfileResponse accepted = Await(Api->UpdateProfileAsync(ProfileWithCategories({"news"})));
    ASSERT_TRUE(accepted.Success);
    EXPECT_EQ(LocalAccountProfile()->Version, 4);

    TestBackend::Json newer = {{"Username", "from-service"}, {"Version", 9}};
    // Makes the server refuse the next update with code 14 and hand back this newer profile.
    Server().Account().SetOutdated(newer);
    UpdateProfileResponse outdated = Await(Api->UpdateProfileAsync(ProfileWithCategories({"news"})));

    EXPECT_FALSE(outdated.Success);
    EXPECT_EQ(outdated.Error.Code, 14);
    // Success is false, yet the local profile now holds the server's name and version 9. Code 14
    // therefore means "replace your copy", unlike the other refusals.
    EXPECT_EQ(LocalAccountProfile()->Username, "from-service");
    EXPECT_EQ(LocalAccountProfile()->Version, 9);
    // Code 14 is dealt with inside the client and is not passed on to the error handler.
    EXPECT_TRUE(Handler->Handled.empty());
}

TEST_F(NuvoIdApiTest, ARefusalWithAnotherCodeLeavesTheProfileAndAFatalOneReachesTheChain) {
    Await(Api->UpdateProfileAsync(ProfileWithCategories({})));
    // Sets a known baseline: if a refused update below were applied, the version would move away
    // from 4.
    ASSERT_EQ(LocalAccountProfile()->Version, 4);

    Server().SetFault("update_nuvo_id", TestBackend::Fault::Error(15), 1);
    EXPECT_FALSE(Await(Api->UpdateProfileAsync(ProfileWithCategories({}))).Success);
    EXPECT_EQ(LocalAccountProfile()->Version, 4);
    // Code 15 is an ordinary refusal that the caller sees in the envelope; code 11 below is fatal
    // and also goes to the handler.
    EXPECT_TRUE(Handler->Handled.empty());

    Server().SetFault("update_nuvo_id", TestBackend::Fault::Error(11), 1);
    EXPECT_FALSE(Await(Api->UpdateProfileAsync(ProfileWithCategories({}))).Success);
    ASSERT_EQ(Handler->Handled.size(), 1u);
    EXPECT_EQ(Handler->Handled[0].Error.Code, 11);
}

TEST_F(NuvoIdApiTest, EnableMarketingSendsEveryCategoryAllowed) {
    // Gives the local profile its three categories, since EnableMarketing takes none as arguments
    // and works from the profile it finds.
    Await(Api->UpdateProfileAsync(ProfileWithCategories({"news", "offers", "events"})));

    EXPECT_TRUE(Await(Api->EnableMarketing()));

    // Both updates went to the same endpoint; LastBody picks the second, the one EnableMarketing
    // sent.
    const auto sent = LastBody("update_nuvo_id")["NuvoIdProfile"];
    EXPECT_EQ(sent["HasAllowedMarketing"], true);
    ASSERT_EQ(sent["MarketingCategories"].size(), 3u);
    for (const auto& category : sent["MarketingCategories"]) EXPECT_EQ(category["Allowed"], true) << category.dump();
}

TEST_F(NuvoIdApiTest, EnableMarketingWithoutAnAccountProfileFailsItsTask) {
    auto task = Api->EnableMarketing();
    // The error is carried by the task and not thrown from the call. It has to be complete at
    // once, with no frames run, before GetResult is asked for it.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), System::InvalidOperationException);
    EXPECT_EQ(Server().RequestCount("update_nuvo_id"), 0u);
}

TEST_F(NuvoIdApiTest, AnAnswerThatDoesNotParseIsAFailedEnvelope) {
    // Each fault covers one request, so a second attempt would have received a good answer. The
    // parse error below shows that a malformed body is not asked for again.
    Server().SetFault("login_restore_url", TestBackend::Fault::MalformedJson(), 1);
    Server().SetFault("update_nuvo_id", TestBackend::Fault::MalformedJson(), 1);

    RestoreResponse restore = Await(Api->LoginAsync("a@example.invalid"));
    UpdateProfileResponse update = Await(Api->UpdateProfileAsync(ProfileWithCategories({})));

    EXPECT_FALSE(restore.Success);
    EXPECT_EQ(restore.Error.Code, ClientErrorCodes::JsonParseError);
    EXPECT_FALSE(update.Success);
    EXPECT_EQ(update.Error.Code, ClientErrorCodes::JsonParseError);
}

TEST_F(NuvoIdApiTest, TheConfigurationsAreReadWithoutTheCommonHeaders) {
    auto config = Await(Api->LoadConfigAsync());
    auto hub = Await(Api->LoadNuvoIdHubConfigAsync());

    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->avatar->images->size(), 1u);
    EXPECT_EQ(config->avatar->images->at(0).name, "fox");
    EXPECT_EQ(config->marketing->categories->at(0).loca, "marketing_news");
    ASSERT_TRUE(hub.has_value());
    EXPECT_EQ(hub->hub->at(0).allows->at(0).priority, 2);
    for (const char* key : {"nuvo_id_config", "nuvo_hub_config"}) {
        const auto requests = Server().RequestsTo(key);
        // Fatal because requests[0] is read next.
        ASSERT_EQ(requests.size(), 1u) << key;
        for (const auto& [name, value] : requests[0].Headers) {
            EXPECT_NE(System::String::ToLowerInvariant(name).rfind("qrwe-", 0), 0u) << key << ": " << name;
        }
    }
}

TEST_F(NuvoIdApiTest, ABadConfigurationBodyIsLoggedOnceAndGivesNone) {
    struct Case {
        const char* body;
        bool hub;
        const char* message;
    };
    // The first body is not JSON at all; the second is valid JSON whose hub is a number where a
    // list is expected. Both must end in the same kind of error line.
    for (const Case& c :
         {Case{"{not json", false, "[Login] Failed to deserialize NuvoId config. Reason: "},
          Case{R"({"hub": 5})", true, "[Login] Failed to deserialize NuvoIdHubConfig config. Reason: "}}) {
        SCOPED_TRACE(c.body);
        // Created inside the loop, so the first case's error line does not count towards the
        // second.
        TestSupport::LogCapture capture;
        if (c.hub) {
            Server().Account().SetRawHubConfig(c.body);
            EXPECT_FALSE(Await(Api->LoadNuvoIdHubConfigAsync()).has_value());
        } else {
            Server().Account().SetRawConfig(c.body);
            EXPECT_FALSE(Await(Api->LoadConfigAsync()).has_value());
        }
        const auto errors = capture.Conditions(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Checks the fixed opening and the closing full stop; the reason between them is the
        // parser's wording and is left open.
        EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
        EXPECT_EQ(errors[0].back(), '.');
    }
}

TEST_F(NuvoIdApiTest, AFailedConfigurationReadGivesNoneWithoutALine) {
    TestSupport::LogCapture capture;
    Server().SetFault("nuvo_id_config", TestBackend::Fault::HttpStatus(500), 1);

    EXPECT_FALSE(Await(Api->LoadConfigAsync()).has_value());
    // A failed transfer is not reported as an error here, in contrast to a body that arrives but
    // cannot be read.
    EXPECT_TRUE(capture.Conditions(Engine::LogType::Error).empty());
    // The read is not repeated after a 500, whereas the restore call tries such an answer a second
    // time.
    EXPECT_EQ(Server().RequestCount("nuvo_id_config"), 1u);
}

TEST_F(NuvoIdApiTest, LoadBinaryGivesTheBytesOrNone) {
    Server().SetHandler("cdn_url", [](const TestBackend::RecordedRequest&) {
        // The length is passed explicitly because the data holds a zero byte; built from the bare
        // literal, the string would stop after 4 of the 6 bytes.
        return TestBackend::Reply{200, std::string("\x89PNG\0\x01", 6), "image/png"};
    });
    auto bytes = Await(Api->LoadBinary(Server().Url("cdn_url") + "/avatar.png"));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));

    Server().SetFault("cdn_url", TestBackend::Fault::HttpStatus(404), 1);
    // The handler is still installed, but the fault answers first. A failed read gives a null
    // pointer, so callers must check it before dereferencing.
    EXPECT_EQ(Await(Api->LoadBinary(Server().Url("cdn_url") + "/avatar.png")), nullptr);
}

TEST_F(NuvoIdApiTest, TheLoginsOwnAccountClientReachesTheAccountServiceRoutes) {
    // Uses the client owned by the login and not the fixture's Api, so it checks that this
    // instance is wired to the same routes and access token.
    NuvoIdApi& nuvoId = Facade().Login().NuvoId();

    UpdateProfileResponse update = Await(nuvoId.UpdateProfileAsync(ProfileWithCategories({"news"})));
    auto config = Await(nuvoId.LoadConfigAsync());

    ASSERT_TRUE(update.Success);
    EXPECT_EQ(LocalAccountProfile()->Version, 4);
    const auto updates = Server().RequestsTo("update_nuvo_id");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Header("QRWE-Game-Access-Token"), Server().CurrentPlayer().GameAccessToken);
    EXPECT_TRUE(config.has_value());
    EXPECT_EQ(Server().RequestCount("nuvo_id_config"), 1u);
}

TEST_F(NuvoIdApiTest, TheEmailIsSetOnTheProfileWithoutStoringTheTokenAgain) {
    auto storage = std::make_shared<CountingTokenStorage>();
    // Replaced after SetUp has logged in, so the save made by that login is not counted.
    Facade().Login().OverrideTokenStorage(storage);
    Server().SetRestoreResult("conflict");

    ASSERT_TRUE(Await(Facade().Login().NuvoId().RegisterAsync("new@example.invalid", false)).Success);

    EXPECT_EQ(Facade().Login().Profile()->Email, "new@example.invalid");
    // Setting the email changes the profile but not the token, so there is nothing new to store.
    EXPECT_EQ(storage->Saves, 0);
}

// Leaves out the login that NuvoIdApiTest performs, so there is neither a profile nor a token when
// the calls are made.
class NuvoIdApiLoggedOutTest : public BackendTest {};

TEST_F(NuvoIdApiLoggedOutTest, RegistrationAndLoginBeforeAnyLoginFailTheirTaskAndSendNothing) {
    ASSERT_TRUE(Discover());
    auto registration = Facade().Login().NuvoId().RegisterAsync("a@example.invalid", true);
    auto login = Facade().Login().NuvoId().LoginAsync("a@example.invalid");

    // The list holds pointers, so the two tasks are checked in place without being copied.
    for (auto* task : {&registration, &login}) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_THROW(task->GetResult(), System::InvalidOperationException);
    }
    // This call returns no task, so the same exception comes straight out of it.
    EXPECT_THROW(Facade().Login().SetProfileEmail("a@example.invalid"), System::InvalidOperationException);
    // The missing login is noticed before anything is sent, so no request without a token reaches
    // the server.
    EXPECT_EQ(Server().RequestCount("login_restore_url"), 0u);
}

} // namespace
} // namespace BackendTests
