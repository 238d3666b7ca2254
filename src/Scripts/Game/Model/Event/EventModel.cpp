/*
 * Keeps the player's event runs in step with the server clock and answers phase questions about
 * them. Stored runs live in the session data, which AddEventData changes; the queries compare
 * their timestamps with the current server time, so no phase is ever saved. Refresh derives the
 * list of coming phase boundaries from the run definitions and the stored runs, then hands over to
 * RefreshTriggerSchedule, which fires what is due and sets a timer for the nearest remaining one.
 * The two call each other until nothing more is due. Starting a run only sends a command; the run
 * counts as started once its data is stored.
 */
#include "Scripts/Game/Model/Event/EventModel.h"

#include <algorithm>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/EventCommands.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "System/Delegate.h"
#include "System/String.h"

namespace Game::Model::Event {

using namespace Identifiers;
using ::Definitions::EventRunDefinition;
using Quarrowe::Common::Utils::TimeSpanExtensions;
using Quarrowe::Common::Utils::TimeSpanFormat;

namespace {

// The phase tests are half open: the start belongs to the phase, the end does not. With
// PrepareFinishAt 10:00 and ProgressionFinishAt 12:00 this is true at 10:00 and false at 12:00. A
// trigger is due at TriggerAt <= now, so when a boundary fires these tests already report the new
// phase.
bool InProgression(const EventData& data, System::DateTime now) {
    return data.PrepareFinishAt <= now && now < data.ProgressionFinishAt;
}
bool ActiveOrInExpiration(const EventData& data, System::DateTime now) {
    return data.PrepareFinishAt <= now && now < data.ExpireAt;
}
// Starts at StartedAt rather than PrepareFinishAt, so unlike the two tests above it also covers
// preparation.
bool Visible(const EventData& data, System::DateTime now) { return data.StartedAt <= now && now < data.ExpireAt; }

} // namespace

void EventModel::PostInit() {
    ModelBase<EventSessionData>::PostInit();
    // Jobs of events that ended while the game was away are dropped at start.
    Context()->CommandProcessor().Process(EventCleanupInput{});
    // Refresh plans only boundaries still ahead, so an expiry that has already passed gets no
    // EXPIRY_END trigger. That is why the cleanup command is sent separately before it.
    Refresh();
}

void EventModel::Dispose() {
    // The delegate is bound to this, so a wait left in the scheduler would call into a model that
    // is gone. The scheduler itself may already be absent or disposed at this point.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&EventModel::RefreshTriggerSchedule>(this));
}

std::optional<System::DateTime> EventModel::EventsAvailableFrom() const {
    return Context()->Require<Player::IPlayerModel>().GetData().EventsAvailableFrom;
}

std::optional<EventId> EventModel::TutorialEventId() const {
    const auto setting =
        ::Definitions::DefinitionExtensions::GetSetting(Context()->RequireDefinitions(), "event", "tutorial_event_id");
    if (setting == nullptr || setting->Value.empty()) return std::nullopt;
    return EventId(setting->Value);
}

// The result points into the Events vector. AddEventData erases and appends there, so don't hold
// the pointer across a call that may store a run.
const EventData* EventModel::FindEventData(const EventRunId& eventRunId) const {
    for (const EventData& data : Data().Events) {
        if (data.EventRunDefinitionId == eventRunId) return &data;
    }
    return nullptr;
}

template <class Phase>
std::vector<EventData> EventModel::Entries(Phase inPhase) const {
    // The clock is read once, so the whole list is judged at the same instant. The entries are
    // copied and stay usable after the session data changes.
    const System::DateTime now = Context()->ServerTime();
    std::vector<EventData> result;
    for (const EventData& data : Data().Events) {
        if (inPhase(data, now)) result.push_back(data);
    }
    return result;
}

bool EventModel::IsEventActiveOrInExpiration(const EventId& eventId) const {
    const System::DateTime now = Context()->ServerTime();
    // Matches by event, not by run: one running run of the event is enough, even if its other runs
    // have ended.
    return std::any_of(Data().Events.begin(), Data().Events.end(), [&](const EventData& data) {
        return data.EventDefinitionId == eventId && ActiveOrInExpiration(data, now);
    });
}

bool EventModel::IsEventVisible(const EventId& eventId) const {
    const System::DateTime now = Context()->ServerTime();
    return std::any_of(Data().Events.begin(), Data().Events.end(),
                       [&](const EventData& data) { return data.EventDefinitionId == eventId && Visible(data, now); });
}

std::optional<EventPassId> EventModel::GetEventPassForEvent(const EventId& id) const {
    const auto run = GetEventRunFromEventId(id);
    if (run == nullptr) return std::nullopt;
    return run->EventPassId();
}

std::vector<EventData> EventModel::GetActiveEvents() const { return Entries(InProgression); }

std::vector<EventData> EventModel::GetActiveOrInExpirationEvents() const { return Entries(ActiveOrInExpiration); }

std::vector<EventData> EventModel::GetVisibleEvents() const { return Entries(Visible); }

std::vector<EventRunId> EventModel::GetActiveOrInExpirationEventRuns() const {
    std::vector<EventRunId> runs;
    for (const EventData& data : GetActiveOrInExpirationEvents()) runs.push_back(data.EventRunDefinitionId);
    return runs;
}

const EventData* EventModel::GetEventData(const EventRunId& eventRunId) const { return FindEventData(eventRunId); }

std::shared_ptr<const EventRunDefinition> EventModel::GetEventRunByFactory(const FactoryId& factoryId) const {
    std::shared_ptr<const EventRunDefinition> last;
    for (const auto& run :
         EventRunExtension::GetEventRunDefinitionsByFactoryId(Context()->RequireDefinitions(), factoryId)) {
        // Running is judged from the stored data, so a run the player has not started can only be
        // returned as the fallback. With runs r1, r2 and r3 listing the factory, r2 is returned if
        // only it runs, and r3 if none does.
        if (IsEventRunning(run->Id())) return run;
        last = run;
    }
    return last;
}

std::string EventModel::GetEventBadgeSprite(const EventRunId& eventRunId) const {
    // An absent id is answered before the table lookups. Past this point both the run row and its
    // event row are expected to exist, since the results are dereferenced directly.
    if (!eventRunId) return {};
    auto& definitions = Context()->RequireDefinitions();
    const auto run = definitions.Get<EventRunDefinition>(eventRunId.Id());
    return definitions.Get<::Definitions::EventDefinition>(run->EventIdRaw)->SpriteId;
}

// Returns the SpriteId of the material, not its id; GetEventMaterialId gives the id.
std::string EventModel::GetEventProgressMaterialId(const EventPassId& eventPassId) const {
    return Context()
        ->RequireDefinitions()
        .Get<::Definitions::MaterialDefinition>(GetEventMaterialId(eventPassId).Id())
        ->SpriteId;
}

MaterialId EventModel::GetEventMaterialId(const EventPassId& eventPassId) const {
    return Context()
        ->RequireDefinitions()
        .Get<::Definitions::EventPassDefinition>(eventPassId.Id())
        ->ProgressMaterialId();
}

bool EventModel::HasJoinedEvent(const EventRunId& eventRunId) const {
    // The phase plays no part: a joined run still counts after it has expired, as long as its
    // entry is stored.
    return std::any_of(Data().Events.begin(), Data().Events.end(), [&](const EventData& data) {
        return data.EventRunDefinitionId == eventRunId && data.JoinedAt.has_value();
    });
}

std::shared_ptr<const EventRunDefinition> EventModel::GetEventRunFromEventId(const EventId& eventId) const {
    for (const auto& run : *Context()->RequireDefinitions().Get<EventRunDefinition>()) {
        if (run->EventId() == eventId) return run;
    }
    return nullptr;
}

bool EventModel::IsEventInPreparation(const EventRunId& eventRunId) const {
    const EventData* data = FindEventData(eventRunId);
    // There is no lower bound at StartedAt, so a stored run counts as in preparation at any time
    // before PrepareFinishAt.
    return data != nullptr && Context()->ServerTime() < data->PrepareFinishAt;
}

bool EventModel::IsEventInProgression(const EventRunId& eventRunId) const {
    const EventData* data = FindEventData(eventRunId);
    return data != nullptr && InProgression(*data, Context()->ServerTime());
}

System::TimeSpan EventModel::GetRemainingPreparationTime(const EventRunId& eventRunId) const {
    // A true answer also proves that the run is stored, which the dereference below relies on.
    // With PrepareFinishAt 10:00 and server time 09:45 the result is 15 minutes.
    if (!IsEventInPreparation(eventRunId)) return System::TimeSpan::Zero;
    return FindEventData(eventRunId)->PrepareFinishAt - Context()->ServerTime();
}

System::TimeSpan EventModel::GetRemainingProgressionTime(const EventRunId& eventRunId) const {
    if (!IsEventInProgression(eventRunId)) return System::TimeSpan::Zero;
    return FindEventData(eventRunId)->ProgressionFinishAt - Context()->ServerTime();
}

bool EventModel::IsEventRunning(const EventRunId& eventRunId) const {
    return IsEventRunning(FindEventData(eventRunId));
}

bool EventModel::IsEventRunning(const EventData* eventData) const {
    // Running includes the expiration phase; use IsEventInProgression for the active phase alone.
    return eventData != nullptr && ActiveOrInExpiration(*eventData, Context()->ServerTime());
}

RollingStock::EventMembership EventModel::IsLocationFromActiveEvent(
    const ::Definitions::LocationDefinition& locationDefinition) const {
    auto& definitions = Context()->RequireDefinitions();
    // Goes through all stored runs, ended ones too, so the first flag means only that a stored run
    // lists the location. The second is judged by event id: a location of an expired run gives
    // {true, false}, unless another run of the same event is active or in expiration.
    for (const EventData& data : Data().Events) {
        const auto run = definitions.Get<EventRunDefinition>(data.EventRunDefinitionId.Id());
        if (run->LocationIds().contains(locationDefinition.Id()))
            return {true, IsEventActiveOrInExpiration(data.EventDefinitionId)};
    }
    return {};
}

RollingStock::EventMembership EventModel::IsJobFromActiveEvent(const JobId& jobId) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto job = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    return IsLocationFromActiveEvent(*definitions.Get<::Definitions::LocationDefinition>(job->LocationIdRaw));
}

