#include "Scripts/Game/Notifications/NotificationsService.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"

namespace Game::Notifications {

namespace {
constexpr const char* LogTag = "NotificationService";
}

NotificationsService::NotificationsService(Game::Model::IGameModelContext* gameModel,
                                           Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking,
                                           Quarrowe::Common::Backend::BackendFacade* backend)
    : _center(Platform::NotificationCenterFactory::Create()), _gameModel(gameModel), _eventTracking(eventTracking),
      _backend(backend) {
    _center->AskForNotificationsPermissionRespectfully();
}

void NotificationsService::Initialize() {
    if (!_center || _center->IsInitialized()) return;
    if (_gameModel != nullptr && _gameModel->Definitions() != nullptr) {
        auto& definitions = *_gameModel->Definitions();
        using Definitions::DefinitionExtensions;
        _nightTimeFromHour = DefinitionExtensions::GetSetting(definitions, "notification", "night_time_from")->Get(23);
        _nightTimeToHour = DefinitionExtensions::GetSetting(definitions, "notification", "night_time_to")->Get(8);
        _maxNotificationsPerDay =
            DefinitionExtensions::GetSetting(definitions, "notification", "notification_maxper_day")->Get(4);
        _minNotificationsScheduleDelayInSeconds =
            DefinitionExtensions::GetSetting(definitions, "notification", "notification_delay")->Get(3600);
    }
    std::weak_ptr<bool> alive = _alive;
    auto guard = [alive](auto&& call) {
        return [alive, call](const auto&... args) {
            const auto living = alive.lock();
            if (living && *living) call(args...);
        };
    };
    const bool initialized = _center->Initialize(
        true, guard([this](const Platform::NotificationInfo& info) { OnNotificationReceived(info); }),
        guard([this](const Platform::NotificationInfo& info) { OnNotificationClicked(info); }),
        guard([this](bool inForeground) { OnAppForegroundStateChanged(inForeground); }), true);
    if (!initialized) Log::Warning("Notification centre initialization failed!", LogTag);
    CancelAll();
}

void NotificationsService::CancelAll() {
    _alreadyScheduled = false;
    if (_center) _center->CancelAllNotifications();
}

void NotificationsService::Schedule() {
    if (_alreadyScheduled || !_center || !_center->IsInitialized()) return;
    Candidates list;
    SetAllTrainsRepairedNotification(list, 1);
    SetFuelReplenishedNotification(list, 2);
    SetPassengersReplenishedNotification(list, 3);
    SetEventWillStartNotification(list, 4);
    SetEventWillEndNotification(list, 5);
    for (std::int32_t id = 6; id <= 11; ++id) SetInactivityNotification(list, id);
    SetFuelStationUpgradeFinishedNotification(list, 12);
    Schedule(list);
    _alreadyScheduled = true;
}

void NotificationsService::Dispose() {
    *_alive = false;
    if (_center) _center->Dispose();
}

// The policy's builders: the models they read are not built yet, so none adds a candidate.
void NotificationsService::SetAllTrainsRepairedNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetFuelReplenishedNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetPassengersReplenishedNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetEventWillStartNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetEventWillEndNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetInactivityNotification(Candidates&, std::int32_t) {}
void NotificationsService::SetFuelStationUpgradeFinishedNotification(Candidates&, std::int32_t) {}

void NotificationsService::Schedule(const Candidates& list) {
    ++_scheduleCount;
    for (const auto& notification : list) _center->ScheduleNotification(notification);
}

void NotificationsService::OnNotificationReceived(const Platform::NotificationInfo& info) {
    Log::Debug("Notification received: " + info.Id, LogTag);
}

void NotificationsService::OnNotificationClicked(const Platform::NotificationInfo& info) {
    Log::Debug("Notification clicked: " + info.Id, LogTag);
}

void NotificationsService::OnAppForegroundStateChanged(bool inForeground) {
    Log::Debug(inForeground ? "App in foreground" : "App in background", LogTag);
}

} // namespace Game::Notifications
