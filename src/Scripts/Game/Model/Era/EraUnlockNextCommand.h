#pragma once
// "Era:UnlockNext": the player moves into the next era. Queued with the current collection.
#include <cstdint>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"

namespace Game::Model::Era {

using EraUnlockNextInput = UnlockKey::EraUnlockNextInput;

class EraUnlockNextCommand : public Quarrowe::Common::CommandBase<GameModelContext, EraUnlockNextInput> {
    QUARROWE_COMMAND(EraUnlockNextCommand, "Game.Model.Era.EraUnlockNextCommand",
                     Quarrowe::Common::CommandAttribute("Era:UnlockNext"));

public:
    // In the last era there is nowhere to go: refused, and the era data stays as it is.
    static constexpr std::int32_t NoNextEra = 1;

protected:
    Quarrowe::Common::ValidationResult Validate(EraUnlockNextInput data) override;
    const Quarrowe::Common::ICommandOutputData* Execute(EraUnlockNextInput data) override;
};

} // namespace Game::Model::Era
