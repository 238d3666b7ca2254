#include "CommandsTestSupport.h"

namespace CommandsTests {

std::span<const Common::CommandDescriptor<GameContext>> GameContext::Commands() {
    static constexpr Common::CommandDescriptor<GameContext> commands[] = {
        Common::CommandEntry<GameContext, CollectCommand>(), Common::CommandEntry<GameContext, ClaimCommand>(),
        Common::CommandEntry<GameContext, RenameCommand>(), Common::CommandEntry<GameContext, LocalCommand>()};
    return commands;
}

const BackendCommandRegistry<GameContext>& GameContext::BackendCommands() {
    static const auto registry = BackendCommandRegistry<GameContext>::Of<ScheduleCommand, FailCommand, TimedCommand>();
    return registry;
}

} // namespace CommandsTests
