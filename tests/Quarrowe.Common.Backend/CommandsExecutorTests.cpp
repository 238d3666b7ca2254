/*
 * Checks how server commands inside an answer are read, run once per id and passed along the
 * handler chain. The first tests build an answer in memory with ReadAnswer and hand it straight to
 * an executor; the last three let the test backend queue the commands, so that they arrive with
 * the answer to a posted collection. An answer must be read with the converter of the executor
 * that will run it, because that converter picks the data type for each wire name. Effects are
 * read from Context.Ran, to which the commands append, and from the captured log.
 */
#include "CommandsTestSupport.h"
#include "TestSupport/LogCapture.h"

namespace CommandsTests {
namespace {

using TestBackend::CommandEndpoints;
using Json = TestBackend::Json;

// An answer as the request sender reads it for the executor that owns the converter.
CommandResponseData ReadAnswer(const CommandDataConverter& converter, const Json& commands,
                               bool withDebugData = false) {
    Json envelope = {
        {"Success", true}, {"Time", "2024-01-31T08:15:00Z"}, {"Data", {{"Id", 1}, {"Commands", commands}}}};
    // DebugData stands beside Data, not inside it, so one pair of timings serves the whole answer.
    if (withDebugData) envelope["DebugData"] = {{"RequestTime", "00:00:01"}, {"ProcessingTime", "00:00:00.5000000"}};
    CommandResponseData answer;
    from_json(envelope, answer, converter);
    return answer;
}

class CommandsExecutorTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // No session is started; the executor works on the fixture's Context alone. The
        // registration test passes true instead and expects log lines for adding and executing
        // commands.
        Executor = std::make_shared<CommandsExecutorOf<GameContext>>(&Context, false);
    }
    CommandResponseData Answer(const Json& commands, bool withDebugData = false) {
        return ReadAnswer(*Executor->Converter(), commands, withDebugData);
    }
};

TEST_F(CommandsExecutorTest, EachCommandIdRunsOnceAndUnknownCommandsAreSkippedWithAWarning) {
    TestSupport::LogCapture log;
    // The first s1 runs with 3 seats, Market:Refresh is skipped without ending the loop, the
    // second s1 is dropped although its data differs, and the command with an empty id runs with
    // Seats at its default of 0.
    Executor->HandleResponseData(Answer(Json::array({
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "A"}, {"Seats", 3}}),
        CommandEndpoints::ServerCommand("Market:Refresh", "m1", {{"Offers", 2}}),
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "A-again"}, {"Seats", 3}}),
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "", {{"Route", "no-id"}}),
    })));
    // Ids outlive the answer that brought them: s1 is dropped here too, while the empty id runs a
    // second time and s2 runs as new.
    Executor->HandleResponseData(Answer(Json::array({
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "A-third"}}),
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "", {{"Route", "no-id"}}),
        CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s2", {{"Route", "B"}, {"Seats", 1}}),
    })));
    EXPECT_EQ(Context.Ran,
              (std::vector<std::string>{"schedule A 3", "schedule no-id 0", "schedule no-id 0", "schedule B 1"}));
    EXPECT_TRUE(log.Contains("[CommandsExecutor] No command data class exists for command 'Market:Refresh'!"));
    EXPECT_TRUE(Executor->HasProcessed("s1"));
    // An empty id is not remembered, or the second no-id command would have been taken for a
    // repeat.
    EXPECT_FALSE(Executor->HasProcessed(""));
    EXPECT_EQ(Executor->GetCommandDataType("TrainRoute:Schedule"), std::type_index(typeid(ScheduleData)));
    EXPECT_FALSE(Executor->GetCommandDataType("Market:Refresh"));
}

TEST_F(CommandsExecutorTest, AThrowingCommandEndsItsAnswerWithItsIdRemembered) {
    // The id has to be stored before the command runs, since f1 counts as processed although it
    // threw. s2 stands behind it in the list, so it neither runs nor is remembered.
    EXPECT_THROW(Executor->HandleResponseData(Answer(Json::array({
                     CommandEndpoints::ServerCommand("Test:Fail", "f1", {{"Reason", "broken"}}),
                     CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s2", {{"Route", "B"}}),
                 }))),
                 System::InvalidOperationException);
    EXPECT_EQ(Context.Ran, std::vector<std::string>{"fail"});
    EXPECT_TRUE(Executor->HasProcessed("f1"));
    EXPECT_FALSE(Executor->HasProcessed("s2"));
}

TEST_F(CommandsExecutorTest, TheAnswersDebugDataReachesRecordsThatTakeIt) {
    Executor->HandleResponseData(Answer(Json::array({CommandEndpoints::ServerCommand("Test:Timed", "t1")}), true));
    Executor->HandleResponseData(Answer(Json::array({CommandEndpoints::ServerCommand("Test:Timed", "t2")})));
    EXPECT_EQ(Context.Ran, (std::vector<std::string>{"timed with debug data", "timed without debug data"}));
}

