// The tutorial manager of a whole application: its rows from a copy of the fixture definitions
// whose "tutorial" table a test fills, the player's tutorial block, the behaviour in a scene and
// the commands handed on to the backend recorded.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/Tutorial/Commands/TutorialGroupCommands.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Model/Tutorial/TutorialModel.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation::Tutorial {
namespace {

using Quarrowe::Common::Backend::Json;

// Tests fill this by position in brace lists, so a field added or moved in the middle shifts the
// values in the rows below. Boot writes the fields to the columns of the tutorial table.
struct Row {
    std::string Id;
    std::string Group;
    std::string Trigger;
    std::string T1;
    std::string T2;
    // How many runs the step has. Two gives two runs, 0 gives none and -1 never runs out, as the
    // count test below shows.
    int Count = 1;
    std::string Condition;
    // Seconds between the trigger and the action. With 0 the action runs inside the call that
    // raised the trigger.
    double Delay = 0;
    std::string Action;
    // Boot has columns p1 to p4 for these, so a fifth value would be left out without an error.
    std::vector<std::string> P;
    bool SendToDwh = false;
};

// Takes the place of the backend at the end of the command pipeline. It only writes down what
// arrives and gives no answer, so a test can compare the commands sent and their order.
class RecordingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    void Process(const Quarrowe::Common::CommandInput& input, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        // Only the tutorial's own: the other models send theirs at boot.
        const std::string name(attribute.CommandName());
        // The line is the command name, a space and the input as JSON, for example
        // Tutorial:Group:Add {"Group":"g1"}. Tests compare whole lines, so a changed key in the
        // input shows up here.
        if (name.starts_with("Tutorial:")) lines.push_back(name + " " + input.ToJson().dump());
    }
    std::vector<std::string> lines;
};

// Records the custom triggers and start signals of the channel.
struct ChannelRecorder : System::TrackedObject {
    // The three signals share one list, so their order relative to each other can be checked too.
    std::vector<std::string> seen;
    // The optional second argument is dropped. A trigger raised with an empty name is still
    // recorded, as the bare "custom:".
    void OnCustom(const std::string& name, const std::optional<std::string>&) { seen.push_back("custom:" + name); }
    void OnNewGame() { seen.push_back("new game"); }
    void OnGame() { seen.push_back("game"); }
    // The recorder is a member of the fixture and so subscribes before SetUp makes the
    // application. That is why "custom:go" stands before "custom:went" in the lists: the recorder
    // hears a trigger before the step that answers it.
    ChannelRecorder() {
        TutorialEvents::TutorialCustomTriggerEvent +=
            decltype(TutorialEvents::TutorialCustomTriggerEvent)::Handler::Bind<&ChannelRecorder::OnCustom>(this);
        TutorialEvents::NewGameStartEvent += System::Event<>::Handler::Bind<&ChannelRecorder::OnNewGame>(this);
        TutorialEvents::GameStartEvent += System::Event<>::Handler::Bind<&ChannelRecorder::OnGame>(this);
    }
    // The events are static and outlive the test, so the handlers bound in the constructor are
    // taken off again here, one for one. A handler added there needs its counterpart here.
    ~ChannelRecorder() override {
        TutorialEvents::TutorialCustomTriggerEvent -=
            decltype(TutorialEvents::TutorialCustomTriggerEvent)::Handler::Bind<&ChannelRecorder::OnCustom>(this);
        TutorialEvents::NewGameStartEvent -= System::Event<>::Handler::Bind<&ChannelRecorder::OnNewGame>(this);
        TutorialEvents::GameStartEvent -= System::Event<>::Handler::Bind<&ChannelRecorder::OnGame>(this);
    }
};

