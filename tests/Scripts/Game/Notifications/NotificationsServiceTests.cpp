/*
 * Checks when NotificationsService hands notifications to the platform and when it holds them
 * back, with exact fire times. The fixture edits a copy of the definitions database, fixes the
 * clock and installs fake platform services before it builds the service, and TearDown takes the
 * service down before it puts the previous ones back. ScheduleNotification passes on a single row,
 * QueueOrSchedule collects entries in the caller's list, and Schedule works through such a list
 * or, without arguments, plans a whole background period. Results are read back from the fake
 * local service, where entries pile up until a cancel, while show-once times are kept in
 * Engine::Preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "../Model/SmallModelsFixture.h"
#include "Engine/Preferences.h"
#include "Platform/LocalNotifications.h"
#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "System/WallClock.h"

namespace Game::Notifications {
namespace {

using Quarrowe::Common::Notifications::NotificationInfo;
using System::DateTime;
using System::TimeSpan;

// Keeps the class names passed to Send, in call order, so that a test can count the events. The
// other calls do nothing and so never disturb that count.
class RecordingTracking final : public Quarrowe::Common::EventTracking::IDwhEventTracking {
public:
    void Send(std::shared_ptr<const Quarrowe::Common::EventTracking::DwhEventBase>, std::string_view className) override {
        // The string_view may not outlive the call, so its text is copied into a std::string.
        sent.emplace_back(className);
    }
    void SendAdvertisingId() override {}
    void SendCapabilities() override {}
    void SendSystemInfo() override {}
    void SendDeviceInfo(const std::string&, const std::string&) override {}
    std::vector<std::string> sent;
};

// Now stays at 10:00 on 10 March until a test advances the clock, and the notification table holds
// rows 1 to 8 and nothing else. Expected times follow from these two facts, so a changed row or
// start time affects several tests at once.
class LocalNotificationsPolicyTest : public Game::Model::Testing::SmallModelsTest {
protected:
    // Device clock: 2026-03-10 10:00, local time equal to UTC.
    static DateTime At(int day, int hour, int minute = 0) { return DateTime(2026, 3, day, hour, minute, 0); }

    void SetUp() override {
        SmallModelsTest::SetUp();
        // With a manual clock "now" doesn't move during a test, so fire times can be compared for
        // equality.
        clock = System::WallClock::UseManual(DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc), TimeSpan::Zero);
        local = std::make_shared<Platform::FakeLocalNotificationService>();
        // Install returns the service that was in place, kept here so that TearDown can restore
        // it. Both fakes go in before the service is built and initialized below.
        previousLocal = Platform::LocalNotificationService::Install(local);
        previousPlugin = Platform::NativeNotifications::Install(std::make_shared<Platform::FakeNativeNotifications>());

        const std::filesystem::path copy = DataFolder() / "notifications.sqlite";
        // The tests write to a copy and leave the shared fixture file alone. copy_file throws if
        // the target already exists, so the data folder must not hold one from an earlier set-up.
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        {
            // The inner scope closes this connection before LoadDefinitions reads the file.
            // Without OPEN_CREATE a missing file throws and no empty database is created.
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            db.exec("DELETE FROM notification");
            // id, priority, category, titles, texts, profile, data, time_from_pla, repeat_interval, enabled,
            // show_once, show_at_night, show_badge, always_scheduled
            db.exec(
                "INSERT INTO notification VALUES "
                "(1, 1, 0, 'title_a', 'text_a', '', 'ref;campaign', 0, 0, 1, 0, 0, 0, 0),"
                "(2, 2, 0, 'title_b', 'text_b', '', '', 0, 0, 1, 0, 0, 0, 0),"
                "(3, 1, 2, 'title_c', 'text_c', '', '', 0, 0, 1, 0, 0, 0, 0),"
                "(4, 1, 0, 'title_d', 'text_d', '', '', 0, 60, 1, 0, 0, 0, 0),"
                "(5, 1, 0, 'title_e', 'text_e', '', '', 0, 0, 1, 1, 1, 0, 0),"
                "(6, 1, 0, 'title_f', 'text_f', '', '', 1440, 0, 1, 1, 1, 0, 0),"
                "(7, 1, 0, 'title_g', 'text_g', '', '', 0, 0, 0, 0, 1, 0, 0),"
                "(8, 1, 0, 'title_h', '', '', '', 0, 0, 1, 0, 1, 0, 1)");
        }
        context->LoadDefinitions("1", copy.string());
        service = std::make_unique<NotificationsService>(context, &tracking, nullptr);
        // Under category 1 the rows of category 0 can be queued, but row 3, of category 2, can't
        // until a test changes the category.
        service->SetCategory(1);
        service->Initialize();
    }
    void TearDown() override {
        // The service goes first, while the fakes and the manual clock are still installed.
        service->Dispose();
        service.reset();
        Platform::LocalNotificationService::Install(previousLocal);
        Platform::NativeNotifications::Install(previousPlugin);
        System::WallClock::Reset();
        SmallModelsTest::TearDown();
    }
    // Keeps the order in which the fake lists the notifications, so comparing the result checks
    // order as well as times.
    std::vector<DateTime> FireTimes() const {
        std::vector<DateTime> times;
        for (const auto& sent : local->Scheduled()) times.push_back(sent.Notification.FireTime);
        return times;
    }

    std::shared_ptr<System::ManualWallClock> clock;
    std::shared_ptr<Platform::FakeLocalNotificationService> local;
    std::shared_ptr<Platform::ILocalNotificationService> previousLocal;
    std::shared_ptr<Platform::INativeNotifications> previousPlugin;
    // Declared before the service, which holds its address, so it is also destroyed after it.
    RecordingTracking tracking;
    std::unique_ptr<NotificationsService> service;
};

// The night runs from 23 to 8 and wraps around midnight. A time inside it keeps its minutes and
// moves to hour 8: 23:30 goes to 08:30 on the next day, 02:15 to 08:15 on the same day. 22:59 and
// 08:00 lie just outside and stay. Row 1 is used because its show_at_night is 0.
TEST_F(LocalNotificationsPolicyTest, NightTimesMoveToTheNextMorning) {
    EXPECT_EQ(service->NightTimeFromHour(), 23);
    EXPECT_EQ(service->NightTimeToHour(), 8);
    const std::vector<std::tuple<DateTime, DateTime>> cases = {{At(11, 23, 30), At(12, 8, 30)},
                                                               {At(11, 2, 15), At(11, 8, 15)},
                                                               {At(11, 22, 59), At(11, 22, 59)},
                                                               {At(11, 8, 0), At(11, 8, 0)}};
    // Nothing is cancelled between the cases, so back() is what picks out the notification of the
    // current one.
    for (const auto& [queued, fired] : cases) {
        SCOPED_TRACE(queued.ToString("o"));
        service->ScheduleNotification(1, queued, queued);
        ASSERT_FALSE(local->Scheduled().empty());
        EXPECT_EQ(local->Scheduled().back().Notification.FireTime, fired);
    }
    const auto& sent = local->Scheduled().back();
    EXPECT_EQ(sent.Notification.Title, "title_a");
    // The data column of row 1 arrives unchanged as the intent data, in the "ref;value" form that
    // the click handler accepts.
    EXPECT_EQ(sent.Notification.IntentData, std::optional<std::string>("ref;campaign"));
    EXPECT_EQ(sent.Notification.SmallIcon, std::optional<std::string>("notification_default"));
    EXPECT_EQ(sent.ChannelId, "default");
    EXPECT_EQ(sent.ExplicitId, std::nullopt);
}

// For equal priority the gap must be a full hour: 59 minutes after the last scheduled entry is
// dropped, 60 is kept. An entry of higher priority is kept even after 30 minutes. The first case
// passes 10:30 ahead of 10:00 and keeps 10:00, so entries are taken by time and not by list order.
TEST_F(LocalNotificationsPolicyTest, SpacingDropsCloseEntriesOfNoHigherPriority) {
    using Entry = NotificationsService::NotificationEntry;
    // Cancelling first means that FireTimes shows this run alone. The list is taken by value, so
    // nothing Schedule does to it reaches another run.
    const auto run = [this](NotificationsService::Entries entries) {
        local->CancelAllScheduledNotifications();
        service->Schedule(entries);
        return FireTimes();
    };
    EXPECT_EQ(run({Entry(1, 1, At(10, 10, 30), At(10, 10, 30)), Entry(1, 1, At(10, 10), At(10, 10))}),
              (std::vector<DateTime>{At(10, 10)}));
    EXPECT_EQ(run({Entry(1, 1, At(10, 10), At(10, 10)), Entry(2, 2, At(10, 10, 30), At(10, 10, 30))}),
              (std::vector<DateTime>{At(10, 10), At(10, 10, 30)}));
    EXPECT_EQ(run({Entry(1, 1, At(10, 10), At(10, 10)), Entry(1, 1, At(10, 11), At(10, 11))}),
              (std::vector<DateTime>{At(10, 10), At(10, 11)}));
    // The entry after a dropped one is compared with the last scheduled one.
    EXPECT_EQ(run({Entry(1, 1, At(10, 10), At(10, 10)), Entry(1, 1, At(10, 10, 30), At(10, 10, 30)),
                   Entry(1, 1, At(10, 10, 59), At(10, 10, 59)), Entry(1, 1, At(10, 11), At(10, 11))}),
              (std::vector<DateTime>{At(10, 10), At(10, 11)}));
}

// The later of two times wins: the requested one, or now plus time_from_pla in minutes. Asked for
// 10:00 today, row 6 fires at 10:00 tomorrow; asked for 15:00 on the 12th, it keeps that time.
TEST_F(LocalNotificationsPolicyTest, EarliestTimeAndRepeatSeries) {
    // "time_from_pla" 1440: a day after device now.
    service->ScheduleNotification(6, At(10, 10), At(10, 10));
    EXPECT_EQ(FireTimes(), (std::vector<DateTime>{At(11, 10)}));
    local->CancelAllScheduledNotifications();
    service->ScheduleNotification(6, At(12, 15), At(12, 15));
    EXPECT_EQ(FireTimes(), (std::vector<DateTime>{At(12, 15)}));
    // A repeating row: three notifications, none moved by the night rule.
    local->CancelAllScheduledNotifications();
    service->ScheduleNotification(4, At(10, 23, 30), At(10, 23, 30));
    // A repeat_interval of 60 is in minutes, so the series crosses midnight as 23:30, 00:30 and
    // 01:30.
    EXPECT_EQ(FireTimes(), (std::vector<DateTime>{At(10, 23, 30), At(11, 0, 30), At(11, 1, 30)}));
}

// QueueOrSchedule adds nothing for a row of another category or an unknown id, so of 3, 1 and 99
// just row 1 enters the list.
TEST_F(LocalNotificationsPolicyTest, QueueingRespectsCategoryDisabledAndAlwaysScheduledRows) {
    NotificationsService::Entries entries;
    service->QueueOrSchedule(entries, 3, At(10, 12));
    service->QueueOrSchedule(entries, 1, At(10, 12));
    service->QueueOrSchedule(entries, 99, At(10, 12));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].ToString(), "notification=1 priority=1");
    // Always scheduled: at once, outside the list.
    service->QueueOrSchedule(entries, 8, At(10, 12));
    EXPECT_EQ(entries.size(), 1U);
    // "At once" is about the call: row 8 reaches the local service right away, but still with the
    // requested time of 12:00.
    EXPECT_EQ(FireTimes(), (std::vector<DateTime>{At(10, 12)}));
    EXPECT_EQ(local->Scheduled()[0].Notification.Text, "");
    // A disabled row is never scheduled; a missing one is reported.
    service->ScheduleNotification(7, At(10, 12), At(10, 12));
    service->ScheduleNotification(42, At(10, 12), At(10, 12));
    // The one notification is still that of row 8; neither 7 nor 42 added any.
    EXPECT_EQ(local->Scheduled().size(), 1U);
    EXPECT_TRUE(log.Contains("Missing notification definition! id=42"));
    service->SetCategory(2);
    service->QueueOrSchedule(entries, 3, At(10, 12));
    EXPECT_EQ(entries.size(), 2U);
}

// The marker is there once ScheduleNotification has run. It blocks the row when the remembered
// time has passed, not as soon as it is written.
TEST_F(LocalNotificationsPolicyTest, ShowOnceRowsRememberTheirTime) {
    NotificationsService::Entries entries;
    service->QueueOrSchedule(entries, 5, At(10, 12));
    ASSERT_EQ(entries.size(), 1U);
    service->ScheduleNotification(5, At(10, 12), At(10, 12));
    EXPECT_TRUE(Engine::Preferences::HasKey("notified_at_5"));
    // Still in the future: the player came back before it fired.
    entries.clear();
    service->QueueOrSchedule(entries, 5, At(10, 14));
    EXPECT_EQ(entries.size(), 1U);
    // Passed: never again.
    clock->Advance(TimeSpan::FromHours(3));
    entries.clear();
    service->QueueOrSchedule(entries, 5, At(10, 16));
    EXPECT_TRUE(entries.empty());
    // An unreadable stored value counts as never shown.
    Engine::Preferences::SetString("notified_at_5", "not a date");
    service->QueueOrSchedule(entries, 5, At(10, 16));
    EXPECT_EQ(entries.size(), 1U);
}

// The first Schedule() of a period sets a flag, and further calls do nothing until CancelAll
// clears it.
TEST_F(LocalNotificationsPolicyTest, OneScheduleABackgroundPeriodAndShowOnceInactivityOnlyTheFirstTime) {
    Game::Model::InitialData data(Game::Model::GameModels());
    ASSERT_TRUE(context->LoadData(data));
    service->Schedule();
    EXPECT_TRUE(service->AlreadyScheduled());
    // Among the collected ids only the inactivity rows 6 (show once, a day after now) and 8 (always
    // scheduled, at once) exist.
    EXPECT_EQ(FireTimes(), (std::vector<DateTime>{At(10, 10), At(11, 10)}));
    service->Schedule();
    EXPECT_EQ(local->Scheduled().size(), 2U);
    service->CancelAll();
    EXPECT_TRUE(local->Scheduled().empty());
    clock->Advance(TimeSpan::FromSeconds(1));
    service->Schedule();
    // Row 6 was due a day later and was cancelled before it fired, yet it isn't planned again. Row
    // 8 isn't show-once and returns each time.
    ASSERT_EQ(local->Scheduled().size(), 1U);
    EXPECT_EQ(local->Scheduled()[0].Notification.Title, "title_h");
    // Schedule() was called three times, but the call made while the flag was set doesn't count.
    EXPECT_EQ(service->ScheduleCount(), 2);
}

// An event is sent if the data splits at ";" into exactly two parts and the first is "ref". One
// part, three parts or another first word send nothing.
TEST_F(LocalNotificationsPolicyTest, TappedReferencesGoToTelemetry) {
    const std::vector<std::tuple<std::string, bool>> cases = {
        {"ref;abc", true}, {"ref", false}, {"ref;a;b", false}, {"src;abc", false}, {"", false}};
    for (const auto& [data, sent] : cases) {
        SCOPED_TRACE(data);
        tracking.sent.clear();
        service->OnNotificationClicked(NotificationInfo{3, "t", data});
        EXPECT_EQ(tracking.sent.size(), sent ? 1U : 0U);
    }
}

// Losing focus plans the background period, here rows 6 and 8. Regaining it cancels them and
// clears the flag, so the next loss can plan again.
TEST_F(LocalNotificationsPolicyTest, FocusChangesScheduleAndCancel) {
    Game::Model::InitialData data(Game::Model::GameModels());
    ASSERT_TRUE(context->LoadData(data));
    auto* tracker = service->NotificationCenter().Behaviour();
    ASSERT_NE(tracker, nullptr);
    tracker->FocusChanged(false);
    EXPECT_EQ(local->Scheduled().size(), 2U);
    tracker->FocusChanged(true);
    EXPECT_TRUE(local->Scheduled().empty());
    EXPECT_FALSE(service->AlreadyScheduled());
}

// A failed token request must not throw out of InitMessaging; it leaves a log line, looked for
// after two frames.
TEST_F(LocalNotificationsPolicyTest, PushTokenFailureIsAWarning) {
    service->InitMessaging();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Firebase request fcm token failed"));
}

} // namespace
} // namespace Game::Notifications
