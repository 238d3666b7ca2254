/*
 * Drives CommandProcessor from registration to forwarding. Process finds a command by the type of
 * its input, validates, executes, and then hands the input, output and attribute to the network
 * processor, unless the command is local or its output is null. The sample commands write to the
 * context's journal, the recording network processor keeps what was sent, and the log capture
 * holds the messages, so a test can tell how far a command got. The registration tests at the end
 * check which classes the processor accepts and which it reports.
 */
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/TestCommands.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/CommandRegistry.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace CommandTests;
using Engine::LogType;

// A local-only command over the base context: it serves TestContext's processor too.
struct RouteInput {
    QUARROWE_COMMAND_INPUT(RouteInput, "Game.Model.Trains.RouteInput", TrainId);
    int TrainId{};
};
class RouteCommand : public CommandBase<BaseContext, RouteInput> {
    QUARROWE_COMMAND(RouteCommand, "Game.Model.Trains.RouteCommand", CommandAttribute());

protected:
    const ICommandOutputData* Execute(RouteInput data) override {
        // The journal belongs to BaseContext, so this works with whichever derived context the
        // processor was given.
        Context()->journal.push_back("route " + std::to_string(data.TrainId));
        return TheOutput();
    }
};

struct FailingInput {
    QUARROWE_COMMAND_INPUT(FailingInput, "Game.Model.FailingInput", Throw);
    // Chooses the way to fail: false returns a null output, true throws.
    bool Throw{};
};
class FailingCommand : public CommandBase<TestContext, FailingInput> {
    QUARROWE_COMMAND(FailingCommand, "Game.Model.FailingCommand", CommandAttribute("Failing:Run"));

protected:
    const ICommandOutputData* Execute(FailingInput data) override {
        // Written before either failure, so the entry shows whether a change made by a failed
        // command is kept.
        Context()->journal.push_back("half applied");
        if (data.Throw) throw std::runtime_error("boom");
        return nullptr;
    }
};

// A second command for JobCompleteInput, and a class that only inherits its attribute.
class OtherJobCommand : public CommandBase<TestContext, JobCompleteInput> {
    // Its name and journal entry differ from those of JobCompleteCommand, so a test would notice
    // if it took over the shared input type.
    QUARROWE_COMMAND(OtherJobCommand, "Game.Model.Jobs.OtherJobCommand", CommandAttribute("Job:Other"));

protected:
    const ICommandOutputData* Execute(JobCompleteInput) override {
        Context()->journal.push_back("other");
        return TheOutput();
    }
};
// Shared by AttributedBase, InheritsAttribute and ExplicitTypeIgnored; which of them answers for
// it depends on what a registry lists and what registration accepts.
struct InheritedInput {
    QUARROWE_COMMAND_INPUT(InheritedInput, "Game.Model.InheritedInput");
};
class AttributedBase : public CommandBase<TestContext, InheritedInput> {
    QUARROWE_COMMAND(AttributedBase, "Game.Model.AttributedBase", CommandAttribute("Base:Run"));

protected:
    const ICommandOutputData* Execute(InheritedInput) override { return TheOutput(); }
};
class InheritsAttribute : public AttributedBase {
    // Gives the class its own name but no attribute. The one declared on AttributedBase does not
    // count for it, so registration refuses this class.
    QUARROWE_COMMAND_CLASS(InheritsAttribute, "Game.Model.InheritsAttribute");
};

