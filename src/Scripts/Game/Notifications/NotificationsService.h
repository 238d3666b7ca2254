#pragma once
// Which local notifications the device shows while the game is in the background, and when: at
// each loss of focus it computes the moments worth coming back for from the game state, filters
// and spaces them by the rules of the "notification" table and hands the survivors to the
// notification centre; a return to the foreground cancels them all. It also reports taps on a
// notification to telemetry and can hand a push token to the backend.
//
// Clocks: "server now" is the game model's server time, "device now" the device's local clock;
// notifications are scheduled on the device's clock and the night window is judged by its hour.
//
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Notifications/NotificationCenter.h"
#include "System/DateTime.h"
#include "System/Enum.h"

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
    static constexpr const char* NotificationPrefix = "notified_at_";
    static constexpr const char* LogTag = "NotificationService";

    enum class NotificationId : int {
        AllTrainsRepaired = 1,
        FuelReplenished = 2,
        PassengersReplenished = 3,
        EventWillStart = 4,
        EventWillEndIn24H = 5,
        Inactive24H = 6,
        Inactive48H = 7,
        Inactive72H = 8,
        Inactive96H = 9,
        Inactive120H = 10,
        Inactive240H = 11,
        FuelStationUpgradeFinished = 12
    };
    SYSTEM_NESTED_ENUM(NotificationId, AllTrainsRepaired, FuelReplenished, PassengersReplenished, EventWillStart,
                       EventWillEndIn24H, Inactive24H, Inactive48H, Inactive72H, Inactive96H, Inactive120H,
                       Inactive240H, FuelStationUpgradeFinished)

    struct NotificationEntry {
        NotificationEntry(std::int32_t id, std::int32_t priority, System::DateTime scheduledTime,
                          System::DateTime repeatTime)
            : Id(id), Priority(priority), ScheduledTime(scheduledTime), RepeatTime(repeatTime) {}
        std::int32_t Id;
        std::int32_t Priority;
        System::DateTime ScheduledTime;
        System::DateTime RepeatTime;
        // "notification={0} priority={1}"
        std::string ToString() const;
    };
    using Entries = std::vector<NotificationEntry>;
    // Localization key to text; without one the key itself is shown.
    using Translator = std::function<std::string(const std::string& key)>;

    // Creates the centre and asks for the notification permission at once.
    NotificationsService(Game::Model::IGameModelContext* gameModel,
                         Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking,
                         Quarrowe::Common::Backend::BackendFacade* backend);
    ~NotificationsService();
    NotificationsService(const NotificationsService&) = delete;
    NotificationsService& operator=(const NotificationsService&) = delete;

    Quarrowe::Common::Notifications::NotificationCenter& NotificationCenter() const noexcept { return *_center; }
    Game::Model::IGameModelContext* GameModel() const noexcept { return _gameModel; }
    void SetTranslator(Translator translator) { _translator = std::move(translator); }

    // Once, after the game scene loaded: the four settings, the centre, then CancelAll.
    void Initialize();
    // Once per background period; nothing while already scheduled or without an initialised
    // centre. A failure leaves the flag down, so the next loss of focus computes everything again.
    void Schedule();
    void CancelAll();
    void Dispose();

    std::int32_t Category() const noexcept { return _category; }
    void SetCategory(std::int32_t category) { _category = category; }
    void InitMessaging();

    bool AlreadyScheduled() const noexcept { return _alreadyScheduled; }
    // Completed passes.
    int ScheduleCount() const noexcept { return _scheduleCount; }
    std::int32_t NightTimeFromHour() const noexcept { return _nightTimeFromHour; }
    std::int32_t NightTimeToHour() const noexcept { return _nightTimeToHour; }
    std::int32_t MaxNotificationsPerDay() const noexcept { return _maxNotificationsPerDay; }
    std::int32_t MinNotificationsScheduleDelayInSeconds() const noexcept {
        return _minNotificationsScheduleDelayInSeconds;
    }

    // The collectors: each queues at most one time per source.
    void SetAllTrainsRepairedNotification(Entries& entries, std::int32_t id);
    void SetFuelReplenishedNotification(Entries& entries, std::int32_t id);
    void SetPassengersReplenishedNotification(Entries& entries, std::int32_t id);
    void SetEventWillStartNotification(Entries& entries, std::int32_t id);
    void SetEventWillEndNotification(Entries& entries, std::int32_t id);
    void SetInactivityNotification(Entries& entries, std::int32_t id);
    void SetFuelStationUpgradeFinishedNotification(Entries& entries, std::int32_t id);

    void QueueOrSchedule(Entries& entries, std::int32_t id, System::DateTime time);
    void QueueOrSchedule(Entries& entries, std::int32_t id, System::DateTime scheduledTime,
                         System::DateTime repeatTime);
    // The spacing pass.
    void Schedule(Entries& entries);
    void ScheduleNotification(std::int32_t id, System::DateTime scheduledTime, System::DateTime repeatFromTime);
    System::DateTime GetClientTime(System::DateTime serverTime) const;
    bool IsNightTime(System::DateTime time) const;
    std::int32_t HoursUntilDay(System::DateTime time) const;

    void OnNotificationReceived(const Quarrowe::Common::Notifications::NotificationInfo& info);
    void OnNotificationClicked(const Quarrowe::Common::Notifications::NotificationInfo& info);
    void OnAppForegroundStateChanged(bool isForeground);
    void OnFirebaseMessageReceived(const Quarrowe::Common::Notifications::FirebaseNotificationInfo&) {}
    void OnFCMTokenReceived(const Quarrowe::Common::Notifications::DeviceTokenResult& result);

private:
    void StoreToken(const std::string& token);
    std::string Translate(const std::string& key) const;

    std::unique_ptr<Quarrowe::Common::Notifications::NotificationCenter> _center;
    Game::Model::IGameModelContext* _gameModel;
    Quarrowe::Common::EventTracking::IDwhEventTracking* _eventTracking;
    std::int32_t _nightTimeFromHour = 0;
    std::int32_t _nightTimeToHour = 0;
    std::int32_t _maxNotificationsPerDay = 0;
    std::int32_t _minNotificationsScheduleDelayInSeconds = 0;
    std::int32_t _category = 0;
    bool _alreadyScheduled = false;
    Quarrowe::Common::Backend::BackendFacade* _backend;
    std::string _fcmToken;

    Entries _entriesPool;
    int _scheduleCount = 0;
    Translator _translator;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};


} // namespace Game::Notifications
