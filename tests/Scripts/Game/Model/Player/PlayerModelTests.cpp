/*
 * Tests the player model from construction out of its block and the level rows, through logo text
 * and level points, to profile changes that wait for the backend. Load builds an application,
 * loads the data and subscribes an event log; Online first connects to the test backend and then
 * gives the model its facade. Name and logo commands complete later, so tests drive the loop until
 * an event, a handled response or a log line appears. A test that loads more than once must
 * unsubscribe, dispose and reset the old application, in that order, before the next Load replaces
 * it.
 */
#include "Scripts/Game/Model/Player/PlayerModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Platform/DebugConsole.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Player {
namespace {

using Quarrowe::Common::Backend::InitialDataResponse;
using Quarrowe::Common::Backend::Json;
using Status = PlayerEvents::PlayerNameChangedEvent::StatusEnum;

// Fixed, so that the times of name and logo changes can be compared for equality.
const System::DateTime Now(2024, 5, 1, 15, 30, 0, System::DateTimeKind::Utc);

// Keeps the status of each name event, because the outcome matters there, and a plain count of the
// others. The bus is given this object's address, so the handlers are unregistered before the
// application goes.
struct PlayerEventLog {
    void OnName(const PlayerEvents::PlayerNameChangedEvent& evt) { Names.push_back(evt.Status); }
    void OnLogo(const PlayerEvents::PlayerCompanyLogoChangedEvent&) { ++Logos; }
    void OnPoints(const PlayerEvents::PlayerLevelPointsChangedEvent&) { ++Points; }
    std::vector<Status> Names;
    int Logos = 0;
    int Points = 0;
};

class PlayerModelTest : public BackendTests::BackendTest {
protected:
    void TearDown() override {
        // Null when the test has already disposed of its last application or never loaded one.
        // Otherwise the application goes first, because its player may still hold the facade that
        // belongs to the base fixture.
        if (app) {
            Unsubscribe();
            app->Dispose();
            app.reset();
        }
        BackendTest::TearDown();
    }

    // `block` is the player's "player" block; none when empty.
    PlayerModel& Load(const std::string& block = {}) {
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->SetServerTimeSource([] { return Now; });
        InitialData data(GameModels());
        if (!block.empty()) {
            data.ParseData(Json::parse(R"({"Success": true, "Data": [{"Type": "player", "Data": )" + block + "}]}")
                               .get<InitialDataResponse>());
        }
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function
        // returning a reference does not allow.
        EXPECT_TRUE(context->LoadData(data));
        // Not reached when loading throws. In that case `app` and `context` are set but no handler
        // is registered, and the caller has to clean up.
        auto* bus = context->EventAggregator();
        bus->Register<PlayerEvents::PlayerNameChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnName>(&events));
        bus->Register<PlayerEvents::PlayerCompanyLogoChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnLogo>(&events));
        bus->Register<PlayerEvents::PlayerLevelPointsChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnPoints>(&events));
        return *context->Get<PlayerModel>();
    }
    void Unsubscribe() {
        auto* bus = context->EventAggregator();
        // Also called after a Load that threw, when the context may have no bus.
        if (bus == nullptr) return;
        bus->Unregister<PlayerEvents::PlayerNameChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnName>(&events));
        bus->Unregister<PlayerEvents::PlayerCompanyLogoChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnLogo>(&events));
        bus->Unregister<PlayerEvents::PlayerLevelPointsChangedEvent>(
            Quarrowe::Common::MakeHandler<&PlayerEventLog::OnPoints>(&events));
    }

    // A loaded player talking to the test backend.
    PlayerModel& Online() {
        // Discovery and login come before the load, while the facade has to wait until the model
        // exists to receive it.
        EXPECT_TRUE(Discover());
        EXPECT_TRUE(LoginByDevice().Success);
        PlayerModel& player =
            Load(R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co", "HeadquartersLogo": "1;2;3;4;5;6"})");
        player.SetBackendFacade(&Facade());
        return player;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Borrowed from `app`, so it must not be used between app.reset() and the next Load.
    GameModelContext* context = nullptr;
    PlayerEventLog events;
};

