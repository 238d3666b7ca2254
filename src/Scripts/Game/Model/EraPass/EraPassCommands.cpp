/*
 * Carries out milestone claims by the player and pass changes from the backend. Both claim
 * commands go through one shared routine that grants the rewards, records the milestone on the
 * model's row and then raises the events; they differ in where the doubling flag comes from. The
 * backend handlers check their payload for null and leave the change to EraPassModel.
 */
#include "Scripts/Game/Model/EraPass/EraPassCommands.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/EraPass/Definitions/EraPassDefinitions.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "System/Exception.h"

namespace Game::Model::EraPass {

using namespace Identifiers;

namespace {

const Quarrowe::Common::ICommandOutputData* Claim(GameModelContext& context, const EraPassMilestoneId& milestoneId,
                                                  const EraPassRowData& rowData, bool doubled) {
    auto& definitions = context.RequireDefinitions();
    const auto milestone = definitions.Get<::Definitions::EraPassMilestoneDefinition>(milestoneId.Id());
    // Needed for the pass id in the changed event, since a milestone knows only its row.
    const auto row = definitions.Get<::Definitions::EraPassRowDefinition>(milestone->EraPassRowIdRaw);
    auto& model = context.Require<EraPassModel>();

    const ValueObjects::ItemCollectionVO rewards =
        GameModelExtensions::ScaleConsumableRewards(context, milestone->Reward());
    bool hasYear = false;
    // Items() is dereferenced in the loop, so an empty collection is skipped. Such a milestone is
    // still recorded and still raises its events.
    if (!rewards.IsEmpty()) {
        for (const ValueObjects::Item& item : *rewards.Items()) {
            GameModelExtensions::AddReward(context, item);
            // Doubling is a second grant of the same scaled item: a doubleable 100 gives 200 in
            // total, while an item that is not doubleable is granted once even in a doubled claim.
            if (item.IsDoubleable && doubled) GameModelExtensions::AddReward(context, item);
            // Only remembered here, so that the year event comes after the row is updated and at
            // most once per claim, however many year items there are.
            hasYear = hasYear || item.Id == ::Definitions::ItemCategoryEnum::year;
        }
    }
    // rowData came with the command, so it only identifies the row; the write goes to the model's
    // own record.
    if (EraPassRowData* own = model.FindRowData(rowData.DefinitionId)) own->LastClaimedMilestone = milestoneId;

    auto* bus = context.EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    // Raised after the record has moved, so a listener that reads the model finds the new last
    // claimed milestone.
    bus->Trigger(EraPassEvents::EraPassChangedEvent{row->EraPassId()});
    if (hasYear) bus->Trigger(EraPassEvents::EraPassEraYearClaimed{milestoneId});
    bus->Trigger(EraPassEvents::EraPassMilestoneClaimed{milestoneId});
    return CommandOutput::Server();
}

} // namespace

const Quarrowe::Common::ICommandOutputData* EraPassClaimMilestoneRewardsCommand::Execute(
    EraPassClaimMilestoneRewardsInput data) {
    return Claim(*Context(), data.DefinitionId, data.EraPassRowData, data.IsRewardDoubled);
}

const Quarrowe::Common::ICommandOutputData* EraPassClaimMilestoneRewardsWithVideoAdCommand::Execute(
    EraPassClaimMilestoneRewardsWithVideoAdInput data) {
    return Claim(*Context(), data.DefinitionId, data.EraPassRowData, true);
}

void EraPassIncreaseProgressCommand::Execute(const std::shared_ptr<EraPassIncreaseProgress>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    // An amount to add, whereas an era goal update carries the new total.
    Context()->Require<EraPassModel>().IncreaseProgress(data->DefinitionId, data->IncreasedBy);
}

void EraPassUnlockCommand::Execute(const std::shared_ptr<EraPassUnlock>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<EraPassModel>().Unlock(data->EraPass);
}

} // namespace Game::Model::EraPass