// Unlike the job overload, this needs no stored run: a material of an event the player has not
// started gives {true, false}.
RollingStock::EventMembership EventModel::IsJobFromActiveEvent(const MaterialId& materialId) const {
    const auto material = Context()->RequireDefinitions().Get<::Definitions::MaterialDefinition>(materialId.Id());
    const EventId& eventId = material->EventId();
    if (!eventId || eventId.Id().empty()) return {};
    return {true, IsEventActiveOrInExpiration(eventId)};
}

// Goes from the pass to an event and from there to a session entry, so the entry returned may
// belong to another run of that event than the one that named the pass.
const EventData* EventModel::GetEventDataFromEventPass(const EventPassId& eventPassId) const {
    std::optional<EventId> eventId;
    for (const auto& run : *Context()->RequireDefinitions().Get<EventRunDefinition>()) {
        if (run->EventPassId() == eventPassId) {
            eventId = run->EventId();
            break;
        }
    }
    if (!eventId) return nullptr;
    for (const EventData& data : Data().Events) {
        if (data.EventDefinitionId == *eventId) return &data;
    }
    return nullptr;
}

// Erasing shifts the later entries and appending may reallocate, so eventData must not refer to an
// element of Events, and pointers from GetEventData are no longer valid afterwards.
void EventModel::AddEventData(const EventData& eventData) {
    auto& events = Data().Events;
    const auto found = std::find_if(events.begin(), events.end(), [&](const EventData& data) {
        return data.EventRunDefinitionId == eventData.EventRunDefinitionId;
    });
    if (found != events.end()) events.erase(found);
    events.push_back(eventData);
    // The order matters: the run is stored before Refresh so that its boundaries get planned, and
    // the pass progress is updated before the event is raised so that listeners read current
    // values. The pass model is optional here.
    Refresh();
    if (auto* passes = Context()->Get<EventPass::EventPassModel>()) passes->RefreshEventDataProgress(eventData);
    TriggerEvent(EventModelEvents::EventChangedEvent{eventData.EventDefinitionId, eventData.EventRunDefinitionId});
}

