/*
 * Declares commands that each carry one location id from the caller to an Execute override. The
 * unlock and disable inputs are aliases of types owned by the unlock-key code, so a change to
 * those types reaches these commands too. Only the visual upgrade input is defined here. Each
 * command registers a type name and a "Location:" command name through its macro.
 */
#pragma once
// The location commands: unlock and disable (issued by the unlock-key engine, sent at once) and
// the collection of a pending scenery upgrade. None rejects its input.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"

namespace Game::Model::Location {

// The unlock engine builds these inputs; they are the commands' own.
using LocationUnlockInput = UnlockKey::LocationUnlockInput;
using LocationLockInput = UnlockKey::LocationDisableInput;

// Names only the location; the step is always one, so no amount is carried.
class LocationIncrementVisualIndexInput {
public:
    QUARROWE_COMMAND_INPUT(LocationIncrementVisualIndexInput, "Game.Model.Location.LocationIncrementVisualIndexInput",
                           LocationDefinitionId);
    Identifiers::LocationId LocationDefinitionId;
};

class LocationUnlockCommand : public Quarrowe::Common::CommandBase<GameModelContext, LocationUnlockInput> {
    QUARROWE_COMMAND(LocationUnlockCommand, "Game.Model.Location.LocationUnlockCommand",
                     Quarrowe::Common::CommandAttribute("Location:Unlock").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocationUnlockInput data) override;
};

// Its input alias says Lock while the command says Disable; Execute calls LockLocation.
class LocationDisableCommand : public Quarrowe::Common::CommandBase<GameModelContext, LocationLockInput> {
    QUARROWE_COMMAND(LocationDisableCommand, "Game.Model.Location.LocationDisableCommand",
                     Quarrowe::Common::CommandAttribute("Location:Disable").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocationLockInput data) override;
};

// Moves one upgrade from the pending counter to the location's visual index, then raises
// LocationUpgradeCollectedEvent.
class LocationIncrementVisualIndexCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocationIncrementVisualIndexInput> {
    // Unlike the other two, this attribute does not request immediate sending.
    QUARROWE_COMMAND(LocationIncrementVisualIndexCommand, "Game.Model.Location.LocationIncrementVisualIndexCommand",
                     Quarrowe::Common::CommandAttribute("Location:IncrementVisualIndex"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocationIncrementVisualIndexInput data) override;
};

} // namespace Game::Model::Location
