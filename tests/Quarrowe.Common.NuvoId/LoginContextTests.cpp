// The account login context against the local test backend: the code requests, the code
// exchange and its three results, the conflict answered through the host, account links, and
// the configuration loads.
#include <gtest/gtest.h>

#include "NuvoIdTestFixture.h"
#include "System/Convert.h"
#include "TestSupport/LogCapture.h"

namespace NuvoIdTests {
namespace {

TEST_F(NuvoIdTest, StartsWithTheSessionEmailAndNoAction) {
    EXPECT_EQ(Ctx->Email, "player@example.invalid");
    EXPECT_EQ(Ctx->LastAction, LoginAction::None);
    EXPECT_FALSE(Ctx->HasAllowedMarketing);
}

TEST_F(NuvoIdTest, NullResolveConflictActionIsRefused) {
    // The null stands in the place of the conflict action. The other arguments are usable, so the
    // exception can be put down to that one.
    EXPECT_THROW(Context(Facade(), std::make_shared<KeyLocalization>(), nullptr, [] {},
                         [](const std::optional<std::string>& n) { return n; }, "trains"),
                 System::ArgumentNullException);
}

TEST_F(NuvoIdTest, EmptyEmailIsAnsweredLocallyAndSendsNothing) {
    Ctx->Email.clear();
    // The count is taken here and compared later, so requests made before this point do not
    // matter.
    const std::size_t before = RestoreRequests();
    // Pointers to the two member functions let the same checks run for login and registration.
    // Both must answer with code 0 and leave LastAction at None, as if nothing had been asked.
    for (auto request : {&LoginContext::LoginAsync, &LoginContext::RegisterAsync}) {
        ResponseData answer = Run(((*Ctx).*request)());
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.Error.Message, "Email is empty");
        EXPECT_EQ(answer.Error.Code, 0);
    }
    EXPECT_EQ(RestoreRequests(), before);
    EXPECT_EQ(Ctx->LastAction, LoginAction::None);
}

TEST_F(NuvoIdTest, ResendRepeatsTheRequestThatAskedForTheCode) {
    // With no earlier request to repeat, a resend counts as a registration. After LoginAsync it
    // repeats the login type, and after RegisterAsync it is back to registration, so the latest
    // request decides.
    Run(Ctx->ResendCodeAsync());
    EXPECT_EQ(LastRestoreLogin().value("LoginType", ""), "nuvo_id-registration");
    Run(Ctx->LoginAsync());
    Run(Ctx->ResendCodeAsync());
    EXPECT_EQ(LastRestoreLogin().value("LoginType", ""), "nuvo_id-login");
    EXPECT_EQ(Ctx->LastAction, LoginAction::Login);
    Run(Ctx->RegisterAsync());
    Run(Ctx->ResendCodeAsync());
    EXPECT_EQ(LastRestoreLogin().value("LoginType", ""), "nuvo_id-registration");
}

TEST_F(NuvoIdTest, UnknownEmailOnLoginIsTheBackendsError15) {
    // Once a list of known emails is set, the session's own address is no longer among them. The
    // backend's error code must reach the caller unchanged.
    Server().Account().SetKnownEmails(std::vector<std::string>{"someone@example.invalid"});
    ResponseData answer = Run(Ctx->LoginAsync());
    EXPECT_FALSE(answer.Success);
    EXPECT_EQ(answer.Error.Code, 15);
}

// With "ok" the action stays Registration and no restart is asked for. With "auto_restored" it
// turns into Login and ForceRestart is set. With "conflict" it also turns into Login, but the
// other player is kept in RestoredPlayer and the restart is left to the later decision.
TEST_F(NuvoIdTest, CodeResultsSetTheContextAsTheirKindAsks) {
    struct Case {
        const char* result;
        bool forceRestart;
        LoginAction lastAction;
        bool conflict;
    };
    for (const Case& c : {Case{"ok", false, LoginAction::Registration, false},
                          Case{"auto_restored", true, LoginAction::Login, false},
                          Case{"conflict", false, LoginAction::Login, true}}) {
        SCOPED_TRACE(c.result);
        // ForceRestart, LastAction and RestoredPlayer are state of the context, so a new one per
        // case keeps the results of one case out of the next.
        MakeContext();
        // Level 7 is sent along in the three cases but read back just for the conflict, where
        // RestoredPlayer holds the other player's data.
        Server().SetRestoreResult(c.result, {{"Level", 7}});
        Ctx->Email = "new@example.invalid";
        Run(Ctx->RegisterAsync());
        ResponseData answer = Run(Ctx->SendAuthCodeAsync("123456"));
        EXPECT_TRUE(answer.Success);
        EXPECT_EQ(Ctx->ForceRestart, c.forceRestart);
        EXPECT_EQ(Ctx->LastAction, c.lastAction);
        EXPECT_EQ(Ctx->RestoredPlayer.has_value(), c.conflict);
        EXPECT_EQ(Ctx->NewRememberMeToken, "remember-me-token-1");
        if (c.conflict) {
            EXPECT_EQ(Ctx->RestoredPlayer->GameData->Level, 7);
        }
        const auto login = LastRestoreLogin();
        // The code goes out under the type of the request that asked for it. That is why it says
        // registration even in the cases where LastAction ends up as Login: the action changes
        // when the answer is read.
        EXPECT_EQ(login.value("LoginType", ""), "nuvo_id-registration");
        EXPECT_EQ(login.value("Identity", ""), "new@example.invalid");
        EXPECT_EQ(login.value("Credentials", ""), "123456");
    }
}

TEST_F(NuvoIdTest, RejectedCodeLeavesTheContextAsItWas) {
    Server().Account().SetAuthCode("111111");
    // The backend expects 111111, so 222222 is refused. A refusal must leave no remember-me token
    // and must not mark the account as linked.
    ResponseData answer = Run(Ctx->SendAuthCodeAsync("222222"));
    EXPECT_FALSE(answer.Success);
    EXPECT_TRUE(Ctx->NewRememberMeToken.empty());
    EXPECT_FALSE(Facade().Login().HasNuvoId());
}

TEST_F(NuvoIdTest, AcceptedCodeLinksTheSessionsAccount) {
    Server().Account().SetAuthCode("111111");
    // No login or registration request comes first; an accepted code is enough to link the
    // account.
    ResponseData answer = Run(Ctx->SendAuthCodeAsync("111111"));
    ASSERT_TRUE(answer.Success);
    EXPECT_TRUE(Facade().Login().HasNuvoId());
}

TEST_F(NuvoIdTest, FinishWithoutConflictSucceedsAtOnce) {
    System::Task<ResponseData> finish = Ctx->FinishNuvoIdLoginAsync();
    // No frame runs between the call and this check, so the task must already be complete when it
    // is returned. The host is not asked either, as there is no conflict to settle.
    ASSERT_TRUE(finish.IsCompleted());
    EXPECT_TRUE(finish.GetResult().Success);
    EXPECT_EQ(ConflictRequests, 0);
}

// Both "restore" and "replace" succeed and send one decision, but "restore" alone asks for a
// restart. "cancel" fails and sends nothing to the backend.
TEST_F(NuvoIdTest, ConflictWaitsForTheHostsChoice) {
    struct Case {
        const char* choice;
        bool success;
        bool forceRestart;
        std::size_t decisions;
    };
    for (const Case& c : {Case{"restore", true, true, 1}, Case{"replace", true, false, 1},
                          Case{"cancel", false, false, 0}}) {
        SCOPED_TRACE(c.choice);
        // "restore" moved the session to the other player's token: start each case anew.
        ASSERT_TRUE(LoginByDevice().Success);
        MakeContext();
        // The decision count is per case. Without clearing, "replace" would see two requests: its
        // own and the one left by "restore".
        Server().ClearRequests();
        Server().SetRestoreResult("conflict");
        ASSERT_TRUE(Run(Ctx->SendAuthCodeAsync("123456")).Success);
        System::Task<ResponseData> finish = Ctx->FinishNuvoIdLoginAsync();
        // The frames give the task time to reach the host and a chance to finish too early. It
        // must still be open afterwards, because no choice has been made yet.
        Settle();
        EXPECT_FALSE(finish.IsCompleted());
        ASSERT_TRUE(PendingConflict);
        // This plays the host's part: the stored callback is called with the player's choice, and
        // the task goes on from there.
        PendingConflict(c.choice);
        ResponseData answer = Run(finish);
        EXPECT_EQ(answer.Success, c.success);
        EXPECT_EQ(Ctx->ForceRestart, c.forceRestart);
        EXPECT_EQ(Server().RequestCount("restore_decision_url"), c.decisions);
        // Cancelling sends no decision, so there would be no last request to look at.
        if (c.decisions == 1) {
            EXPECT_EQ(Server().RequestsTo("restore_decision_url").back().BodyJson().value("Action", ""), c.choice);
        }
    }
}

TEST_F(NuvoIdTest, AccountLinkFinishesTheLinkAndRestarts) {
    Server().Account().SetAuthCode("654321");
    // The flag is set by hand so that the finished link leads to a restart, which the fixture
    // counts instead of carrying out.
    Ctx->ForceRestart = true;
    // The consent key is in lower case here and must still be matched to HasAllowedMarketing.
    const std::string data = LinkData(
        R"({"LoginType":"nuvo_id-registration","Identity":"linked@example.invalid","Context":{"hasallowedmarketing":true}})");
    std::optional<ResponseData> answer = Run(Ctx->FinishAuthorization(data, "654321"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Success);
    EXPECT_EQ(Ctx->Email, "linked@example.invalid");
    EXPECT_TRUE(Ctx->HasAllowedMarketing);
    EXPECT_EQ(LastRestoreLogin().value("Identity", ""), "linked@example.invalid");
    // The answer alone does not show that the restart has happened, so more frames run before it
    // is counted.
    Settle();
    EXPECT_EQ(Restarts, 1);
}

TEST_F(NuvoIdTest, AccountLinkWithAnEmptyContextArrayMeansNoConsent) {
    // Starting from true makes the check meaningful: false afterwards shows that the link
    // overwrote the consent. An array where an object is expected is read as no consent, not as a
    // broken link.
    Ctx->HasAllowedMarketing = true;
    const std::string data = LinkData(R"({"Identity":"linked@example.invalid","Context":[]})");
    std::optional<ResponseData> answer = Run(Ctx->FinishAuthorization(data, "1"));
    ASSERT_TRUE(answer && answer->Success);
    EXPECT_FALSE(Ctx->HasAllowedMarketing);
}

TEST_F(NuvoIdTest, MalformedAccountLinkIsRefusedWithoutARequest) {
    TestSupport::LogCapture logs;
    // Each text fails to give a usable record; "%ZZ", for one, is no valid percent escape. The
    // answer is a failure with a message and not an empty optional, so the caller has something to
    // show, and the code is not sent anywhere.
    for (const char* data : {"not base64!", "bm90IGpzb24=", "%ZZ"}) {
        SCOPED_TRACE(data);
        const std::size_t before = RestoreRequests();
        std::optional<ResponseData> answer = Run(Ctx->FinishAuthorization(data, "1"));
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->Success);
        EXPECT_EQ(answer->Error.Message, "Unable to process authorization request! Please try again.");
        EXPECT_EQ(RestoreRequests(), before);
    }
}

TEST_F(NuvoIdTest, AccountLinkOnALinkedSessionDoesNothing) {
    Server().Account().SetAuthCode("1");
    ASSERT_TRUE(Run(Ctx->SendAuthCodeAsync("1")).Success);
    ASSERT_TRUE(Facade().Login().HasNuvoId());
    // Linking the session has already sent a request, so the count is taken after it.
    const std::size_t before = RestoreRequests();
    std::optional<ResponseData> answer = Run(Ctx->FinishAuthorization(LinkData(R"({"Identity":"x@example.invalid"})"), "1"));
    // An empty optional means there was nothing to do, which callers must tell apart from a
    // failure. The identity in the link is ignored, so the email stays that of the session.
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(RestoreRequests(), before);
    EXPECT_EQ(Ctx->Email, "player@example.invalid");
}

TEST_F(NuvoIdTest, ConfigLoadFillsTheAvatarLibraryOnce) {
    // Four colours go in and two come out. "plain" and "hash" give the same colour with or without
    // the "#", while the empty value and the one with letters outside the hexadecimal range are
    // dropped.
    Server().Account().SetConfig({{"avatar",
                                   {{"images", {{{"name", "fox"}, {"url", "https://cdn.example.invalid/fox.png"}}}},
                                    {"colors",
                                     {{{"name", "plain"}, {"value", "00FF00"}},
                                      {{"name", "hash"}, {"value", "#00FF00"}},
                                      {{"name", "empty"}, {"value", ""}},
                                      {{"name", "bad"}, {"value", "#GG0000"}}}}}}});
    int loaded = 0;
    int hubLoaded = 0;
    Ctx->OnConfigLoaded += System::Delegate<void()>::FromCallable([&] { ++loaded; });
    Ctx->OnHubConfigLoaded += System::Delegate<void()>::FromCallable([&] { ++hubLoaded; });
    Ctx->LoadConfig();
    // The account configuration and the hub configuration raise separate events, so the wait ends
    // when both have been seen.
    Drive([&] { return loaded == 1 && hubLoaded == 1; });
    ASSERT_EQ(loaded, 1);
    ASSERT_EQ(Ctx->AvatarLibrary.Avatars.size(), 1U);
    EXPECT_EQ(Ctx->AvatarLibrary.GetAvatarUrl("fox"), "https://cdn.example.invalid/fox.png");
    EXPECT_EQ(Ctx->AvatarLibrary.GetAvatarUrl("wolf"), std::nullopt);
    ASSERT_EQ(Ctx->AvatarLibrary.Colors.size(), 2U);
    EXPECT_EQ(Ctx->AvatarLibrary.GetColor("plain"), Ctx->AvatarLibrary.GetColor("hash"));
    // The middle pair of 00FF00 is FF, which is 255 of 255 and so a green of 1.0.
    EXPECT_FLOAT_EQ(Ctx->AvatarLibrary.GetColor("plain").g, 1.0F);
    // An unknown colour name falls back to opaque white, whereas an unknown avatar has no address
    // at all. Callers need a check for the avatar but not for the colour.
    EXPECT_EQ(Ctx->AvatarLibrary.GetColor("unknown"), Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    ASSERT_TRUE(Ctx->NuvoHubConfig.has_value());

    Ctx->LoadConfig();
    Settle();
    // A wrong second event would come through the main thread's queue. Waiting until that is empty
    // gives it the chance to show before the counts are compared.
    Drive([&] { return System::MainThread::PendingCount() == 0; });
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(hubLoaded, 1);
    EXPECT_EQ(Server().RequestCount("nuvo_id_config"), 1U);
}

TEST_F(NuvoIdTest, UnreadableConfigRaisesNothingAndIsTriedAgain) {
    Server().Account().SetRawConfig("{not json");
    int loaded = 0;
    Ctx->OnConfigLoaded += System::Delegate<void()>::FromCallable([&] { ++loaded; });
    Ctx->LoadConfig();
    // There is no event to wait for when loading fails, so the test waits for the request and an
    // empty queue before it expects zero.
    Drive([&] { return Server().RequestCount("nuvo_id_config") == 1 && System::MainThread::PendingCount() == 0; });
    Settle();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Ctx->Config.has_value());
    Server().Account().SetConfig({{"avatar", {{"images", TestBackend::Json::array()}}}});
    // The first answer may still be on its way (a call while one request is out sends none), so
    // the call is repeated until the second request has gone.
    Drive([&] {
        if (Server().RequestCount("nuvo_id_config") < 2) Ctx->LoadConfig();
        return loaded == 1;
    });
    EXPECT_EQ(loaded, 1);
    // Two requests in total show that the failed load was not remembered as done, in contrast to a
    // successful one, which is not repeated.
    EXPECT_EQ(Server().RequestCount("nuvo_id_config"), 2U);
}

TEST_F(NuvoIdTest, StoredRedeemCodeIsUsedOnceByTheRedeemPage) {
    EXPECT_FALSE(Ctx->HasStoredNewForcedRedeemCode());
    // An empty code is not stored, so the flag stays false; "GIFT-1" then sets it.
    Ctx->ForceCodeAtRedeemCodeAuthorizedUrlOpener("");
    EXPECT_FALSE(Ctx->HasStoredNewForcedRedeemCode());
    Ctx->ForceCodeAtRedeemCodeAuthorizedUrlOpener("GIFT-1");
    EXPECT_TRUE(Ctx->HasStoredNewForcedRedeemCode());
    std::vector<std::string> tracked;
    Ctx->WithUIInteractionTracker([&](const std::string& target) { tracked.push_back(target); });
    // Opening another page must leave the code in place. It is used up by the "redeem_code" page
    // and gone after that.
    Ctx->OpenWebAuthorizedUrlForCga("daily_gift");
    EXPECT_TRUE(Ctx->HasStoredNewForcedRedeemCode());
    Ctx->OpenWebAuthorizedUrlForCga("redeem_code");
    EXPECT_FALSE(Ctx->HasStoredNewForcedRedeemCode());
    Ctx->OpenWebAuthorizedUrlForCgaProfile();
    // The tracker gets the target name of each page in the order opened, and the profile method
    // reports itself as "profile".
    EXPECT_EQ(tracked, (std::vector<std::string>{"daily_gift", "redeem_code", "profile"}));
}

TEST_F(NuvoIdTest, SupportNodeGoesThroughTheHostsLookup) {
    // The lookup changes "delete" into "node-42" and hands other names back as they are, so one
    // call tests the translation and the other the way straight through.
    Ctx->GetSupportNodeFromNodeName = [](const std::optional<std::string>& name) -> std::optional<std::string> {
        return name == "delete" ? std::optional<std::string>("node-42") : name;
    };
    Ctx->OpenSupport("delete");
    Ctx->OpenSupport("feedback");
    Server().WaitForRequests("support_url", 2);
    Drive([&] { return System::MainThread::PendingCount() == 0; });
    const auto requests = Server().RequestsTo("support_url");
    ASSERT_EQ(requests.size(), 2U);
    // The query and body of both requests are joined into one text, so the check does not depend
    // on which request arrived first or on where the node is carried.
    const std::string all = requests[0].Query + requests[0].Body + "|" + requests[1].Query + requests[1].Body;
    EXPECT_NE(all.find("node-42"), std::string::npos) << all;
    EXPECT_NE(all.find("feedback"), std::string::npos) << all;
}

} // namespace
} // namespace NuvoIdTests