void EventModel::UnlockEventByKey(const EventRunId& eventRunId) {
    // A run without an activation time, which Refresh never starts, can still be started this way.
    if (CanStartEvent(eventRunId)) Context()->CommandProcessor().Process(EventStartInput{eventRunId});
}

bool EventModel::CanStartEvent(const EventRunId& eventRunId) const {
    const std::optional<System::DateTime> availableFrom = EventsAvailableFrom();
    // Once the availability time has passed, the answer is yes for whatever run is asked. Before
    // that, or with no such time set, only a run of the tutorial event qualifies, and only while
    // it is not stored yet.
    if (availableFrom && *availableFrom < Context()->ServerTime()) return true;
    if (FindEventData(eventRunId) != nullptr) return false;
    const std::optional<EventId> tutorial = TutorialEventId();
    return tutorial && Context()->RequireDefinitions().Get<EventRunDefinition>(eventRunId.Id())->EventId() == *tutorial;
}

void EventModel::Refresh() {
    _configData.clear();
    const std::optional<System::DateTime> availableFrom = EventsAvailableFrom();
    // Without an availability time nothing is planned, not even the boundaries of runs already
    // stored.
    if (!availableFrom) return;
    const System::DateTime now = Context()->ServerTime();
    const System::DateTime a = *availableFrom;

    const auto runs = EventRunExtension::GetEventRunDefinitions(Context()->RequireDefinitions());
    for (const auto& run : runs) {
        const EventData* data = FindEventData(run->Id());
        if (data == nullptr) {
            const std::optional<System::DateTime>& activateAt = run->ActivateAt();
            if (!activateAt) continue;
            const System::DateTime t0 = *activateAt;
            // End of the window in which a run may still be started. Activation at 12:00 with
            // PrepareDuration 3600 and ActiveDuration 7200 gives 15:00.
            const System::DateTime tEnd =
                t0 + System::TimeSpan::FromSeconds(static_cast<double>(run->PrepareDuration) + run->ActiveDuration);
            // The start falls at the later of activation and availability, and must lie before
            // tEnd. For the window 12:00 to 15:00: at 13:00 with availability 10:00 the start is
            // sent now; at 11:00 with availability 10:00 it is planned for 12:00; at 11:00 with
            // availability 14:00 it is planned for 14:00; with availability 15:00 the run is
            // skipped.
            if (now >= t0 && now >= a && now < tEnd) {
                SendStartEvent(run->Id());
            } else if (a <= t0 && now < t0 && t0 < tEnd) {
                _configData.push_back({EventActionTypeEnum::PREPARATION_START, run->EventId(), run->Id(), t0});
            } else if (t0 <= a && now < a && a < tEnd) {
                _configData.push_back({EventActionTypeEnum::PREPARATION_START, run->EventId(), run->Id(), a});
            }
            continue;
        }
        // Only boundaries still ahead are added, the latest phase first. With boundaries at 10:00,
        // 12:00 and 13:00, a refresh at 11:00 adds EXPIRY_END for 13:00 and PROGRESSION_END for
        // 12:00. If the timer comes late and several are due together, they fire in this list
        // order.
        if (now < data->ExpireAt)
            _configData.push_back({EventActionTypeEnum::EXPIRY_END, run->EventId(), run->Id(), data->ExpireAt});
        if (now < data->ProgressionFinishAt)
            _configData.push_back(
                {EventActionTypeEnum::PROGRESSION_END, run->EventId(), run->Id(), data->ProgressionFinishAt});
        if (now < data->PrepareFinishAt)
            _configData.push_back(
                {EventActionTypeEnum::PREPARATION_END, run->EventId(), run->Id(), data->PrepareFinishAt});
    }
    RefreshTriggerSchedule();
}