TEST_F(PlayerModelTest, TheBlockAndTheLevelRowsAreRead) {
    PlayerModel& player = Load(R"({"Id": "p1", "Level": 2, "Name": "Rail Co", "IsTester": true, "IsPayer": false,
                                  "DemographicSurveyAnsweredAt": null, "HeadquartersLogo": "1;2;3;4;5;6", "TimeOffset": 3})");
    EXPECT_EQ(player.Id(), "p1");
    EXPECT_EQ(player.GetLevel(), 2);
    ASSERT_NE(player.CurrentLevelDefinition(), nullptr);
    EXPECT_EQ(player.CurrentLevelDefinition()->LevelPoints, 50);
    ASSERT_NE(player.NextLevelDefinition(), nullptr);
    EXPECT_EQ(player.NextLevelDefinition()->Level, 3);
    EXPECT_EQ(player.NextLevelDefinition()->Reward().Items()->size(), 1u);
    EXPECT_TRUE(player.IsTester(false));
    EXPECT_FALSE(player.DemographicSurveyAnsweredAt().has_value());
    // The maximum level is independent of the table, which ends at level 3 here.
    EXPECT_EQ(player.MaxLevel(), 999);
    // A name that was never changed reports MinValue, not an empty optional.
    EXPECT_EQ(player.LastTimePlayerNameChanged(), System::DateTime::MinValue);
}

// The fixture's rows are levels 1 to 3: a level without its row, or without the one above it, fails
// the model's construction with the not-found error naming the missing level.
TEST_F(PlayerModelTest, ALevelWithoutItsRowOrTheOneAboveFailsTheConstruction) {
    struct Case {
        const char* Level;
        // The trailing space closes the number, so that "key=4 " does not also match a key such as
        // 42.
        const char* Missing;
    };
    // Level 3 has its row, so the error names 4. For 0, 7 and 2147483647 the level's own row is
    // missing, and the error names that level instead of the one above.
    for (const Case& c : {Case{"3", "key=4 "}, Case{"0", "key=0 "}, Case{"7", "key=7 "},
                          Case{"2147483647", "key=2147483647 "}}) {
        SCOPED_TRACE(c.Level);
        std::string message;
        try {
            Load(std::string(R"({"Id": "p1", "Level": )") + c.Level + "}");
        } catch (const ::Definitions::DefinitionNotFoundException& error) {
            message = error.what();
        }
        EXPECT_NE(message.find("PlayerLevelDefinition"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Missing), std::string::npos) << message;
        // Load threw after creating the application, so it is taken down here before the next case
        // assigns a new one.
        Unsubscribe();
        app->Dispose();
        app.reset();
    }
}

// Raised past the table's last row by a level-up (the command has paid by then): the row above is
// simply not there.
TEST_F(PlayerModelTest, ALevelUpOntoTheTablesLastRowLeavesNoNextLevel) {
    PlayerModel& player = Load(R"({"Id": "p1", "Level": 2})");
    player.LevelUp();
    EXPECT_EQ(player.GetLevel(), 3);
    ASSERT_NE(player.CurrentLevelDefinition(), nullptr);
    EXPECT_EQ(player.CurrentLevelDefinition()->Level, 3);
    // Constructing a player at level 3 throws for the missing row 4; reaching level 3 by a
    // level-up just leaves this null.
    EXPECT_EQ(player.NextLevelDefinition(), nullptr);
}

TEST_F(PlayerModelTest, WithoutABlockThePlayerHasDefaultDataAndNoLevelRows) {
    PlayerModel& player = Load();
    EXPECT_EQ(player.Id(), "");
    // Without a block the level rows are not demanded: both definitions stay null, and loading
    // does not fail with the not-found error.
    EXPECT_EQ(player.CurrentLevelDefinition(), nullptr);
    EXPECT_EQ(player.NextLevelDefinition(), nullptr);
    EXPECT_FALSE(player.GetIsPayer());
    player.SetPlayerAsPayer();
    EXPECT_TRUE(player.GetIsPayer());
}

TEST_F(PlayerModelTest, TheLogoTextRoundTripsAndAMalformedOneThrows) {
    // Empty parts are dropped while parsing. The text splits into seven parts, one of them empty,
    // so six numbers remain with 7 first and 12 last, and ToString writes them back without the
    // gap.
    PlayerModel& player = Load(R"({"Level": 1, "HeadquartersLogo": "7;;8;9;10;11;12"})");
    const CompanyLogoData& logo = player.GetCompanyLogoData();
    EXPECT_EQ(logo.LogoSpriteId, 7);
    EXPECT_EQ(logo.BackgroundColorId, 12);
    EXPECT_EQ(logo.ToString(), "7;8;9;10;11;12");

    // The setter stores the text and the change time without parsing, so a malformed logo is
    // noticed when it is read. Three numbers are too few for the six fields.
    player.SetCompanyLogoParameters("1;2;3");
    EXPECT_EQ(player.LastTimeCompanyLogoChanged(), Now);
    EXPECT_THROW(player.GetCompanyLogoData(), System::IndexOutOfRangeException);
    player.SetCompanyLogoParameters("");
    EXPECT_THROW(player.GetCompanyLogoData(), System::IndexOutOfRangeException);
    // The count is right from here on, but "x" is not a number and 99999999999 is beyond the
    // 32-bit range.
    player.SetCompanyLogoParameters("1;2;x;4;5;6");
    EXPECT_THROW(player.GetCompanyLogoData(), System::Exception);
    player.SetCompanyLogoParameters("1;2;3;4;5;99999999999");
    EXPECT_THROW(player.GetCompanyLogoData(), System::Exception);
}

