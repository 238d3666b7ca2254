// The reloader's scene behaviour in an application: the commands it sends on focus changes, the
// restart after a long absence, the ignore flag, and the notifications of one absence.
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "../Model/SmallModelsFixture.h"
#include "Engine/SceneObject.h"
#include "Platform/LocalNotifications.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "System/WallClock.h"

namespace Game::Presentation::Managers {
namespace {

using CV2Application::Networking::Testing::SessionTest;
using System::TimeSpan;

// A test calls StartWith first, since the application, the network recorder and the behaviour
// don't exist or aren't connected before it. Away then plays one absence by moving the clock
// between two focus changes.
class ReloaderTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        clock = System::WallClock::UseManual(System::DateTime(2026, 3, 1, 12, 0, 0, System::DateTimeKind::Utc),
                                             TimeSpan::FromHours(1));
        center = std::make_shared<Platform::FakeLocalNotificationService>();
        plugin = std::make_shared<Platform::FakeNativeNotifications>();
        // Both fakes are installed before StartWith starts the application, so its notifications
        // service finds them when it is initialized.
        Platform::LocalNotificationService::Install(center);
        Platform::NativeNotifications::Install(plugin);
    }
    void TearDown() override {
        // The behaviour is destroyed while the application still exists. The pointers are tested
        // because set-up can end before either has been created.
        if (behaviourObject) Engine::Object::DestroyImmediate(behaviourObject);
        // The network recorder belongs to this class and is destroyed before the members of the
        // base class, among them the application. The processor must let go of its pointer first.
        if (app) app->GetContext<Model::GameModelContext>().CommandProcessor().InjectNetworkProcessor(nullptr);
        SessionTest::TearDown();
        Platform::LocalNotificationService::Install(nullptr);
        Platform::NativeNotifications::Install(nullptr);
        System::WallClock::Reset();
    }

    // The application with definitions whose limit is `limit` (none: the row left out; the
    // fixture's own row is not a number), and the behaviour started.
    void StartWith(std::optional<std::string> limit, bool definitions = true) {
        Start();
        auto& model = app->GetContext<Model::GameModelContext>();
        if (definitions) {
            const std::filesystem::path copy = DataFolder() / "limits.sqlite";
            std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
            {
                SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
                // The existing row goes in any case, so without a limit the setting is truly
                // absent.
                db.exec(
                    "DELETE FROM game_settings WHERE module = 'global' AND name = "
                    "'restart_after_app_in_background_time'");
                if (limit) {
                    SQLite::Statement insert(db,
                                             "INSERT INTO game_settings (module, name, value) VALUES "
                                             "('global', 'restart_after_app_in_background_time', ?)");
                    // The limit is bound as text, which lets a test store a value that isn't a
                    // number.
                    insert.bind(1, *limit);
                    insert.exec();
                }
            }
            model.LoadDefinitions("1", copy.string());
        }
        // Connected before the behaviour is created, so that no command it sends is missed.
        model.CommandProcessor().InjectNetworkProcessor(&network);
        model.EventAggregator()->Register<Other::GlobalGameEvents::GameGainedFocusEvent>(
            Quarrowe::Common::EventHandler<Other::GlobalGameEvents::GameGainedFocusEvent>::FromCallable(
                [this](const Other::GlobalGameEvents::GameGainedFocusEvent& evt) {
                    caughtUp.push_back(evt.SecondsAfterLostFocus);
                }));
        behaviourObject = Engine::SceneObject::Create("AutomaticGameReloader");
        behaviour = behaviourObject->AddComponent<AutomaticGameReloaderManagerBehaviour>();
        // Counts the restarts in place of carrying one out, so the test can go on and look at the
        // state afterwards.
        behaviour->RestartAction = [this] { ++restarts; };
        RunFrame();
        Session().NotificationsService()->Initialize();
    }
    // Away for `seconds` between a focus loss and the return.
    void Away(double seconds) {
        behaviour->OnApplicationFocus(false);
        clock->Advance(TimeSpan::FromSeconds(seconds));
        behaviour->OnApplicationFocus(true);
    }
    // The list covers the whole test and isn't cleared between absences, so later expectations
    // include earlier commands.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    std::shared_ptr<System::ManualWallClock> clock;
    std::shared_ptr<Platform::FakeLocalNotificationService> center;
    std::shared_ptr<Platform::FakeNativeNotifications> plugin;
    Model::Testing::RecordingNetwork network;
    Engine::SceneObject* behaviourObject = nullptr;
    AutomaticGameReloaderManagerBehaviour* behaviour = nullptr;
    std::vector<float> caughtUp;
    int restarts = 0;
};

// The limit itself is still allowed: 300 s away with a limit of 300 wakes up, 301 s restarts.
TEST_F(ReloaderTest, AnAbsenceOfExactlyTheLimitWakesUpAndOneSecondMoreRestarts) {
    StartWith("300");
    EXPECT_EQ(behaviour->GetMaxBackgroundTimeInSeconds(), 300);
    ASSERT_EQ(app->GetContext<PresentationContext>().AutomaticGameReloaderManager()->Behaviour(), behaviour);
    Away(300);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Game:Sleep", "Game:WakeUp"}));
    EXPECT_EQ(network.sent[0].SendImmediately, true);
    EXPECT_EQ(caughtUp, std::vector<float>{300.0f});
    EXPECT_EQ(restarts, 0);

    Away(301);
    EXPECT_EQ(restarts, 1);
    // The second absence adds a sleep but no wake-up, because a restart takes the place of the
    // wake-up.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Game:Sleep", "Game:WakeUp", "Game:Sleep"}));
}

