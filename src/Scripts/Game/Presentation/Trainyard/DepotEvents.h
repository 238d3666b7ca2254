#pragma once
// What the depot show-room hears from the cameras.
#include <memory>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"

namespace Game::Presentation::Trainyard {

struct DepotEvents {
    DepotEvents() = delete;

    // The purchase cinematic's camera sequence has ended (played out or skipped).
    struct EndCinematicCameraEvent {
        QUARROWE_OBJECT_EVENT(EndCinematicCameraEvent, "Game.Presentation.Depot.DepotEvents+EndCinematicCameraEvent");
    };
    // The depot is to show this vehicle (one of the two definitions is set).
    struct DepotOpenedEvent {
        QUARROWE_OBJECT_EVENT(DepotOpenedEvent, "Game.Presentation.Depot.DepotEvents+DepotOpenedEvent");
        std::shared_ptr<const ::Definitions::LocomotiveDefinition> LocomotiveDefinition;
        std::shared_ptr<const ::Definitions::PassengerTrainDefinition> PassengerTrainDefinition;
        bool UseInstantBlend = false;
    };
    // The depot's new-train cinematic starts; an instantly completable one may be skipped.
    struct StartCinematicCameraEvent {
        QUARROWE_OBJECT_EVENT(StartCinematicCameraEvent,
                              "Game.Presentation.Depot.DepotEvents+StartCinematicCameraEvent");
        bool InstantlyCompletable = false;
    };
    // The new train of the cinematic has been collected: its locomotive or passenger train
    // definition id.
    struct TrainCollectedAfterCinematicEvent {
        QUARROWE_OBJECT_EVENT(TrainCollectedAfterCinematicEvent,
                              "Game.Presentation.Depot.DepotEvents+TrainCollectedAfterCinematicEvent");
        std::string LocomotiveDefinition;
        bool IsPassenger = false;
    };
    // The player skipped the purchase cinematic: the depot jumps to the sequence's end.
    struct SkipCinematicSequenceEvent {
        QUARROWE_OBJECT_EVENT(SkipCinematicSequenceEvent,
                              "Game.Presentation.Depot.DepotEvents+SkipCinematicSequenceEvent");
    };
};

// What the depot's train spawner hears: show or leave the camera view of the stat upgrades.
struct DepotTrainSpawnerEvents {
    DepotTrainSpawnerEvents() = delete;

    struct ShowUpgradeViewCameraEvent {
        QUARROWE_OBJECT_EVENT(ShowUpgradeViewCameraEvent,
                              "Game.Presentation.Depot.DepotTrainSpawner+ShowUpgradeViewCameraEvent");
        bool Show = false;
    };
};

} // namespace Game::Presentation::Trainyard
