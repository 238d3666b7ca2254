#pragma once
// One platform rail of the passenger station and the train that holds it, as the station's data
// block carries them. The trainyard's unload point of the rail keeps the model's record shared.
#include <optional>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::PassengerStation {

struct PassengerTrainRailData {
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    System::DateTime LoadedAt;
    System::DateTime UnloadedAt;
};
QUARROWE_BACKEND_JSON(PassengerTrainRailData, PassengerTrainReference, LoadedAt, UnloadedAt)

struct PassengerStationRailData {
    Identifiers::RailId Id;
    // None while the rail is free.
    std::optional<PassengerTrainRailData> Train;
    // When the rail was last released; 2999-12-31 while a train holds it.
    System::DateTime AvailableFrom;
};
QUARROWE_BACKEND_JSON(PassengerStationRailData, Id, Train, AvailableFrom)

} // namespace Game::Model::PassengerStation
