/*
 * Plans local notifications when the app goes to the background and cancels them when it comes
 * back. Initialize reads the settings and registers the callbacks; from then on
 * OnAppForegroundStateChanged leads to Schedule or CancelAll. A pass runs the collectors, which
 * turn server times from the models into device times and hand them to QueueOrSchedule, where an
 * entry is dropped, scheduled at once or queued. The queued entries are sorted and thinned out,
 * and ScheduleNotification then adjusts their times and sends them to the center.
 * _alreadyScheduled blocks a further pass until CancelAll resets it.
 */
#include "Scripts/Game/Notifications/NotificationsService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/ArrayExtensions.h"
#include "Scripts/CV2Application/Services/Events/GameDwhEvents.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/NotificationDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Notifications {

using Quarrowe::Common::Notifications::DeviceTokenResult;
using Quarrowe::Common::Notifications::NotificationBuilder;
using Quarrowe::Common::Notifications::NotificationInfo;
using System::DateTime;
using System::TimeSpan;

namespace {

// The row of that id; none without one (or without definitions).
std::shared_ptr<const ::Definitions::NotificationDefinition> FindRow(const Game::Model::IGameModelContext* model,
                                                                    std::int32_t id) {
    ::Definitions::GameDefinitions* definitions = model != nullptr ? model->Definitions() : nullptr;
    // Callers treat null as an unknown id: QueueOrSchedule drops it silently, ScheduleNotification
    // logs a warning.
    return definitions != nullptr ? definitions->Find<::Definitions::NotificationDefinition>(id) : nullptr;
}

// The model, or none while the session has not loaded it (then its collector has nothing to queue).
template <class T>
T* FindModel(const Game::Model::IGameModelContext* model) {
    if (model == nullptr) return nullptr;
    // A model that is not loaded shows up as a NullReferenceException from Require. That type
    // alone becomes null here; other exceptions travel on to the caller.
    try {
        return &model->Require<T>();
    } catch (const System::NullReferenceException&) {
        return nullptr;
    }
}

// One key per id, so a show-once notification that was shown does not block another.
std::string PreferenceKey(std::int32_t id) { return std::string(NotificationsService::NotificationPrefix) + std::to_string(id); }

// The stored form of a date-time: the JSON text of its round-trip form.
std::string WriteDateJson(DateTime time) { return nlohmann::json(time.ToString("o")).dump(); }

// Absent when the text does not read back as a date-time.
std::optional<DateTime> ReadDateJson(const std::string& text) {
    // Malformed JSON throws and is swallowed below. JSON that is not a string, or a string that is
    // not a date-time, falls through to the same empty result.
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_string()) return std::nullopt;
        DateTime result;
        if (DateTime::TryParse(json.get<std::string>(), result, System::DateTimeStyles::RoundtripKind)) return result;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

// Created once and reused by every pass.
const auto ByScheduledTime = [](const NotificationsService::NotificationEntry& a,
                                const NotificationsService::NotificationEntry& b) {
    // Strictly less, as std::sort requires. Entries with equal times can end up in either order.
    return a.ScheduledTime < b.ScheduledTime;
};

} // namespace

std::string NotificationsService::NotificationEntry::ToString() const {
    return System::String::Format("notification={0} priority={1}", Id, Priority);
}

// The three pointers are kept but not deleted by the service, so their objects have to stay valid
// while it uses them. The permission request goes out here, before Initialize.
NotificationsService::NotificationsService(Game::Model::IGameModelContext* gameModel,
                                           Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking,
                                           Quarrowe::Common::Backend::BackendFacade* backend)
    : _center(std::make_unique<Quarrowe::Common::Notifications::NotificationCenter>()), _gameModel(gameModel),
      _eventTracking(eventTracking), _backend(backend) {
    _center->AskForNotificationsPermissionRespectfully();
}

// Tells callbacks that arrive later that the service is gone; they check this flag before they
// touch any member.
NotificationsService::~NotificationsService() { *_alive = false; }

