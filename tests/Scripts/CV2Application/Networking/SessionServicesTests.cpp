// What the session builds beside its start-up steps: the game services filled by Finish, the
// analytics' crash labels, the post-start steps, the connection-lost event, the UI kit's number
// format, the social SDK's start after the consent step, and the colour form of the JSON.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Platform/CrashReporter.h"
#include "Platform/FacebookSdk.h"
#include "Platform/LocalNotifications.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "Scripts/CV2Application/Facebook/FacebookBehaviour.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/CV2Application/Serialization/ColorConverter.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"
#include "Scripts/Game/Services/ServiceProvider.h"
#include "System/Exception.h"
#include "TestSupport/DevelopmentBuild.h"

namespace CV2Application::Networking::Testing {
namespace {

// Adds a recording crash reporter to the session fixture, and takes back on teardown the
// process-wide state these tests change, since one test program runs them all in turn.
class SessionServicesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Installed before a test body can call Start, so that the labels set during login and
        // finishing land in this recorder.
        reporter = std::make_shared<Platform::RecordingCrashReporter>();
        Platform::CrashReporter::Install(reporter);
    }
    void TearDown() override {
        // The base teardown comes first: it disposes the application and joins the workers while
        // the reporter and the SDK are still installed. Only then are the installs taken away.
        SessionTest::TearDown();
        Platform::CrashReporter::Install(nullptr);
        Platform::FacebookSdk::Install(nullptr);
        // Start changes this format for the whole process; left in place, it would reach the next
        // test.
        Quarrowe::Common::UxLibrary::UXLibFormatSettings::ResetForTests();
    }
    // Counts the telemetry requests by a substring of their path, so a name contained in a longer
    // event name counts for both.
    std::size_t TelemetryTo(const std::string& name) {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo("dwh_events")) {
            if (request.Path.find(name) != std::string::npos) ++count;
        }
        return count;
    }
    std::shared_ptr<Platform::RecordingCrashReporter> reporter;
};

TEST_F(SessionServicesTest, FinishFillsTheGameServicesAndLabelsTheCrashReports) {
    Start();
    ASSERT_NE(Session().Services(), nullptr);
    // The provider exists from Start on but holds no such service yet; the same lookup must
    // succeed once Finish has run.
    EXPECT_EQ(Session().Services()->Get<Game::Services::NuvoIdNotificationsService>(), nullptr);
    ASSERT_NE(Session().Firebase(), nullptr);
    ASSERT_NE(Session().FirebaseAnalytics(), nullptr);
    LogIn();
    ASSERT_TRUE(Await(Session().Finish()));
    EXPECT_NE(Session().Services()->Get<Game::Services::NuvoIdNotificationsService>(), nullptr);
    // Compares the providers themselves, not their content: the model context must hold the
    // session's own one.
    EXPECT_EQ(app->GetContext<Game::Model::GameModelContext>().Services(), Session().Services());
    EXPECT_EQ(reporter->UserId(), Server().CurrentPlayer().PlayerId);
    EXPECT_EQ(reporter->CustomKeys().at("deviceId"), Session().Backend()->DeviceId());
    EXPECT_TRUE(log.Contains("CRASHLYTICS deviceId=" + Session().Backend()->DeviceId() +
                             ", playerId=" + Server().CurrentPlayer().PlayerId));
    // The ids may be logged, but the game access token must not stand in any captured line.
    EXPECT_FALSE(log.Contains(Server().CurrentPlayer().GameAccessToken));
}

TEST_F(SessionServicesTest, ThePostStartStepsSetUpTheNotificationsAndSendTheCapabilities) {
    auto service = std::make_shared<Platform::FakeLocalNotificationService>();
    // Install hands back the service that was there before, which the end of the test puts back.
    const auto previous = Platform::LocalNotificationService::Install(service);
    Start();
    LogIn();
    ASSERT_TRUE(Await(Session().Finish()));
    // Finishing alone leaves the notification centre uninitialised; that takes the separate call
    // below.
    EXPECT_FALSE(Session().NotificationsService()->NotificationCenter().IsInitialized());
    Session().PostStartInitialization();
    EXPECT_TRUE(Session().NotificationsService()->NotificationCenter().IsInitialized());
    EXPECT_EQ(Session().NotificationsService()->NightTimeFromHour(), 23);
    EXPECT_EQ(Session().NotificationsService()->MinNotificationsScheduleDelayInSeconds(), 3600);
    // Once only.
    Session().PostStartInitialization();
    EXPECT_EQ(service->InitializeCalls(), 1);
    // The record travels as a request of its own, so frames are driven until the backend has it.
    EXPECT_TRUE(DriveUntil([&] { return TelemetryTo("capabilities") == 1; }));
    Platform::LocalNotificationService::Install(previous);
}

