#pragma once
// The player's live events. The backend owns the truth: a run exists for the player once its data
// arrives (initial data, or the backend's "Event:Start" / "Event:Join"). The model watches the
// server clock: it asks the backend to start a run when its activation time comes, raises
// EventChangedEvent at each phase boundary of a started run and drops the jobs of ended events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Event/IActiveEventRuns.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyServices.h"
#include "System/Enum.h"

namespace Definitions {
class LocationDefinition;
}

namespace Game::Model::Event {

enum class EventActionTypeEnum : int {
    PREPARATION_START = 0,
    PREPARATION_END = 1,
    PROGRESSION_END = 2,
    EXPIRY_END = 3
};
SYSTEM_ENUM(EventActionTypeEnum, PREPARATION_START, PREPARATION_END, PROGRESSION_END, EXPIRY_END)

class EventModel final : public ModelBase<EventSessionData>,
                         public IEventModel,
                         public IActiveEventRuns,
                         public RollingStock::IRollingStockEventModel,
                         public UnlockKey::IUnlockKeyEventModel {
public:
    QUARROWE_TYPE_NAME(EventModel, "Game.Model.Event.EventModel");
    static constexpr ModelAttribute Model{"event"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<IEventModel, IActiveEventRuns, RollingStock::IRollingStockEventModel,
                                          UnlockKey::IUnlockKeyEventModel>;

    // One pending trigger of the schedule.
    struct EventConfigData {
        EventActionTypeEnum EventActionType = EventActionTypeEnum::PREPARATION_START;
        Identifiers::EventId EventId;
        Identifiers::EventRunId EventRunId;
        System::DateTime TriggerAt;
    };

    bool IsEventActiveOrInExpiration(const Identifiers::EventId& eventId) const override;
    bool IsEventVisible(const Identifiers::EventId& eventId) const override;
    std::optional<Identifiers::EventPassId> GetEventPassForEvent(const Identifiers::EventId& id) const override;
    std::vector<EventData> GetActiveEvents() const override;
    std::vector<EventData> GetActiveOrInExpirationEvents() const override;
    std::vector<EventData> GetVisibleEvents() const override;
    const EventSessionData& GetData() const override { return Data(); }
    const EventData* GetEventData(const Identifiers::EventRunId& eventRunId) const override;
    std::shared_ptr<const ::Definitions::EventRunDefinition> GetEventRunByFactory(
        const Identifiers::FactoryId& factoryId) const override;
    std::string GetEventBadgeSprite(const Identifiers::EventRunId& eventRunId) const override;
    std::string GetEventProgressMaterialId(const Identifiers::EventPassId& eventPassId) const override;
    Identifiers::MaterialId GetEventMaterialId(const Identifiers::EventPassId& eventPassId) const override;
    bool HasJoinedEvent(const Identifiers::EventRunId& eventRunId) const override;
    std::shared_ptr<const ::Definitions::EventRunDefinition> GetEventRunFromEventId(
        const Identifiers::EventId& eventId) const override;
    bool IsEventInPreparation(const Identifiers::EventRunId& eventRunId) const override;
    bool IsEventInProgression(const Identifiers::EventRunId& eventRunId) const override;
    System::TimeSpan GetRemainingPreparationTime(const Identifiers::EventRunId& eventRunId) const override;
    System::TimeSpan GetRemainingProgressionTime(const Identifiers::EventRunId& eventRunId) const override;
    bool IsEventRunning(const Identifiers::EventRunId& eventRunId) const override;
    bool IsEventRunning(const EventData* eventData) const override;
    RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::JobId& jobId) const override;
    // By the material's event: (true, whether that event counts) when it has one.
    RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::MaterialId& materialId) const override;
    // The first started run (in session order) listing the location decides.
    RollingStock::EventMembership IsLocationFromActiveEvent(
        const ::Definitions::LocationDefinition& locationDefinition) const;
    std::vector<Identifiers::EventRunId> GetActiveOrInExpirationEventRuns() const override;

    // The first entry of the event of the first run whose pass is eventPassId; null when none.
    const EventData* GetEventDataFromEventPass(const Identifiers::EventPassId& eventPassId) const;
    // Stores a run the backend delivered, replacing its earlier entry (moved to the end); then the
    // schedule is refreshed and EventChangedEvent raised.
    void AddEventData(const EventData& eventData);
    // "Event:Start" when CanStartEvent; neither the sent list nor the activation time is asked.
    void UnlockEventByKey(const Identifiers::EventRunId& eventRunId) override;
    bool CanStartEvent(const Identifiers::EventRunId& eventRunId) const;
    // Rebuilds the trigger list from the runs and fires what is due.
    void Refresh();
    // Once per run and model life, and only once the run's activation time has come.
    void SendStartEvent(const Identifiers::EventRunId& eventRunId);
    // Fires the due triggers in list order (then refreshes once) and waits for the nearest.
    void RefreshTriggerSchedule();

    const std::vector<EventConfigData>& ConfigData() const noexcept { return _configData; }
    void PostInit() override;
    void Dispose() override;

private:
    std::optional<System::DateTime> EventsAvailableFrom() const;
    // None when the setting is missing.
    std::optional<Identifiers::EventId> TutorialEventId() const;
    const EventData* FindEventData(const Identifiers::EventRunId& eventRunId) const;
    template <class Phase>
    std::vector<EventData> Entries(Phase inPhase) const;

    std::vector<EventConfigData> _configData;
    std::vector<Identifiers::EventRunId> _eventRunIdsSentToStart;
};

} // namespace Game::Model::Event
