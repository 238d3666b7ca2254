// The account service's restore call in its plain and typed forms, against the local test backend.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/RestorePlay.h"

namespace BackendTests {

// Checks the restore call on the login service, both as a plain request and with the game data
// read into a caller's type such as this one. The fixture logs in first, because the restore sends
// the current remember-me token, and then clears the recorded requests. Each test sets the
// server's restore result or a fault, awaits the call, and inspects the returned envelope, the
// recorded request, or both. The last test replaces the canned results with a server-side play in
// which an offer is made, decided and then gone.
struct RestoreProgress {
    int Level = 0;
    std::optional<std::string> Region;
};
QUARROWE_BACKEND_JSON(RestoreProgress, Level, Region)

// The game data the offered restore answers with (the company's part of it).
struct CompanyProgress {
    int Gems = 0;
    std::optional<std::string> Name;
};
QUARROWE_BACKEND_JSON(CompanyProgress, Gems, Name)

namespace {

using TestBackend::Fault;

class LoginRestoreTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        // Drops the discovery and login traffic, so the requests a test reads come from its own
        // calls.
        Server().ClearRequests();
    }
    Login& TheLogin() { return Facade().Login(); }
    // Fixes the remaining arguments to the ones the plain call in BothFormsSendTheSameRequest
    // uses, so the two request bodies can be compared whole.
    System::Task<RestoreResponseOf<RestoreProgress>> TypedRestore(std::optional<std::string> credentials = "123456") {
        return TheLogin().RestoreAsync<RestoreProgress>(TheLogin().RememberMeToken(), LoginType::NuvoIdRegistration,
                                                        "a@example.invalid", true, std::move(credentials));
    }
};

TEST_F(LoginRestoreTest, TheTypedFormReadsBothPlayersGameDataOnConflict) {
    // The one JSON value serves as game data for both players, which is why Level can be checked
    // on the current player and Region on the restored one.
    Server().SetRestoreResult("conflict", TestBackend::Json{{"Level", 7}, {"Region", "north"}});
    // Held by value, so a token replaced during the restore would show up in the comparison at the
    // end.
    const std::optional<std::string> tokenBefore = TheLogin().RememberMeToken();

    const RestoreResponseOf<RestoreProgress> answer = Await(TypedRestore());

    ASSERT_TRUE(answer.Success);
    ASSERT_TRUE(answer.Data);
    EXPECT_EQ(answer.Data->Result, RestoreResult::Conflict);
    // These checks are fatal because the lines below dereference both players.
    ASSERT_TRUE(answer.Data->CurrentPlayer && answer.Data->RestoredPlayer);
    const auto& current = *answer.Data->CurrentPlayer;
    const auto& restored = *answer.Data->RestoredPlayer;
    ASSERT_TRUE(current.GameData && restored.GameData);
    EXPECT_EQ(current.GameData->Level, 7);
    EXPECT_EQ(restored.GameData->Region, "north");
    EXPECT_EQ(current.RememberMeToken, Server().CurrentPlayer().RememberMeToken);
    // The server marks the second player with a "restored-" prefix, so swapped players in the
    // typed answer would fail here.
    EXPECT_EQ(restored.RememberMeToken, "restored-" + Server().CurrentPlayer().RememberMeToken);
    ASSERT_TRUE(restored.Profile);
    EXPECT_EQ(restored.Profile->PlayerId, "restored-" + Server().CurrentPlayer().PlayerId);
    // Restore answers are the caller's to apply.
    EXPECT_EQ(TheLogin().RememberMeToken(), tokenBefore);
    EXPECT_EQ(TheLogin().Profile()->PlayerId, Server().CurrentPlayer().PlayerId);
}

