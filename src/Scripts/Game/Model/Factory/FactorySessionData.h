#pragma once
// The "factory" block: one record per factory the player owns, with its workers, its level, its
// production slots and a running upgrade.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/DateTime.h"

namespace Game::Model::Factory {

struct FactorySlotData {
    // The decimal text of a number from 0 to 999, unique within the factory.
    Identifiers::FactorySlotId Id;
    Identifiers::FactoryRecipeId RecipeDefinitionId;
    System::DateTime StartedAt;
    System::DateTime FinishAt;
    // The product still to collect: one entry (product, amount).
    ValueObjects::MaterialItems MaterialAmounts;
    // Set once, by the tick that finds FinishAt passed.
    bool IsProductionCompleted = false;

    static FactorySlotData Make(Identifiers::FactorySlotId id, Identifiers::FactoryRecipeId recipeDefinitionId,
                                System::DateTime startedAt, System::DateTime finishAt,
                                ValueObjects::MaterialItems materialAmounts);
};
QUARROWE_BACKEND_JSON_DECLARE(FactorySlotData);

struct FactoryData {
    Identifiers::FactoryId DefinitionId;
    // May exceed the maximum (worker consumables) and is not clamped at zero when a recipe takes workers.
    std::int32_t Workers = 0;
    Identifiers::FactoryLevelId LevelDefinitionId;
    // From when the next workers are counted.
    System::DateTime WorkersRegeneratedAt;
    // Default slots plus purchased ones.
    std::int32_t SlotsCount = 0;
    // The occupied slots, in the order they were scheduled.
    std::vector<FactorySlotData> Slots;
    // The zero date-time while no upgrade runs.
    System::DateTime UpgradeFinishedAt;

    // An empty slot list, workers counted from serverTime, no upgrade.
    static FactoryData Make(Identifiers::FactoryId definitionId, Identifiers::FactoryLevelId levelDefinitionId,
                            std::int32_t slotsCount, std::int32_t workers, System::DateTime serverTime);
};
QUARROWE_BACKEND_JSON_DECLARE(FactoryData);

struct FactorySessionData {
    std::vector<FactoryData> Factories;
};
QUARROWE_BACKEND_JSON_DECLARE(FactorySessionData);

} // namespace Game::Model::Factory