void NotificationsService::Initialize() {
    // A second call changes nothing: settings are not read again and callbacks are not registered
    // twice.
    if (_center->IsInitialized()) return;
    // Without definitions the default passed by the caller applies, for example a night from 23 to
    // 8.
    const auto setting = [this](std::string_view key, std::int32_t defaultValue) {
        ::Definitions::GameDefinitions* definitions = _gameModel != nullptr ? _gameModel->Definitions() : nullptr;
        if (definitions == nullptr) return defaultValue;
        return ::Definitions::DefinitionExtensions::GetSetting(*definitions, "notification", key)->Get(defaultValue);
    };
    _nightTimeFromHour = setting("night_time_from", 23);
    _nightTimeToHour = setting("night_time_to", 8);
    _maxNotificationsPerDay = setting("notification_maxper_day", 4);
    // In seconds: the default of 3600 keeps queued notifications of equal priority at least an
    // hour apart.
    _minNotificationsScheduleDelayInSeconds = setting("notification_delay", 3600);

    // Wraps a callback so that it runs only while the service is alive. The lambda holds the flag
    // weakly, so a callback kept by the center does not keep the flag alive. The generic parameter
    // lets one wrapper serve both the notification info and the foreground flag.
    const auto guard = [alive = std::weak_ptr<bool>(_alive)](auto call) {
        return [alive, call](const auto& value) {
            if (const auto living = alive.lock(); living && *living) call(value);
        };
    };
    _center->Initialize(
        true, guard([this](const NotificationInfo& info) { OnNotificationReceived(info); }),
        guard([this](const NotificationInfo& info) { OnNotificationClicked(info); }),
        guard([this](bool isForeground) { OnAppForegroundStateChanged(isForeground); }), true);
    // Starts from an empty plan: notifications scheduled by an earlier run are cancelled once the
    // center is initialized.
    CancelAll();
}

// Runs one full pass, and does nothing before Initialize or when a pass was already completed
// since the last CancelAll.
void NotificationsService::Schedule() {
    if (_alreadyScheduled || !_center->IsInitialized()) return;
    // The vector is moved out of the pool for this pass and moved back on both ways out, so its
    // capacity can be reused by the next pass.
    Entries entries = std::move(_entriesPool);
    entries.clear();
    try {
        SetAllTrainsRepairedNotification(entries, static_cast<std::int32_t>(NotificationId::AllTrainsRepaired));
        SetFuelReplenishedNotification(entries, static_cast<std::int32_t>(NotificationId::FuelReplenished));
        SetPassengersReplenishedNotification(entries, static_cast<std::int32_t>(NotificationId::PassengersReplenished));
        SetEventWillStartNotification(entries, static_cast<std::int32_t>(NotificationId::EventWillStart));
        SetEventWillEndNotification(entries, static_cast<std::int32_t>(NotificationId::EventWillEndIn24H));
        // Counts through the ids from Inactive24H to Inactive240H, so the values between them have
        // to be inactivity notifications without gaps.
        for (auto id = static_cast<std::int32_t>(NotificationId::Inactive24H);
             id <= static_cast<std::int32_t>(NotificationId::Inactive240H); ++id) {
            SetInactivityNotification(entries, id);
        }
        SetFuelStationUpgradeFinishedNotification(entries,
                                                  static_cast<std::int32_t>(NotificationId::FuelStationUpgradeFinished));
        // Runs after all collectors, because the thinning has to compare the queued entries with
        // one another in time order.
        Schedule(entries);
    } catch (...) {
        // The pool gets its vector back before the exception goes on. _alreadyScheduled stays
        // false, so a later call may try again.
        entries.clear();
        _entriesPool = std::move(entries);
        throw;
    }
    _alreadyScheduled = true;
    ++_scheduleCount;
    entries.clear();
    _entriesPool = std::move(entries);
}

void NotificationsService::CancelAll() {
    // Without this reset the next move to the background would schedule nothing.
    _alreadyScheduled = false;
    _center->CancelAllNotifications();
}

void NotificationsService::Dispose() {
    if (_center) _center->Dispose();
}

void NotificationsService::InitMessaging() {
    // The token can arrive after the service was destroyed, hence the same check of the alive flag
    // as for the center's callbacks.
    _center->RequestFcmToken([alive = std::weak_ptr<bool>(_alive), this](const DeviceTokenResult& result) {
        if (const auto living = alive.lock(); living && *living) OnFCMTokenReceived(result);
    });
}

// Collectors.

void NotificationsService::SetAllTrainsRepairedNotification(Entries& entries, std::int32_t id) {
    auto* locomotives = FindModel<Game::Model::Locomotive::LocomotiveModel>(_gameModel);
    if (locomotives == nullptr) return;
    const DateTime serverNow = _gameModel->ServerTime();
    const DateTime time = serverNow + locomotives->GetMaxDurabilityRegeneration();
    // A regeneration of zero gives a time equal to now, and then nothing is queued.
    if (time > serverNow) QueueOrSchedule(entries, id, GetClientTime(time));
}

