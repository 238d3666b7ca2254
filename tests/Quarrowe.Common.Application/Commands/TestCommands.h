/*
 * Gives pipeline tests fixed inputs, small commands and a recording processor, so that a test can
 * check what ran and what was handed on. Commands leave their trace in the journal of the context
 * they run in, while the processor keeps each input, output and attribute passed to it. Both
 * commands return one shared output object. A test reads the journal for the order of work and the
 * recorded entries for the hand-over.
 */
#pragma once
// Input records, contexts and commands shared by the command pipeline's tests.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"

namespace CommandTests {

using namespace Quarrowe::Common;

class Output final : public ICommandOutputData {
public:
    const std::vector<std::shared_ptr<IEventLog>>* Events() const override { return nullptr; }
};
// The static instance lives until program exit, so the raw pointer returned by Execute stays valid
// after the command itself is gone.
inline const Output* TheOutput() {
    static const Output output;
    return &output;
}

struct BaseContext : ModuleContext<> {
    void Dispose() override {}
    void Init() override {}
    std::vector<std::string> journal;
};
struct TestContext : BaseContext {};

struct JobCompleteInput {
    QUARROWE_COMMAND_INPUT(JobCompleteInput, "Game.Model.Jobs.JobCompleteInput", JobId, Boosted);
    int JobId{};
    bool Boosted{};
};

struct TransactionInput {
    QUARROWE_COMMAND_INPUT(TransactionInput, "Game.Model.Payments.ConsumeTransaction+TransactionInput", Id);
    std::string Id;
};

// Carries no fields, and neither command below takes it as input.
struct UnregisteredInput {
    QUARROWE_COMMAND_INPUT(UnregisteredInput, "Game.Model.UnregisteredInput");
};

class SurveyInput : public ICommandInputData {
    QUARROWE_COMMAND_REFERENCE_INPUT(SurveyInput, "Game.Model.Surveys.SurveyInput", Answer);

public:
    std::string Answer;
};
class DetailedSurveyInput : public SurveyInput {
    QUARROWE_COMMAND_REFERENCE_INPUT(DetailedSurveyInput, "Game.Model.Surveys.DetailedSurveyInput", Answer, Detail);

public:
    // Being optional, it keeps an absent detail distinct from an empty one.
    std::optional<std::string> Detail;
};

// Records what the pipeline hands on, keeping each input as the backend client would.
class RecordingNetworkProcessor final : public INetworkCommandProcessor {
public:
    struct Sent {
        CommandInput input;
        const ICommandOutputData* output;
        CommandAttribute attribute;
    };
    void Process(const CommandInput& inputData, const ICommandOutputData& outputData,
                 const CommandAttribute& commandAttribute) override {
        // Input and attribute are copied, but the output is kept by address. That holds for
        // TheOutput(); a processor given an output with a shorter life would be left with a
        // dangling pointer.
        sent.push_back(Sent{inputData, &outputData, commandAttribute});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.emplace_back(s.attribute.CommandName());
        return names;
    }
    std::vector<Sent> sent;
};

class JobCompleteCommand : public CommandBase<TestContext, JobCompleteInput> {
    QUARROWE_COMMAND(JobCompleteCommand, "Game.Model.Jobs.JobCompleteCommand", CommandAttribute("Job:Complete"));

protected:
    void Init() override { Context()->journal.push_back("init JobCompleteCommand"); }
    const ICommandOutputData* Execute(JobCompleteInput data) override {
        Context()->journal.push_back("execute job " + std::to_string(data.JobId));
        return TheOutput();
    }
};

class ConsumeTransaction : public CommandBase<TestContext, TransactionInput> {
    QUARROWE_COMMAND(ConsumeTransaction, "Game.Model.Payments.ConsumeTransaction",
                     CommandAttribute("Transaction:Consume").SetSendImmediately(true));

protected:
    // Only an empty Id fails, with code 9800; a single space would pass.
    ValidationResult Validate(TransactionInput data) override { return data.Id.empty() ? Fail(9800) : Pass(); }
    const ICommandOutputData* Execute(TransactionInput data) override {
        Context()->journal.push_back("consume " + data.Id);
        return TheOutput();
    }
};

} // namespace CommandTests
