#pragma once
// The "train_cargo" block: the cargo the backend loaded onto each cargo train.
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/DateTime.h"

namespace Game::Model::TrainCargo {

struct TrainCargoData {
    Identifiers::LocomotiveReferenceId Reference;
    // The amount still aboard.
    ValueObjects::Material MaterialAmount;
    // Kept as the backend sends them; the client reads neither.
    System::DateTime LoadedAt;
    System::DateTime UnloadedAt;
};
QUARROWE_BACKEND_JSON(TrainCargoData, Reference, MaterialAmount, LoadedAt, UnloadedAt)

struct TrainCargoSessionData {
    std::vector<TrainCargoData> TrainCargos;
};
QUARROWE_BACKEND_JSON(TrainCargoSessionData, TrainCargos)

struct TrainCargoEvents {
    TrainCargoEvents() = delete;
    // The cargo list changed.
    struct TrainCargoChangedEvent {
        QUARROWE_VALUE_EVENT(TrainCargoChangedEvent, "Game.Model.Job.TrainCargoEvents+TrainCargoChangedEvent");
    };
};

} // namespace Game::Model::TrainCargo