TEST_F(SessionServicesTest, AnUnansweredCollectionRaisesTheConnectionLostWarningEvent) {
    using Event = Game::Presentation::Popups::ConnectionLostWarningBehaviour::ConnectionLostWarningEvent;
    std::vector<System::DateTime> warnings;
    Start();
    app->EventAggregator().Register<Event>(Quarrowe::Common::EventHandler<Event>::FromCallable(
        [&warnings](const Event& evt) { warnings.push_back(evt.LostConnectionWarningTime); }));
    LogIn();
    // Held before Finish, so that the hold is in force whenever the finishing step or a later
    // frame sends the collection.
    Server().Commands().HoldAnswers("command_processing_collection", 1);
    ASSERT_TRUE(Await(Session().Finish()));
    // The warning depends on simulated time: up to 60 frames of 1.0 each, ending early at the
    // first warning. The tick beside each frame delivers the events queued on the application.
    for (int i = 0; i < 60 && warnings.empty(); ++i) {
        RunFrame(1.0);
        app->TickUpdate();
    }
    // Lets the held exchange end before TearDown, whose Settle drives frames until nothing is
    // pending or 30 s have passed.
    Server().Commands().Release();
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SessionServicesTest, TheSessionKeepsTheScreenAwakeAndTheUiKitFormatsNumbersTheGamesWay) {
    // An earlier test in this process may have set the format, so the "before" half starts from
    // the reset state.
    Quarrowe::Common::UxLibrary::UXLibFormatSettings::ResetForTests();
    EXPECT_EQ(Quarrowe::Common::UxLibrary::UXLibFormatSettings::ToProjectFormat(1234567), "1234567");
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::SystemSetting);
    Start();
    EXPECT_EQ(Quarrowe::Common::UxLibrary::UXLibFormatSettings::ToProjectFormat(1234567), "1 234 567");
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

// One kind of build with the engine log settings expected of it; stacks applies to the Warning and
// Log types only.
struct LogPolicyCase {
    const char* name;
    bool development;
    Engine::LogType filter;
    Engine::StackTraceLogType stacks;
};

class SessionLogPolicyTest : public SessionTest, public ::testing::WithParamInterface<LogPolicyCase> {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The base SetUp switches the development build on, so the parameter has to be applied
        // after it, and before Start, which sets the log policy by it.
        TestSupport::SetDevelopmentBuild(GetParam().development);
    }
};