void NotificationsService::SetFuelReplenishedNotification(Entries& entries, std::int32_t id) {
    const DateTime serverNow = _gameModel->ServerTime();
    auto* fuelStation = FindModel<Game::Model::FuelStation::IFuelStationModel>(_gameModel);
    // NextRefuelAt only decides whether a refuel is still pending. The notification's time comes
    // from the seconds to the full refuel.
    if (fuelStation == nullptr || fuelStation->NextRefuelAt() <= serverNow) return;
    const float seconds = fuelStation->GetSecondsToFullRefuel();
    const DateTime time = GetClientTime(serverNow.AddSeconds(seconds));
    Engine::Debug::DefaultLogger().Log(System::String::Format("[REFUEL]Seconds until next refuel: {0} | {1}", seconds, time));
    QueueOrSchedule(entries, id, time);
}

void NotificationsService::SetPassengersReplenishedNotification(Entries& entries, std::int32_t id) {
    auto* passengers = FindModel<Game::Model::PassengerStation::PassengerStationModel>(_gameModel);
    if (passengers == nullptr) return;
    const std::int32_t seconds = passengers->GetTimeUntilMaxPassengerRegeneration();
    // Zero or less leaves nothing to wait for.
    if (seconds <= 0) return;
    QueueOrSchedule(entries, id, GetClientTime(_gameModel->ServerTime().AddSeconds(seconds)));
}

void NotificationsService::SetEventWillStartNotification(Entries& entries, std::int32_t id) {
    const DateTime serverNow = _gameModel->ServerTime();
    auto* events = FindModel<Game::Model::Event::IEventModel>(_gameModel);
    if (events == nullptr) return;
    // Several events can add entries under the same id. For queued entries, the thinning by time
    // and priority decides which of them remain.
    for (const auto& event : events->GetVisibleEvents()) {
        if (event.PrepareFinishAt > serverNow) QueueOrSchedule(entries, id, GetClientTime(event.PrepareFinishAt));
    }
}

void NotificationsService::SetEventWillEndNotification(Entries& entries, std::int32_t id) {
    const DateTime serverNow = _gameModel->ServerTime();
    auto* events = FindModel<Game::Model::Event::IEventModel>(_gameModel);
    if (events == nullptr) return;
    for (const auto& event : events->GetActiveOrInExpirationEvents()) {
        // Events without a join time are left out, so the reminder covers those the player has
        // joined.
        if (!event.JoinedAt.has_value()) continue;
        // An event that expires on Friday at 18:00 gives Thursday at 18:00. If less than 24 hours
        // remain, that moment has passed and nothing is queued.
        const DateTime time = event.ExpireAt.AddHours(-24);
        if (time > serverNow) QueueOrSchedule(entries, id, GetClientTime(time));
    }
}

void NotificationsService::SetInactivityNotification(Entries& entries, std::int32_t id) {
    // The delay is not set here. ScheduleNotification raises the scheduled time to now plus the
    // row's TimeFromPlayerLastAction in minutes, so a row with 1440 gets a time one day ahead.
    QueueOrSchedule(entries, id, DateTime::Now());
}

void NotificationsService::SetFuelStationUpgradeFinishedNotification(Entries& entries, std::int32_t id) {
    auto* fuelStation = FindModel<Game::Model::FuelStation::IFuelStationModel>(_gameModel);
    if (fuelStation == nullptr) return;
    const DateTime finishedAt = fuelStation->UpgradeFinishedAt();
    // An upgrade that has already finished is not announced.
    if (finishedAt > _gameModel->ServerTime()) QueueOrSchedule(entries, id, GetClientTime(finishedAt));
}

// Queueing, spacing and scheduling.

void NotificationsService::QueueOrSchedule(Entries& entries, std::int32_t id, DateTime time) {
    QueueOrSchedule(entries, id, time, time);
}