TEST_F(CommandsExecutorTest, OtherAnswersGoToTheSuccessor) {
    ResponseData plain;
    plain.Success = true;
    Executor->HandleResponseData(plain); // no successor: dropped
    auto next = std::make_shared<ErrorHandler>();
    Executor->SetSuccessor(next);
    Executor->HandleResponseData(plain);
    // An empty Commands list still makes this a command answer, which the executor keeps; only the
    // plain answer reaches next.
    Executor->HandleResponseData(Answer(Json::array()));
    ASSERT_EQ(next->Handled.size(), 1u);

    // An answer without Commands runs none and goes no further.
    CommandResponseData empty;
    from_json(Json{{"Success", true}, {"Data", {{"Id", 3}}}}, empty, *Executor->Converter());
    Executor->HandleResponseData(empty);
    EXPECT_EQ(next->Handled.size(), 1u);
}

// Registration problems, each logged with its own text.
class SameDataCommand : public BackendCommandBase<GameContext, ScheduleData> {
    // Shares ScheduleData with ScheduleCommand, while the executor accepts a data type only once.
    QUARROWE_BACKEND_COMMAND(SameDataCommand, "Game.Model.SameDataCommand", BackendCommandAttribute("Test:Same"));

protected:
    void Execute(const std::shared_ptr<ScheduleData>&) override { Context()->Ran.push_back("same"); }
};
// Derives from the interface directly and names no data type in its attribute, so nothing supplies
// one. TimedCommand takes the same route but names its type.
class NoDataTypeCommand : public IBackendCommand<GameContext> {
    QUARROWE_BACKEND_COMMAND(NoDataTypeCommand, "Game.Model.NoDataTypeCommand", BackendCommandAttribute("Test:NoData"));

public:
    void Execute(GameContext*, const std::shared_ptr<ICommandData>&) override {}
};
// Has a data type through its base but no attribute, hence no wire name to register under.
class NoAttributeCommand : public BackendCommandBase<GameContext, FailData> {
public:
    QUARROWE_TYPE_NAME(NoAttributeCommand, "Game.Model.NoAttributeCommand");

protected:
    void Execute(const std::shared_ptr<FailData>&) override {}
};

TEST_F(CommandsExecutorTest, RegistrationProblemsAreLoggedAndSkipped) {
    TestSupport::LogCapture log;
    // The order matters: ScheduleCommand comes first and keeps ScheduleData, so SameDataCommand is
    // the one refused.
    const auto registry = BackendCommandRegistry<GameContext>::Of<ScheduleCommand, NoAttributeCommand, SameDataCommand,
                                                                  NoDataTypeCommand>();
    CommandsExecutorOf<GameContext> executor(&Context, true, registry);

    EXPECT_TRUE(log.Contains("[CommandsExecutor] Class 'NoAttributeCommand' has no BackendCommand attribute!"));
    EXPECT_TRUE(
        log.Contains("[CommandsExecutor] Failed to add backend command 'SameDataCommand' with data type "
                     "'ScheduleData'! Data type already registered with command 'ScheduleCommand'!"));
    EXPECT_TRUE(log.Contains("[CommandsExecutor] Backend command 'NoDataTypeCommand' has no envelope data type!"));
    EXPECT_TRUE(
        log.Contains("[CommandsExecutor] Adding backend command 'ScheduleCommand' with data type 'ScheduleData'"));
    EXPECT_EQ(executor.CommandCount(), 1u);
    EXPECT_FALSE(executor.GetCommandDataType("Test:Same"));

    // The refused command's wire name reads without data.
    const auto answer =
        ReadAnswer(*executor.Converter(),
                   Json::array({CommandEndpoints::ServerCommand("Test:Same", "x1", {{"Route", "R"}}),
                                CommandEndpoints::ServerCommand("TrainRoute:Schedule", "x2", {{"Route", "R"}})}));
    EXPECT_FALSE(answer.Data->Commands->at(0)->CommandData());
    // x1 has no data and is passed over, so Ran holds only x2, with Seats at 0.
    executor.HandleResponseData(answer);
    EXPECT_EQ(Context.Ran, std::vector<std::string>{"schedule R 0"});
    EXPECT_TRUE(log.Contains("[CommandsExecutor] Execute 'ScheduleCommand' id=x2"));
}

TEST_F(CommandsExecutorTest, TheTypedBaseChecksTheDataType) {
    ScheduleCommand command;
    // Through the interface any ICommandData compiles, so the mismatch can only show at run time.
    IBackendCommand<GameContext>& untyped = command;
    EXPECT_THROW(untyped.Execute(&Context, std::make_shared<FailData>()), System::InvalidCastException);
    // The context is set before the data is cast, so it is in place even though the call threw.
    EXPECT_EQ(command.Context(), &Context);
    EXPECT_TRUE(Context.Ran.empty());
}

// An envelope class that names its own command.
class SurveyEnvelope : public CommandDataEnvelopeOf<FailData> {
public:
    // A fixed name lets the converter register this type without being given one.
    std::optional<std::string> Command() const override { return "Survey:Trigger"; }
};
void from_json(const Json& j, SurveyEnvelope& value) {
    from_json(j, static_cast<CommandDataEnvelopeOf<FailData>&>(value));
}

struct NotAnEnvelope {};