// A command that implements the interface itself: its input type comes from its attribute.
struct PlainInput {
    QUARROWE_COMMAND_INPUT(PlainInput, "Game.Model.PlainInput");
};
class PlainCommand : public ICommand<TestContext> {
    QUARROWE_COMMAND(PlainCommand, "Game.Model.PlainCommand", CommandAttribute("Plain:Run", InputTypeOf<PlainInput>));

public:
    void Init(TestContext*) override {}
    ValidationResult Validate(TestContext*, const CommandInput&) override { return ValidationResult::Pass; }
    const ICommandOutputData* Execute(TestContext* context, const CommandInput&) override {
        context->journal.push_back("plain");
        return TheOutput();
    }
};
class NoInputCommand : public ICommand<TestContext> {
    // Neither a typed base nor the attribute says what input it takes, so the processor has no key
    // to register it under.
    QUARROWE_COMMAND(NoInputCommand, "Game.Model.NoInputCommand", CommandAttribute("NoInput:Run"));

public:
    void Init(TestContext*) override {}
    ValidationResult Validate(TestContext*, const CommandInput&) override { return ValidationResult::Pass; }
    const ICommandOutputData* Execute(TestContext*, const CommandInput&) override { return TheOutput(); }
};
// Keyed by its base's input type; the explicit one in its attribute is ignored.
class ExplicitTypeIgnored : public CommandBase<TestContext, InheritedInput> {
    // PlainInput also belongs to PlainCommand in the same test registry, so honouring it here
    // would make the two classes collide.
    QUARROWE_COMMAND(ExplicitTypeIgnored, "Game.Model.ExplicitTypeIgnored",
                     CommandAttribute("Explicit:Ignored", InputTypeOf<PlainInput>));

protected:
    const ICommandOutputData* Execute(InheritedInput) override { return TheOutput(); }
};

// Commands that process other commands from inside their execution.
struct OuterInput {
    QUARROWE_COMMAND_INPUT(OuterInput, "Game.Model.OuterInput", ThroughEvent);
    bool ThroughEvent{};
};
struct InnerInput {
    QUARROWE_COMMAND_INPUT(InnerInput, "Game.Model.InnerInput");
};
struct InnerRequested {
    QUARROWE_VALUE_EVENT(InnerRequested, "Game.Model.InnerRequested");
};
// Lets a running command reach its own processor, either directly or through an event handler.
struct NestingContext : TestContext {
    Quarrowe::Common::EventAggregator bus;
    // Not owned, and null until the fixture's SetUp fills it in, because the processor itself is
    // built from the context's address.
    CommandProcessor<TestContext>* processor = nullptr;
    void OnInnerRequested(InnerRequested) { processor->Process(InnerInput{}); }
};
class OuterCommand : public CommandBase<TestContext, OuterInput> {
    QUARROWE_COMMAND(OuterCommand, "Game.Model.OuterCommand", CommandAttribute("Outer:Run"));

protected:
    const ICommandOutputData* Execute(OuterInput data) override {
        // The downcast is unchecked, so this command may run only on a processor whose context is
        // a NestingContext, as in the fixture.
        auto* context = static_cast<NestingContext*>(Context());
        context->journal.push_back("outer executes");
        // Both branches end in the same nested Process call; the event merely puts the bus and
        // OnInnerRequested in between.
        if (data.ThroughEvent) {
            context->bus.Trigger(InnerRequested{});
        } else {
            context->processor->Process(InnerInput{});
        }
        // Written after the nested call has come back, so its place in the journal shows that the
        // inner command ran to its end first.
        context->journal.push_back("outer returns");
        return TheOutput();
    }
};
class InnerCommand : public CommandBase<TestContext, InnerInput> {
    QUARROWE_COMMAND(InnerCommand, "Game.Model.InnerCommand", CommandAttribute("Inner:Run"));

protected:
    const ICommandOutputData* Execute(InnerInput) override {
        Context()->journal.push_back("inner executes");
        return TheOutput();
    }
};

const CommandRegistry<TestContext>& GameCommands() {
    // Built at the first call and kept for the rest of the run, so the fixture's tests share one
    // registry while each has its own processor.
    static const auto registry = CommandRegistry<TestContext>::Of<JobCompleteCommand, ConsumeTransaction, RouteCommand,
                                                                  FailingCommand, OuterCommand, InnerCommand>();
    return registry;
}

class CommandProcessorTest : public ::testing::Test {
protected:
    std::vector<std::string> Logged(LogType type) const { return log.Conditions(type); }

