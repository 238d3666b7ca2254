// The consent step over a scripted consent SDK, with the real game model context (its event bus
// and a definitions database holding or lacking "global"/"cmp_enabled") and telemetry against the
// local test backend.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Engine/Preferences.h"
#include "Platform/AdvertisingIdPlugin.h"
#include "Platform/FakeAndroidBridge.h"
#include "Platform/FakeConsentSdk.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/Networking/ConsentStep.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace CV2Application::Networking {
namespace {

using Game::Model::GameModelContext;
using Platform::ConsentServiceConsent;

// Holds the application, the consent SDK fake, telemetry and the step under test, and records in
// `order` each of three game context events as the bus delivers it. Comparing `order` before and
// after a tick tells an event raised inside a call from one that was queued.
class ConsentStepTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        model = &app->GetContext<GameModelContext>();
        auto* bus = model->EventAggregator();
        // The handlers capture `this` and write to `order`, so the fixture has to outlive the bus;
        // TearDown disposes the application while `order` still exists.
        bus->Register<GameModelContext::OnCMPStarted>(
            Quarrowe::Common::EventHandler<GameModelContext::OnCMPStarted>::FromCallable(
                [this](const std::shared_ptr<GameModelContext::OnCMPStarted>&) { order.push_back("OnCMPStarted"); }));
        bus->Register<GameModelContext::OnCMPInitialized>(
            Quarrowe::Common::EventHandler<GameModelContext::OnCMPInitialized>::FromCallable(
                [this](const std::shared_ptr<GameModelContext::OnCMPInitialized>&) {
                    order.push_back("OnCMPInitialized");
                }));
        // This event carries its context. Another context than the application's own writes a
        // different string, so the comparison with `Started` fails instead of passing on the
        // event's type alone.
        bus->Register<GameModelContext::OnInitialized>(
            Quarrowe::Common::EventHandler<GameModelContext::OnInitialized>::FromCallable(
                [this](GameModelContext::OnInitialized e) {
                    order.push_back(e.Context == model ? "OnInitialized" : "OnInitialized of another context");
                }));
        service = std::make_shared<Quarrowe::Common::EventTracking::DwhService>(Server().Url("dwh_events"), nullptr);
        tracking = std::make_unique<Services::Cv3DwhEventTracking>(service);
    }
    void TearDown() override {
        // The step goes first because it was built on a reference to the model and on the raw
        // pointer from `tracking.get()`. The application, which `model` points into, goes only
        // after everything that uses the model.
        step.reset();
        tracking.reset();
        service.reset();
        app->Dispose();
        app.reset();
        BackendTest::TearDown();
    }

    // The fixture database, with "global"/"cmp_enabled" set to the value given (none: missing).
    void UseDefinitions(std::optional<std::string> cmpEnabled) {
        // Works on a copy in the temporary folder, so the common fixture database stays unchanged.
        // Overwriting lets the looping tests call this once per case.
        const std::filesystem::path copy = folder.Path() / "data.sqlite";
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        {
            // The block closes the writing connection before the path is handed to GameDefinitions
            // below.
            SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE);
            // The row is deleted whatever the argument: with no value the setting ends up missing,
            // and with one the insert leaves a single row, whether or not the fixture had its own.
            database.exec("DELETE FROM game_settings WHERE module = 'global' AND name = 'cmp_enabled'");
            if (cmpEnabled) {
                SQLite::Statement insert(
                    database, "INSERT INTO game_settings (module, name, value) VALUES ('global', 'cmp_enabled', ?)");
                insert.bind(1, *cmpEnabled);
                insert.exec();
            }
        }
        model->SetDefinitions(std::make_unique<::Definitions::GameDefinitions>("1", copy.string()));
    }
    // Puts a new fake in place of the installed SDK, so its call list starts empty. The reference
    // stays valid at least as long as `sdk` holds this fake, that is, until the next call or a
    // reset.
    Platform::FakeConsentSdk& InstallSdk() {
        sdk = std::make_shared<Platform::FakeConsentSdk>();
        Platform::ConsentSdk::Install(sdk);
        return *sdk;
    }
    // Builds the step on first use and returns the same one afterwards; a test that wants a new
    // step, as the loops do, resets `step` first. `appConfig` is not renewed with it.
    ConsentStep& Step() {
        if (!step) step = std::make_unique<ConsentStep>(*model, appConfig, tracking.get());
        return *step;
    }
    // What the step raised by the end of the next tick.
    std::vector<std::string> AfterNextTick() {
        // One tick delivers what the bus has queued. The result is the whole list since the last
        // clear, not only what this tick added.
        app->TickUpdate();
        return order;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    TestSupport::TemporaryFolder folder;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* model = nullptr;
    AppConfig appConfig{false};
    std::shared_ptr<Quarrowe::Common::EventTracking::DwhService> service;
    std::unique_ptr<Services::Cv3DwhEventTracking> tracking;
    // Null until InstallSdk; the skipped-step test reads it to know whether the current case has a
    // fake to inspect.
    std::shared_ptr<Platform::FakeConsentSdk> sdk;
    std::unique_ptr<ConsentStep> step;
    std::vector<std::string> order;
};