// SetUp leaves an application without definitions or player data. A test calls Boot first, then
// raises events and moves time on with Ticks, and reads the results from channel, network and log.
class TutorialManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        CreateApplication();
    }
    // Kept apart from SetUp because one test makes a second application after the first has gone.
    // The pointers model and presentation are set anew here, as they point into the application.
    void CreateApplication() {
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        model = &app->GetContext<Game::Model::GameModelContext>();
        presentation = &app->GetContext<PresentationContext>();
        // A fixed server time keeps the results independent of the clock of the machine.
        model->SetServerTimeSource([] { return System::DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc); });
        // The processor is handed over by address. It is a member of the fixture, so a second
        // application writes to the same list of lines as the first.
        model->CommandProcessor().InjectNetworkProcessor(&network);
        presentation->SetNewPopups(popups);
    }
    void TearDown() override {
        // A test may have reset the application itself, so there may be nothing left to dispose.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // The rows in a copy of the fixture, the player's block, then the behaviour starts.
    void Boot(const std::vector<Row>& rows, const std::string& block = R"({"EnabledGroups": [], "IsAlreadyUsed": false})",
              bool start = true) {
        const std::filesystem::path copy = DataFolder() / "tutorial.sqlite";
        // Working on a copy leaves the shared fixture as it is. Overwriting is needed because a
        // test may boot twice in the same data folder.
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy, std::filesystem::copy_options::overwrite_existing);
        {
            // The block around the database and its statement closes both before LoadDefinitions
            // reads the same file.
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            // The fixture's own tutorial rows go first, so counts such as ActionCount depend on
            // the test's rows alone.
            db.exec("DELETE FROM tutorial");
            // The column name group is an SQL keyword and has to be quoted.
            SQLite::Statement insert(db, "INSERT INTO tutorial (id, \"group\", trigger, t1, t2, trigger_count, "
                                         "condition, action_delay, action, p1, p2, p3, p4, send_to_dwh) VALUES "
                                         "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const Row& row : rows) {
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset. Before the first row the reset changes nothing.
                insert.reset();
                insert.bind(1, row.Id);
                insert.bind(2, row.Group);
                insert.bind(3, row.Trigger);
                insert.bind(4, row.T1);
                insert.bind(5, row.T2);
                insert.bind(6, row.Count);
                insert.bind(7, row.Condition);
                insert.bind(8, row.Delay);
                insert.bind(9, row.Action);
                for (int i = 0; i < 4; ++i) {
                    // Parameters 10 to 13 are p1 to p4. A row with one value binds it to 10 and
                    // empty strings, not NULL, to 11, 12 and 13.
                    insert.bind(10 + i, i < static_cast<int>(row.P.size()) ? row.P[static_cast<std::size_t>(i)]
                                                                           : std::string());
                }
                insert.bind(14, row.SendToDwh ? 1 : 0);
                insert.exec();
            }
        }
        model->LoadDefinitions("7", copy.string());
        Game::Model::InitialData data(Game::Model::GameModels());
        // The player's block is pasted into the response as text, so it has to be a complete JSON
        // value.
        data.ParseData(Json::parse(R"({"Success": true, "Data": [{"Type": "tutorial", "Data": )" + block + "}]}")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        // A failed ASSERT returns from Boot only. The calling test goes on, with the behaviour not
        // started.
        ASSERT_TRUE(model->LoadData(data));
        model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
        app->TickUpdate();
        // Without the start the test can set up the behaviour itself before its first frame, or do
        // without one.
        if (start) StartBehaviour();
    }
    // The tick is part of the start: after it the manager has loaded its steps, and tests read its
    // counts straight after Boot.
    void StartBehaviour() {
        behaviourObject = Engine::SceneObject::Create("TutorialBehaviour");
        behaviourObject->AddComponent<TutorialBehaviour>();
        Tick();
    }
    // One frame and one application tick.
    void Tick(double dt = 0.02) {
        RunFrame(dt);
        app->TickUpdate();
    }
    // With the default step of 0.02 s, 50 ticks are one second. The waits in the tests below are
    // worked out from that.
    void Ticks(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) Tick(dt);
    }
    // Looked up through presentation at each call, so after CreateApplication it gives the manager
    // of the new application.
    TutorialManager& Manager() { return *presentation->TutorialManager(); }
    const Game::Model::Tutorial::TutorialModel& TutorialModel() {
        return *model->Get<Game::Model::Tutorial::TutorialModel>();
    }
    // Steps without a delay have run by the time this returns, and an error in a step's condition
    // comes out of this call.
    static void Custom(const std::string& name) { TutorialEvents::TutorialCustomTriggerEvent(name, std::nullopt); }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    RecordingNetwork network;
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // This and presentation point into app. They are stale once app is reset, until
    // CreateApplication sets them again.
    Game::Model::GameModelContext* model = nullptr;
    PresentationContext* presentation = nullptr;
    Engine::SceneObject* behaviourObject = nullptr;
    ChannelRecorder channel;
};

