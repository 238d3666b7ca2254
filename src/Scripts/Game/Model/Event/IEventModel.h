#pragma once
// The player's live events as the presentation reads them. Phases of a started run at server
// time now: preparation now < PrepareFinishAt; progression (active) PrepareFinishAt <= now <
// ProgressionFinishAt; running, or active or in expiration, PrepareFinishAt <= now < ExpireAt;
// visible StartedAt <= now < ExpireAt; ended now >= ExpireAt.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Game/Model/Event/EventSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "System/TimeSpan.h"

namespace Game::Model::Event {

class IEventModel : public virtual IReadOnlyModel {
public:
    virtual bool IsEventActiveOrInExpiration(const Identifiers::EventId& eventId) const = 0;
    virtual bool IsEventVisible(const Identifiers::EventId& eventId) const = 0;
    // The pass of the event's first run in table order; none when no run has the event.
    virtual std::optional<Identifiers::EventPassId> GetEventPassForEvent(const Identifiers::EventId& id) const = 0;
    // New lists, in the order of the session data.
    virtual std::vector<EventData> GetActiveEvents() const = 0;
    virtual std::vector<EventData> GetActiveOrInExpirationEvents() const = 0;
    virtual std::vector<EventData> GetVisibleEvents() const = 0;
    virtual const EventSessionData& GetData() const = 0;
    // The first entry of the run; null when the player has not started it.
    virtual const EventData* GetEventData(const Identifiers::EventRunId& eventRunId) const = 0;
    // Of the runs listing the factory, the first that is running, else the last of them; null when
    // no run lists it.
    virtual std::shared_ptr<const ::Definitions::EventRunDefinition> GetEventRunByFactory(
        const Identifiers::FactoryId& factoryId) const = 0;
    // The sprite of the run's event; empty text for an absent run id.
    virtual std::string GetEventBadgeSprite(const Identifiers::EventRunId& eventRunId) const = 0;
    // The sprite of the pass's progress material.
    virtual std::string GetEventProgressMaterialId(const Identifiers::EventPassId& eventPassId) const = 0;
    virtual Identifiers::MaterialId GetEventMaterialId(const Identifiers::EventPassId& eventPassId) const = 0;
    virtual bool HasJoinedEvent(const Identifiers::EventRunId& eventRunId) const = 0;
    // The event's first run in table order; null when there is none.
    virtual std::shared_ptr<const ::Definitions::EventRunDefinition> GetEventRunFromEventId(
        const Identifiers::EventId& eventId) const = 0;
    virtual bool IsEventInPreparation(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual bool IsEventInProgression(const Identifiers::EventRunId& eventRunId) const = 0;
    // Zero outside the phase and for a run not started.
    virtual System::TimeSpan GetRemainingPreparationTime(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual System::TimeSpan GetRemainingProgressionTime(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual bool IsEventRunning(const Identifiers::EventRunId& eventRunId) const = 0;
    // False for null.
    virtual bool IsEventRunning(const EventData* eventData) const = 0;
    // Whether the job's location belongs to a started run, and whether that run's event counts.
    virtual RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::JobId& jobId) const = 0;
};

} // namespace Game::Model::Event