TEST_F(CommandsExecutorTest, TheConverterMapsOnlyEnvelopeTypes) {
    TestSupport::LogCapture log;
    CommandDataConverter converter;
    // Add logs a wrong type and leaves the map as it was instead of throwing.
    converter.Add(std::string("Test:Wrong"), CommandDataConverter::TypeOf<NotAnEnvelope>());
    EXPECT_TRUE(log.Contains("[Backend] Trying to add wrong type! "));
    // The general envelope has no name of its own and none is given, so there is no key to store
    // it under.
    converter.Add(CommandDataConverter::TypeOf<CommandDataEnvelopeOf<ScheduleData>>());
    EXPECT_TRUE(log.Contains(" exception: System.ArgumentNullException"));
    // Without a given name the envelope's own Command() becomes the key. This is the first Add to
    // succeed, hence a map of one entry.
    converter.Add(std::nullopt, CommandDataConverter::TypeOf<SurveyEnvelope>());
    EXPECT_EQ(converter.CurrentMap().size(), 1u);
    converter.Add(CommandDataConverter::TypeOf<SurveyEnvelope>());
    EXPECT_TRUE(log.Contains("An item with the same key has already been added"));

    // Lower-case keys are read just like the capitalised ones below.
    const auto survey = converter.Read(Json{{"command", "Survey:Trigger"}, {"id", "v1"}, {"data", {{"Reason", "r"}}}});
    ASSERT_TRUE(std::dynamic_pointer_cast<FailData>(survey->CommandData()));
    EXPECT_EQ(survey->Id, "v1");
    // An unknown name still gives an envelope with its name and id; the data is ignored, here even
    // a bare 5. A Command that is not a string is an error instead.
    const auto unknown = converter.Read(Json{{"Command", "Nope:Nope"}, {"Id", "u1"}, {"Data", 5}});
    EXPECT_EQ(unknown->Command(), "Nope:Nope");
    EXPECT_EQ(unknown->Id, "u1");
    EXPECT_FALSE(unknown->CommandData());
    EXPECT_THROW(converter.Read(Json{{"Command", 7}}), System::FormatException);
}

class ServerCommandsOverHttpTest : public CommandsTest {};

TEST_F(ServerCommandsOverHttpTest, ARetriedCollectionRunsItsServerCommandsOnce) {
    Server().Commands().QueueServerCommands(
        Collections,
        {CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "North"}, {"Seats", 4}})});
    Server().Commands().LoseAnswers(Collections, 1);
    StartSession();
    Advance(3.0);
    // True lets the back-off wait before the repeated request run out on the simulated clock.
    ASSERT_TRUE(Until([&] { return !Sender().IsSending() && Sender().Queue().empty(); }, true));

    const auto requests = Server().RequestsTo(Collections);
    ASSERT_EQ(requests.size(), 2u);
    // An equal request id with a raised retry number marks the second post as a repeat. The
    // backend lists the collection once, and s1 runs once.
    EXPECT_EQ(requests[0].Header("QRWE-Request-Id"), requests[1].Header("QRWE-Request-Id"));
    EXPECT_EQ(requests[1].Header("QRWE-Retry-No"), "1");
    EXPECT_EQ(Server().Commands().Received(Collections).size(), 1u);
    EXPECT_EQ(Context.Ran, std::vector<std::string>{"schedule North 4"});
    EXPECT_TRUE(Facade().IsCommandSenderActive());
}

TEST_F(ServerCommandsOverHttpTest, AnIdAnsweredAgainInALaterCollectionRunsOnce) {
    Server().Commands().QueueServerCommands(
        Collections, {CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "A"}})});
    // s1 comes back with a different collection, not with a repeated request, so it is the
    // executor's memory of ids that has to drop it.
    Server().Commands().QueueServerCommands(
        Collections, {CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s1", {{"Route", "A"}}),
                      CommandEndpoints::ServerCommand("TrainRoute:Schedule", "s2", {{"Route", "B"}})});
    StartSession();
    Advance(3.5);
    // The start's heartbeat left at 3 s and brought the first answer. The claim is sent without
    // waiting, and its answer brings s1 again together with s2.
    Commands->Process(ClaimInput{"c"});
    Advance(1.0);
    ASSERT_EQ(Server().RequestCount(Collections), 2u);
    EXPECT_EQ(Context.Ran, (std::vector<std::string>{"schedule A 0", "schedule B 0"}));
}

TEST_F(ServerCommandsOverHttpTest, AThrowingServerCommandIsCaughtByTheErrorHandler) {
    Server().Commands().QueueServerCommands(
        Collections, {CommandEndpoints::ServerCommand("Test:Fail", "f1", {{"Reason", "bad state"}})});
    StartSession();
    Advance(4.0);
    // The text comes from Reason, by way of the exception that ErrorHandler catches. The sender
    // stays active because the collection itself was answered with success; a failed answer would
    // stop it.
    EXPECT_EQ(Errors->Caught, std::vector<std::string>{"bad state"});
    EXPECT_TRUE(Facade().IsCommandSenderActive());
}

} // namespace
} // namespace CommandsTests
