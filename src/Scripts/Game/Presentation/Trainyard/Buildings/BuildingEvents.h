#pragma once
// The trainyard buildings' events. Declared apart from the buildings so that the models, which
// raise them when a timed upgrade starts, need nothing else of the presentation.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Trainyard::Buildings {

struct BuildingEvents {
    BuildingEvents() = delete;

    // A trainyard building started its timed upgrade.
    struct BuildingUpgradeStartedEvent {
        QUARROWE_VALUE_EVENT(BuildingUpgradeStartedEvent,
                             "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeStartedEvent");
        Game::Model::Identifiers::TrainYardBuildingId BuildingId;
    };
    // A building view first saw the building's upgrade ready to claim (once per upgrade).
    struct BuildingUpgradeTimeCompletedEvent {
        QUARROWE_VALUE_EVENT(BuildingUpgradeTimeCompletedEvent,
                             "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeTimeCompletedEvent");
        Game::Model::Identifiers::TrainYardBuildingId BuildingId;
    };
    // The player claimed a trainyard building's finished upgrade.
    struct BuildingUpgradeClaimedEvent {
        QUARROWE_VALUE_EVENT(BuildingUpgradeClaimedEvent,
                             "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeClaimedEvent");
        Game::Model::Identifiers::TrainYardBuildingId BuildingId;
    };
};

} // namespace Game::Presentation::Trainyard::Buildings