// Puts one candidate through the filters in turn: it needs a row, a category within the service's
// limit and, for show-once rows, no earlier showing. What passes is scheduled directly or queued.
void NotificationsService::QueueOrSchedule(Entries& entries, std::int32_t id, DateTime scheduledTime,
                                           DateTime repeatTime) {
    const auto definition = FindRow(_gameModel, id);
    if (!definition) return;
    // Rows with a category above the service's own are dropped.
    if (_category < definition->Category) return;
    if (definition->ShowOnce) {
        const std::string stored = Engine::Preferences::GetString(PreferenceKey(id));
        if (!stored.empty()) {
            // An unreadable value counts as never shown: scheduling overwrites it.
            const std::optional<DateTime> shownAt = ReadDateJson(stored);
            if (!shownAt) Log::Warning("Unreadable notification time: " + PreferenceKey(id), LogTag);
            // The stored value is a planned time, written when the notification was scheduled.
            // With 18:00 stored, a pass at 17:00 may schedule it again, since CancelAll may have
            // removed it, while a pass at 19:00 counts it as shown.
            if (shownAt && *shownAt < DateTime::Now()) return;
        }
    }
    // Skips the queue, so neither the spacing nor the priority of other entries can drop it.
    if (definition->AlwaysScheduled) {
        ScheduleNotification(id, scheduledTime, repeatTime);
        return;
    }
    entries.emplace_back(id, definition->Priority, scheduledTime, repeatTime);
}

// Keeps an entry if it lies far enough behind the last kept one or has a higher priority. With a
// spacing of one hour, 10:00 at priority 2 is kept, 10:30 at priority 1 is dropped, 10:40 at
// priority 3 is kept despite the short gap, and 11:20 at priority 3 is dropped because 11:40 is
// the limit by then.
void NotificationsService::Schedule(Entries& entries) {
    if (entries.empty()) return;
    // The loop compares with the last kept entry only, which works only in time order.
    std::sort(entries.begin(), entries.end(), ByScheduledTime);
    // With these start values the first entry passes whatever its priority, even one of 0 or
    // below.
    std::int32_t lastPriority = 0;
    DateTime lastTime = DateTime::MinValue;
    const TimeSpan spacing = TimeSpan::FromSeconds(_minNotificationsScheduleDelayInSeconds);
    for (const auto& entry : entries) {
        // The minimum date-time plus the spacing cannot overflow: the spacing is far below the range.
        if (entry.Priority <= lastPriority && entry.ScheduledTime < lastTime + spacing) continue;
        // Updated for kept entries only, so a dropped one does not push the limit further back.
        lastPriority = entry.Priority;
        lastTime = entry.ScheduledTime;
        ScheduleNotification(entry.Id, entry.ScheduledTime, entry.RepeatTime);
    }
}

// Turns one entry into a single notification or, for a repeating row, into a short series. The
// scheduled time is first raised to the row's minimum delay and then, if needed, moved out of the
// night.
void NotificationsService::ScheduleNotification(std::int32_t id, DateTime scheduledTime, DateTime repeatFromTime) {
    const auto definition = FindRow(_gameModel, id);
    if (!definition) {
        Log::Warning(System::String::Format("Missing notification definition! id={0}", id), LogTag);
        return;
    }
    if (!definition->Enabled) return;
    // Compared before scheduledTime is changed below; afterwards the delay alone could make the
    // two times differ.
    const bool separateRepeat = scheduledTime != repeatFromTime;
    if (definition->ShowOnce) Engine::Preferences::SetString(PreferenceKey(id), WriteDateJson(scheduledTime));
    _center->SetApplicationIconBadgeNumber(definition->ShowBadge ? _center->GetApplicationIconBadgeNumber() + 1 : 0);

    // TimeFromPlayerLastAction counts minutes from this moment. A later scheduled time stays as it
    // is.
    const DateTime earliest = DateTime::Now().AddMinutes(definition->TimeFromPlayerLastAction);
    if (scheduledTime < earliest) scheduledTime = earliest;
    DateTime fireTime = scheduledTime;
    // Tests the time already raised above. With a night from 23 to 8, 23:30 moves 9 hours to
    // 08:30; whole hours are added, so the minutes stay.
    if (IsNightTime(scheduledTime) && !definition->ShowAtNight) fireTime = fireTime.AddHours(HoursUntilDay(scheduledTime));

    // A row without keys shows empty texts: the pick has nothing to choose from.
    const auto pick = [this](const std::vector<std::string>& keys) {
        return keys.empty() ? std::string() : Translate(Quarrowe::Common::Utils::ArrayExtensions::GetRandom(keys));
    };
    // Title and body are drawn separately, so any title key can meet any text key of the row.
    const std::string title = pick(definition->TitleLocaKeys());
    const std::string body = pick(definition->TextLocaKeys());
    const auto send = [&](DateTime at) {
        _center->ScheduleNotification(
            NotificationBuilder(title, body, at).WithSmallIcon("notification_default").WithCustomData(definition->Data()));
    };
    // An interval of 0 marks a notification that fires once.
    if (definition->RepeatInterval == 0) {
        send(fireTime);
        return;
    }
    // The interval is in minutes, and the repeats are laid out as fixed sends rather than an
    // endless rule. With 1440 and a start on Monday at 10:00, they fall on Monday, Tuesday and
    // Wednesday at 10:00.
    const TimeSpan interval = TimeSpan::FromMinutes(definition->RepeatInterval);
    if (separateRepeat) send(fireTime);
    send(repeatFromTime);
    send(repeatFromTime + interval);
    send(repeatFromTime + interval + interval);
}