TEST_F(PlayerModelTest, LevelPointsRaiseOnlyOnAChange) {
    PlayerModel& player = Load(R"({"Level": 1})");
    // The points start at 0, so reporting 0 is no change and stays silent; 40 is a change and
    // raises one event.
    player.CheckAndTriggerPlayerLevelUp(0);
    EXPECT_EQ(events.Points, 0);
    player.CheckAndTriggerPlayerLevelUp(40);
    EXPECT_EQ(events.Points, 1);
    EXPECT_EQ(player.LevelPoints(), 40);
}

TEST_F(PlayerModelTest, TheNameChangeFollowsTheBackendsAnswer) {
    struct Case {
        const char* Name;
        Status Expected;
        const char* NameAfter;
    };
    const Case cases[] = {
        {"New Rail Co", Status::Ok, "New Rail Co"},
        {"Badword Lines", Status::ErrorWrongName, "Old Rail Co"},
        {"Taken Co", Status::ErrorAlreadyUsed, "Old Rail Co"},
    };
    // The word is given in lower case and still refuses "Badword Lines", so the match ignores case
    // and finds the word inside a longer name.
    Server().Players().SetVulgarWords({"badword"});
    Server().Players().AddUsedName("Taken Co");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerModel& player = Online();
        // The handler belongs to the base fixture and goes on collecting across the cases, so each
        // case compares with the count taken just before its command.
        const std::size_t handled = Handler->Handled.size();
        // The answer is held back a moment, so that it cannot arrive before the check below.
        Server().SetFault("command_processing", TestBackend::Fault::Delay(0.2), 1);
        context->CommandProcessor().Process(PlayerNameSetInput{c.Name});
        EXPECT_EQ(player.GetData().Name, "Old Rail Co"); // nothing before the answer
        Drive([&] { return !events.Names.empty(); });
        ASSERT_EQ(events.Names.size(), 1u);
        EXPECT_EQ(events.Names[0], c.Expected);
        // A success goes on to the response handlers; the refusals the event reports do not.
        ASSERT_EQ(Handler->Handled.size(), handled + (c.Expected == Status::Ok ? 1u : 0u));
        if (c.Expected == Status::Ok) {
            EXPECT_TRUE(Handler->Handled.back().Success);
        }
        EXPECT_EQ(player.GetData().Name, c.NameAfter);
        EXPECT_EQ(player.LastTimePlayerNameChanged(), c.Expected == Status::Ok ? Now : System::DateTime::MinValue);
        Unsubscribe();
        app->Dispose();
        app.reset();
        // The log is a fixture member and survives the new application. Left filled, it would end
        // the next case's wait before the answer arrived.
        events = {};
    }
    // One of the three names was accepted. The first recorded request belongs to the first case,
    // hence "New Rail Co" in its body.
    EXPECT_EQ(Server().Players().AcceptedNames(), std::vector<std::string>{"New Rail Co"});
    const Json body = Server().RequestsTo("command_processing").front().BodyJson();
    EXPECT_EQ(body["Command"], "Player:ChangeName");
    EXPECT_EQ(body["Parameters"], (Json{{"Name", "New Rail Co"}}));
}

// Any other failure keeps the old name and is reported as an error, never as success.
TEST_F(PlayerModelTest, AFailedNameChangeOfAnotherKindIsNotReportedAsSuccess) {
    PlayerModel& player = Online();
    Server().SetFault("command_processing", TestBackend::Fault::Error(500, "Internal"), 1);
    context->CommandProcessor().Process(PlayerNameSetInput{"New Rail Co"});
    Drive([&] { return !events.Names.empty(); });
    ASSERT_EQ(events.Names.size(), 1u);
    // Code 500 is neither of the two refusals with a status of their own, so the event carries the
    // general Error.
    EXPECT_EQ(events.Names[0], Status::Error);
    EXPECT_EQ(player.GetData().Name, "Old Rail Co");
    // The failure itself is reported through the response handlers.
    ASSERT_EQ(Handler->Handled.size(), 1u);
    EXPECT_FALSE(Handler->Handled[0].Success);
    EXPECT_TRUE(Server().Players().AcceptedNames().empty());
}

