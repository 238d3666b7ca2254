#pragma once
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Warehouse {

struct WarehouseEvents {
    WarehouseEvents() = delete;

    // Queued for every change of an amount: it reaches handlers at the next tick.
    struct MaterialChangedEvent {
        QUARROWE_VALUE_EVENT(MaterialChangedEvent, "Game.Model.Warehouse.WarehouseEvents+MaterialChangedEvent");
        Identifiers::MaterialId MaterialId;
        // The change; negative for a removal.
        std::int32_t Amount = 0;
        // Held right after the change.
        std::int32_t TotalAmount = 0;
    };
    // The upgrade time ran out or was sped up; Level is left empty.
    struct WarehouseUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(WarehouseUpgradeEndEvent, "Game.Model.Warehouse.WarehouseEvents+WarehouseUpgradeEndEvent");
        std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> Level;
    };
    // The claimed upgrade was applied; Level is the new row.
    struct WarehouseUpgradedEvent {
        QUARROWE_VALUE_EVENT(WarehouseUpgradedEvent, "Game.Model.Warehouse.WarehouseEvents+WarehouseUpgradedEvent");
        std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> Level;
    };
};

} // namespace Game::Model::Warehouse
