#pragma once
// Events of the region scene.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Region {

struct RegionEvents {
    // The region's locations are registered and its routes by location are built.
    struct LoadedLocationAndTrainData {
        QUARROWE_OBJECT_EVENT(LoadedLocationAndTrainData,
                              "Game.Presentation.Region.RegionEvents+LoadedLocationAndTrainData");
    };
    // A job of a location listed at the location's first show.
    struct JobClaimedEvent {
        QUARROWE_VALUE_EVENT(JobClaimedEvent, "Game.Presentation.Region.RegionEvents+JobClaimedEvent");
        Model::Identifiers::JobId JobId;
    };
    // A job of a location listed, every time the location's jobs are listed.
    struct RegionJobShownEvent {
        QUARROWE_VALUE_EVENT(RegionJobShownEvent, "Game.Presentation.Region.RegionEvents+RegionJobShownEvent");
        Model::Identifiers::JobId JobId;
    };
};

} // namespace Game::Presentation::Region
