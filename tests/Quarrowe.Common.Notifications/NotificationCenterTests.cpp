/*
 * Runs the notification centre against two fakes: a local notification service that records
 * channels, scheduled and cancelled notifications, and a native plugin that records permission
 * calls by name. The fixture installs both before it builds the centre and puts the earlier ones
 * back after destroying it. Init hands the centre three callbacks that append to vectors. The
 * tests then drive the centre, its focus tracker or the fakes and compare what was recorded,
 * including the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/LocalNotifications.h"
#include "Quarrowe.Common.Notifications/NotificationCenter.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Quarrowe::Common::Notifications;
using Platform::AndroidNotificationIntentData;

class NotificationCenterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_shared<Platform::FakeLocalNotificationService>();
        plugin = std::make_shared<Platform::FakeNativeNotifications>();
        // Install hands back the service it replaces. It is kept here so that TearDown can restore
        // it and the fakes do not leak into tests that run later.
        previousService = Platform::LocalNotificationService::Install(service);
        previousPlugin = Platform::NativeNotifications::Install(plugin);
        center = std::make_unique<NotificationCenter>();
    }
    void TearDown() override {
        // The centre is destroyed while the fakes are still installed, so its destructor runs
        // against them and not against the restored services.
        center.reset();
        Platform::LocalNotificationService::Install(previousService);
        Platform::NativeNotifications::Install(previousPlugin);
        EngineTest::TearDown();
    }
    // The callbacks capture the fixture and write to its vectors, so the centre must not outlive
    // it; TearDown resets the centre before the members go.
    void Init(bool defaultChannel = true) {
        center->Initialize(
            defaultChannel, [this](const NotificationInfo& info) { received.push_back(info.ToString()); },
            [this](const NotificationInfo& info) { clicked.push_back(info.ToString()); },
            [this](bool foreground) { foregrounds.push_back(foreground); }, true);
    }

    std::shared_ptr<Platform::FakeLocalNotificationService> service;
    std::shared_ptr<Platform::FakeNativeNotifications> plugin;
    std::shared_ptr<Platform::ILocalNotificationService> previousService;
    std::shared_ptr<Platform::INativeNotifications> previousPlugin;
    std::unique_ptr<NotificationCenter> center;
    std::vector<std::string> received;
    std::vector<std::string> clicked;
    std::vector<bool> foregrounds;
};

TEST_F(NotificationCenterTest, ExplicitIdsAreSentAndDefaultIdsLeftToThePlatform) {
    Init();
    ASSERT_EQ(service->Channels().size(), 1U);
    EXPECT_EQ(service->Channels()[0].Id, "default");
    EXPECT_EQ(service->Channels()[0].Importance, 3);
    const System::DateTime at(2026, 4, 2, 9, 0, 0);
    // The two requests are mirror images: this one has an id and no channel, the next a channel
    // and no id. The first must fall back to the "default" channel, the second must keep "offers".
    center->ScheduleNotification(NotificationBuilder("T", "B", at).WithId(7).WithCustomData("ref;x").WithSubtitle("s"));
    center->ScheduleNotification(NotificationBuilder("T2", "B2", at).WithChannelId("offers"));
    ASSERT_EQ(service->Scheduled().size(), 2U);
    const auto& first = service->Scheduled()[0];
    EXPECT_EQ(first.ExplicitId, std::optional<int>(7));
    EXPECT_EQ(first.ChannelId, "default");
    EXPECT_EQ(first.Notification.IntentData, std::optional<std::string>("ref;x"));
    EXPECT_TRUE(first.Notification.ShouldAutoCancel);
    EXPECT_FALSE(first.Notification.ShowInForeground);
    EXPECT_FALSE(first.Notification.SmallIcon.has_value());
    // An empty optional, not a number such as 0, tells the platform side that no id was asked for.
    EXPECT_EQ(service->Scheduled()[1].ExplicitId, std::nullopt);
    EXPECT_EQ(service->Scheduled()[1].ChannelId, "offers");
}

TEST_F(NotificationCenterTest, WithoutTheDefaultChannelAChannellessNotificationIsRefused) {
    // The capture has to exist before the schedule call, because the refusal shows up as a log
    // line and not as a return value.
    TestSupport::LogCapture log;
    Init(false);
    EXPECT_TRUE(service->Channels().empty());
    center->ScheduleNotification(NotificationBuilder("T", "B", System::DateTime(2026, 4, 2)));
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(log.Contains("No channelId specified and no default channel created! Ignoring schedule notification."));
}

TEST_F(NotificationCenterTest, UninitialisedCentreSchedulesAndCancelsNothing) {
    // The failure is set before Init, since that is where the centre initializes the service.
    service->InitializeSucceeds = false;
    Init();
    EXPECT_FALSE(center->IsInitialized());
    // A channel is given here so that the refusal cannot come from the rule about missing
    // channels; what is left to cause it is the failed initialization.
    center->ScheduleNotification(NotificationBuilder("T", "B", System::DateTime(2026, 4, 2)).WithChannelId("c"));
    center->CancelAllNotifications();
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_EQ(service->CancelAllScheduledCalls(), 0);
    EXPECT_EQ(center->Behaviour(), nullptr);
}

TEST_F(NotificationCenterTest, FocusChangesAreReportedOnceAndTapsEveryReturn) {
    Init();
    auto* tracker = center->Behaviour();
    ASSERT_NE(tracker, nullptr);
    // The intent is set once and stays in place, so both returns to the foreground find the same
    // tap data.
    service->LastIntent = AndroidNotificationIntentData{5, "Come back", "ref;abc"};
    // The five calls are false, false, true, false, true. The second false repeats the current
    // state and is dropped, which leaves four reports. The two changes to true each report the
    // tap, so clicked holds the same text twice.
    tracker->FocusChanged(false);
    tracker->FocusChanged(false);
    tracker->FocusChanged(true);
    tracker->FocusChanged(false);
    tracker->FocusChanged(true);
    EXPECT_EQ(foregrounds, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"NotificationInfo{Id=5, Title=Come back, CustomData=ref;abc}",
                                                 "NotificationInfo{Id=5, Title=Come back, CustomData=ref;abc}"}));
}

TEST_F(NotificationCenterTest, ArrivingNotificationLeavesTheTrayBeforeTheCallback) {
    Init();
    std::vector<int> cancelledWhenCalled;
    // The centre from Init is replaced because this test needs its own received callback, one that
    // looks at the fake's state at the moment it is called.
    center->Dispose();
    center = std::make_unique<NotificationCenter>();
    center->Initialize(
        true,
        [&](const NotificationInfo&) { cancelledWhenCalled = service->CancelledDisplayed(); }, nullptr, nullptr,
        false);
    // The callback copies the list of cancelled ids. Finding 9 in that copy proves the cancel came
    // before the callback; a cancel made afterwards would leave the copy empty.
    service->Arrive({9, "Fuel", ""});
    EXPECT_EQ(cancelledWhenCalled, (std::vector<int>{9}));
}

TEST_F(NotificationCenterTest, DeviceTokenRequestAnswersTwice) {
    Init();
    std::vector<std::string> results;
    center->RequestDeviceToken([&](const DeviceTokenResult& result) { results.push_back(result.ToString()); });
    // Nothing is delivered inside the call itself. Both answers arrive while the next frames run,
    // the Fcm one first, so a caller must expect its callback twice for one request.
    EXPECT_TRUE(results.empty());
    RunFrames(3);
    EXPECT_EQ(results, (std::vector<std::string>{
                           "DeviceToken{TokenType=Fcm, Token=, ErrorMessage=Firebase Cloud Messaging in not available!}",
                           "DeviceToken{TokenType=NotSupported, Token=, ErrorMessage=Not supported!}"}));
}

TEST_F(NotificationCenterTest, DisposeRemovesTheTrackerAndTheSubscription) {
    Init();
    EXPECT_TRUE(service->HasReceivedHandler());
    center->Dispose();
    EXPECT_FALSE(service->HasReceivedHandler());
    // The handler is gone as soon as Dispose returns, while the tracker is checked after one more
    // frame.
    RunFrame();
    EXPECT_EQ(center->Behaviour(), nullptr);
}

TEST_F(NotificationCenterTest, PermissionCallsGoToTheNativePlugin) {
    // There is no Init in this test: the permission calls reach the plugin from a centre that was
    // never initialized, and the first one needs no instance at all.
    plugin->Enabled = false;
    EXPECT_FALSE(NotificationCenter::AreNotificationsEnabled());
    center->AskForNotificationsPermissionRespectfully();
    EXPECT_FALSE(center->CanAskForNotificationsPermission());
    EXPECT_EQ(plugin->Calls(), (std::vector<std::string>{"AreNotificationsEnabled",
                                                         "AskForNotificationsPermissionRespectfully",
                                                         "CanAskForNotificationsPermission"}));
}

TEST_F(NotificationCenterTest, FirebaseInfoText) {
    const FirebaseNotificationInfo empty{"m1", std::nullopt};
    // An absent map prints as null. A filled one prints its pairs in key order, separated by line
    // breaks with none at the end.
    EXPECT_EQ(empty.ToString(), "FirebaseNotificationInfo{MessageId=m1, Data=null}");
    FirebaseNotificationInfo info{"m2", std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}};
    EXPECT_EQ(info.ToString(), "FirebaseNotificationInfo{MessageId=m2, Data=a: 1\nb: 2}");
}

} // namespace
