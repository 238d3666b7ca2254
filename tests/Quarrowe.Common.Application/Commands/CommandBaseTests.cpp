/*
 * Pins down how CommandBase turns an untyped CommandInput into the typed record that a command's
 * protected Validate and Execute overrides take. The stub commands note what reaches them, and the
 * tests call them through ICommand references. A call stores the context first, then converts the
 * input, then runs the typed method, so a failed conversion leaves the new context in place and no
 * trace in the stub.
 */
#include "Quarrowe.Common.Application/Commands/CommandBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/TestCommands.h"

namespace {

using namespace CommandTests;

// Records what reaches its typed operations.
class ValueCommand : public CommandBase<TestContext, JobCompleteInput> {
public:
    std::vector<int> validated;
    int inits = 0;

protected:
    void Init() override { ++inits; }
    ValidationResult Validate(JobCompleteInput data) override {
        validated.push_back(data.JobId);
        // Echoes a negative id as the failure code, so the id -3 fails with code -3, while 4
        // passes.
        return data.JobId < 0 ? Fail(data.JobId) : Pass();
    }
    const ICommandOutputData* Execute(JobCompleteInput) override { return TheOutput(); }
};

class ReferenceCommand : public CommandBase<TestContext, SurveyInput> {
public:
    // Keeps the pointers themselves, so a test can compare addresses and see a null entry for an
    // absent input.
    std::vector<std::shared_ptr<SurveyInput>> received;

protected:
    const ICommandOutputData* Execute(std::shared_ptr<SurveyInput> data) override {
        received.push_back(data);
        return TheOutput();
    }
};

class DefaultValidation : public CommandBase<TestContext, TransactionInput> {
protected:
    const ICommandOutputData* Execute(TransactionInput) override { return nullptr; }
};

class CommandBaseTest : public ::testing::Test {
protected:
    TestContext context;
    ValueCommand valueCommand;
    ICommand<TestContext>& value = valueCommand;
    ReferenceCommand referenceCommand;
    ICommand<TestContext>& reference = referenceCommand;
};

TEST_F(CommandBaseTest, AValueRecordCommandRefusesAnAbsentInputAfterTakingTheContext) {
    EXPECT_THROW(value.Validate(&context, CommandInput()), System::NullReferenceException);
    EXPECT_EQ(valueCommand.Context(), &context);
    EXPECT_TRUE(valueCommand.validated.empty());

    // A second context tells Execute's own store apart from the one Validate left behind.
    TestContext other;
    EXPECT_THROW(value.Execute(&other, nullptr), System::NullReferenceException);
    EXPECT_EQ(valueCommand.Context(), &other);
}

TEST_F(CommandBaseTest, AValueRecordCommandAcceptsExactlyItsOwnType) {
    TransactionInput wrong{.Id = "x"};
    EXPECT_THROW(value.Validate(&context, CommandInput::View(wrong)), System::InvalidCastException);
    EXPECT_THROW(value.Execute(&context, std::make_shared<SurveyInput>()), System::InvalidCastException);
    // The conversion throws before the typed Validate is entered, so neither mismatched record is
    // noted.
    EXPECT_TRUE(valueCommand.validated.empty());

    JobCompleteInput right{.JobId = 4};
    EXPECT_TRUE(value.Validate(&context, CommandInput::View(right)).IsPass());
    EXPECT_EQ(value.Validate(&context, CommandInput::Box(JobCompleteInput{.JobId = -3})).Code(), -3);
    EXPECT_EQ(valueCommand.validated, (std::vector<int>{4, -3}));
}

TEST_F(CommandBaseTest, AReferenceRecordCommandTakesDerivedRecordsAndTheAbsentOne) {
    auto derived = std::make_shared<DetailedSurveyInput>();
    EXPECT_EQ(reference.Execute(&context, derived), TheOutput());
    // Null is a legal value for a shared_ptr parameter, so the absent input reaches this command,
    // where a value record would throw.
    EXPECT_EQ(reference.Execute(&context, nullptr), TheOutput());
    ASSERT_EQ(referenceCommand.received.size(), 2u);
    EXPECT_EQ(referenceCommand.received[0].get(), derived.get());
    EXPECT_EQ(referenceCommand.received[1], nullptr);

    EXPECT_THROW(reference.Execute(&context, CommandInput::Box(JobCompleteInput{})), System::InvalidCastException);
    EXPECT_EQ(referenceCommand.received.size(), 2u);
}

TEST_F(CommandBaseTest, ExecuteDoesNotValidate) {
    // The id -1 would fail Validate, yet Execute returns its output: checking first is left to the
    // caller.
    EXPECT_EQ(value.Execute(&context, CommandInput::Box(JobCompleteInput{.JobId = -1})), TheOutput());
    EXPECT_TRUE(valueCommand.validated.empty());
}

TEST_F(CommandBaseTest, InitStoresEvenAnAbsentContextAndRunsTheCommandsOwnInit) {
    value.Init(&context);
    // The null replaces the context stored just before, and the command's own Init still runs for
    // it.
    value.Init(nullptr);
    EXPECT_EQ(valueCommand.inits, 2);
    EXPECT_EQ(valueCommand.Context(), nullptr);
}

TEST(CommandBaseDefaultsTest, WithoutItsOwnValidationEveryConvertibleInputPasses) {
    DefaultValidation command;
    ICommand<TestContext>& untyped = command;
    TestContext context;
    EXPECT_EQ(command.Context(), nullptr);
    EXPECT_TRUE(untyped.Validate(&context, CommandInput::Box(TransactionInput{})).IsPass());
    // The command's null output comes back unchanged rather than as an exception.
    EXPECT_EQ(untyped.Execute(&context, CommandInput::Box(TransactionInput{})), nullptr);
}

} // namespace