    // The order of these members matters. The log comes first and so catches messages written
    // while the processor registers its commands, and the context exists before the processor
    // receives its address.
    TestSupport::LogCapture log;
    NestingContext context;
    RecordingNetworkProcessor network;
    CommandProcessor<TestContext> processor{&context, GameCommands()};

    void SetUp() override {
        // Closes the loop between context and processor; without it the nested Process calls would
        // go through a null pointer.
        context.processor = &processor;
        processor.InjectNetworkProcessor(&network);
    }
};

TEST_F(CommandProcessorTest, ExecutesAValidInputAndForwardsItWithItsOutputAndAttribute) {
    processor.Process(JobCompleteInput{.JobId = 7, .Boosted = true});

    EXPECT_EQ(context.journal, (std::vector<std::string>{"execute job 7"}));
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].attribute.CommandName(), "Job:Complete");
    EXPECT_EQ(network.sent[0].output, TheOutput());
    ASSERT_NE(network.sent[0].input.TryGet<JobCompleteInput>(), nullptr);
    // The recorded input is still the typed record, not its JSON form, so its fields can be read
    // back.
    EXPECT_EQ(network.sent[0].input.TryGet<JobCompleteInput>()->JobId, 7);
    // The capture began before the processor was built, so this covers the registration of all six
    // commands as well as the execution.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(CommandProcessorTest, AnUnknownInputIsAWarningAndRunsNothing) {
    processor.Process(UnregisteredInput{});

    EXPECT_EQ(Logged(LogType::Warning),
              (std::vector<std::string>{"CommandProcessor: Unknown command: UnregisteredInput"}));
    EXPECT_TRUE(context.journal.empty());
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(CommandProcessorTest, ValidateAloneGivesMinusOneForAnUnknownInputAndLogsNothing) {
    // The -1 is the processor's answer when no command matches, while 9800 is the code of
    // ConsumeTransaction's own check. Unlike Process, Validate reports neither in the log.
    EXPECT_EQ(processor.Validate(UnregisteredInput{}).Code(), -1);
    EXPECT_EQ(processor.Validate(TransactionInput{}).Code(), 9800);
    EXPECT_TRUE(processor.Validate(TransactionInput{.Id = "t1"}).IsPass());
    EXPECT_TRUE(log.Records().empty());
    EXPECT_TRUE(context.journal.empty());
}