// Adds the difference between the device clock and the server clock. If the device shows 14:00
// while the server has 12:00, a server time of 15:00 becomes 17:00 on the device.
DateTime NotificationsService::GetClientTime(DateTime serverTime) const {
    return serverTime + (DateTime::Now() - _gameModel->ServerTime());
}

bool NotificationsService::IsNightTime(DateTime time) const {
    const int hour = time.Hour();
    // Joined by "or" because the night is taken to cross midnight, with a from-hour above the
    // to-hour. From 23 to 8, the hours 23 and 0 to 7 are night and 8 is day.
    return hour >= _nightTimeFromHour || hour < _nightTimeToHour;
}

// Whole hours to the end of the night, with 24 added before midnight. From 23 to 8, hour 23 gives
// 8 - 23 + 24 = 9, hour 5 gives 3 and hour 12 gives 0.
std::int32_t NotificationsService::HoursUntilDay(DateTime time) const {
    const int hour = time.Hour();
    if (hour >= _nightTimeFromHour) return _nightTimeToHour - hour + 24;
    if (hour < _nightTimeToHour) return _nightTimeToHour - hour;
    return 0;
}

// Without a translator the key itself is shown.
std::string NotificationsService::Translate(const std::string& key) const { return _translator ? _translator(key) : key; }

// Platform callbacks.

void NotificationsService::OnNotificationReceived(const NotificationInfo& info) {
    Log::Debug("Notification received! info=" + info.ToString(), LogTag);
}

void NotificationsService::OnNotificationClicked(const NotificationInfo& info) {
    Log::Debug("Notification clicked! info=" + info.ToString(), LogTag);
    std::vector<std::string> parts;
    if (!info.CustomData.empty()) parts = System::String::Split(info.CustomData, ';');
    // Tracks a click only for data of exactly two parts led by "ref": "ref;abc" reports abc, while
    // "ref" alone or "ref;a;b" is ignored. Empty data leaves no parts and ends here too.
    if (parts.size() != 2 || parts[0] != "ref" || _eventTracking == nullptr) return;
    const std::string messageId = info.Id ? std::to_string(*info.Id) : std::string();
    using CV2Application::Services::Events::NotificationActionEvent;
    auto event = NotificationActionEvent::CreateStart(DateTime::Now(), messageId, parts[1]);
    // The concrete tracker takes the event alone; through the interface the event's name is passed
    // along as well.
    if (auto* tracking = dynamic_cast<Quarrowe::Common::EventTracking::DwhEventTracking*>(_eventTracking)) {
        tracking->Send(std::move(event));
    } else {
        _eventTracking->Send(std::move(event), "NotificationActionEvent");
    }
}

// Coming back cancels the plan and clears the way for a new one, so the next move to the
// background plans from the models' current state. Two background signals in a row schedule once.
void NotificationsService::OnAppForegroundStateChanged(bool isForeground) {
    if (isForeground) {
        CancelAll();
    } else {
        Schedule();
    }
}

void NotificationsService::OnFCMTokenReceived(const DeviceTokenResult& result) {
    if (result.IsSuccess()) {
        StoreToken(result.Token);
    } else {
        Log::Warning("Firebase request fcm token failed", LogTag);
    }
}

void NotificationsService::StoreToken(const std::string& token) {
    // A token equal to the last one is not sent again. It is remembered before the request starts,
    // and the request's result is not awaited.
    if (token == _fcmToken) return;
    _fcmToken = token;
    if (_backend != nullptr) System::Forget(_backend->StoreNotificationToken(token));
}

} // namespace Game::Notifications