// A block with no saved groups and IsAlreadyUsed false stands for a new player. The manager
// enables the group of the first row, and the NewGameStart signal comes some ticks after loading,
// which is why the list is still empty right after Boot.
TEST_F(TutorialManagerTest, ANewPlayerGetsTheFirstGroupAndTheNewGameSignalTwoTicksLater) {
    Boot({{"1_1", "g1", "NewGameStart", "", "", 1, "", 0, "SetTutorialVersion", {"v3"}},
          {"1_2", "g1", "CustomTrigger", "go", "", 1, "", 0, "CustomTrigger", {"went"}},
          {"2_1", "g2", "CustomTrigger", "go", "", 1, "", 0, "CustomTrigger", {"g2 went"}}});
    // Loaded at registration: one command for the first group, executed at once.
    EXPECT_EQ(network.lines, (std::vector<std::string>{R"(Tutorial:Group:Add {"Group":"g1"})"}));
    EXPECT_TRUE(TutorialModel().EnabledGroups().contains("g1"));
    // The counts cover the loaded rows of disabled groups too: three steps in g1 and g2, though
    // only g1 is enabled.
    EXPECT_EQ(Manager().ActionCount(), 3U);
    EXPECT_EQ(Manager().GroupCount(), 2U);
    EXPECT_EQ(Manager().FirstGroupName(), "g1");
    // The version stays "-" until a SetTutorialVersion step runs, here on the start signal.
    EXPECT_EQ(Manager().Version, "-");
    EXPECT_TRUE(channel.seen.empty());

    Ticks(5);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"new game"}));
    EXPECT_EQ(Manager().Version, "v3");

    // Only the enabled group's step answers.
    Custom("go");
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"new game", "custom:go", "custom:went"}));
    // Still the one command from loading: running steps sent nothing further.
    EXPECT_EQ(network.lines.size(), 1U);
}

// The flag in the last column decides whether a run is reported. The record carries "v2", which
// the reported step sets itself, so the action has run before the version is read for the record.
TEST_F(TutorialManagerTest, AStepThatReportsSendsTheTelemetryStepRecord) {
    std::vector<std::string> sent;
    // Replaced before Boot, so it is in place before a step can run.
    presentation->Services().TrackTutorialStep = [&](const std::string& group, const std::string& id,
                                                     const std::string& version) {
        sent.push_back(group + " " + id + " " + version);
    };
    Boot({{"3_12", "intro", "CustomTrigger", "go", "", -1, "", 0, "SetTutorialVersion", {"v2"}, true},
          {"7", "intro", "CustomTrigger", "quiet", "", -1, "", 0, "CustomTrigger", {"x"}, false}});
    Custom("go");
    Custom("quiet");
    EXPECT_EQ(sent, (std::vector<std::string>{"intro 3_12 v2"}));
}

// With IsAlreadyUsed true the saved list decides: g1 stays off although its row comes first, and
// the signal is GameStart, not NewGameStart. A saved group without rows is logged and passed over,
// and the others are still enabled.
TEST_F(TutorialManagerTest, AReturningPlayerGetsItsSavedGroupsWithoutACommand) {
    Boot({{"1_1", "g1", "GameStart", "", "", 1, "", 0, "CustomTrigger", {"g1 started"}},
          {"2_1", "g2", "GameStart", "", "", 1, "", 0, "CustomTrigger", {"g2 started"}},
          {"5_1", "g5", "GameStart", "", "", 1, "", 0, "CustomTrigger", {"g5 started"}}},
         R"({"EnabledGroups": ["g2", "g5", "gone"], "IsAlreadyUsed": true})");
    // The groups come from the saved block, so there is nothing to tell the backend.
    EXPECT_TRUE(network.lines.empty());
    EXPECT_TRUE(log.Contains("TutorialManager.EnableGroup: gone not found"));
    Ticks(5);
    EXPECT_EQ(channel.seen,
              (std::vector<std::string>{"game", "custom:g2 started", "custom:g5 started"}));
}

