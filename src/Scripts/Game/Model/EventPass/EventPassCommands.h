/*
 * Declares the event pass commands that run on GameModelContext, together with the data each one
 * carries. Claim commands take their input by value and return output data; backend commands
 * receive a shared payload and return nothing. Each input or payload declared here has a matching
 * define in the .cpp that lists its fields, so the struct and that list have to change together.
 */
#pragma once
// The player's claims of event pass milestones, and the backend's new passes and progress.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/EventPass/EventPassSessionData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EventPass {

// The row record travels as the model holds it; the claim moves the model's own record of that row.
struct EventPassClaimMilestoneRewardsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(EventPassClaimMilestoneRewardsInput,
                                   "Game.Model.EventPass.Commands.EventPassClaimMilestoneRewardsInput");
    // The milestone being claimed, not the pass or the row, in spite of the general name.
    Identifiers::EventPassMilestoneId DefinitionId;
    // The type is qualified because the member bears the same name; an unqualified use would
    // change its meaning inside the struct, which C++ does not allow.
    EventPass::EventPassRowData EventPassRowData;
    // Stays false unless set, so a plain claim grants each item once.
    bool IsRewardDoubled = false;
    // Together with the row record's DefinitionId this finds the row on which the claim is
    // recorded.
    Identifiers::EventPassId EventPassId;
};

// Differs from the plain claim input only in lacking the doubling flag, which the command supplies
// itself as true.
struct EventPassClaimMilestoneRewardsWithVideoAdInput {
    QUARROWE_COMMAND_INPUT_DECLARE(EventPassClaimMilestoneRewardsWithVideoAdInput,
                                   "Game.Model.EventPass.Commands.EventPassClaimMilestoneRewardsWithVideoAdInput");
    Identifiers::EventPassMilestoneId DefinitionId;
    EventPass::EventPassRowData EventPassRowData;
    Identifiers::EventPassId EventPassId;
};

// One milestone's rewards scaled to the era, each doubleable item twice when the claim doubles.
// Which milestone may be claimed, and the warehouse's room, the pass screens decide.
class EventPassClaimMilestoneRewardsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, EventPassClaimMilestoneRewardsInput> {
    QUARROWE_COMMAND(EventPassClaimMilestoneRewardsCommand,
                     "Game.Model.EventPass.Commands.EventPassClaimMilestoneRewardsCommand",
                     Quarrowe::Common::CommandAttribute("EventPass:ClaimMilestoneRewards").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EventPassClaimMilestoneRewardsInput data) override;
};

// The same after a watched video ad, always doubled.
class EventPassClaimMilestoneRewardsWithVideoAdCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, EventPassClaimMilestoneRewardsWithVideoAdInput> {
    QUARROWE_COMMAND(
        EventPassClaimMilestoneRewardsWithVideoAdCommand,
        "Game.Model.EventPass.Commands.EventPassClaimMilestoneRewardsWithVideoAdCommand",
        Quarrowe::Common::CommandAttribute("EventPass:ClaimMilestoneRewardsWithVideoAd").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EventPassClaimMilestoneRewardsWithVideoAdInput data) override;
};

// Carries a whole pass record, progress and rows included, which the model appends to its passes
// as it stands.
struct EventPassUnlock : Quarrowe::Common::Backend::ICommandData {
    EventPassData EventPass;
};
QUARROWE_BACKEND_JSON_DECLARE(EventPassUnlock);

class EventPassActivateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EventPassUnlock> {
    QUARROWE_BACKEND_COMMAND(EventPassActivateCommand, "Game.Model.EventPass.BackendCommands.EventPassActivateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("EventPass:Activate"));

protected:
    void Execute(const std::shared_ptr<EventPassUnlock>& data) override;
};

// Carries a step to add to the stored progress, not a new total: 5 on a progress of 20 makes 25.
struct EventPassIncreaseProgress : Quarrowe::Common::Backend::ICommandData {
    // Holds an EventPassId, the same id that pass records keep as their DefinitionId.
    Identifiers::EventPassId EventPassDefinitionId;
    // At the default of 0 the progress stays as it is, yet the run's tables are still refreshed
    // and the change event is triggered.
    std::int32_t ProgressBy = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(EventPassIncreaseProgress);

class EventPassIncreaseProgressCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EventPassIncreaseProgress> {
    QUARROWE_BACKEND_COMMAND(EventPassIncreaseProgressCommand,
                             "Game.Model.EventPass.BackendCommands.EventPassIncreaseProgressCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("EventPass:Progress"));

protected:
    void Execute(const std::shared_ptr<EventPassIncreaseProgress>& data) override;
};

} // namespace Game::Model::EventPass
