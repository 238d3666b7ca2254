#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Region {

struct RegionModelEvents {
    RegionModelEvents() = delete;

    // A region was unlocked.
    struct RegionChangedEvent {
        QUARROWE_VALUE_EVENT(RegionChangedEvent, "Game.Model.Region.RegionModelEvents+RegionChangedEvent");
    };
    // The region screen has loaded a region; its views wait for this before they build.
    struct RegionLoadedEvent {
        QUARROWE_VALUE_EVENT(RegionLoadedEvent, "Game.Model.Region.RegionModelEvents+RegionLoadedEvent");
        Identifiers::RegionId RegionId;
    };
};

} // namespace Game::Model::Region