TEST_F(LoginRestoreTest, WithoutAConflictTheTypedAnswerHasNoPlayers) {
    // Game data is set on the server in both cases, yet no player comes back: the result, not the
    // presence of data, decides whether the players are included.
    for (const char* result : {RestoreResult::Ok, RestoreResult::AutoRestored}) {
        SCOPED_TRACE(result);
        Server().SetRestoreResult(result, TestBackend::Json{{"Level", 3}});
        const auto answer = Await(TypedRestore());
        ASSERT_TRUE(answer.Success && answer.Data);
        EXPECT_EQ(answer.Data->Result, result);
        // Without a conflict the token sits directly on the answer instead of inside a player.
        EXPECT_EQ(answer.Data->RememberMeToken, Server().CurrentPlayer().RememberMeToken);
        EXPECT_FALSE(answer.Data->CurrentPlayer);
        EXPECT_FALSE(answer.Data->RestoredPlayer);
    }
}

TEST_F(LoginRestoreTest, BothFormsSendTheSameRequest) {
    // Runs to its end before the typed call starts, so requests[0] is the plain form and
    // requests[1] the typed one.
    Await(TheLogin().RestoreAsync(TheLogin().RememberMeToken(), LoginType::NuvoIdRegistration, "a@example.invalid",
                                  true, std::string("123456")));
    Await(TypedRestore());

    const auto requests = Server().RequestsTo("login_restore_url");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[0].BodyJson(), requests[1].BodyJson());
    const auto body = requests[1].BodyJson();
    EXPECT_EQ(body["CurrentRememberMeToken"], Server().CurrentPlayer().RememberMeToken);
    EXPECT_EQ(body["RestoreWith"]["LoginType"], "nuvo_id-registration");
    EXPECT_EQ(body["RestoreWith"]["Identity"], "a@example.invalid");
    EXPECT_EQ(body["RestoreWith"]["Credentials"], "123456");
    // A language that was not given must be left out of the body altogether; a null value would
    // still count as contained.
    EXPECT_FALSE(body["RestoreWith"].contains("Language"));
    EXPECT_EQ(body["RestoreWith"]["Context"]["HasAllowedMarketing"], true);

    // Compares header names only. Values may differ between two calls, and the request id is
    // checked below just for being there.
    const auto names = [](const TestBackend::RecordedRequest& request) {
        std::set<std::string> set;
        for (const auto& [name, value] : request.Headers) set.insert(name);
        return set;
    };
    EXPECT_EQ(names(requests[0]), names(requests[1]));
    for (const auto& request : requests) {
        // The restore goes out as an ordinary request, with the player's id and access token and
        // without the silent marker.
        EXPECT_FALSE(request.Header("QRWE-Silent"));
        EXPECT_EQ(request.Header("QRWE-Player-Id"), Server().CurrentPlayer().PlayerId);
        EXPECT_EQ(request.Header("QRWE-Game-Access-Token"), Server().CurrentPlayer().GameAccessToken);
        EXPECT_TRUE(request.Header("QRWE-Request-Id"));
    }
}

TEST_F(LoginRestoreTest, TheTypedFormRetriesOnceAndNeverAfterA403) {
    struct Case {
        int status;
        std::size_t requests;
    };
    // A 500 is tried a second time, giving two requests, while a 403 ends the call after the
    // first.
    for (const Case c : {Case{500, 2u}, Case{403, 1u}}) {
        SCOPED_TRACE(c.status);
        Server().ClearRequests();
        // No count is given, so the fault also meets the second attempt; limited to one request,
        // the 500 case would end in success.
        Server().SetFault("login_restore_url", Fault::HttpStatus(c.status));
        const auto answer = Await(TypedRestore());
        EXPECT_EQ(Server().RequestCount("login_restore_url"), c.requests);
        EXPECT_FALSE(answer.Success);
        // Both statuses end in the same client error code, so a caller who needs to tell them
        // apart has to read StatusCode.
        EXPECT_EQ(answer.Error.Code, ClientErrorCodes::RequestTimeout);
        EXPECT_EQ(answer.Error.StatusCode, c.status);
        EXPECT_FALSE(answer.Data);
    }
}