// The events of a start that shows no first layer, in delivery order. When the layer is asked for,
// "OnCMPStarted" comes before them.
const std::vector<std::string> Started = {"OnCMPInitialized", "OnInitialized"};

TEST_F(ConsentStepTest, WithoutTheSettingTheSdkIsNotAskedAndTheGameStillStarts) {
    // A missing row, "0" and "yes" all leave the step off although InitCMP(true) says consent is
    // required, so the mere presence of a value does not switch it on. The tests that need the SDK
    // to be asked use "1".
    for (const std::optional<std::string>& setting :
         {std::optional<std::string>(), std::optional<std::string>("0"), std::optional<std::string>("yes")}) {
        SCOPED_TRACE(setting.value_or("missing"));
        // Without the clear, `order` would still hold the previous case's two events and the
        // emptiness check after InitCMP would fail.
        order.clear();
        step.reset();
        UseDefinitions(setting);
        auto& fake = InstallSdk();
        Step().InitCMP(true);
        EXPECT_TRUE(fake.Calls().empty());
        EXPECT_FALSE(appConfig.RequireConsent());
        EXPECT_TRUE(order.empty()) << "queued, not raised inside the call";
        EXPECT_EQ(AfterNextTick(), Started);
    }
}

TEST_F(ConsentStepTest, TheStepIsSkippedWhenTheBackendOrTheSdkSaysSo) {
    // `required` is the argument of InitCMP; the others shape the SDK. `supported` and
    // `initialized` are read only when `installSdk` is true, so their values in the case without
    // an SDK have no effect.
    struct Case {
        const char* name;
        bool required;
        bool installSdk;
        bool supported;
        bool initialized; // a restart in the same process finds the SDK ready
    };
    // Each row changes one flag from the combination that leads to the first layer (true, true,
    // true, false), so a failure points to a single condition.
    for (const Case c : {Case{"not required by the backend", false, true, true, false},
                         Case{"no SDK on this platform", true, false, true, false},
                         Case{"platform not supported", true, true, false, false},
                         Case{"SDK already initialized", true, true, true, true}}) {
        SCOPED_TRACE(c.name);
        order.clear();
        step.reset();
        // Removes the fake of the case before; otherwise the "no SDK" case would run against the
        // first case's fake.
        Platform::ConsentSdk::Install(nullptr);
        UseDefinitions("1");
        if (c.installSdk) {
            auto& fake = InstallSdk();
            fake.PlatformSupported = c.supported;
            if (c.initialized) {
                // The SDK is made ready before the step exists, with callbacks that do nothing, so
                // the step only finds the finished state. This leaves "Initialize" in the call
                // list, which is why the check below looks for "ShowFirstLayer" alone and not for
                // an empty list.
                fake.Initialize([](const Platform::ConsentReadyStatus&) {}, [](const std::string&) {});
                fake.AnswerReady({});
            }
        }
        Step().InitCMP(c.required);
        EXPECT_FALSE(appConfig.RequireConsent());
        if (sdk) {
            for (const auto& call : sdk->Calls()) EXPECT_NE(call, "ShowFirstLayer");
        }
        EXPECT_EQ(AfterNextTick(), Started);
        // Otherwise the "no SDK" case would still find the first case's fake in `sdk` and inspect
        // the wrong calls.
        sdk.reset();
    }
}

