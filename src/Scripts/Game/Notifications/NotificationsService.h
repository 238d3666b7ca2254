#pragma once
// The session's local notifications: the centre (asked for the permission when the service is
// made), its set-up once the game has started, the cancelling on return and the scheduling of one
// absence's notifications. Which notifications are built, and how they are spread over the day,
// is the notification policy's; here its builders add no candidate yet.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/NotificationCenter.h"

namespace Game::Model {
class IGameModelContext;
}
namespace Quarrowe::Common::EventTracking {
class IDwhEventTracking;
}
namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Notifications {

class NotificationsService {
public:
    using Candidates = std::vector<Platform::LocalNotification>;

    NotificationsService(Game::Model::IGameModelContext* gameModel,
                         Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking,
                         Quarrowe::Common::Backend::BackendFacade* backend);

    const std::shared_ptr<Platform::INotificationCenter>& NotificationCenter() const noexcept { return _center; }
    Game::Model::IGameModelContext* GameModel() const noexcept { return _gameModel; }

    // Once: the four "notification" settings, the centre with its default channel and handlers,
    // then CancelAll. Nothing when the centre is already initialised.
    void Initialize();
    void CancelAll();
    // Once per absence: every candidate (ids 1 to 12) to the centre. Nothing when already done or
    // when the centre is not initialised; a failure while building leaves it to do again.
    void Schedule();
    void Dispose();

    bool AlreadyScheduled() const noexcept { return _alreadyScheduled; }
    // How many absences were scheduled (each one call of Schedule(list)).
    int ScheduleCount() const noexcept { return _scheduleCount; }
    std::int32_t NightTimeFromHour() const noexcept { return _nightTimeFromHour; }
    std::int32_t NightTimeToHour() const noexcept { return _nightTimeToHour; }
    std::int32_t MaxNotificationsPerDay() const noexcept { return _maxNotificationsPerDay; }
    std::int32_t MinNotificationsScheduleDelayInSeconds() const noexcept {
        return _minNotificationsScheduleDelayInSeconds;
    }

    // The builders: each adds at most one candidate with the given id.
    void SetAllTrainsRepairedNotification(Candidates& list, std::int32_t id);
    void SetFuelReplenishedNotification(Candidates& list, std::int32_t id);
    void SetPassengersReplenishedNotification(Candidates& list, std::int32_t id);
    void SetEventWillStartNotification(Candidates& list, std::int32_t id);
    void SetEventWillEndNotification(Candidates& list, std::int32_t id);
    void SetInactivityNotification(Candidates& list, std::int32_t id);
    void SetFuelStationUpgradeFinishedNotification(Candidates& list, std::int32_t id);
    void Schedule(const Candidates& list);

private:
    void OnNotificationReceived(const Platform::NotificationInfo& info);
    void OnNotificationClicked(const Platform::NotificationInfo& info);
    void OnAppForegroundStateChanged(bool inForeground);

    std::shared_ptr<Platform::INotificationCenter> _center;
    Game::Model::IGameModelContext* _gameModel;
    Quarrowe::Common::EventTracking::IDwhEventTracking* _eventTracking;
    Quarrowe::Common::Backend::BackendFacade* _backend;
    std::int32_t _nightTimeFromHour = 23;
    std::int32_t _nightTimeToHour = 8;
    std::int32_t _maxNotificationsPerDay = 4;
    std::int32_t _minNotificationsScheduleDelayInSeconds = 3600;
    bool _alreadyScheduled = false;
    int _scheduleCount = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Notifications