void EventModel::SendStartEvent(const EventRunId& eventRunId) {
    if (std::find(_eventRunIdsSentToStart.begin(), _eventRunIdsSentToStart.end(), eventRunId) !=
        _eventRunIdsSentToStart.end())
        return;
    const auto run = Context()->RequireDefinitions().Get<EventRunDefinition>(eventRunId.Id());
    const std::optional<System::DateTime>& activateAt = run->ActivateAt();
    // Checked before the id is recorded, so a call that comes too early does not use up the run's
    // single start.
    if (!activateAt || Context()->ServerTime() < *activateAt) return;
    // Recorded before the command is processed: if the answer arrives at once and leads back into
    // Refresh, the run is already marked and is not sent twice. Nothing removes ids from this
    // list, so a failed start is not repeated from here.
    _eventRunIdsSentToStart.push_back(eventRunId);
    Context()->CommandProcessor().Process(EventStartInput{eventRunId});
}

void EventModel::RefreshTriggerSchedule() {
    auto* scheduler = ApplicationScheduler();
    const auto callback = System::Delegate<void()>::Bind<&EventModel::RefreshTriggerSchedule>(this);
    // The earlier wait was computed from a list that may have been rebuilt since, so it is dropped
    // before a new one is set.
    if (scheduler != nullptr) scheduler->Unschedule(callback);

    const System::DateTime now = Context()->ServerTime();
    std::optional<System::DateTime> nearest;
    bool fired = false;
    // Firing may store runs and rebuild the list (a start answered at once): walk a copy.
    const std::vector<EventConfigData> triggers = _configData;
    for (const EventConfigData& trigger : triggers) {
        const System::TimeSpan left = trigger.TriggerAt - now;
        Log::Debug("#EventModel Scheduler --> " + System::ToString(trigger.EventActionType) + " --> " +
                   trigger.TriggerAt.ToString() + " (ServerTime: " + now.ToString() + ") --> " +
                   TimeSpanExtensions::Format(left, TimeSpanFormat::Full) +
                   " --> seconds: " + System::ToString(left.TotalSeconds()));
        if (trigger.TriggerAt <= now) {
            if (trigger.EventActionType == EventActionTypeEnum::PREPARATION_START) {
                // No EventChangedEvent is raised for a start here; it follows from AddEventData
                // when the run is stored.
                SendStartEvent(trigger.EventRunId);
            } else {
                TriggerEvent(EventModelEvents::EventChangedEvent{trigger.EventId, trigger.EventRunId});
                // Only the end of expiry sends the cleanup, after the listeners have been told.
                if (trigger.EventActionType == EventActionTypeEnum::EXPIRY_END)
                    Context()->CommandProcessor().Process(EventCleanupInput{});
            }
            fired = true;
        } else if (!nearest || *nearest > trigger.TriggerAt) {
            nearest = trigger.TriggerAt;
        }
    }
    // The rebuild leaves out the boundaries that have just passed, which is what keeps the two
    // methods from calling each other endlessly.
    if (fired) Refresh();
    if (nearest) {
        // Measured from the same now that sorted the triggers, so the delay is above zero. At
        // 12:00 with triggers at 12:30 and 12:10 it is 10 minutes.
        const System::TimeSpan delay = *nearest - now;
        Log::Debug("#EventModel Scheduler --> closeset refresh --> " +
                   TimeSpanExtensions::Format(delay, TimeSpanFormat::HighestTwo));
        if (scheduler != nullptr) scheduler->ScheduleOnce(callback, delay);
    }
}

} // namespace Game::Model::Event