TEST_F(CommandProcessorTest, FailedValidationIsLoggedPlainAndNothingExecutes) {
    processor.Process(TransactionInput{});

    // The message names the command, not the input record, and has the plain log level where an
    // unknown input is a warning.
    EXPECT_EQ(
        Logged(LogType::Log),
        (std::vector<std::string>{"CommandProcessor: Validate command failed with code 9800! ConsumeTransaction"}));
    EXPECT_TRUE(context.journal.empty());
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(CommandProcessorTest, FlagsMakeNoDifferenceAndTravelUnchanged) {
    processor.Process(TransactionInput{.Id = "t1"});

    ASSERT_EQ(network.sent.size(), 1u);
    // The attribute asks for immediate sending, but the processor hands the command over in the
    // usual way and leaves the flag for the receiver to read.
    EXPECT_TRUE(network.sent[0].attribute.SendImmediately());
    EXPECT_FALSE(network.sent[0].attribute.IsAsync());
}

TEST_F(CommandProcessorTest, ALocalOnlyCommandOverABaseContextExecutesAndIsNeverForwarded) {
    processor.Process(RouteInput{.TrainId = 3});

    EXPECT_EQ(context.journal, (std::vector<std::string>{"route 3"}));
    // RouteCommand returned a real output, so it is the nameless attribute alone that holds it
    // back from the network.
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(CommandProcessorTest, WithoutANetworkProcessorACommandExecutesSilently) {
    // Replaces the network processor that SetUp injected; from here on forwarding is skipped
    // without a message.
    processor.InjectNetworkProcessor(nullptr);
    processor.Process(JobCompleteInput{.JobId = 1});

    EXPECT_EQ(context.journal, (std::vector<std::string>{"execute job 1"}));
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(CommandProcessorTest, ANullOutputIsLoggedAndTheHalfAppliedChangeStays) {
    // Throw is false by default, so this takes the null output path.
    processor.Process(FailingInput{});

    EXPECT_EQ(Logged(LogType::Log),
              (std::vector<std::string>{"CommandProcessor: Execute command failed! FailingCommand"}));
    // The processor undoes nothing: what a command changed before it returned null stays in the
    // context.
    EXPECT_EQ(context.journal, (std::vector<std::string>{"half applied"}));
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(CommandProcessorTest, AnExceptionFromExecuteReachesTheCallerAndNothingIsForwarded) {
    // The processor neither catches nor logs the exception, so the caller has to handle it.
    EXPECT_THROW(processor.Process(FailingInput{.Throw = true}), std::runtime_error);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(CommandProcessorTest, AnAbsentInputIsANullReference) {
    // An unknown input still has a type to name in a warning. An absent one has none to look up,
    // so both calls throw.
    EXPECT_THROW(processor.Process(CommandInput()), System::NullReferenceException);
    EXPECT_THROW(processor.Validate(CommandInput()), System::NullReferenceException);
}

TEST_F(CommandProcessorTest, AnInnerCommandIsForwardedBeforeTheOuterOne) {
    // Registered once, ahead of the loop; registering in each pass would add a second handler
    // before the event pass.
    context.bus.Register<InnerRequested>(
        EventHandler<InnerRequested>::Bind<&NestingContext::OnInnerRequested>(&context));
    for (bool throughEvent : {false, true}) {
        SCOPED_TRACE(throughEvent ? "through an event handler" : "directly");
        // Both passes use the same fixture, so the records of the direct pass must go before the
        // event pass is judged.
        network.sent.clear();
        context.journal.clear();

        processor.Process(OuterInput{.ThroughEvent = throughEvent});

        // The same journal in both passes shows that Trigger runs its handlers before it returns.
        EXPECT_EQ(context.journal, (std::vector<std::string>{"outer executes", "inner executes", "outer returns"}));
        // A command is forwarded after its Execute has returned. The inner one goes through its
        // whole cycle inside the outer Execute and is therefore sent first.
        EXPECT_EQ(network.Names(), (std::vector<std::string>{"Inner:Run", "Outer:Run"}));
    }
}

TEST_F(CommandProcessorTest, AForwardedInputOutlivesTheCallersRecord) {
    {
        TransactionInput input{.Id = std::string(64, 'x')};
        processor.Process(input);
    }
    ASSERT_EQ(network.sent.size(), 1u);
    // The caller's record is gone by now, so this text can only come from a copy that the recorded
    // input owns.
    EXPECT_EQ(network.sent[0].input.ToJson().dump(), "{\"Id\":\"" + std::string(64, 'x') + "\"}");
}

TEST_F(CommandProcessorTest, InitializeCommandsInitialisesEveryCommandInRegistrationOrder) {
    processor.InitializeCommands();
    // Of the six registered commands, JobCompleteCommand is the one that leaves a journal entry
    // when initialised.
    EXPECT_EQ(context.journal, (std::vector<std::string>{"init JobCompleteCommand"}));
}

TEST(CommandProcessorVerboseTest, VerboseLoggingReportsEachRegistrationAndExecution) {
    TestSupport::LogCapture log;
    TestContext context;
    const auto commands = CommandRegistry<TestContext>::Of<JobCompleteCommand>();
    // The third argument turns on the verbose messages. The first expected line is written by this
    // constructor, the second by the Process call.
    CommandProcessor<TestContext> processor(&context, commands, true);
    processor.Process(JobCompleteInput{});

    EXPECT_EQ(log.Conditions(LogType::Log),
              (std::vector<std::string>{
                  "CommandProcessor: Adding command 'JobCompleteCommand' with input data 'JobCompleteInput'",
                  "CommandProcessor: Execute 'JobCompleteCommand'"}));
}

TEST(CommandRegistrationTest, RegistrationKeepsTheFirstCommandAndReportsEveryRefusedClass) {
    TestSupport::LogCapture log;
    TestContext context;
    // The order of the list is part of the test: JobCompleteCommand precedes OtherJobCommand and
    // so keeps JobCompleteInput.
    const auto commands = CommandRegistry<TestContext>::Of<InheritsAttribute, NoInputCommand, JobCompleteCommand,
                                                           OtherJobCommand, PlainCommand, ExplicitTypeIgnored>();
    CommandProcessor<TestContext> processor(&context, commands);
    RecordingNetworkProcessor network;
    processor.InjectNetworkProcessor(&network);

    EXPECT_EQ(log.Conditions(LogType::Warning),
              (std::vector<std::string>{"CommandProcessor: Class 'InheritsAttribute' has no Command attribute!"}));
    EXPECT_EQ(log.Conditions(LogType::Error),
              (std::vector<std::string>{
                  "CommandProcessor: Command 'NoInputCommand' has no input data type!",
                  "CommandProcessor: Failed to add command 'OtherJobCommand' with input data 'JobCompleteInput'! Input "
                  "data already registered with command 'JobCompleteCommand'!"}));
    // Six classes are listed and three refused, which leaves JobCompleteCommand, PlainCommand and
    // ExplicitTypeIgnored.
    EXPECT_EQ(processor.CommandCount(), 3u);
    ASSERT_NE(processor.AttributeOf(InputTypeOf<JobCompleteInput>), nullptr);
    EXPECT_EQ(processor.AttributeOf(InputTypeOf<JobCompleteInput>)->CommandName(), "Job:Complete");
    // Drops the registration messages, so that the final check speaks for the three Process calls
    // alone.
    log.Clear();

    processor.Process(JobCompleteInput{.JobId = 2});
    processor.Process(PlainInput{});
    processor.Process(InheritedInput{});
    // Three commands run but two entries appear, because ExplicitTypeIgnored returns its output
    // without writing to the journal.
    EXPECT_EQ(context.journal, (std::vector<std::string>{"execute job 2", "plain"}));
    // InheritedInput leads to ExplicitTypeIgnored: InheritsAttribute, although listed first, was
    // refused and left that input type free.
    EXPECT_EQ(network.Names(), (std::vector<std::string>{"Job:Complete", "Plain:Run", "Explicit:Ignored"}));
    EXPECT_TRUE(log.Records().empty());
}

TEST(CommandRegistrationTest, ACommandOnlyItsBaseNamesIsUnknownToProcess) {
    TestSupport::LogCapture log;
    TestContext context;
    const auto commands = CommandRegistry<TestContext>::Of<InheritsAttribute>();
    CommandProcessor<TestContext> processor(&context, commands);
    // The constructor has already warned about the missing attribute; clearing that leaves just
    // the warning from Process.
    log.Clear();

    processor.Process(InheritedInput{});
    EXPECT_EQ(log.Conditions(LogType::Warning),
              (std::vector<std::string>{"CommandProcessor: Unknown command: InheritedInput"}));
}

struct ListingContext : TestContext {
    // The processor's constructor without a registry argument takes its commands from here.
    static const CommandRegistry<ListingContext>& Commands();
};
class ListedCommand : public CommandBase<ListingContext, PlainInput> {
    QUARROWE_COMMAND(ListedCommand, "Game.Model.ListedCommand", CommandAttribute("Listed:Run"));

protected:
    const ICommandOutputData* Execute(PlainInput) override { return TheOutput(); }
};
// Defined after ListedCommand, because the registry needs the complete command class.
const CommandRegistry<ListingContext>& ListingContext::Commands() {
    static const auto registry = CommandRegistry<ListingContext>::Of<ListedCommand>();
    return registry;
}

TEST(CommandRegistrationTest, AContextTypeCanListItsOwnCommands) {
    ListingContext context;
    CommandProcessor<ListingContext> processor(&context);
    EXPECT_EQ(processor.CommandCount(), 1u);
    EXPECT_TRUE(processor.Validate(PlainInput{}).IsPass());
}

} // namespace