TEST_F(LoginRestoreTest, GameDataOfAnotherShapeIsAParseFailure) {
    // Level is an int in RestoreProgress, so a string there must fail the whole answer and not
    // yield a default level.
    Server().SetRestoreResult("conflict", TestBackend::Json{{"Level", "high"}});
    const auto answer = Await(TypedRestore());
    EXPECT_FALSE(answer.Success);
    EXPECT_EQ(answer.Error.Code, ClientErrorCodes::JsonParseError);
    EXPECT_FALSE(answer.IsFatalError());
    // The error is not fatal, so it stays in the envelope and does not reach the error handler.
    EXPECT_TRUE(Handler->Handled.empty());
}

TEST_F(LoginRestoreTest, AStaleTokenComesBackAsTheBackendsError) {
    // A conflict is prepared, but the server checks the token first, so the prepared result is not
    // what comes back.
    Server().SetRestoreResult("conflict");
    const auto answer = Await(TheLogin().RestoreAsync<RestoreProgress>(std::string("stale"), LoginType::NuvoIdLogin,
                                                                       "a@example.invalid", false, std::nullopt));
    EXPECT_FALSE(answer.Success);
    EXPECT_EQ(answer.Error.Code, BackendErrorCodes::InvalidOrExpireLoginToken);
    EXPECT_FALSE(answer.Data);
    // A refusal by the backend is a finished answer and is not sent again, unlike the 500 above.
    EXPECT_EQ(Server().RequestCount("login_restore_url"), 1u);
}

// The backend's offered restore: the platform's player is offered on a restore with a platform
// identity, and the decision is taken only for that player's token and a known action; once it is
// taken the server logs the platform's player in, and a later restore finds nothing to offer.
TEST_F(LoginRestoreTest, AnOfferedRestoreIsDecidedOnceForTheOfferedPlayersTokenOnly) {
    using TestBackend::RestorePlay;
    TestBackend::PlayerState players;
    RestorePlay::Install(Server(), players);
    // The calls before and after the decision differ only in the token, so a changed result comes
    // from the server's state.
    const auto restoreWith = [this](std::optional<std::string> token) {
        return Await(TheLogin().RestoreAsync<CompanyProgress>(std::move(token), LoginType::AppleGameCenterSignature,
                                                              "test-identity", true, std::nullopt));
    };
    const RestoreResponseOf<CompanyProgress> offer = restoreWith(TheLogin().RememberMeToken());
    ASSERT_TRUE(offer.Success && offer.Data);
    EXPECT_EQ(offer.Data->Result, RestoreResult::Conflict);
    ASSERT_TRUE(offer.Data->CurrentPlayer && offer.Data->RestoredPlayer && offer.Data->RestoredPlayer->GameData);
    EXPECT_EQ(offer.Data->RestoredPlayer->RememberMeToken, RestorePlay::PlatformRememberMeToken);

    // Each pair is wrong in one part: a known action with another player's token, then the offered
    // player's token with an unknown action.
    for (const auto& [action, token] : {std::pair<std::string, std::string>{"restore", "another-players-token"},
                                        {"merge", RestorePlay::PlatformRememberMeToken}}) {
        SCOPED_TRACE(action + " " + token);
        EXPECT_FALSE(Await(TheLogin().RestoreActionAsync(action, token)).Success);
        // A refused attempt must not switch the player, and it must leave the offer open, since
        // the valid decision below still succeeds.
        EXPECT_EQ(Server().CurrentPlayer().PlayerId, "player-1");
    }
    const RestoreActionResponse decided = Await(TheLogin().RestoreActionAsync("restore", RestorePlay::PlatformRememberMeToken));
    ASSERT_TRUE(decided.Success && decided.Data);
    EXPECT_EQ(decided.Data->RememberMeToken, RestorePlay::PlatformRememberMeToken);
    EXPECT_EQ(Server().CurrentPlayer().PlayerId, RestorePlay::PlatformPlayerId);

    // The platform's player is now the current one, so the restore has to carry that player's
    // token.
    const RestoreResponseOf<CompanyProgress> after = restoreWith(std::string(RestorePlay::PlatformRememberMeToken));
    ASSERT_TRUE(after.Success && after.Data);
    EXPECT_EQ(after.Data->Result, RestoreResult::Ok);
}

} // namespace
} // namespace BackendTests