TEST_F(ConsentStepTest, ADismissedFirstLayerStartsTheGameAfterwardsWithThePlayersConsents) {
    UseDefinitions("1");
    auto& fake = InstallSdk();
    Step().InitCMP(true);
    EXPECT_TRUE(appConfig.RequireConsent());
    ASSERT_EQ(fake.Calls().back(), "Initialize");

    // The first field of the ready status decides the path: true leads to ShowFirstLayer, false,
    // as in the stored-consent test, to a start without it. The second field is the list of
    // consents.
    fake.AnswerReady({true, {}});
    // "OnCMPStarted" is already there without a tick, unlike the two events that end the step.
    EXPECT_EQ(order, (std::vector<std::string>{"OnCMPStarted"}));
    EXPECT_EQ(fake.Calls().back(), "ShowFirstLayer");
    EXPECT_TRUE(fake.IsSubscribed());
    EXPECT_EQ(AfterNextTick(), (std::vector<std::string>{"OnCMPStarted"})) << "nothing until the dismissal";

    const std::vector<ConsentServiceConsent> chosen = {{"tmpl-1", "Ads", "1.0", false}};
    // The dismissal only queues the end events: `order` still has one entry right after it and
    // three after the next tick. The consents kept are those of the dismissal, since the ready
    // status brought an empty list.
    fake.Dismiss({chosen});
    EXPECT_EQ(order, (std::vector<std::string>{"OnCMPStarted"}));
    EXPECT_EQ(AfterNextTick(), (std::vector<std::string>{"OnCMPStarted", "OnCMPInitialized", "OnInitialized"}));
    EXPECT_EQ(appConfig.Consents(), chosen);
}

TEST_F(ConsentStepTest, StoredConsentNeedsNoScreenAndIsTakenFromTheReadyStatus) {
    UseDefinitions("1");
    auto& fake = InstallSdk();
    Step().InitCMP(true);
    const std::vector<ConsentServiceConsent> stored = {{"tmpl-2", "Analytics", "2.1", true}};
    fake.AnswerReady({false, stored});
    for (const auto& call : fake.Calls()) EXPECT_NE(call, "ShowFirstLayer");
    // Checked before the tick: the consents are in place by the time the two events are delivered,
    // so a listener can already read them.
    EXPECT_EQ(appConfig.Consents(), stored);
    EXPECT_EQ(AfterNextTick(), Started);
}

TEST_F(ConsentStepTest, SdkFailuresAreLoggedAndTheGameStartsOnce) {
    // `script` arms the fake before InitCMP and `afterInit` plays the SDK's answer after it. A
    // throw in Initialize needs only the first, the error callback only the second, and the layer
    // failure both, because ShowFirstLayer is not reached before a ready answer.
    struct Case {
        const char* name;
        std::function<void(Platform::FakeConsentSdk&)> script;
        std::function<void(Platform::FakeConsentSdk&)> afterInit;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"error callback", [](auto&) {}, [](auto& fake) { fake.AnswerError("network down"); },
         "[USERCENTRICS] Initialize failed! error: network down"},
        {"Initialize throws", [](auto& fake) { fake.InitializeThrows = "bad config"; }, [](auto&) {},
         "[USERCENTRICS] Initialize failed! ex="},
        {"ShowFirstLayer throws", [](auto& fake) { fake.ShowFirstLayerThrows = "no activity"; },
         [](auto& fake) {
             fake.AnswerReady({true, {}});
         },
         "[USERCENTRICS] ShowFirstLayer failed! ex="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        log.Clear();
        step.reset();
        UseDefinitions("1");
        auto& fake = InstallSdk();
        c.script(fake);
        Step().InitCMP(true);
        c.afterInit(fake);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(appConfig.RequireConsent());
        std::vector<std::string> expected = Started;
        // In this case the ready answer has arrived, so "OnCMPStarted" is raised before the layer
        // throws and three events are expected; the other two cases fail earlier and give two.
        if (std::string(c.name) == "ShowFirstLayer throws") expected.insert(expected.begin(), "OnCMPStarted");
        EXPECT_EQ(AfterNextTick(), expected);
        EXPECT_EQ(AfterNextTick(), expected) << "raised once";
    }
}