TEST_P(SessionLogPolicyTest, TheSessionsInitSetsTheEngineLogFilterAndStacksByTheBuild) {
    const LogPolicyCase& c = GetParam();
    Start();
    const Engine::Logger& engineLogger = Engine::Debug::DefaultLogger();
    EXPECT_EQ(engineLogger.FilterLogType(), c.filter);
    EXPECT_EQ(engineLogger.GetStackTraceLogType(Engine::LogType::Warning), c.stacks);
    EXPECT_EQ(engineLogger.GetStackTraceLogType(Engine::LogType::Log), c.stacks);
    // The other types keep theirs.
    EXPECT_EQ(engineLogger.GetStackTraceLogType(Engine::LogType::Error), Engine::StackTraceLogType::ScriptOnly);

    // Start may have logged lines of its own; both captures are emptied so that the exact
    // comparison below sees just these three.
    log.Clear();
    quiet.Clear();
    Log::Warning("a warning", "Policy");
    Log::Debug("a plain line", "Policy");
    Log::Error("an error", "Policy");
    // The tag becomes the bracketed prefix. With the filter at Log all three lines pass in order;
    // with it at Error the warning and the plain line are dropped.
    const std::vector<std::string> expected =
        c.development ? std::vector<std::string>{"[Policy] a warning", "[Policy] a plain line", "[Policy] an error"}
                      : std::vector<std::string>{"[Policy] an error"};
    std::vector<std::string> heard;
    for (const auto& record : log.Records()) heard.push_back(record.condition);
    EXPECT_EQ(heard, expected);
    // The console capture must agree with the log capture, so a line filtered from one may not
    // show up in the other.
    EXPECT_EQ(quiet.Conditions(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, SessionLogPolicyTest,
    ::testing::Values(LogPolicyCase{"Development", true, Engine::LogType::Log, Engine::StackTraceLogType::ScriptOnly},
                      LogPolicyCase{"Release", false, Engine::LogType::Error, Engine::StackTraceLogType::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionServicesTest, TheSocialSdkStartsOnlyAfterTheConsentStepAndOnce) {
    auto sdk = std::make_shared<Platform::FakeFacebookSdk>();
    Platform::FacebookSdk::Install(sdk);
    Start();
    auto* object = Engine::SceneObject::Create("Facebook");
    object->AddComponent<Facebook::FacebookBehaviour>();
    // Gives the component a frame to start in; the count still at 0 shows that its presence alone
    // does not start the SDK.
    RunFrame();
    EXPECT_EQ(sdk->InitCalls, 0);
    using Done = Game::Model::GameModelContext::OnCMPInitialized;
    // Triggered by hand in place of a whole Finish, and handled within the call, as no tick runs
    // before the checks. The second event must not start the SDK again.
    app->EventAggregator().Trigger(std::make_shared<Done>());
    app->EventAggregator().Trigger(std::make_shared<Done>());
    EXPECT_EQ(sdk->InitCalls, 1);
    EXPECT_TRUE(sdk->AutoLogAppEvents);
    EXPECT_EQ(sdk->Activations, 1);
    EXPECT_EQ(sdk->DeferredAppLinkRequests, 1);
    EXPECT_TRUE(log.Contains("[FACEBOOK] Init Facebook SDK"));
    // The behaviour listens to the application's events, so it goes while the application still
    // exists.
    Engine::Object::DestroyImmediate(object);
}

TEST_F(SessionServicesTest, AFailedSocialSdkStartOnlyLogs) {
    auto sdk = std::make_shared<Platform::FakeFacebookSdk>();
    sdk->InitSucceeds = false;
    Platform::FacebookSdk::Install(sdk);
    Start();
    auto* object = Engine::SceneObject::Create("Facebook");
    auto* behaviour = object->AddComponent<Facebook::FacebookBehaviour>();
    RunFrame();
    // Called directly, without the consent event, to reach the failure path; no activation may
    // follow it.
    behaviour->InitSDK();
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(sdk->Activations, 0);
    Engine::Object::DestroyImmediate(object);
}

TEST(ColorConverterTest, ColoursAreWrittenAsHexTextAndReadInEveryAcceptedForm) {
    using Serialization::ColorConverter;
    using Json = Quarrowe::Common::Backend::Json;
    EXPECT_EQ(ColorConverter::WriteJson(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)), Json("#FF0000FF"));
    // A channel is rounded, not cut: 0.5 * 255 = 127.5 gives 128, hex 80, where cutting would give
    // 7F. Alpha is written even when it is 0.
    EXPECT_EQ(ColorConverter::WriteJson(Engine::Color(0.0f, 0.5f, 1.0f, 0.0f)), Json("#0080FF00"));
    struct Case {
        Json Input;
        Engine::Color Expected;
    };
    // The hash is optional, and six digits or an object without alpha mean alpha 1. Short forms
    // double each digit, so the 8 in #00F8 reads as 88, or 136/255. Object keys are accepted in
    // either case.
    const std::vector<Case> cases = {
        {Json("#FF0000FF"), Engine::Color(1, 0, 0, 1)},
        {Json("00FF00"), Engine::Color(0, 1, 0, 1)},
        {Json("#00F8"), Engine::Color(0, 0, 1, static_cast<float>(0x88) / 255.0f)},
        {Json::parse(R"({"R":0.25,"g":0.5,"b":1})"), Engine::Color(0.25f, 0.5f, 1.0f, 1.0f)},
        {Json::parse(R"({"r":0,"g":0,"b":0,"a":0.5})"), Engine::Color(0, 0, 0, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Input.dump());
        const Engine::Color read = ColorConverter::ReadJson(c.Input);
        // One step of a hex channel is 1/255, about 0.004, so this tolerance forgives float error
        // but not a neighbouring byte.
        EXPECT_NEAR(read.r, c.Expected.r, 1e-6);
        EXPECT_NEAR(read.g, c.Expected.g, 1e-6);
        EXPECT_NEAR(read.b, c.Expected.b, 1e-6);
        EXPECT_NEAR(read.a, c.Expected.a, 1e-6);
    }
    // Each text is valid JSON, so the parse succeeds and the exception comes from the converter: a
    // colour name, five digits, a number, null, a missing channel and a channel given as text.
    for (const char* bad : {R"("red")", R"("#12345")", "12", "null", R"({"r":1,"g":1})", R"({"r":"1","g":1,"b":1})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ColorConverter::ReadJson(Json::parse(bad)), System::FormatException);
    }
    // Written text reads back to the same bytes.
    const Engine::Color color(0.2f, 0.4f, 0.6f, 0.8f);
    // Compares texts, as floats need not survive exactly: the channels become 51, 102, 153 and
    // 204, so both sides are #336699CC.
    EXPECT_EQ(ColorConverter::WriteJson(ColorConverter::ReadJson(ColorConverter::WriteJson(color))),
              ColorConverter::WriteJson(color));
}

} // namespace
} // namespace CV2Application::Networking::Testing