// Four rounds against counts of 2, -1 and 0 give two, four and no runs.
TEST_F(TutorialManagerTest, TheCountRunsOutAndEnablingTheGroupRestoresIt) {
    Boot({{"1_1", "g1", "CustomTrigger", "tap", "", 2, "", 0, "CustomTrigger", {"ran"}},
          {"1_2", "g1", "CustomTrigger", "always", "", -1, "", 0, "CustomTrigger", {"ran always"}},
          {"1_3", "g1", "CustomTrigger", "never", "", 0, "", 0, "CustomTrigger", {"ran never"}}});
    // Counts what the action raised, not the trigger that woke the step, so a raised "tap" that no
    // step answers adds nothing.
    const auto runs = [&](const std::string& name) {
        return std::count(channel.seen.begin(), channel.seen.end(), "custom:" + name);
    };
    for (int i = 0; i < 4; ++i) {
        Custom("tap");
        Custom("always");
        Custom("never");
    }
    EXPECT_EQ(runs("ran"), 2);
    EXPECT_EQ(runs("ran always"), 4);
    EXPECT_EQ(runs("ran never"), 0);

    // Enabling an enabled group sends nothing but restores the counts.
    Manager().EnableGroup("g1");
    // The one line is the Add sent at loading.
    EXPECT_EQ(network.lines.size(), 1U);
    Custom("tap");
    Custom("tap");
    Custom("tap");
    // Two runs from before and two from the restored count make four. The third tap finds the
    // count used up again.
    EXPECT_EQ(runs("ran"), 4);
}

// The frame counts are chosen around the 3 s delay, so that a restarted delay or a second queued
// run would change the number of runs.
TEST_F(TutorialManagerTest, ADelayedRunBlocksTheStepAndADisabledGroupDropsItForGood) {
    Boot({{"1_1", "g1", "CustomTrigger", "tap", "", -1, "", 3, "CustomTrigger", {"ran"}},
          {"1_2", "g1", "CustomTrigger", "hold", "", -1, "", 3, "CustomTrigger", {"held"}}});
    Custom("tap");
    Ticks(50, 0.02);  // 1 s
    Custom("tap");    // ignored: a run is pending
    // These 2.2 s bring the time since the first tap to 3.2 s, past the delay. Had the second tap
    // restarted it, the run would still be 0.8 s away and the count 0.
    Ticks(110, 0.02);
    EXPECT_EQ(std::count(channel.seen.begin(), channel.seen.end(), "custom:ran"), 1);
    // With the run done the step takes triggers again. The 3.2 s that follow hold one more run,
    // which makes two.
    Custom("tap");
    Ticks(160, 0.02);
    EXPECT_EQ(std::count(channel.seen.begin(), channel.seen.end(), "custom:ran"), 2);

    // The group is disabled while this run is still waiting for its 3 s.
    Custom("hold");
    Manager().DisableGroup("g1");
    EXPECT_EQ(network.lines.back(), R"(Tutorial:Group:Remove {"Group":"g1"})");
    // Long enough for the run to have come if disabling had not dropped it.
    Ticks(160, 0.02);
    Manager().EnableGroup("g1");
    Custom("hold");
    Ticks(160, 0.02);
    // The dropped run keeps the step blocked until the manager is disposed.
    EXPECT_EQ(std::count(channel.seen.begin(), channel.seen.end(), "custom:held"), 0);
}

