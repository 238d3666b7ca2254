#pragma once
// What a trainyard train tells the train visuals and the tutorial about its convoy. The convoy
// pointer is valid while the event is handled.
#include <string>
#include <utility>

#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Train {
class AIConvoyData;
}

namespace Game::Presentation::Trainyard {
class TrainyardTrain;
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
    // The crane starts on one wagon's cargo; its arm follows the wagon.
    struct WagonCargoActionStartedEvent {
        QUARROWE_VALUE_EVENT(WagonCargoActionStartedEvent,
                             "Game.Presentation.Train.TrainEvents+WagonCargoActionStartedEvent");
        WagonCargoActionStartedEvent() = default;
        WagonCargoActionStartedEvent(std::string railId, Engine::Vector3 wagonPosition, float time,
                                     bool hasGrabAnimation, bool isUnload)
            : RailId(std::move(railId)), WagonPosition(wagonPosition), HasGrabAnimation(hasGrabAnimation), Time(time),
              IsUnload(isUnload) {}
        std::string RailId;
        Engine::Vector3 WagonPosition;
        bool HasGrabAnimation = false;
        float Time = 0.0f;
        bool IsUnload = false;
    };
    // A train on its building rail has its cargo and leaves.
    struct TrainLoadCompletedEvent {
        QUARROWE_VALUE_EVENT(TrainLoadCompletedEvent, "Game.Presentation.Train.TrainEvents+TrainLoadCompletedEvent");
        std::string RailId;
    };
    // Raised at each wagon the crane empties and once more when the last is done.
    struct TrainUnloadStartedEvent {
        QUARROWE_VALUE_EVENT(TrainUnloadStartedEvent, "Game.Presentation.Train.TrainEvents+TrainUnloadStartedEvent");
        Game::Presentation::Trainyard::TrainyardTrain* Train = nullptr;
    };
    struct TrainUnloadCompletedEvent {
        QUARROWE_VALUE_EVENT(TrainUnloadCompletedEvent,
                             "Game.Presentation.Train.TrainEvents+TrainUnloadCompletedEvent");
        Game::Presentation::Trainyard::TrainyardTrain* Train = nullptr;
    };
    // A locomotive was chosen on the dispatch screen (its definition id).
    struct DispatchTrainLocomotiveSelectedEvent {
        QUARROWE_VALUE_EVENT(DispatchTrainLocomotiveSelectedEvent,
                             "Game.Presentation.Train.TrainEvents+DispatchTrainLocomotiveSelectedEvent");
        std::string LocomotiveId;
    };
    // The dispatch screen's train step created a card of a locomotive in maintenance.
    struct MaintenanceTrainCardShownEvent {
        QUARROWE_VALUE_EVENT(MaintenanceTrainCardShownEvent,
                             "Game.Presentation.Train.TrainEvents+MaintenanceTrainCardShownEvent");
    };
    // A stat of a locomotive or passenger train was upgraded from the detail screens; the id of the
    // other kind is empty.
    struct TrainStatUpgradedEvent {
        QUARROWE_VALUE_EVENT(TrainStatUpgradedEvent, "Game.Presentation.Train.TrainEvents+TrainStatUpgradedEvent");
        bool IsPassengerTrain = false;
        std::string PassengerTrainId;
        std::string LocomotiveId;
    };
};

} // namespace Game::Presentation::Train
