#pragma once
// The commands the automatic game reloader sends when the application loses and regains the
// focus. They are records of the reloader's scene component, declared apart from it so that the
// model context's command list can hold them.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/Game/Model/EmptyCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Other {

struct GameSleepInputData {
    QUARROWE_COMMAND_INPUT(GameSleepInputData, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameSleepInputData");
};

struct GameWakeUpInputData {
    QUARROWE_COMMAND_INPUT(GameWakeUpInputData, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameWakeUpInputData",
                           SecondsAfterCameBack);
    // Whole seconds away; negative when the game had not lost the focus before.
    float SecondsAfterCameBack{};
};

// Changes nothing here: the backend hears of the sleep at once.
class GameSleepCommand final : public Model::EmptyCommand<Model::GameModelContext, GameSleepInputData> {
    QUARROWE_COMMAND(GameSleepCommand, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameSleepCommand",
                     Quarrowe::Common::CommandAttribute("Game:Sleep").SetSendImmediately(true));
};

// Lets the listeners of GameGainedFocusEvent catch up the time away (synchronously), then goes
// to the backend with the next command collection.
class GameWakeUpCommand final : public Quarrowe::Common::CommandBase<Model::GameModelContext, GameWakeUpInputData> {
    QUARROWE_COMMAND(GameWakeUpCommand, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameWakeUpCommand",
                     Quarrowe::Common::CommandAttribute("Game:WakeUp"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(GameWakeUpInputData data) override;
};

} // namespace Game::Other
