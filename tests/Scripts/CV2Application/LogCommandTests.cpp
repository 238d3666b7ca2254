/*
 * Checks that the log command, executed on a loaded small-model game context, yields exactly the
 * plain server output, so it carries no local result of its own, that it is declared under the
 * heartbeat command name, and that its input holds the message text unchanged.
 */
#include <gtest/gtest.h>

#include "../Game/Model/SmallModelsFixture.h"
#include "Scripts/CV2Application/LogCommandInput.h"
#include "Scripts/Game/Model/CommandOutput.h"

namespace CV2ApplicationTests {
namespace {

class LogCommandTest : public Game::Model::Testing::SmallModelsTest {};

TEST_F(LogCommandTest, ChangesNothingLocallyAndTravelsAsHeartbeat) {
    Load();
    EXPECT_EQ(CV2Application::LogCommand::DeclaredCommandAttribute.CommandName(), "Game:Heartbeat");
    const CV2Application::LogCommandInput input("wagon 7 lost its route");
    EXPECT_EQ(input.Message, "wagon 7 lost its route");
    CV2Application::LogCommand command;
    EXPECT_EQ(static_cast<Quarrowe::Common::ICommand<Game::Model::GameModelContext>&>(command).Execute(
                  context, Quarrowe::Common::CommandInput::View(input)),
              Game::Model::CommandOutput::Server());
}

} // namespace
} // namespace CV2ApplicationTests
