#pragma once
// The factory model's events, raised at once on the game model's bus.
#include <memory>
#include <optional>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
class FactoryLevelDefinition;
}

namespace Game::Model::Factory {

struct FactoryModelEvents {
    FactoryModelEvents() = delete;

    // A slot was scheduled, collected or bought; a bought slot carries no slot id.
    struct FactorySlotChangedEvent {
        QUARROWE_VALUE_EVENT(FactorySlotChangedEvent, "Game.Model.Factory.FactoryModelEvents+FactorySlotChangedEvent");
        std::optional<Identifiers::FactorySlotId> FactorySlotId;
        Identifiers::FactoryId FactoryId;
    };
    struct FactoryWorkersChangedEvent {
        QUARROWE_VALUE_EVENT(FactoryWorkersChangedEvent,
                             "Game.Model.Factory.FactoryModelEvents+FactoryWorkersChangedEvent");
        Identifiers::FactoryId FactoryId;
    };
    struct FactoryChangedEvent {
        QUARROWE_VALUE_EVENT(FactoryChangedEvent, "Game.Model.Factory.FactoryModelEvents+FactoryChangedEvent");
        Identifiers::FactoryId FactoryId;
    };
    struct FactoryUpgradeStartedEvent {
        QUARROWE_VALUE_EVENT(FactoryUpgradeStartedEvent,
                             "Game.Model.Factory.FactoryModelEvents+FactoryUpgradeStartedEvent");
        Identifiers::FactoryId FactoryId;
    };
    // The upgrade time ran out or was sped up; the level is still to be claimed.
    struct FactoryUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(FactoryUpgradeEndEvent, "Game.Model.Factory.FactoryModelEvents+FactoryUpgradeEndEvent");
        Identifiers::FactoryId FactoryId;
    };
    struct FactoryProductionStartedEvent {
        QUARROWE_VALUE_EVENT(FactoryProductionStartedEvent,
                             "Game.Model.Factory.FactoryModelEvents+FactoryProductionStartedEvent");
        Identifiers::FactoryId FactoryId;
        Identifiers::MaterialId MaterialId;
    };
    // Raised once per slot, by the tick that finds its time up.
    struct FactoryProductionCompletedEvent {
        QUARROWE_VALUE_EVENT(FactoryProductionCompletedEvent,
                             "Game.Model.Factory.FactoryModelEvents+FactoryProductionCompletedEvent");
        Identifiers::FactoryId FactoryId;
        Identifiers::MaterialId MaterialId;
    };
    // A factory became the player's (the factory unlock command raises it).
    struct FactoryBuildEvent {
        QUARROWE_VALUE_EVENT(FactoryBuildEvent, "Game.Model.Factory.FactoryModelEvents+FactoryBuildEvent");
        Identifiers::FactoryId FactoryId;
    };
    // A claimed upgrade was applied; LevelDefinition is the new row.
    struct FactoryUpgradedEvent {
        QUARROWE_VALUE_EVENT(FactoryUpgradedEvent, "Game.Model.Factory.FactoryModelEvents+FactoryUpgradedEvent");
        Identifiers::FactoryId FactoryId;
        std::shared_ptr<const ::Definitions::FactoryLevelDefinition> LevelDefinition;
    };
};

} // namespace Game::Model::Factory