// Three steps share one trigger and are tried in the order of their rows. The first condition
// holds, the second is merely false and skips its step quietly, and the third names a value that
// is not in the table.
TEST_F(TutorialManagerTest, ConditionsReadTheBehavioursValues) {
    Boot({{"1_1", "g1", "CustomTrigger", "check", "", -1, "cargo_trains >= 0 && relative_fuel == 0", 0,
           "CustomTrigger", {"level ok"}},
          {"1_2", "g1", "CustomTrigger", "check", "", -1, "cargo_trains > 100", 0, "CustomTrigger", {"too high"}},
          {"1_3", "g1", "CustomTrigger", "check", "", -1, "no_such_value > 1", 0, "CustomTrigger", {"bad"}}});
    // The third step's condition fails to evaluate: the error reaches the raiser, and the steps
    // before it have run.
    EXPECT_THROW(Custom("check"), System::Exception);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:check", "custom:level ok"}));
    // The player's fuel store has no capacity: the relative fuel is 0, not a division by zero.
    const auto values = presentation->TutorialManager() != nullptr
                            ? behaviourObject->GetComponent<TutorialBehaviour>()->GetConditionParameters()
                            : nullptr;
    ASSERT_NE(values, nullptr);
    // The value must be stored as a float: std::get throws if the variant holds another type.
    EXPECT_EQ(std::get<float>(values->at("relative_fuel")), 0.0F);
    EXPECT_TRUE(values->contains("cargo_trains"));
}

// Seven rows go in and one step comes out. Each bad row is dropped on its own, so a mistake in one
// does not stop the loading of the rest.
TEST_F(TutorialManagerTest, BadRowsAreReportedAndDroppedAndARepeatedIdIsRolledBack) {
    Boot({{"1_1", "g1", "CustomTrigger", "a", "", -1, "", 0, "CustomTrigger", {"first"}},
          {"1_1", "g1", "CustomTrigger", "a", "", -1, "", 0, "CustomTrigger", {"repeated"}},
          {"1_3", "g1", "CustomTriger", "a", "", -1, "", 0, "CustomTrigger", {"misspelt trigger"}},
          {"1_4", "g1", "CustomTrigger", "a", "", -1, "", 0, "Custom Trigger", {"spaced action"}},
          {"1_5", "g1", "PlayerLevelUp", "three", "", -1, "", 0, "CustomTrigger", {"bad level"}},
          {"1_6", "g1", "ScreenChanged", "Nowhere", "", -1, "", 0, "CustomTrigger", {"bad screen"}},
          {"  ", "g1", "CustomTrigger", "a", "", -1, "", 0, "CustomTrigger", {"blank id"}}});
    EXPECT_TRUE(log.Contains("Definition problem - WRONG TRIGGER: \"CustomTriger\" (1_3)"));
    EXPECT_TRUE(log.Contains("Definition problem - CONTAINS EMPTY SPACE! (1_4)"));
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: 1_1"));
    EXPECT_EQ(Manager().ActionCount(), 1U);
    ASSERT_NE(Manager().FindGroup("g1"), nullptr);
    // The group is checked as well as the total, since a repeated row must not stay behind in the
    // group's list when its id is refused.
    EXPECT_EQ(Manager().FindGroup("g1")->Actions.size(), 1U);
    Custom("a");
    // Of two rows with the same id the first one counts.
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:a", "custom:first"}));
}

// The EnableGroup step has only the group's name as a parameter. Running it enables g2 and also
// raises a custom trigger with an empty name, just when a step of g2 with an empty trigger name
// could answer.
TEST_F(TutorialManagerTest, ANamelessCustomTriggerWakesNoStep) {
    Boot({{"1_1", "g1", "CustomTrigger", "go", "", -1, "", 0, "EnableGroup", {"g2"}},
          {"2_1", "g2", "CustomTrigger", "", "", -1, "", 0, "CustomTrigger", {"nameless woke"}}});
    EXPECT_TRUE(log.Contains("Failed to parse parameters for TutorialAction"));
    Custom("go");
    EXPECT_TRUE(TutorialModel().EnabledGroups().contains("g2"));
    // Had the nameless step been woken, "custom:nameless woke" would follow as a third entry.
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:go", "custom:"}));
    EXPECT_TRUE(log.Contains("Parameters failed to parse for TUTORIAL group:g1, Id:1_1"));
}