TEST_F(ConsentStepTest, TheAdvertisingIdentifierWaitsForTheEndOfTheStep) {
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    plugin->AnswerImmediately(Platform::FakeAdvertisingIdPlugin::Answer{"gaid-7", false, ""});
    Platform::AdvertisingIdPlugin::Install(plugin);
    UseDefinitions("1");
    auto& fake = InstallSdk();
    Step().InitCMP(true);
    fake.AnswerReady({true, {}});
    // Asked for while the first layer is open, the identifier request is held back. The dismissal
    // lets it through at once, without a tick, so the plugin's count goes from 0 to 1 directly
    // after Dismiss.
    tracking->SendAdvertisingIdentifier();
    EXPECT_EQ(plugin->RequestCount(), 0);

    fake.Dismiss({});
    EXPECT_EQ(plugin->RequestCount(), 1);
    // The plugin answers immediately, but the event still has to travel to the test server, so the
    // test drives until it has arrived.
    Drive([&] { return Server().Telemetry().Events().size() == 1; });
    ASSERT_EQ(Server().Telemetry().Names(), (std::vector<std::string>{"device_ad_id_obtained"}));
}

TEST_F(ConsentStepTest, LaterConsentUpdatesGoToTelemetryWithTheReportedStringWhenTheDeviceHasNone) {
    // The bridge starts without the two IABTCF keys used below, so the first update has to fall
    // back to the reported string, and the SDK id is sent as -1.
    auto bridge = std::make_shared<Platform::FakeAndroidBridge>();
    Platform::AndroidBridge::Install(bridge);
    UseDefinitions("1");
    auto& fake = InstallSdk();
    Step().InitCMP(true);
    // This ready status ends the step without a first layer; the updates that follow still reach
    // the step through its subscription.
    fake.AnswerReady({false, {}});
    const std::vector<ConsentServiceConsent> updated = {{"tmpl-3", "Maps", "1", true}};
    fake.UpdateConsent({"CP-from-event", updated});
    EXPECT_EQ(appConfig.Consents(), updated);
    EXPECT_TRUE(log.Contains("[CMP] [USERCENTRICS] OnConsentUpdated! tcString=CP-from-event"));
    EXPECT_TRUE(log.Contains("[CMP] TCF Data="));

    Drive([&] { return Server().Telemetry().Events().size() == 1; });
    const auto events = Server().Telemetry().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "tcf_consent");
    EXPECT_EQ(events[0].BodyJson()["tcString"], "CP-from-event");
    EXPECT_EQ(events[0].BodyJson()["cmpSdkId"], -1);

    // A string stored on the device wins over the reported one.
    bridge->sharedPreferences["IABTCF_TCString"] = std::string("CP-stored");
    // The preferences are read again at each update: values stored after the first event show up
    // in the second.
    bridge->sharedPreferences["IABTCF_CmpSdkID"] = 300;
    fake.UpdateConsent({"CP-from-event", updated});
    Drive([&] { return Server().Telemetry().Events().size() == 2; });
    ASSERT_EQ(Server().Telemetry().Events().size(), 2u);
    const auto second = Server().Telemetry().Events()[1].BodyJson();
    EXPECT_EQ(second["tcString"], "CP-stored");
    EXPECT_EQ(second["cmpSdkId"], 300);

    // Disposing the step is what ends the subscription; until then the fake still has a
    // subscriber.
    step->Dispose();
    EXPECT_EQ(fake.Calls().back(), "DisposeOnConsentUpdatedSubscription");
    EXPECT_FALSE(fake.IsSubscribed());
}

} // namespace
} // namespace CV2Application::Networking
