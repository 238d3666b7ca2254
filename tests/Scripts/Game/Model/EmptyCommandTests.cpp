/*
 * Checks that commands built on EmptyCommand hand back the shared CommandOutput::Server()
 * instance, and that a CommandProcessor passes such a command on to the network processor when its
 * attribute carries a command name. The two commands differ in their attribute: one is named
 * "Game:Sleep", the other has an empty attribute. In the last test the processor finds the command
 * by the type of the input, and Recorder notes what gets through.
 */
#include "Scripts/Game/Model/EmptyCommand.h"

#include <gtest/gtest.h>

#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Utils/CommandRegistry.h"
#include "Scripts/Game/Model/CommandOutput.h"

namespace {

using namespace Quarrowe::Common;
using Game::Model::CommandOutput;
using Game::Model::EmptyCommand;

struct SleepContext : ModuleContext<> {
    void Dispose() override {}
    void Init() override {}
};

struct SleepInputData {
    QUARROWE_COMMAND_INPUT(SleepInputData, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameSleepInputData");
};
struct LocalInputData {
    QUARROWE_COMMAND_INPUT(LocalInputData, "Game.Model.LocalInputData");
};

class SleepCommand : public EmptyCommand<SleepContext, SleepInputData> {
    QUARROWE_COMMAND(SleepCommand, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameSleepCommand",
                     CommandAttribute("Game:Sleep").SetSendImmediately(true));
};
class LocalEmptyCommand : public EmptyCommand<SleepContext, LocalInputData> {
    QUARROWE_COMMAND(LocalEmptyCommand, "Game.Model.LocalEmptyCommand", CommandAttribute());
};

// Keeps the address of each output instead of a copy, so a test can compare it with the shared
// CommandOutput::Server() pointer.
class Recorder final : public INetworkCommandProcessor {
public:
    void Process(const CommandInput&, const ICommandOutputData& output, const CommandAttribute& attribute) override {
        outputs.push_back(&output);
        names.emplace_back(attribute.CommandName());
    }
    std::vector<const ICommandOutputData*> outputs;
    std::vector<std::string> names;
};

TEST(CommandOutputTest, ServerAndClientAreTwoSharedInstancesWithoutEvents) {
    EXPECT_EQ(CommandOutput::Server(), CommandOutput::Server());
    EXPECT_EQ(CommandOutput::Client(), CommandOutput::Client());
    EXPECT_NE(CommandOutput::Server(), CommandOutput::Client());
    EXPECT_EQ(CommandOutput::Server()->Events(), nullptr);
    EXPECT_EQ(CommandOutput::Client()->Events(), nullptr);
}

TEST(EmptyCommandTest, AlwaysReturnsTheServerOutputEvenBeforeInit) {
    SleepCommand command;
    ICommand<SleepContext>& untyped = command;
    SleepContext context;
    EXPECT_EQ(untyped.Execute(&context, CommandInput::Box(SleepInputData{})), CommandOutput::Server());
    // A null context is accepted because the result does not depend on it; no Init has run on the
    // context above either.
    EXPECT_EQ(untyped.Execute(nullptr, CommandInput::Box(SleepInputData{})), CommandOutput::Server());
    EXPECT_TRUE(untyped.Validate(&context, CommandInput::Box(SleepInputData{})).IsPass());
}

TEST(EmptyCommandTest, ThroughTheProcessorItIsForwardedUnlessLocalOnly) {
    SleepContext context;
    const auto commands = CommandRegistry<SleepContext>::Of<SleepCommand, LocalEmptyCommand>();
    CommandProcessor<SleepContext> processor(&context, commands);
    Recorder network;
    processor.InjectNetworkProcessor(&network);

    processor.Process(SleepInputData{});
    processor.Process(LocalInputData{});

    // Two inputs were processed but one name arrived: LocalEmptyCommand ran without reaching the
    // network processor.
    EXPECT_EQ(network.names, (std::vector<std::string>{"Game:Sleep"}));
    EXPECT_EQ(network.outputs, (std::vector<const ICommandOutputData*>{CommandOutput::Server()}));
}

} // namespace