// Three parts on one set of rows: the locks, the retry queue and the delayed station step.
TEST_F(TutorialManagerTest, LocksRetriesAndTheStationWait) {
    Boot({{"1_1", "g1", "ScreenChanged", "Station", "", 1, "", 0, "CustomTrigger", {"station"}},
          {"1_2", "g1", "LockReleased", "door", "", -1, "", 0, "CustomTrigger", {"released"}},
          {"1_3", "g1", "CustomTrigger", "x", "", -1, "", 0, "CustomTrigger", {"retried a"}},
          {"1_4", "g1", "CustomTrigger", "x", "", -1, "", 0, "CustomTrigger", {"retried b"}}});
    // These ticks let the start signal pass. It is then cleared away, so the lists below hold only
    // what the test causes.
    Ticks(5);
    channel.seen.clear();
    EXPECT_TRUE(Manager().AcquireLock("door"));
    // A lock that is held cannot be taken again, and releasing one that is not held reports false.
    // Only the real release wakes the LockReleased step.
    EXPECT_FALSE(Manager().AcquireLock("door"));
    EXPECT_FALSE(Manager().ReleaseLock("window"));
    EXPECT_TRUE(Manager().ReleaseLock("door"));
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:released"}));

    channel.seen.clear();
    // The retries are asked for against the order of the rows, to show that they run in the order
    // of asking.
    Manager().RetryAction(Manager().GetAction("1_4"));
    Manager().RetryAction(Manager().GetAction("1_3"));
    // RetryAction only queues the step. Nothing runs before the next ticks.
    EXPECT_TRUE(channel.seen.empty());
    Ticks(2);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:retried b", "custom:retried a"}));
    // An unknown id is logged and gives null, so callers have to check the result.
    EXPECT_EQ(Manager().GetAction("9_9"), nullptr);
    EXPECT_TRUE(log.Contains("Missing tutorial action with id: 9_9"));

    EXPECT_TRUE(Manager().AnyScreenChangedStationTriggers());
    // With no popup open the station step fires a second after the screen change.
    Game::Behaviour::OnScreenChangedEvent toStation;
    toStation.FromScreen = Managers::ScreenEnum::Map;
    toStation.ToScreen = Managers::ScreenEnum::Station;
    model->EventAggregator()->Trigger(toStation);
    // 30 ticks are 0.6 s, short of the second. The 40 after them bring it to 1.4 s.
    Ticks(30);
    EXPECT_TRUE(std::find(channel.seen.begin(), channel.seen.end(), "custom:station") == channel.seen.end());
    Ticks(40);
    EXPECT_TRUE(std::find(channel.seen.begin(), channel.seen.end(), "custom:station") != channel.seen.end());
    // The station step had a count of 1 and has used it, so no such step is waiting any more.
    EXPECT_FALSE(Manager().AnyScreenChangedStationTriggers());
}

// The block has no IsAlreadyUsed, which reads as false, so without the switch this player would
// get g1 and a command would be sent.
TEST_F(TutorialManagerTest, ADisabledTutorialLoadsNothingAndSendsNothing) {
    Boot({{"1_1", "g1", "NewGameStart", "", "", 1, "", 0, "CustomTrigger", {"x"}}}, R"({"EnabledGroups": []})",
         false);
    behaviourObject = Engine::SceneObject::Create("TutorialBehaviour");
    // Set before the first tick, since the steps are loaded when the behaviour starts.
    behaviourObject->AddComponent<TutorialBehaviour>()->TestDisableTutorial = true;
    Ticks(5);
    EXPECT_FALSE(Manager().IsEnabled);
    EXPECT_EQ(Manager().ActionCount(), 0U);
    EXPECT_TRUE(network.lines.empty());
    EXPECT_TRUE(channel.seen.empty());
    EXPECT_FALSE(Manager().IsGroupEnabled("g1"));
}

