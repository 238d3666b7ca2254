#pragma once
// The "wagon_depot" block: the depot level, the basic-wagon level of each category, the stock of
// advanced wagons and the running upgrade's end.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "System/DateTime.h"

namespace Game::Model::Rewards {
QUARROWE_BACKEND_JSON(WagonData, DefinitionId, Amount)
}

namespace Game::Model::WagonDepot {

// An amount of one wagon model; trains, command inputs and the depot's queries pass lists of it.
using WagonData = Rewards::WagonData;

struct BasicWagonCategoryLevel {
    Identifiers::WagonCategoryId CategoryDefinition;
    // The category's current "wagon_default_level" row.
    Identifiers::WagonDefaultLevelId LevelDefinition;
};
QUARROWE_BACKEND_JSON(BasicWagonCategoryLevel, CategoryDefinition, LevelDefinition)

struct WagonDepotWagonData {
    WagonDepotWagonData() = default;
    WagonDepotWagonData(Identifiers::WagonId definitionId, std::int32_t amount, std::int32_t totalAmount)
        : DefinitionId(std::move(definitionId)), AvailableAmount(amount), TotalAmount(totalAmount) {}

    Identifiers::WagonId DefinitionId;
    // In the depot now.
    std::int32_t AvailableAmount = 0;
    // Owned, in the depot or on trains.
    std::int32_t TotalAmount = 0;
};
QUARROWE_BACKEND_JSON(WagonDepotWagonData, DefinitionId, AvailableAmount, TotalAmount)

struct WagonDepotSessionData {
    std::int32_t Level = 0;
    std::vector<BasicWagonCategoryLevel> BasicWagonCategoryLevels;
    std::vector<WagonDepotWagonData> Wagons;
    std::int32_t FilledCapacity = 0;
    // Zero ticks or 1970-01-01 while no upgrade runs.
    System::DateTime UpgradeFinishedAt;
};
QUARROWE_BACKEND_JSON(WagonDepotSessionData, Level, BasicWagonCategoryLevels, Wagons, FilledCapacity, UpgradeFinishedAt)

} // namespace Game::Model::WagonDepot