TEST_F(PlayerModelTest, TheLogoChangesOnlyWhenTheBackendAgrees) {
    PlayerModel& player = Online();
    // The fault is used up by one request: the same command goes through when it is repeated
    // further down.
    Server().SetFault("command_processing", TestBackend::Fault::Error(77, "No"), 1);
    context->CommandProcessor().Process(PlayerChangeHeadquartersLogoCommandInput{"6;5;4;3;2;1"});
    // Waits for the handled response, because a refused logo change raises no event that could end
    // the wait.
    Drive([&] { return Handler->Handled.size() == 1; });
    EXPECT_EQ(events.Logos, 0);
    // Still the logo from Online's block: the new text is not applied ahead of the answer.
    EXPECT_EQ(player.GetCompanyLogoData().ToString(), "1;2;3;4;5;6");
    ASSERT_EQ(Handler->Handled.size(), 1u);
    EXPECT_EQ(Handler->Handled[0].Error.Code, 77);

    context->CommandProcessor().Process(PlayerChangeHeadquartersLogoCommandInput{"6;5;4;3;2;1"});
    Drive([&] { return events.Logos == 1; });
    EXPECT_EQ(player.GetCompanyLogoData().ToString(), "6;5;4;3;2;1");
    EXPECT_EQ(player.LastTimeCompanyLogoChanged(), Now);
    ASSERT_EQ(Handler->Handled.size(), 2u);
    EXPECT_TRUE(Handler->Handled[1].Success);
}

// The scene itself is registered with the content; here an empty one stands in for it.
TEST_F(PlayerModelTest, ATesterGetsTheDebugSceneAndConsoleAndOthersDoNot) {
    Engine::SceneManager::RegisterScene("Assets/Scenes/DebugScene.scene", [](Engine::Scene) {});
    // The ordinary player has to come first. A loaded scene outlives its application, as the final
    // count shows, so after the tester's turn the scene would still be there for the other case.
    for (const bool tester : {false, true}) {
        SCOPED_TRACE(tester ? "tester" : "player");
        // The console's state is static and not tied to the application, so it is reset for each
        // case.
        Platform::DebugConsole::ResetForTests();
        Load(std::string(R"({"Id": "p1", "Level": 1, "IsTester": )") + (tester ? "true" : "false") + "}");
        // The checks wait for one frame, so that a requested scene has had a chance to load.
        RunFrame();
        EXPECT_EQ(Engine::SceneManager::IsSceneLoaded("DebugScene"), tester);
        EXPECT_EQ(Platform::DebugConsole::IsShown(), tester);
        EXPECT_EQ(Platform::DebugConsole::Requests(),
                  tester ? std::vector<std::string>{"Show"} : std::vector<std::string>{});
        Unsubscribe();
        app->Dispose();
        app.reset();
    }
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2); // loaded once, on top of the first scene
}

// The answer arrives after the context and its models are gone: it is dropped, not applied.
TEST_F(PlayerModelTest, AnAnswerArrivingAfterDisposalIsDropped) {
    for (const bool name : {true, false}) {
        SCOPED_TRACE(name ? "name" : "logo");
        // The wait below ends on a log line that both cases write; left over from the first case,
        // it would end the second one at once.
        log.Clear();
        Online();
        // Holding the answer back fixes the order: the request arrives while the player exists,
        // and the answer cannot come before Release.
        Server().Commands().HoldAnswers("command_processing", 1);
        const std::size_t before = Server().RequestCount("command_processing");
        if (name) {
            context->CommandProcessor().Process(PlayerNameSetInput{"New Rail Co"});
        } else {
            context->CommandProcessor().Process(PlayerChangeHeadquartersLogoCommandInput{"6;5;4;3;2;1"});
        }
        // Disposing before the request has reached the backend would test an unsent command
        // instead of a late answer.
        Drive([&] { return Server().RequestCount("command_processing") > before; });
        ASSERT_GT(Server().RequestCount("command_processing"), before);
        Unsubscribe();
        app->Dispose();
        app.reset();

        // Released once the application is gone, so the answer finds no player model to apply
        // itself to.
        Server().Commands().Release();
        // The event handlers were unregistered before the disposal, so it is the log line, naming
        // the command, that shows the answer came in and was dropped.
        Drive([&] { return log.Contains("dropped: the player model is gone"); });
        EXPECT_TRUE(log.Contains(name ? "Answer to 'Player:ChangeName' dropped"
                                      : "Answer to 'Player:ChangeHeadquartersLogo' dropped"));
        EXPECT_TRUE(events.Names.empty());
        EXPECT_EQ(events.Logos, 0);
    }
}

} // namespace
} // namespace Game::Model::Player