// One step is caught with its 2 s delay running and one repeats by timer, so both kinds of pending
// work are there when the manager is disposed.
TEST_F(TutorialManagerTest, DisposeIsIdempotentAndTheStepsGoQuiet) {
    Boot({{"1_1", "g1", "CustomTrigger", "go", "", -1, "", 2, "CustomTrigger", {"late"}},
          {"1_2", "g1", "PeriodicTimer", "", "", -1, "", 0, "CustomTrigger", {"tick"}}});
    // 1.2 s, enough for at least one run of the timer step.
    Ticks(60);
    EXPECT_GE(std::count(channel.seen.begin(), channel.seen.end(), "custom:tick"), 1);
    Custom("go");
    Manager().Dispose();
    Manager().Dispose();
    channel.seen.clear();
    Custom("go");
    // 4 s, twice the delay of the pending run. The single entry expected is the recorder's own
    // note of the last "go".
    Ticks(200);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:go"}));
}

// The application goes without disposing its contexts: the manager and its steps are destroyed
// after the scheduler and the bus, and touch neither.
TEST_F(TutorialManagerTest, TheApplicationGoingWithoutDisposeLeavesNothingBehind) {
    Boot({{"1_1", "g1", "CustomTrigger", "go", "", -1, "", 2, "CustomTrigger", {"late"}},
          {"1_2", "g1", "ScreenChanged", "", "", -1, "", 0, "CustomTrigger", {"screen"}}});
    // Leaves a run waiting on its 2 s delay when the application goes.
    Custom("go");
    // Fetched while the application is there and kept, so the same list can be looked at after the
    // reset.
    const auto rows = model->RequireDefinitions().Get<::Definitions::TutorialDefinition>();
    ASSERT_EQ(rows->size(), 2U);
    app.reset();
    channel.seen.clear();
    Custom("go");
    // Only engine frames here, as there is no application left to tick.
    RunFrames(200);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:go"}));
    // The process-wide table lists of its definitions went with it.
    EXPECT_TRUE(rows->empty());

    // The next application of the process runs its own steps, not the ones of the one before.
    channel.seen.clear();
    // A whole second start in the same process, where static events and tables could still carry
    // something of the first.
    CreateApplication();
    Boot({{"2_1", "g2", "CustomTrigger", "next", "", -1, "", 0, "CustomTrigger", {"next went"}}});
    EXPECT_EQ(Manager().ActionCount(), 1U);
    EXPECT_EQ(Manager().FirstGroupName(), "g2");
    Ticks(5);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"new game"}));
    channel.seen.clear();
    Custom("next");
    Custom("go");
    // 3 s, longer than the 2 s delay of the old step, so a leftover of it would show as
    // "custom:late" after the last entry.
    Ticks(150);
    EXPECT_EQ(channel.seen, (std::vector<std::string>{"custom:next", "custom:next went", "custom:go"}));
}

// No rows and no behaviour: the commands go straight to the model's processor, without the
// manager's check for a group that is already enabled.
TEST_F(TutorialManagerTest, TheGroupCommandsChangeTheSavedSetOnlyWhenNeeded) {
    Boot({}, R"({"EnabledGroups": ["a"], "IsAlreadyUsed": true})", false);
    Game::Model::Tutorial::TutorialAddGroupInput add;
    add.Group = "a";
    model->CommandProcessor().Process(add);
    add.Group = "b";
    model->CommandProcessor().Process(add);
    Game::Model::Tutorial::TutorialRemoveGroupInput remove;
    remove.Group = "zzz";
    model->CommandProcessor().Process(remove);
    remove.Group = "a";
    model->CommandProcessor().Process(remove);
    EXPECT_EQ(std::vector<std::string>(TutorialModel().EnabledGroups().begin(), TutorialModel().EnabledGroups().end()),
              (std::vector<std::string>{"b"}));
    // The saved set ends as {b}, yet the four commands were sent, including the Add of a group
    // already there and the Remove of an unknown one.
    EXPECT_EQ(network.lines, (std::vector<std::string>{R"(Tutorial:Group:Add {"Group":"a"})",
                                                       R"(Tutorial:Group:Add {"Group":"b"})",
                                                       R"(Tutorial:Group:Remove {"Group":"zzz"})",
                                                       R"(Tutorial:Group:Remove {"Group":"a"})"}));
    EXPECT_FALSE(TutorialModel().IsFirstSessionForNewPlayer());
}

} // namespace
} // namespace Game::Presentation::Tutorial
