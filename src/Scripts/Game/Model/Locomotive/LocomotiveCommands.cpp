/*
 * Carries out the locomotive commands on records that the models hand out by reference, so writes
 * take effect in place. The stat upgrades and the speed-up can refuse by returning null, and they
 * do so before any material is removed. A command that goes through returns
 * CommandOutput::Server(), except the backend's reference assignment, which has no output. Events
 * are raised in the middle of some commands, so the order of the steps decides what a handler
 * sees.
 */
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"

namespace Game::Model::Locomotive {

using ::Definitions::LocomotiveUpgradePriceDefinition;
using Quarrowe::Common::ICommandOutputData;
using ValueObjects::Detail::WrappingAdd;

// One body serves the four stats: Stat picks the level, value, growth and price, and the steps
// peculiar to Power or Durability are guarded by it.
template <class TInput, LocomotiveStat Stat>
const ICommandOutputData* LocomotiveUpgradeStatCommand<TInput, Stat>::Execute(TInput data) {
    GameModelContext& context = *this->Context();
    auto& model = context.template Require<LocomotiveModel>();
    LocomotiveData& locomotive = model.RequireLocomotive(data.Reference);
    const auto stat = model.GetLocomotiveStatDefinition(data.Reference);
    // Taken once, before anything changes, because it decides both the Power cap and which Power
    // price applies; the two must agree.
    const bool basicsMaxed = LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(*stat, locomotive.Stats);
    // With UpgradesBasic at 10 the cap is 11: level 10 can still rise, level 11 is refused. The
    // sum is made in 64 bits so that adding to a large definition value can't overflow.
    std::int64_t cap = static_cast<std::int64_t>(stat->UpgradesBasic) + 1;
    // Power alone goes past the basic cap, and only once the basic upgrades are maxed out. With
    // UpgradesAdvanced at 5, the cap of 11 becomes 16.
    if (Stat == LocomotiveStat::Power && basicsMaxed) cap += stat->UpgradesAdvanced;

    // These point into the locomotive's own record, so nothing between here and the writes below
    // may move or remove it.
    std::int32_t* level = nullptr;
    std::int32_t* value = nullptr;
    std::int32_t growth = 0;
    switch (Stat) {
    case LocomotiveStat::Power:
        level = &locomotive.Stats.Power.Level;
        value = &locomotive.Stats.Power.Power;
        growth = stat->PowerGrowth;
        break;
    case LocomotiveStat::Speed:
        level = &locomotive.Stats.Speed.Level;
        value = &locomotive.Stats.Speed.Speed;
        growth = stat->SpeedGrowth;
        break;
    case LocomotiveStat::FuelEfficiency:
        level = &locomotive.Stats.FuelEfficiency.Level;
        value = &locomotive.Stats.FuelEfficiency.FuelEfficiency;
        growth = stat->FuelEfficiencyGrowth;
        break;
    case LocomotiveStat::Durability:
        level = &locomotive.Stats.Durability.Level;
        value = &locomotive.Stats.Durability.Durability;
        growth = stat->DurabilityGrowth;
        break;
    }
    if (*level >= cap) return nullptr;

    // The line's income is recalculated while the locomotive still has its old power and wagon
    // count; the milestone call further down runs after both are updated. Moving either call
    // changes the figures it can see.
    if (Stat == LocomotiveStat::Power && locomotive.CargoAutomationLineDefinitionId) {
        if (auto* lines = context.template GetReadOnly<RollingStock::ICargoAutomationLineUpkeep>()) {
            lines->RecalculateCurrentIncome(locomotive.CargoAutomationLineDefinitionId, context.ServerTime());
        }
    }
    // Looked up with the level before the raise: a step from 3 to 4 asks for the row of level 3.
    const auto row = model.GetStatUpgradeDefinition(*stat, *level);
    // A step without its price row cannot be paid.
    if (!row) return nullptr;
    const ValueObjects::IPrice* price = nullptr;
    switch (Stat) {
    case LocomotiveStat::Power: price = basicsMaxed ? &row->AdvancedPowerPrice() : &row->PowerPrice(); break;
    case LocomotiveStat::Speed: price = &row->SpeedPrice(); break;
    case LocomotiveStat::FuelEfficiency: price = &row->FuelCostPrice(); break;
    case LocomotiveStat::Durability: price = &row->DurabilityPrice(); break;
    }
    // A price without an item list skips the check and counts as affordable.
    if (price->Items() && !GameModelExtensions::HasEnoughMaterials(context, *price->Items())) {
        if (Stat == LocomotiveStat::Durability)
            Log::Debug("not enough materials to buy", "LocomotiveUpgradeDurabilityStatCommand");
        return nullptr;
    }
    GameModelExtensions::RemoveMaterials(context, *price);
    // The locomotive's overall level rises by one with an upgrade of any stat, alongside that
    // stat's own level.
    locomotive.Level = WrappingAdd(locomotive.Level, 1);
    *level = WrappingAdd(*level, 1);
    *value = WrappingAdd(*value, growth);
    // The current durability grows with the stat, so the wear stays the same: 40 out of 100 with a
    // growth of 10 becomes 50 out of 110.
    if (Stat == LocomotiveStat::Durability) locomotive.Durability = WrappingAdd(locomotive.Durability, growth);
    if (Stat == LocomotiveStat::Power) {
        // The power value doubles as the wagon count, so it is copied after the raise.
        locomotive.WagonsCount = locomotive.Stats.Power.Power;
        locomotive.ReassembleAvailable = true;
        if (locomotive.CargoAutomationLineDefinitionId) {
            if (auto* lines = context.template GetReadOnly<RollingStock::ICargoAutomationLineUpkeep>()) {
                lines->RecalculateCurrentMilestone(locomotive.CargoAutomationLineDefinitionId);
            }
        }
    }
    // Raised last, when the stat, wagon count and milestone steps are done.
    context.EventAggregator()->Trigger(LocomotiveModelEvents::LocomotiveStatChangedEvent{data.Reference});
    return CommandOutput::Server();
}

// The template's body is visible only in this source file, so each input and stat pair must be
// instantiated here. A new upgrade command without its line would fail to link.
template class LocomotiveUpgradeStatCommand<LocomotiveUpgradePowerStatInput, LocomotiveStat::Power>;
template class LocomotiveUpgradeStatCommand<LocomotiveUpgradeSpeedStatInput, LocomotiveStat::Speed>;
template class LocomotiveUpgradeStatCommand<LocomotiveUpgradeFuelEfficiencyStatInput, LocomotiveStat::FuelEfficiency>;
template class LocomotiveUpgradeStatCommand<LocomotiveUpgradeDurabilityStatInput, LocomotiveStat::Durability>;

const ICommandOutputData* LocomotiveUseDurabilityConsumableCommand::Execute(
    LocomotiveUseDurabilityConsumableInput data) {
    auto& model = Context()->Require<LocomotiveModel>();
    LocomotiveData& locomotive = model.RequireLocomotive(data.Reference);
    const auto consumable =
        Context()->RequireDefinitions().Get<::Definitions::LocomotiveDurabilityConsumableDefinition>(
            data.LocomotiveDurabilityConsumableDefinitionId.Id());
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(consumable->MaterialId(), 1);
    // Not clamped to the stat's value: 95 points plus a consumable of 20 gives 115.
    locomotive.Durability = WrappingAdd(locomotive.Durability, consumable->DurabilityAmount);
    auto* bus = Context()->EventAggregator();
    bus->Trigger(LocomotiveModelEvents::LocomotiveStatChangedEvent{data.Reference});
    // The first event names the owned locomotive by its reference, this one its definition.
    bus->Trigger(LocomotiveModelEvents::LocomotiveDurabilityRestoredWithConsumableEvent{locomotive.DefinitionId});
    return CommandOutput::Server();
}

// The id is copied now, while the point can still be read; a null point gives an empty id.
RailPointReference::RailPointReference(Trainyard::RailPoint* point)
    : _point(point), _id(point != nullptr ? point->GetRailId() : std::string()) {}

void to_json(nlohmann::ordered_json& json, const RailPointReference& point) {
    // An empty id covers both a missing point and a point that has no rail id.
    if (point.Id().empty()) {
        json = nullptr;
    } else {
        json = point.Id();
    }
}

const ICommandOutputData* LocomotiveDisassembleTrainCommand::Execute(LocomotiveDisassembleTrainInput data) {
    auto& model = Context()->Require<LocomotiveModel>();
    LocomotiveData& locomotive = model.RequireLocomotive(data.Reference);
    // The wagons must reach the depot before the list is cleared, or there would be none left to
    // hand over.
    Context()->Require<WagonDepot::WagonDepotModel>().AddWagonsToDepot(locomotive.Wagons, false, false);
    locomotive.Wagons.clear();
    locomotive.BasicWagonLevelDefinitionId = Identifiers::WagonDefaultLevelId();
    locomotive.WagonCapacity = 0;
    locomotive.WasSpedUp = false;
    // At this moment the wagons are gone from the locomotive, but the crane rail and the route
    // have not yet been released.
    Context()->EventAggregator()->Trigger(LocomotiveModelEvents::CargoTrainDisassembleEvent{data.Reference});
    // Skipped when no crane service is registered or the input names no rail; the rest of the
    // disassembly still goes ahead.
    if (auto* crane = Context()->GetReadOnly<RollingStock::ICargoCraneTrainRails>(); crane != nullptr && data.RailId) {
        crane->ReleaseRail(data.RailId);
    }
    Context()->Require<TrainRoute::TrainRouteModel>().RemoveTrainRoute(data.Reference);
    if (Trainyard::RailPoint* point = data.RailPoint.Point()) point->SetIsReserved(false);
    return CommandOutput::Server();
}

const ICommandOutputData* LocomotiveSpeedUpCommand::Execute(LocomotiveSpeedUpInput data) {
    auto& routes = Context()->Require<TrainRoute::TrainRouteModel>();
    TrainRoute::TrainRouteData* route = routes.GetMutableTrainRoute(data.Reference);
    // Refused before the price is worked out, so nothing is paid without a route.
    if (route == nullptr) return nullptr;
    // A single reading of the time serves the price, the arrival and the durability regeneration,
    // so the three agree.
    const System::DateTime now = Context()->ServerTime();
    // Priced while ArrivalAt still holds the planned arrival; it is overwritten only after the
    // payment.
    const ValueObjects::Material price = routes.CalculateTrainSpeedUpCost(data.Reference, now);
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(price.DefinitionId, price.Amount);
    route->Schedule.ArrivalAt = now;
    Context()->EventAggregator()->Trigger(TrainRoute::TrainRouteEvents::TrainRouteChangedEvent{*route, true});
    auto& model = Context()->Require<LocomotiveModel>();
    // Stays set until LocomotiveDisassembleTrainCommand clears it.
    model.RequireLocomotive(data.Reference).WasSpedUp = true;
    model.SetDurabilityRegenerationAt(data.Reference, now);
    return CommandOutput::Server();
}

void LocomotiveAssignReferenceCommand::Execute(const std::shared_ptr<LocomotiveAssignReferenceInput>& data) {
    // A backend message without data is ignored.
    if (!data) return;
    Context()->Require<LocomotiveModel>().AssignLocomotiveReference(
        data->LocomotiveDefinitionId, data->LocomotiveReference, data->StatDefinitionId, data->EventId);
}

} // namespace Game::Model::Locomotive
