/*
 * Carries out event pass commands against the game model. Both claim commands meet in Claim, which
 * scales the milestone's reward, hands out the items, records the milestone on the model's own row
 * and then triggers EventPassChangedEvent. The two backend commands throw on a null payload and
 * otherwise pass it to EventPassModel, which changes the pass and triggers its own event.
 */
#include "Scripts/Game/Model/EventPass/EventPassCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "System/Exception.h"

namespace Game::Model::EventPass {

// The field list names the struct's members, so a renamed member has to be renamed here as well.
QUARROWE_COMMAND_INPUT_DEFINE(EventPassClaimMilestoneRewardsInput, DefinitionId, EventPassRowData, IsRewardDoubled,
                              EventPassId);
QUARROWE_COMMAND_INPUT_DEFINE(EventPassClaimMilestoneRewardsWithVideoAdInput, DefinitionId, EventPassRowData,
                              EventPassId);
QUARROWE_BACKEND_JSON_DEFINE(EventPassUnlock, EventPass)
QUARROWE_BACKEND_JSON_DEFINE(EventPassIncreaseProgress, EventPassDefinitionId, ProgressBy)

using namespace Identifiers;

namespace {

const Quarrowe::Common::ICommandOutputData* Claim(GameModelContext& context, const EventPassMilestoneId& milestoneId,
                                                  const EventPassRowData& rowData, const EventPassId& passId,
                                                  bool doubled) {
    const auto milestone =
        context.RequireDefinitions().Get<::Definitions::EventPassMilestoneDefinition>(milestoneId.Id());
    auto& model = context.Require<EventPassModel>();
    // An unknown milestone id matters before this point: the definition is dereferenced here to
    // get the reward.
    const ValueObjects::ItemCollectionVO rewards =
        context.Require<Warehouse::IWarehouseModel>().ScaleItems(milestone->Reward(), false);
    // Items() is dereferenced below, so an empty collection is ruled out first; the claim is still
    // recorded for it.
    if (!rewards.IsEmpty()) {
        for (const ValueObjects::Item& item : *rewards.Items()) {
            GameModelExtensions::AddReward(context, item);
            // Doubling is a second grant, not a larger one: a doubleable item of 5 is added as 5
            // and 5, another item once.
            if (item.IsDoubleable && doubled) GameModelExtensions::AddReward(context, item);
        }
    }
    // The sent row serves only for its DefinitionId. The model's run tables need no rebuild after
    // this write, because they hold row positions and read the row itself on each query.
    if (EventPassRowData* own = model.FindRowData(passId, rowData.DefinitionId))
        own->LastClaimedMilestone = milestoneId;

    auto* bus = context.EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    // Triggered after the row is updated, so that a listener asking the model already sees this
    // claim.
    bus->Trigger(EventPassEvents::EventPassChangedEvent{passId});
    return CommandOutput::Server();
}

} // namespace

const Quarrowe::Common::ICommandOutputData* EventPassClaimMilestoneRewardsCommand::Execute(
    EventPassClaimMilestoneRewardsInput data) {
    return Claim(*Context(), data.DefinitionId, data.EventPassRowData, data.EventPassId, data.IsRewardDoubled);
}

const Quarrowe::Common::ICommandOutputData* EventPassClaimMilestoneRewardsWithVideoAdCommand::Execute(
    EventPassClaimMilestoneRewardsWithVideoAdInput data) {
    // The input has no doubling flag, so the doubling is fixed here.
    return Claim(*Context(), data.DefinitionId, data.EventPassRowData, data.EventPassId, true);
}

void EventPassActivateCommand::Execute(const std::shared_ptr<EventPassUnlock>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<EventPassModel>().Activate(data->EventPass);
}

void EventPassIncreaseProgressCommand::Execute(const std::shared_ptr<EventPassIncreaseProgress>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<EventPassModel>().IncreaseProgress(data->EventPassDefinitionId, data->ProgressBy);
}

} // namespace Game::Model::EventPass
