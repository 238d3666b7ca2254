#pragma once
// What a trainyard train tells the train visuals and the tutorial about its convoy. The convoy
// pointer is valid while the event is handled.
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Train {
class AIConvoyData;
}

namespace Game::Presentation::Train {

struct TrainEvents {
    TrainEvents() = delete;

    // The convoy's vehicles were just created and placed.
    struct TrainLeadingVehicleSetEvent {
        QUARROWE_VALUE_EVENT(TrainLeadingVehicleSetEvent,
                             "Game.Presentation.Train.TrainEvents+TrainLeadingVehicleSetEvent");
        Game::Model::Train::AIConvoyData* Data = nullptr;
    };
    // The tutorial's scripted train stands on its path.
    struct TutorialTrainSpawnedEvent {
        QUARROWE_VALUE_EVENT(TutorialTrainSpawnedEvent,
                             "Game.Presentation.Train.TrainEvents+TutorialTrainSpawnedEvent");
        std::string CustomTriggerName;
    };
};

} // namespace Game::Presentation::Train
