/*
 * Lists the members of the factory records for the backend's JSON and builds new slot and factory
 * records from plain values. Both Make functions store their arguments as given, so ids, times and
 * counts must be right before the call.
 */
#include "Scripts/Game/Model/Factory/FactorySessionData.h"

#include <utility>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Factory {

QUARROWE_BACKEND_JSON_DEFINE(FactorySlotData, Id, RecipeDefinitionId, StartedAt, FinishAt, MaterialAmounts,
                             IsProductionCompleted)
QUARROWE_BACKEND_JSON_DEFINE(FactoryData, DefinitionId, Workers, LevelDefinitionId, WorkersRegeneratedAt, SlotsCount,
                             Slots, UpgradeFinishedAt)
QUARROWE_BACKEND_JSON_DEFINE(FactorySessionData, Factories)

FactorySlotData FactorySlotData::Make(Identifiers::FactorySlotId id, Identifiers::FactoryRecipeId recipeDefinitionId,
                                      System::DateTime startedAt, System::DateTime finishAt,
                                      ValueObjects::MaterialItems materialAmounts) {
    FactorySlotData slot;
    slot.Id = std::move(id);
    slot.RecipeDefinitionId = std::move(recipeDefinitionId);
    slot.StartedAt = startedAt;
    slot.FinishAt = finishAt;
    slot.MaterialAmounts = std::move(materialAmounts);
    // IsProductionCompleted keeps its default of false even when finishAt has already passed; the
    // flag is left to the tick.
    return slot;
}

FactoryData FactoryData::Make(Identifiers::FactoryId definitionId, Identifiers::FactoryLevelId levelDefinitionId,
                              std::int32_t slotsCount, std::int32_t workers, System::DateTime serverTime) {
    FactoryData data;
    data.DefinitionId = std::move(definitionId);
    data.LevelDefinitionId = std::move(levelDefinitionId);
    data.SlotsCount = slotsCount;
    data.Workers = workers;
    // Counting starts at the creation time, so a new factory earns no workers for the time before
    // it existed.
    data.WorkersRegeneratedAt = serverTime;
    return data;
}

} // namespace Game::Model::Factory
