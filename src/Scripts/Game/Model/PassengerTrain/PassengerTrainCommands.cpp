/*
 * Carries out commands on the player's passenger trains: buying a stat upgrade, parking, speeding
 * up a trip, restoring durability and assigning a reference. The commands that edit a train get a
 * pointer to its record from PassengerTrainModel and write through it, while routes, station rails
 * and materials change through their own models. Where a command returns null, it has refused
 * before changing anything. Speeding up sets WasSpedUp on the record and parking clears it again.
 */
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"

namespace Game::Model::PassengerTrain {

using ::Definitions::PassengerTrainUpgradePriceDefinition;
using Quarrowe::Common::ICommandOutputData;
using ValueObjects::Detail::WrappingAdd;

// One body serves all four stats; Stat is fixed per instantiation, so each switch takes the same
// branch throughout. All checks come before the first write, so a refused upgrade costs nothing.
template <class TInput, PassengerTrainStat Stat>
const ICommandOutputData* PassengerTrainUpgradeStatCommand<TInput, Stat>::Execute(TInput data) {
    GameModelContext& context = *this->Context();
    auto& model = context.template Require<PassengerTrainModel>();
    PassengerTrainData* train = model.FindPassengerTrain(data.PassengerTrainReference);
    if (train == nullptr) return nullptr;
    const auto stat = model.GetPassengerTrainStatDefinition(data.PassengerTrainReference);
    const bool basicsMaxed = Locomotive::LocomotiveUtils::ArePassengerTrainBasicUpgradesMaxedOut(*stat, train->Stats);
    // The cap is the level at which buying stops. With UpgradesBasic 5 it is 6: level 5 can still
    // be raised, level 6 is refused. If UpgradesAdvanced is 3, capacity goes on to 9 once the
    // basic upgrades are maxed. The sum is 64-bit so it cannot overflow.
    std::int64_t cap = static_cast<std::int64_t>(stat->UpgradesBasic) + 1;
    if (Stat == PassengerTrainStat::Capacity && basicsMaxed) cap += stat->UpgradesAdvanced;

    std::int32_t* level = nullptr;
    std::int32_t* value = nullptr;
    std::int32_t growth = 0;
    switch (Stat) {
    case PassengerTrainStat::Capacity:
        level = &train->Stats.PassengerCapacity.Level;
        value = &train->Stats.PassengerCapacity.Capacity;
        growth = stat->CapacityGrowth;
        break;
    case PassengerTrainStat::Durability:
        level = &train->Stats.Durability.Level;
        value = &train->Stats.Durability.Durability;
        growth = stat->DurabilityGrowth;
        break;
    case PassengerTrainStat::FuelEfficiency:
        level = &train->Stats.FuelEfficiency.Level;
        value = &train->Stats.FuelEfficiency.FuelEfficiency;
        growth = stat->FuelEfficiencyGrowth;
        break;
    case PassengerTrainStat::Speed:
        level = &train->Stats.Speed.Level;
        value = &train->Stats.Speed.Speed;
        growth = stat->SpeedGrowth;
        break;
    }
    if (*level >= cap) return nullptr;
    // Asked with the level before the increment, so the row belongs to the step being bought.
    const auto row = model.GetStatUpgradeDefinition(*stat, *level);
    // A step without its price row cannot be paid.
    if (!row) return nullptr;
    const ValueObjects::IPrice* price = nullptr;
    switch (Stat) {
    case PassengerTrainStat::Capacity:
        // The flag that raised the cap also picks the price, so the extra capacity levels are paid
        // at the advanced price.
        price = basicsMaxed ? &row->AdvancedCapacityPrice() : &row->CapacityPrice();
        break;
    case PassengerTrainStat::Durability: price = &row->DurabilityPrice(); break;
    case PassengerTrainStat::FuelEfficiency: price = &row->FuelCostPrice(); break;
    case PassengerTrainStat::Speed: price = &row->SpeedPrice(); break;
    }
    if (price->Items() && !GameModelExtensions::HasEnoughMaterials(context, *price->Items())) {
        Log::Debug("not enough materials to buy", "PassengerTrainUpgradeStatCommand");
        return nullptr;
    }
    auto* automation = context.template GetReadOnly<RollingStock::IPassengerAutomationUpkeep>();
    // Runs while the record still holds the old capacity, so this upgrade cannot affect what it
    // computes; it must stay ahead of the writes below.
    if (Stat == PassengerTrainStat::Capacity && automation != nullptr) automation->RecalculateCurrentIncome();
    GameModelExtensions::RemoveMaterials(context, *price);
    // The train's own level rises with each stat bought. A speed upgrade with growth 15 takes the
    // train from level 7 to 8, the stat from 3 to 4 and its value from 120 to 135.
    train->Level = WrappingAdd(train->Level, 1);
    *level = WrappingAdd(*level, 1);
    *value = WrappingAdd(*value, growth);
    // The train's current durability grows along with the stat, so the distance between them
    // stays: 60 against 100 with growth 10 becomes 70 against 110.
    if (Stat == PassengerTrainStat::Durability) train->Durability = WrappingAdd(train->Durability, growth);
    // Comes after the writes so that the new capacity is in place, and only for a train assigned
    // to an automation line.
    if (Stat == PassengerTrainStat::Capacity && automation != nullptr && train->PassengerAutomationLineDefinitionId) {
        automation->RecalculateCurrentMilestone(train->PassengerAutomationLineDefinitionId);
    }
    context.EventAggregator()->Trigger(
        PassengerTrainModelEvents::PassengerTrainStatChangedEvent{data.PassengerTrainReference});
    return CommandOutput::Server();
}

// The template's body is in this source file, so other files can link only against the
// instantiations listed here. A new stat needs a line here and a case in both switches.
template class PassengerTrainUpgradeStatCommand<PassengerTrainUpgradeCapacityStatInput, PassengerTrainStat::Capacity>;
template class PassengerTrainUpgradeStatCommand<PassengerTrainUpgradeDurabilityStatInput,
                                                PassengerTrainStat::Durability>;
template class PassengerTrainUpgradeStatCommand<PassengerTrainUpgradeFuelEfficiencyStatInput,
                                                PassengerTrainStat::FuelEfficiency>;
template class PassengerTrainUpgradeStatCommand<PassengerTrainUpgradeSpeedStatInput, PassengerTrainStat::Speed>;

// The remaining steps run even when the train is not found. The park event is raised after the
// route and the station rail are freed but before RemoveJobFrom, so its handlers run before the
// job is removed; moving it would change what they see. The rail point's reservation is lifted
// last, if there is a point.
const ICommandOutputData* PassengerTrainParkToDepotCommand::Execute(PassengerTrainParkToDepotInput data) {
    auto& model = Context()->Require<PassengerTrainModel>();
    if (PassengerTrainData* train = model.FindPassengerTrain(data.PassengerTrainReference)) train->WasSpedUp = false;
    Context()->Require<TrainRoute::TrainRouteModel>().RemoveTrainRoute(data.PassengerTrainReference);
    if (auto* station = Context()->Get<PassengerStation::PassengerStationModel>()) station->ReleaseRail(data.RailId);
    Context()->EventAggregator()->Trigger(
        PassengerTrainModelEvents::PassengerTrainParkToDepotEvent{data.PassengerTrainReference});
    model.RemoveJobFrom(data.PassengerTrainReference);
    if (Trainyard::RailPoint* point = data.RailPoint.Point()) point->SetIsReserved(false);
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerTrainSpeedUpCommand::Execute(PassengerTrainSpeedUpInput data) {
    auto& routes = Context()->Require<TrainRoute::TrainRouteModel>();
    auto& model = Context()->Require<PassengerTrainModel>();
    PassengerTrainData* train = model.FindPassengerTrain(data.PassengerTrainReference);
    TrainRoute::TrainRouteData* route = nullptr;
    for (auto& candidate : routes.Data().TrainRoutes) {
        if (candidate.TrainReference.Reference() == data.PassengerTrainReference.Id()) {
            // Points into the route list itself, so the new arrival time below reaches the stored
            // route.
            route = &candidate;
            break;
        }
    }
    if (train == nullptr || route == nullptr) return nullptr;
    // One reading of the clock serves the price, the arrival and the durability regeneration, so
    // all three agree on the moment.
    const System::DateTime now = Context()->ServerTime();
    // The cost must be calculated before ArrivalAt is overwritten, while the route still has its
    // original arrival.
    const ValueObjects::Material price = routes.CalculateTrainSpeedUpCost(data.PassengerTrainReference, now);
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(price.DefinitionId, price.Amount);
    route->Schedule.ArrivalAt = now;
    Context()->EventAggregator()->Trigger(TrainRoute::TrainRouteEvents::TrainRouteChangedEvent{*route, true});
    train->WasSpedUp = true;
    model.SetDurabilityRegenerationAt(data.PassengerTrainReference, now);
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerTrainUseDurabilityConsumableCommand::Execute(
    PassengerTrainUseDurabilityConsumableInput data) {
    auto& model = Context()->Require<PassengerTrainModel>();
    PassengerTrainData* train = model.FindPassengerTrain(data.PassengerTrainReference);
    if (train == nullptr) return nullptr;
    const auto consumable =
        Context()->RequireDefinitions().Get<::Definitions::LocomotiveDurabilityConsumableDefinition>(
            data.LocomotiveDurabilityConsumableDefinitionId.Id());
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(consumable->MaterialId(), 1);
    // Only the train's current durability rises, for example from 40 by 25 to 65; the stat's level
    // and value stay. One unit of the consumable's material pays for it.
    train->Durability = WrappingAdd(train->Durability, consumable->DurabilityAmount);
    auto* bus = Context()->EventAggregator();
    bus->Trigger(PassengerTrainModelEvents::PassengerTrainStatChangedEvent{data.PassengerTrainReference});
    bus->Trigger(PassengerTrainModelEvents::PassengerTrainDurabilityRestoredWithConsumableEvent{train->DefinitionId});
    return CommandOutput::Server();
}

// Returns no output; null data is ignored and everything else is left to the model.
void PassengerTrainAssignReferenceCommand::Execute(const std::shared_ptr<PassengerTrainAssignReferenceInput>& data) {
    if (!data) return;
    Context()->Require<PassengerTrainModel>().AssignPassengerTrainReference(
        data->PassengerTrainDefinitionId, data->PassengerTrainReference, data->PassengerTrainStatDefinitionId,
        data->EventId);
}

} // namespace Game::Model::PassengerTrain
