#pragma once
// Wagons that reach the wagon depot's rails: its train manager takes them. The train and rail
// point pointers are valid while the event is handled.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Trainyard {
class RailPoint;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

struct WagonDepotTrainManagerEvents {
    WagonDepotTrainManagerEvents() = delete;

    struct WagonsArrivedAtCargoTeleport {
        QUARROWE_VALUE_EVENT(
            WagonsArrivedAtCargoTeleport,
            "Game.Model.Trainyard.Depos.WagonDepot.WagonDepotTrainManagerEvents+WagonsArrivedAtCargoTeleport");
        TrainyardTrain* Train = nullptr;
    };
    struct WagonsArrivedAtDepotSplit {
        QUARROWE_VALUE_EVENT(
            WagonsArrivedAtDepotSplit,
            "Game.Model.Trainyard.Depos.WagonDepot.WagonDepotTrainManagerEvents+WagonsArrivedAtDepotSplit");
        TrainyardTrain* Train = nullptr;
        Game::Model::Trainyard::RailPoint* RailPoint = nullptr;
    };
};

} // namespace Game::Presentation::Trainyard
