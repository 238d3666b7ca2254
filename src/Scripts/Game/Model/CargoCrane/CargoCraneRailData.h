#pragma once
// One crane rail of the player's cargo crane and the train that holds it, as the crane's data
// block carries them. The trainyard's unload point of the rail keeps the model's record shared,
// so that it sees the rail's train change without being mapped again.
#include <optional>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::CargoCrane {

struct CargoCraneTrainData {
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    // The end of loading; not loading when zero or in the past.
    System::DateTime LoadedAt;
    // The end of unloading; 1970-01-01 while unloading has not started.
    System::DateTime UnloadedAt;
};
QUARROWE_BACKEND_JSON(CargoCraneTrainData, LocomotiveReference, LoadedAt, UnloadedAt)

struct CargoCraneRailData {
    // The rail id text of the trainyard unload point the rail belongs to.
    Identifiers::RailId Id;
    std::optional<CargoCraneTrainData> Train;
    // The rail is held until then; a new rail has the zero date-time.
    System::DateTime AvailableFrom;
};
QUARROWE_BACKEND_JSON(CargoCraneRailData, Id, Train, AvailableFrom)

} // namespace Game::Model::CargoCrane
