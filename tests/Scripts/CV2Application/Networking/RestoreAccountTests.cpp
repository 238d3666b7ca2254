// Account restore against the test backend: each answer's effect on the stored token, the login
// profile, the heartbeat and the restart; the popups of failed attempts; attempts side by side.
#include "Scripts/CV2Application/Networking/RestoreAccountController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Preferences.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Platform/GameCenterPlugin.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Plugins/GameCenter/GameCenter.h"

namespace CV2Application::Networking::Testing {
namespace {

using Quarrowe::Common::Backend::LoginRequestData;

// Fixture for the restore tests. It hands out controllers whose restart only bumps a counter and
// can put a scripted Game Center in place of the platform's.
class RestoreTest : public SessionTest {
protected:
    void TearDown() override {
        // The bridge goes first, while the plug-in behind it is still installed. In tests that do
        // not call FakeGameCenter the pointer is null and nothing is destroyed.
        if (bridgeObject) Engine::Object::DestroyImmediate(bridgeObject);
        SessionTest::TearDown();
        // The plug-in is installed through a static call, so the fake would outlast this fixture
        // and be found by the next test unless it is taken out here.
        Platform::GameCenterPlugin::Install(nullptr);
    }
    // Brings the session to a finished start, with a logged-in player. The fatal assertion returns
    // from this helper only, so after a failure the calling test still runs on.
    void StartGame() {
        Start();
        LogIn();
        ASSERT_TRUE(Await(Session().Finish()));
        Settle();
    }
    // The restart callback captures the fixture, so a controller must not outlive the test.
    // Controllers made in one test add to the same counter.
    std::unique_ptr<RestoreAccountController> Controller() {
        auto controller = std::make_unique<RestoreAccountController>(*app);
        controller->RestartAction = [this] { ++restarts; };
        return controller;
    }
    static LoginRequestData Identity() {
        LoginRequestData data;
        data.LoginType = "ios_signature";
        data.Identity = "signed-identity";
        return data;
    }
    // Counts occurrences in the request bodies, not requests, because one collection can carry
    // several commands: a body with two heartbeats adds 2. The search resumes one character after
    // each match.
    std::size_t Heartbeats() {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo("command_processing_collection")) {
            for (std::size_t at = request.Body.find("Game:Heartbeat"); at != std::string::npos;
                 at = request.Body.find("Game:Heartbeat", at + 1)) {
                ++count;
            }
        }
        return count;
    }
    std::string StoredToken() const { return Engine::Preferences::GetString("RememberMeToken"); }
    // A bridge over a fake plug-in with Game Center.
    std::shared_ptr<Platform::FakeGameCenterPlugin> FakeGameCenter() {
        auto plugin = std::make_shared<Platform::FakeGameCenterPlugin>();
        Platform::GameCenterPlugin::Install(plugin);
        bridgeObject = Engine::SceneObject::Create("GameCenter");
        bridgeObject->AddComponent<GameCenterPlugin::GameCenterBehaviour>();
        return plugin;
    }

    Engine::SceneObject* bridgeObject = nullptr;
    int restarts = 0;
};

TEST_F(RestoreTest, AutoRestoredStoresTheTokenAndRestartsEvenWhenSilent) {
    StartGame();
    Server().SetRestoreResult("auto_restored");
    Server().GameServices().SetRestoreRememberMeToken("token-of-the-other-device");
    // Silent runs first, and the header checks below rely on that order: requests[0] belongs to
    // the silent attempt and requests[1] to the loud one.
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent);
        auto controller = Controller();
        const auto response = Await(controller->RestoreAccount(silent, Identity()));
        EXPECT_TRUE(response.Success);
        EXPECT_EQ(StoredToken(), "token-of-the-other-device");
    }
    // One restart for each of the two attempts, so being silent did not suppress it.
    EXPECT_EQ(restarts, 2);
    const auto requests = Server().RequestsTo("login_restore_url");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("QRWE-Silent"), std::optional<std::string>("True"));
    EXPECT_EQ(requests[1].Header("QRWE-Silent"), std::optional<std::string>("False"));
    EXPECT_EQ(requests[0].BodyJson()["RestoreWith"]["Identity"], "signed-identity");
}

