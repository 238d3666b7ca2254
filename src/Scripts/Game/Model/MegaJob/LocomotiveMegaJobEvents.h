/*
 * Declares the mega-job events as small value structs inside one enclosing struct that serves only
 * as their scope. The payloads come in three kinds: shared pointers to records or definition rows,
 * which keep their target alive; ids, which the receiver has to look up; and raw trainyard
 * pointers, which own nothing. Several events carry the same fields and differ only in type, so a
 * listener tells them apart by the type it subscribes to.
 */
#pragma once
// The events the mega-job model, the mega-job screens and the trainyard exchange. The rail point
// and train pointers are valid while the event is handled.
#include <cstdint>
#include <functional>
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"

namespace Game::Model::Trainyard {
// A forward declaration is enough here, since the events hold only pointers to the type.
class RailPoint;
}
namespace Game::Model::Train {
class ITrainyardTrain;
}

namespace Game::Model::MegaJob {

struct LocomotiveMegaJobEvents {
    // Shared by the events below. MegaJobRecord points to mutable player state, while the two row
    // types point to const definitions.
    LocomotiveMegaJobEvents() = delete;
    using MegaJobRecord = std::shared_ptr<LocomotiveMegaJobData>;
    using MegaJobRow = std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition>;
    using SlotRow = std::shared_ptr<const ::Definitions::MegaJobLocomotiveSlotDefinition>;

    // Starts the mega-job flow for that mega job.
    struct StartMegaJobFromRegionMapEvent {
        // The name string is written out by hand and does not follow the C++ scope: it has a
        // LocomotiveMegaJob part that no namespace here has, and a plus sign, the .NET notation
        // for a nested type. Moving or renaming the struct therefore leaves the string as it was.
        QUARROWE_VALUE_EVENT(
            StartMegaJobFromRegionMapEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartMegaJobFromRegionMapEvent");
        // Only the id travels, so a receiver that needs the record asks GetMegaJobData, which
        // gives null when the job is not held.
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId MegaJobId;
    };
    // Dispatched (WasSpedUp false) or sped up (true).
    struct MegaJobLocomotiveRouteChangedEvent {
        QUARROWE_VALUE_EVENT(
            MegaJobLocomotiveRouteChangedEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobLocomotiveRouteChangedEvent");
        MegaJobRecord MegaJobData;
        // One event type serves both changes, so a listener must read this flag to tell them
        // apart.
        bool WasSpedUp = false;
    };
    struct MegaJobLocomotiveArrivedAtStationEvent {
        QUARROWE_VALUE_EVENT(
            MegaJobLocomotiveArrivedAtStationEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobLocomotiveArrivedAtStationEvent");
        MegaJobRecord MegaJobData;
    };
    // Tells of the arrival in trainyard terms, a train and a rail point;
    // MegaJobLocomotiveArrivedAtStationEvent carries the mega-job record instead.
    struct MegaJobArrivedAtRailPointEvent {
        QUARROWE_VALUE_EVENT(
            MegaJobArrivedAtRailPointEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobArrivedAtRailPointEvent");
        Train::ITrainyardTrain* Train = nullptr;
        Trainyard::RailPoint* RailPoint = nullptr;
    };
    // Raised by the model after the record is in its list, so a handler that looks the job up
    // finds it. The pointer is the one stored, not a copy: what a handler changes through it
    // changes the player's data.
    struct MegaJobAddedEvent {
        QUARROWE_VALUE_EVENT(MegaJobAddedEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobAddedEvent");
        MegaJobRecord MegaJobData;
    };
    struct StartedMegaJobEvent {
        QUARROWE_VALUE_EVENT(StartedMegaJobEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedMegaJobEvent");
        // The definition row holds no player state; the held record has to be fetched from the
        // model by id.
        MegaJobRow MegaJobLocomotiveDefinition;
        Trainyard::RailPoint* RailPoint = nullptr;
    };
    // Has the same fields as StartedMegaJobEvent, so a listener can match the two by row and rail
    // point.
    struct CancelledMegaJobEvent {
        QUARROWE_VALUE_EVENT(CancelledMegaJobEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+CancelledMegaJobEvent");
        MegaJobRow MegaJobLocomotiveDefinition;
        Trainyard::RailPoint* RailPoint = nullptr;
    };
    struct StartedSelectionForSlotEvent {
        QUARROWE_VALUE_EVENT(
            StartedSelectionForSlotEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedSelectionForSlotEvent");
        SlotRow SlotDefinition;
    };
    // Unlike StartedSelectionForSlotEvent, this names a locomotive as well as the slot.
    struct StartedSwitchingForSlotEvent {
        QUARROWE_VALUE_EVENT(
            StartedSwitchingForSlotEvent,
            "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedSwitchingForSlotEvent");
        SlotRow SlotDefinition;
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // The slot is not in the payload; a listener that needs it must know it already, for example
    // from StartedSelectionForSlotEvent.
    struct SelectedTrainForSlotEvent {
        QUARROWE_VALUE_EVENT(SelectedTrainForSlotEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+SelectedTrainForSlotEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReference;
    };
    struct AssignedTrainForSlotEvent {
        QUARROWE_VALUE_EVENT(AssignedTrainForSlotEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+AssignedTrainForSlotEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReference;
    };
    // Carries nothing: the type alone is the message, and a listener must know for itself which
    // selection was open.
    struct CanceledSelectionEvent {
        QUARROWE_VALUE_EVENT(CanceledSelectionEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+CanceledSelectionEvent");
    };
    struct RemovedTrainFromSlotEvent {
        QUARROWE_VALUE_EVENT(RemovedTrainFromSlotEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+RemovedTrainFromSlotEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReference;
    };
    struct SwitchTrainInSlotEvent {
        QUARROWE_VALUE_EVENT(SwitchTrainInSlotEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+SwitchTrainInSlotEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReference;
    };
    // The costs travel with the event rather than being worked out by the receiver.
    // CalculateDispatch yields a fuel cost and a travel time but no durability cost, so the sender
    // needs another source for that one.
    struct DispatchMegaJobEvent {
        QUARROWE_VALUE_EVENT(DispatchMegaJobEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+DispatchMegaJobEvent");
        MegaJobRecord MegaJobData;
        std::int32_t TravelTime = 0;
        std::int32_t FuelCost = 0;
        std::int32_t DurabilityCost = 0;
    };
    // Holds the mega job's id, whatever its name says.
    struct FinishMegaJobEvent {
        QUARROWE_VALUE_EVENT(FinishMegaJobEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+FinishMegaJobEvent");
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId MegaJobLocomotiveDefinition;
    };
    // The mega-job rail manager answers through the callback whether a locomotive can still be placed.
    struct HasPlaceForLocomotiveEvent {
        QUARROWE_VALUE_EVENT(HasPlaceForLocomotiveEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+HasPlaceForLocomotiveEvent");
        // The only way back for the answer, as the event itself returns nothing. The raiser must
        // set it, because calling an empty std::function throws std::bad_function_call.
        std::function<void(bool)> HasPlaceCallback;
    };
};

} // namespace Game::Model::MegaJob
