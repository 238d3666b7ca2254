/*
 * Defines the two command lists of the test context, each built on first use and kept for the
 * whole process, so the references handed out stay valid.
 */
#include "CommandsTestSupport.h"

namespace CommandsTests {

const Common::CommandRegistry<GameContext>& GameContext::Commands() {
    static const auto registry =
        Common::CommandRegistry<GameContext>::Of<CollectCommand, ClaimCommand, RenameCommand, LocalCommand>();
    return registry;
}

const BackendCommandRegistry<GameContext>& GameContext::BackendCommands() {
    static const auto registry = BackendCommandRegistry<GameContext>::Of<ScheduleCommand, FailCommand, TimedCommand>();
    return registry;
}

} // namespace CommandsTests
