/*
 * Executes the factory commands by changing the factory records and the warehouse stock together.
 * Commands that charge find the factory first, so an unknown id ends in a NullReferenceException
 * before anything is taken. Null is returned, with nothing changed, when the slots are full or no
 * next level exists. Payment comes before the change it pays for, except in scheduling, where the
 * slot is added first. Where events are triggered here, they follow the state changes, and the
 * output is returned last.
 */
#include "Scripts/Game/Model/Factory/FactoryCommands.h"

#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Factory {

// Only the inputs declared in this namespace's header are defined here; the unlock and upgrade
// inputs are brought in from other headers by using-declarations.
QUARROWE_COMMAND_INPUT_DEFINE(FactoryScheduleProductProductionInput, FactoryDefinitionId, FactoryRecipeDefinitionId,
                              FactorySlotId);
QUARROWE_COMMAND_INPUT_DEFINE(FactoryCollectProductInput, FactoryDefinitionId, FactorySlotId, MaterialAmounts);
QUARROWE_COMMAND_INPUT_DEFINE(FactoryPurchaseSlotInput, FactoryDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(DEBUG_CreateFactoryDataInput, FactoryDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(FactoryUseWorkerConsumableInput, FactoryDefinitionId,
                              FactoryWorkerConsumableDefinitionId);

using Events = FactoryModelEvents;
using Quarrowe::Common::ICommandOutputData;

namespace {

constexpr std::string_view LogTag = "FactoryCommands";

void RemoveMaterialItems(GameModelContext& context, const std::vector<ValueObjects::Item>& items) {
    context.Require<Warehouse::WarehouseModel>().Remove(items);
}

// Shared body of both upgrade commands: forGems selects which price of the next level is removed,
// and everything else is the same for the two.
const ICommandOutputData* Upgrade(GameModelContext& context, const Identifiers::FactoryId& factoryId, bool forGems) {
    auto& factories = context.Require<FactoryModel>();
    const FactoryData* factory = factories.FindFactory(factoryId);
    if (factory == nullptr) throw System::NullReferenceException();
    const auto next = factories.GetNextLevelDefinition(*factory);
    // At the last level there is no next definition, so this logs and leaves before any price is
    // removed.
    if (!next) {
        Log::Error(System::String::Format("Cant upgrade factory to next level {0}", factory->LevelDefinitionId.Id()),
                   LogTag);
        return nullptr;
    }
    // The price goes first, so an exception thrown while removing it leaves the upgrade unstarted
    // and both events untriggered.
    GameModelExtensions::RemoveMaterials(context, forGems ? next->GemPrice() : next->UpgradePrice());
    factories.StartUpgradeFactory(factoryId);
    context.EventAggregator()->Trigger(Events::FactoryChangedEvent{factoryId});
    context.EventAggregator()->Trigger(Events::FactoryUpgradeStartedEvent{factoryId});
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* DEBUG_CreateFactoryDataCommand::Execute(DEBUG_CreateFactoryDataInput data) {
    Context()->Require<FactoryModel>().UnlockFactory(data.FactoryDefinitionId);
    return CommandOutput::Client();
}

// The event follows the unlock, so it is not triggered if the model throws. The debug command
// above triggers no such event itself.
const ICommandOutputData* FactoryUnlockCommand::Execute(FactoryUnlockInput data) {
    Context()->Require<FactoryModel>().UnlockFactory(data.FactoryDefinitionId);
    Context()->EventAggregator()->Trigger(Events::FactoryBuildEvent{data.FactoryDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryScheduleProductProductionCommand::Execute(FactoryScheduleProductProductionInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    if (factory == nullptr) throw System::NullReferenceException();
    // Slots holds only the slots in use, while SlotsCount is how many the factory may use. With a
    // count of 3, two entries let the command go on and three stop it here, before price or
    // workers are touched.
    if (static_cast<std::int64_t>(factory->Slots.size()) >= factory->SlotsCount) return nullptr;

    const auto recipe = Context()->RequireDefinitions().Get<::Definitions::FactoryRecipeDefinition>(
        data.FactoryRecipeDefinitionId.Id());
    // Both an absent and an empty product list must be ruled out, because front() on an empty
    // vector is undefined.
    if (!recipe->Product() || recipe->Product()->empty())
        throw System::InvalidOperationException("The recipe " + recipe->IdRaw + " makes no product.");
    // Only the first product of the recipe is produced; later entries play no part here.
    const ValueObjects::Item& first = recipe->Product()->front();
    const Identifiers::MaterialId product(first.Value);
    std::int32_t amount = first.Amount;
    // Stays empty when the recipe has no price or the conversion gives no items; scaling and
    // removal then work on an empty list.
    std::vector<ValueObjects::Item> price;
    if (recipe->Price()) {
        const auto converted =
            Context()->Require<MaterialAvailability::IMaterialAvailabilityModel>().ConvertToItemCollectionVO(
                *recipe->Price());
        if (converted.Items()) price = *converted.Items();
    }
    // Must run before the slot is built and the price removed, since both use the amount and price
    // as this call leaves them.
    factories.ApplyEventFactoryScalingCoef(data.FactoryDefinitionId, amount, price);

    // The time is read once so that start and finish differ by exactly the recipe's duration: 90
    // seconds gives a finish 90 seconds after the start.
    const System::DateTime now = Context()->ServerTime();
    factory->Slots.push_back(
        FactorySlotData::Make(data.FactorySlotId, data.FactoryRecipeDefinitionId, now, now.AddSeconds(recipe->Duration),
                              ValueObjects::MaterialItems(ValueObjects::Material(product, amount))));
    RemoveMaterialItems(*Context(), price);
    // Looked up again so that the write below does not depend on a pointer taken before the
    // warehouse call. The factory must still exist at this point.
    factory = factories.FindFactory(data.FactoryDefinitionId);
    // Adding the negated count subtracts: 10 workers and a recipe needing 3 leave 10 + -3 = 7.
    factory->Workers = ValueObjects::Detail::WrappingAdd(factory->Workers, -recipe->Workers);

    auto* bus = Context()->EventAggregator();
    bus->Trigger(Events::FactoryWorkersChangedEvent{data.FactoryDefinitionId});
    bus->Trigger(Events::FactorySlotChangedEvent{data.FactorySlotId, data.FactoryDefinitionId});
    bus->Trigger(Events::FactoryProductionStartedEvent{data.FactoryDefinitionId, product});
    bus->Trigger(Events::FactoryChangedEvent{data.FactoryDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryCollectProductCommand::Execute(FactoryCollectProductInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    if (factory == nullptr) throw System::NullReferenceException();
    // The first slot with the id wins. The pointer refers into the factory's own vector, so it
    // holds only while no slot is added or removed.
    FactorySlotData* slot = nullptr;
    for (FactorySlotData& candidate : factory->Slots) {
        if (candidate.Id == data.FactorySlotId) slot = &candidate;
        if (slot != nullptr) break;
    }
    if (slot == nullptr) throw System::NullReferenceException();
    if (!data.MaterialAmounts.Items || data.MaterialAmounts.Items->empty())
        throw System::ArgumentException("Nothing to collect.");
    const ValueObjects::Material requested = data.MaterialAmounts.Items->front();
    // Copied, so the amounts stay readable after the slot is rewritten. A slot with no stored
    // material falls back to a default Material instead of calling front() on an empty list.
    const ValueObjects::Material held = slot->MaterialAmounts.Items && !slot->MaterialAmounts.Items->empty()
                                            ? slot->MaterialAmounts.Items->front()
                                            : ValueObjects::Material();
    auto& warehouse = Context()->Require<Warehouse::WarehouseModel>();
    // From a slot holding 10, a request for 4 adds 4 to the warehouse and leaves 6 in the slot. A
    // request for 10 is not below 10, so it takes the other branch and the slot is removed.
    if (requested.Amount < held.Amount) {
        warehouse.Add(requested.DefinitionId, requested.Amount);
        slot->MaterialAmounts =
            ValueObjects::MaterialItems(ValueObjects::Material(held.DefinitionId, held.Amount - requested.Amount));
    } else {
        warehouse.Add(requested.DefinitionId, requested.Amount);
        factories.RemoveSlot(data.FactoryDefinitionId, data.FactorySlotId);
    }
    auto* bus = Context()->EventAggregator();
    bus->Trigger(Events::FactorySlotChangedEvent{data.FactorySlotId, data.FactoryDefinitionId});
    bus->Trigger(Events::FactoryChangedEvent{data.FactoryDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryPurchaseSlotCommand::Execute(FactoryPurchaseSlotInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    // Read before SlotsCount goes up, so the price belongs to the count as it stood before the
    // purchase.
    const std::int32_t price = factories.GetSlotGemPriceAmount(data.FactoryDefinitionId);
    FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    if (factory == nullptr) throw System::NullReferenceException();
    Context()->Require<Warehouse::WarehouseModel>().Remove(ValueObjects::Material(Warehouse::MaterialIds::Gems, price));
    factory = factories.FindFactory(data.FactoryDefinitionId);
    factory->SlotsCount = ValueObjects::Detail::WrappingAdd(factory->SlotsCount, 1);
    auto* bus = Context()->EventAggregator();
    // No slot id is given, because buying raises only the count; a slot record first appears when
    // a recipe is scheduled.
    bus->Trigger(Events::FactorySlotChangedEvent{std::nullopt, data.FactoryDefinitionId});
    bus->Trigger(Events::FactoryChangedEvent{data.FactoryDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryUseWorkerConsumableCommand::Execute(FactoryUseWorkerConsumableInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    // This lookup only proves that the factory exists before a consumable is used up; the pointer
    // to write through is fetched after the removal.
    if (factories.FindFactory(data.FactoryDefinitionId) == nullptr) throw System::NullReferenceException();
    const auto consumable = Context()->RequireDefinitions().Get<::Definitions::FactoryWorkerConsumableDefinition>(
        data.FactoryWorkerConsumableDefinitionId.Id());
    Context()->Require<Warehouse::WarehouseModel>().Remove(ValueObjects::Material(consumable->MaterialId(), 1));
    FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    // A factory with 8 workers and a consumable worth 5 ends at 13; no maximum is applied here.
    factory->Workers = ValueObjects::Detail::WrappingAdd(factory->Workers, consumable->WorkersAmount);
    Context()->EventAggregator()->Trigger(Events::FactoryWorkersChangedEvent{data.FactoryDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryUpgradeCommand::Execute(FactoryUpgradeInput data) {
    return Upgrade(*Context(), data.FactoryDefinitionId, false);
}

const ICommandOutputData* FactoryUpgradeForGemsCommand::Execute(FactoryUpgradeForGemsInput data) {
    return Upgrade(*Context(), data.FactoryDefinitionId, true);
}

const ICommandOutputData* FactorySpeedUpUpgradeCommand::Execute(FactorySpeedUpUpgradeInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    const FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    if (factory == nullptr) throw System::NullReferenceException();
    // The charge is worked out from the finish time, so it has to come before the next call ends
    // the timer.
    GameModelExtensions::PayGemSpeedUp(*Context(), factory->UpgradeFinishedAt);
    factories.SpeedUpFactoryUpgrade(data.FactoryDefinitionId);
    return CommandOutput::Server();
}

const ICommandOutputData* FactoryFinishUpgradeCommand::Execute(FactoryFinishUpgradeInput data) {
    auto& factories = Context()->Require<FactoryModel>();
    const FactoryData* factory = factories.FindFactory(data.FactoryDefinitionId);
    if (factory == nullptr) throw System::NullReferenceException();
    // Without a next level there is nothing to apply, so the factory is left as it is and null is
    // returned.
    if (!factories.GetNextLevelDefinition(*factory)) return nullptr;
    factories.LevelUpFactory(data.FactoryDefinitionId);
    return CommandOutput::Server();
}

} // namespace Game::Model::Factory
