#pragma once
// The upgrade members every trainyard building model has: its level, the next level's prices and
// the state of a running upgrade or construction. The building models (warehouse, depots, fuel
// station, cargo crane, supply depot, passenger station) implement it.
#include <cstdint>
#include <optional>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Game::Model::Trainyard {

struct BuildingLevelDefinition {
    std::int32_t Level = 0;
    // The level row's integer id; the warehouse counts its level by it.
    std::int32_t LevelId = 0;
};

struct BuildingNextLevelDefinition {
    ValueObjects::ItemCollectionVO UpgradePrice;
    // Seconds.
    std::int32_t UpgradeDuration = 0;
    Identifiers::EraYearId RequiredEraYear;
    ValueObjects::ItemCollectionVO GemPrice;
    Identifiers::EraYearId GemRequiredEraYear;
};

class IUpgradableBuildingModel {
public:
    virtual ~IUpgradableBuildingModel() = default;
    // An upgrade finish time is set, is not the maximum date and is not later than the server time.
    virtual bool CanFinishUpgrade() const = 0;
    virtual BuildingLevelDefinition LevelDefinition() const = 0;
    // None at the last level.
    virtual std::optional<BuildingNextLevelDefinition> NextLevelDefinition() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
};

} // namespace Game::Model::Trainyard