TEST_F(RestoreTest, OkWithAnEmptyTokenKeepsTheOldOneCopiesTheLoginTypesAndForcesAHeartbeat) {
    // Kept as a local so that the same player can be served twice: with its initial login types
    // for the login, then with changed ones for the restore.
    auto player = TestBackend::Player{};
    Server().SetPlayer(player);
    StartGame();
    const std::string before = StoredToken();
    // Without a token to begin with, the comparisons below could not tell a kept token from a lost
    // one.
    ASSERT_FALSE(before.empty());
    Server().SetRestoreResult("ok");
    Server().GameServices().SetRestoreRememberMeToken(std::string());
    player.LoginTypes = {"device_id", "google"};
    Server().SetPlayer(player);
    // Baseline taken after the start, so that heartbeats sent while starting do not count as the
    // forced one.
    const std::size_t heartbeats = Heartbeats();
    auto controller = Controller();
    EXPECT_TRUE(Await(controller->RestoreAccount(true, Identity())).Success);
    EXPECT_EQ(StoredToken(), before);
    // The token lives in two places, the preferences and the login object, and both must keep the
    // old value.
    EXPECT_EQ(Session().Backend()->Login().RememberMeToken(), std::optional<std::string>(before));
    ASSERT_TRUE(Session().Backend()->Login().Profile().has_value());
    EXPECT_EQ(Session().Backend()->Login().Profile()->LoginTypes, player.LoginTypes);
    // The forced heartbeat leaves with the next collection the session's ticks send.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop ends at the first heartbeat beyond the baseline or after 20 seconds of real time.
    // Running out of time does not fail here; the expectation after the loop decides.
    while (Heartbeats() <= heartbeats && std::chrono::steady_clock::now() < deadline) {
        RunFrame(0.1);
        app->TickUpdate();
    }
    EXPECT_GT(Heartbeats(), heartbeats);
    EXPECT_EQ(restarts, 0);
}

TEST_F(RestoreTest, ConflictOpensThePlayerChoiceOnlyWhenNotSilent) {
    StartGame();
    Server().SetRestoreResult("conflict", {{"Gems", 40}, {"EraYear", "1890"}, {"Name", "Rail Co"}});
    for (const bool silent : {true, false}) {
        auto controller = Controller();
        EXPECT_TRUE(Await(controller->RestoreAccount(silent, Identity())).Success);
    }
    // Both attempts report success, yet only one popup is expected, the loud attempt's. The 40
    // gems set in the server's answer must arrive in its RestoredPlayer, while CurrentPlayer is
    // the player now logged in.
    const auto opened = popups->OpenedWith<PlayerRestorePopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0].RestoredPlayer.GameData.has_value());
    EXPECT_EQ(opened[0].RestoredPlayer.GameData->Gems, 40);
    EXPECT_EQ(opened[0].CurrentPlayer.PlayerId, std::optional<std::string>(Server().CurrentPlayer().PlayerId));
    // A conflict leaves the decision to the player, so the attempt itself must not restart the
    // game.
    EXPECT_EQ(restarts, 0);
}

TEST_F(RestoreTest, WithoutAPlatformLoginALoudAttemptShowsTheErrorPopupThenFinishes) {
    StartGame();
    for (const bool silent : {true, false}) {
        bool finished = false;
        auto controller = Controller();
        // Init goes through the platform sign-in, unlike RestoreAccount, which is handed an
        // identity. No fake plug-in is installed here, so there is no login to restore with. The
        // flag is declared before the controller and thus outlives it, which keeps the captured
        // reference valid.
        controller->Init(silent, [&finished] { finished = true; });
        ASSERT_TRUE(DriveUntil([&] { return finished; }));
    }
    const auto opened = popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Title, "SYS016");
    EXPECT_EQ(opened[0].ActionName, "GUI149");
    EXPECT_FALSE(opened[0].ShowRestart);
    // Each of the two attempts has to leave at least one line, and either severity counts.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size() + log.Conditions(Engine::LogType::Error).size() >= 2,
              true);
    // The attempt ends at the missing login, before the backend is asked anything.
    EXPECT_EQ(Server().RequestCount("login_restore_url"), 0u);
}

TEST_F(RestoreTest, WithoutARememberMeTokenThePopupSaysSo) {
    Start();
    // Fetching the endpoints without LogIn gives a reachable backend but no token, the state this
    // test needs.
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    auto plugin = FakeGameCenter();
    bool finished = false;
    auto controller = Controller();
    controller->Init(false, [&finished] { finished = true; });
    // The answers come after Init, which asks for them, and in the order of the sign-in:
    // authentication, then identity. With both successful, only the missing token is left to stop
    // the attempt.
    plugin->Reply("OnAuthenticateSuccess", "player");
    plugin->Reply("OnGenerateIdentitySuccess", "team;https://id.example.invalid;sig;salt;123;player");
    ASSERT_TRUE(DriveUntil([&] { return finished; }));
    const auto opened = popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Message, "Missing RememberMeToken! Player must be logged in to restore account.");
}