// The flag covers a single return. The first absence of about an hour is far beyond the limit of
// 60 but only wakes up; the second, with the flag cleared, restarts.
TEST_F(ReloaderTest, TheIgnoreFlagGivesAWakeUpOnceAndIsCleared) {
    StartWith("60");
    app->EventAggregator().Trigger(AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent{});
    EXPECT_TRUE(behaviour->IgnoreAutoRestartOnFocusLost());
    Away(3600.5);
    EXPECT_EQ(restarts, 0);
    // The absence is passed on in whole seconds, so 3600.5 arrives as 3600.
    EXPECT_EQ(caughtUp, std::vector<float>{3600.0f});
    EXPECT_FALSE(behaviour->IgnoreAutoRestartOnFocusLost());
    Away(3600);
    EXPECT_EQ(restarts, 1);
}

// With no focus loss to measure from, the absence is the smallest 32-bit integer. It is never
// greater than a limit of 0 or more, so such a return can't restart the game.
TEST_F(ReloaderTest, TheFirstReturnBeforeAnyFocusLossWakesUpWithTheSmallestWholeNumberOfSeconds) {
    StartWith("0");
    behaviour->OnApplicationFocus(true);
    EXPECT_EQ(restarts, 0) << "even a limit of 0 does not restart the first return";
    EXPECT_EQ(Sent(), std::vector<std::string>{"Game:WakeUp"});
    ASSERT_EQ(caughtUp.size(), 1u);
    EXPECT_EQ(caughtUp[0], -2147483648.0f);
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"SecondsAfterCameBack":-2147483648.0})");
}

// Expected is the limit the behaviour should report, and Restarts the number of restarts after one
// second away. Limit has no effect when Definitions is false, since no settings row is then
// written.
struct LimitCase {
    const char* Name;
    std::optional<std::string> Limit;
    bool Definitions;
    std::int32_t Expected;
    int Restarts;
};

// ReloaderTest already derives from the gtest Test class, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class ReloaderLimitTest : public ReloaderTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ReloaderLimitTest, TheLimitSettingDecidesWhetherAnyReturnRestarts) {
    const LimitCase& c = GetParam();
    StartWith(c.Limit, c.Definitions);
    EXPECT_EQ(behaviour->GetMaxBackgroundTimeInSeconds(), c.Expected);
    Away(1);
    EXPECT_EQ(restarts, c.Restarts);
}

// A missing or unreadable setting gives a limit of 0, and one second away is already too long.
// Without definitions the limit is the largest 32-bit integer, so the same second doesn't restart.
// The names become part of the test names, where gtest accepts letters, digits and underscores and
// wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Settings, ReloaderLimitTest,
                         ::testing::Values(LimitCase{"Missing", std::nullopt, true, 0, 1},
                                           LimitCase{"NotANumber", std::string("soon"), true, 0, 1},
                                           LimitCase{"NoDefinitions", std::nullopt, false, 2147483647, 0}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.Name); });

TEST_F(ReloaderTest, TwoFocusLossesInARowScheduleTheNotificationsOnceAndAReturnCancelsThem) {
    StartWith("300");
    auto& notifications = *Session().NotificationsService();
    EXPECT_EQ(plugin->CallCount("AskForNotificationsPermissionRespectfully"), 1);
    ASSERT_EQ(center->Channels().size(), 1U);
    EXPECT_EQ(center->Channels()[0].Id, "default");
    // Set-up may already have cancelled something, so the later check compares against this count
    // and not against zero.
    const int cancelsAtSetUp = center->CancelAllScheduledCalls();
    behaviour->OnApplicationFocus(false);
    // A second loss without a return in between finds the period already planned and leaves the
    // count at 1.
    behaviour->OnApplicationFocus(false);
    EXPECT_EQ(notifications.ScheduleCount(), 1);
    EXPECT_TRUE(notifications.AlreadyScheduled());
    behaviour->OnApplicationFocus(true);
    EXPECT_EQ(center->CancelAllScheduledCalls(), cancelsAtSetUp + 1);
    EXPECT_FALSE(notifications.AlreadyScheduled());
    behaviour->OnApplicationFocus(false);
    EXPECT_EQ(notifications.ScheduleCount(), 2);
}

TEST_F(ReloaderTest, ACentreThatFailedItsSetUpSchedulesNothing) {
    // Must be set before StartWith, which initializes the notifications service and with it the
    // centre.
    center->InitializeSucceeds = false;
    StartWith("300");
    // Both halves of the absence have to respect the failed set-up: the loss schedules nothing and
    // the return cancels nothing.
    Away(10);
    EXPECT_EQ(Session().NotificationsService()->ScheduleCount(), 0);
    EXPECT_FALSE(Session().NotificationsService()->NotificationCenter().IsInitialized());
    EXPECT_EQ(center->CancelAllScheduledCalls(), 0);
}

} // namespace
} // namespace Game::Presentation::Managers