TEST_F(RestoreTest, ASecondAttemptWhileTheFirstWaitsForItsAnswerRunsBesideIt) {
    StartGame();
    Server().SetRestoreResult("conflict", {{"Gems", 40}});
    auto plugin = FakeGameCenter();
    // Plays both answers of one sign-in to the attempt now waiting, so it has to follow directly
    // after that attempt's Init.
    const auto signIn = [&plugin] {
        plugin->Reply("OnAuthenticateSuccess", "player");
        plugin->Reply("OnGenerateIdentitySuccess", "team;https://id.example.invalid;sig;salt;123;player");
    };
    int finished = 0;
    auto first = Controller();
    first->Init(false, [&finished] { ++finished; });
    signIn();
    // The first now waits for the backend's answer; the second signs in with a handler of its own.
    auto second = Controller();
    second->Init(false, [&finished] { ++finished; });
    signIn();
    // No frame has been driven since the first Init, so both attempts are still open here and
    // really overlap.
    EXPECT_EQ(finished, 0);
    // The second attempt repeats the whole sign-in instead of sharing the first one's result.
    EXPECT_EQ(plugin->Requests, (std::vector<std::string>{"Authenticate(loud)", "GenerateIdentity",
                                                          "Authenticate(loud)", "GenerateIdentity"}));
    ASSERT_TRUE(DriveUntil([&] { return finished == 2; }));
    const auto requests = Server().RequestsTo("login_restore_url");
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.BodyJson()["RestoreWith"]["LoginType"], "ios_signature");
        // What is sent is the hash of the plug-in's whole answer, not the answer itself.
        EXPECT_EQ(request.BodyJson()["RestoreWith"]["Identity"],
                  GameCenterPlugin::GameCenter::GenerateHash("team;https://id.example.invalid;sig;salt;123;player"));
    }
    EXPECT_EQ(popups->OpenedWith<PlayerRestorePopupParameters>().size(), 2u) << "each attempt its own choice";
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>().size(), 0u);
}

TEST_F(RestoreTest, TheRestoreButtonIsEnabledExactlyWhileTheAccountIsNotConnected) {
    auto player = TestBackend::Player{};
    // The second login type is what makes the account count as connected; further down, a profile
    // with "device_id" alone enables the button.
    player.LoginTypes = {"device_id", "google"};
    Server().SetPlayer(player);
    StartGame();
    auto* object = Engine::SceneObject::Create("Restore");
    auto* widget = Content::Templates::Popups::SharedButton(*object, "RestoreButton");
    auto* button = object->AddComponent<RestoreAccountBehaviour>();
    // Assigned before the first frame, so that the state checked after RunFrame can reach the
    // widget.
    button->RestoreButton = widget;
    RunFrame();
    EXPECT_FALSE(button->ButtonEnabled());
    EXPECT_FALSE(widget->IsEnabled());
    EXPECT_EQ(button->ButtonText(), "SYS005");
    EXPECT_EQ(widget->_text->Text(), "SYS005");
    // A press on the disabled button starts nothing.
    widget->OnClick();
    EXPECT_EQ(button->LastController(), nullptr);

    // Not connected: the press starts an attempt, which ends (no platform login) in the popup and
    // refreshes the button.
    Session().Backend()->Login().UpdateProfileData(
        {Session().Backend()->Login().RememberMeToken(),
         Quarrowe::Common::Backend::Profile{player.PlayerId, player.Email, nullptr,
                                            std::vector<std::string>{"device_id"}}});
    // Called by hand after the profile has changed, so that the checks below see the state
    // computed from the new login types.
    button->UpdateButtonState();
    EXPECT_TRUE(button->ButtonEnabled());
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_EQ(widget->_text->Text(), "SYS004");
    widget->OnClick();
    ASSERT_NE(button->LastController(), nullptr);
    ASSERT_TRUE(DriveUntil([&] { return button->LastController()->Attempt().IsCompleted(); }));
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>().size(), 1u);
    // Destroyed only after the attempt has completed, because the wait above reads the controller
    // through the button.
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace CV2Application::Networking::Testing
