// Telemetry against the local test backend: the queue before and after the URL, one request at a
// time in order, the name in the path, dropped failures, the registry and the device events.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Platform/SystemInfo.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.EventTracking/BasicAuthHandler.h"
#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"
#include "System/Exception.h"
#include "System/MainThread.h"
#include "TestSupport/LogCapture.h"

namespace EventTrackingTests {
namespace {

using namespace Quarrowe::Common::EventTracking;
using Quarrowe::Common::Backend::CommonHeadersHandler;

class GameStartedEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(GameStartedEvent, "Game.Telemetry.GameStartedEvent");
    static constexpr DwhEventAttribute DwhEvent{"game_started"};
    explicit GameStartedEvent(int number = 0, std::string token = {})
        : Number(number), SessionToken(std::move(token)) {}
    int Number;
    std::string SessionToken;
    Json ToJson() const override {
        Json json{{"Number", Number}};
        if (!SessionToken.empty()) json["SessionToken"] = SessionToken;
        return json;
    }
};

class UnlistedEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(UnlistedEvent, "Game.Telemetry.UnlistedEvent");
    static constexpr DwhEventAttribute DwhEvent{"unlisted"};
    Json ToJson() const override { return Json::object(); }
};

class UnnamedEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(UnnamedEvent, "Game.Telemetry.UnnamedEvent");
    Json ToJson() const override { return Json::object(); }
};

class DwhEventTrackingTest : public BackendTests::BackendTest {
protected:
    // A service over the facade's common headers, as the application shell makes it: no URL yet.
    // The headers are borrowed: the service goes before the facade.
    DwhEventTracking& Tracking() {
        if (!_tracking) {
            std::shared_ptr<const Quarrowe::Common::Backend::CommonRequestHeaders> headers(std::shared_ptr<void>(),
                                                                                           &Facade().CommonHeaders());
            _service = std::make_shared<DwhService>(std::nullopt, std::make_shared<CommonHeadersHandler>(headers));
            _tracking = std::make_unique<DwhEventTracking>(_service);
            _tracking->AddEventsFromAssembly<GameStartedEvent>();
        }
        return *_tracking;
    }
    DwhService& Service() { return Tracking().DwhService(); }
    void DriveUntilIdle() {
        Drive([&] { return !Service().IsSendInProgress(); });
    }
    TestBackend::TelemetryEndpoints& Received() { return Server().Telemetry(); }
    // Real time until an outcome is posted to the main thread; whether one is.
    static bool WaitForPost() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (System::MainThread::PendingPostCount() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return System::MainThread::PendingPostCount() > 0;
    }

    void TearDown() override {
        _tracking.reset();
        _service.reset();
        BackendTest::TearDown();
    }

private:
    std::shared_ptr<DwhService> _service;
    std::unique_ptr<DwhEventTracking> _tracking;
};

TEST_F(DwhEventTrackingTest, EventsQueuedBeforeTheUrlGoOutInOrderAfterItWithTheCommonHeaders) {
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    for (int i = 0; i < 5; ++i) Tracking().Send(std::make_shared<GameStartedEvent>(i));
    Tracking().SendCapabilities();
    RunFrames(3);
    EXPECT_EQ(Service().QueuedCount(), 6u);
    EXPECT_EQ(Server().RequestCount("dwh_events"), 0u);

    Service().SetEndpointUrl(Facade().GetUrl("dwh_events"));
    DriveUntilIdle();

    const auto events = Received().Events();
    ASSERT_EQ(events.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(events[i].Name, "game_started");
        EXPECT_EQ(events[i].BodyJson(), (Json{{"Number", i}}));
    }
    EXPECT_EQ(events[5].Name, "capabilities");
    const auto request = Server().RequestsTo("dwh_events").at(0);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_FALSE(request.Header("Content-Encoding").has_value());
    for (const char* name : {"QRWE-Client-Information", "QRWE-Client-Version", "QRWE-Device-Token",
                             "QRWE-Game-Access-Token", "QRWE-Player-Id"}) {
        EXPECT_TRUE(request.Header(name).has_value()) << name;
    }
    for (const char* name : {"QRWE-Request-Id", "QRWE-Retry-No", "QRWE-Sent-At"}) {
        EXPECT_FALSE(request.Header(name).has_value()) << name;
    }
}

TEST_F(DwhEventTrackingTest, OneRequestIsInFlightAtATime) {
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    // The first answer is held back a moment: an answer that came before the sender awaits it
    // would let the next event go at once.
    Server().SetFault("dwh_events", TestBackend::Fault::Delay(0.2), 1);
    for (int i = 0; i < 3; ++i) Tracking().Send(std::make_shared<GameStartedEvent>(i));

    // The first left the queue at once; the others wait for its answer on the main thread.
    EXPECT_TRUE(Service().IsSendInProgress());
    EXPECT_EQ(Service().QueuedCount(), 2u);
    ASSERT_TRUE(Received().WaitForEvents(1));
    EXPECT_EQ(Received().Events().size(), 1u);
    DriveUntilIdle();

    EXPECT_EQ(Received().Events().size(), 3u);
}

// An answer and the next request always have a frame between them: the next event leaves the
// queue in the main-thread phase after the one the answer reached, so a check between frames sees
// the first request alone.
TEST_F(DwhEventTrackingTest, TheNextEventGoesAPhaseAfterTheAnswerReachedTheMainThread) {
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    Tracking().Send(std::make_shared<GameStartedEvent>(1));
    Tracking().Send(std::make_shared<GameStartedEvent>(2));
    ASSERT_TRUE(Received().WaitForEvents(1));
    ASSERT_TRUE(WaitForPost());
    System::MainThread::RunPending();
    EXPECT_TRUE(Service().IsSendInProgress());
    EXPECT_EQ(Service().QueuedCount(), 1u);
    EXPECT_EQ(Received().Events().size(), 1u);
    System::MainThread::RunPending();
    EXPECT_EQ(Service().QueuedCount(), 0u);
    DriveUntilIdle();
    ASSERT_EQ(Received().Events().size(), 2u);
    EXPECT_EQ(Received().Events()[1].Body, R"({"Number":2})");
}

TEST_F(DwhEventTrackingTest, EveryPlaceholderInTheTemplateIsReplacedByTheName) {
    Service().SetEndpointUrl(Server().BaseUrl() + "/dwh_events/:event_name:?event=:event_name:");
    Tracking().SendCapabilities();
    DriveUntilIdle();

    const auto requests = Server().RequestsTo("dwh_events");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, "/dwh_events/capabilities");
    EXPECT_EQ(requests[0].Query, "event=capabilities");
}

TEST_F(DwhEventTrackingTest, AFailedEventIsLoggedAndDroppedAndTheNextStillGoes) {
    TestSupport::LogCapture capture;
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    Received().FailEvent("capabilities", 500);

    Tracking().SendCapabilities();
    Tracking().Send(std::make_shared<GameStartedEvent>(1));
    DriveUntilIdle();

    EXPECT_EQ(Received().Names(), (std::vector<std::string>{"capabilities", "game_started"}));
    EXPECT_EQ(capture.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"DWH SendEvent failed! eventName=capabilities"}));
    EXPECT_EQ(Service().QueuedCount(), 0u);
}

TEST_F(DwhEventTrackingTest, AnUnusableUrlLosesEachEventWithAWarning) {
    TestSupport::LogCapture capture;
    // A null template set while an event waits: the loop runs and cannot build the request.
    Tracking().Send(std::make_shared<GameStartedEvent>(1));
    Service().SetEndpointUrl(std::nullopt);
    DriveUntilIdle();
    Service().SetEndpointUrl("http://127.0.0.1:1/dwh/:event_name:");
    Tracking().Send(std::make_shared<GameStartedEvent>(2));
    DriveUntilIdle();

    const auto warnings = capture.Conditions(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& warning : warnings) {
        EXPECT_EQ(warning.rfind("DWH SendEvent failed! eventName=game_started ex=", 0), 0u) << warning;
    }
    EXPECT_NE(warnings[0].find("ArgumentNullException"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("HttpRequestException"), std::string::npos) << warnings[1];
    EXPECT_EQ(Service().QueuedCount(), 0u);
}

// Refuses its first request before any exchange starts, as a handler may by throwing.
class RefusingOnceHandler final : public System::Net::Http::DelegatingHandler {
public:
    System::Task<System::Net::Http::HttpResponseMessage> SendAsync(System::Net::Http::HttpRequestMessage request,
                                                                   System::CancellationToken token) override {
        if (!_refused) {
            _refused = true;
            throw System::InvalidOperationException("refused before the exchange");
        }
        return DelegatingHandler::SendAsync(std::move(request), std::move(token));
    }

private:
    bool _refused = false;
};

// The texts an exchange is written into are kept from one event to the next: a shorter URL and
// body after longer ones leave nothing of them behind, and a handler that throws is one failed
// event like any other.
TEST_F(DwhEventTrackingTest, EachExchangeIsWrittenWholeOverTheLastAndAThrowingHandlerFailsOnlyItsEvent) {
    TestSupport::LogCapture capture;
    auto service = std::make_shared<DwhService>(Server().BaseUrl() + "/dwh_events/:event_name:?again=:event_name:",
                                                std::make_shared<RefusingOnceHandler>());
    DwhEventTracking tracking(service);
    tracking.AddEventsFromAssembly<GameStartedEvent>();
    tracking.Send(std::make_shared<GameStartedEvent>(0));
    tracking.Send(std::make_shared<GameStartedEvent>(123456789, "a-long-session-token-value"));
    tracking.SendCapabilities();
    tracking.Send(std::make_shared<GameStartedEvent>(7));
    Drive([&] { return !service->IsSendInProgress(); });

    const auto requests = Server().RequestsTo("dwh_events");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Path, "/dwh_events/game_started");
    EXPECT_EQ(requests[0].Query, "again=game_started");
    EXPECT_EQ(requests[0].Body, R"({"Number":123456789,"SessionToken":"***"})");
    EXPECT_EQ(requests[1].Path, "/dwh_events/capabilities");
    EXPECT_EQ(requests[1].Query, "again=capabilities");
    EXPECT_EQ(requests[2].Path, "/dwh_events/game_started");
    EXPECT_EQ(requests[2].Body, R"({"Number":7})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    }
    const auto warnings = capture.Conditions(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("DWH SendEvent failed! eventName=game_started ex=", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("refused before the exchange"), std::string::npos) << warnings[0];
}

// Holds on to nothing but its inner handler; tells when it is gone.
class WatchedHandler final : public System::Net::Http::DelegatingHandler {};

// An outcome that never reaches the loop (discarded with the main thread's posts, before or after
// its first step ran) leaves nothing behind: the service, its client and its handlers go with it.
TEST_F(DwhEventTrackingTest, ADroppedOutcomeReleasesTheServiceAndItsClient) {
    for (const int phasesRun : {0, 1}) {
        SCOPED_TRACE(phasesRun);
        auto handler = std::make_shared<WatchedHandler>();
        const std::weak_ptr<WatchedHandler> watch = handler;
        auto service = std::make_shared<DwhService>(Server().Url("dwh_events"), std::move(handler));
        service->SendEvent("game_started", std::string(R"({"Number":1})"));
        EXPECT_TRUE(service->IsSendInProgress());
        ASSERT_TRUE(WaitForPost());
        for (int i = 0; i < phasesRun; ++i) System::MainThread::RunPending();
        EXPECT_GT(System::MainThread::PendingPostCount(), 0u);
        service.reset();
        EXPECT_FALSE(watch.expired());
        System::MainThread::Reset();
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(DwhEventTrackingTest, DeviceInfoReadsTheConnectionWhenItsRequestIsBuilt) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Tracking().SendDeviceInfo("de", "defs-42");
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    Service().SetEndpointUrl(Server().Url("dwh_events"));
    DriveUntilIdle();

    const auto events = Received().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "device_info");
    const Json body = events[0].BodyJson();
    EXPECT_EQ(body["ConnectionType"], "wifi/lan");
    EXPECT_EQ(body["DefinitionVersion"], "defs-42");
    EXPECT_EQ(body["Device"]["Language"], "de");
    EXPECT_EQ(body["Screen"]["Size"], "1920x1080");
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"DeviceName", "EngineVersion", "DefinitionVersion", "ConnectionType",
                                              "Device", "Screen", "Cpu", "Gpu"}));
}

TEST_F(DwhEventTrackingTest, ConnectionTypeNamesEachReachability) {
    const std::vector<std::pair<Engine::NetworkReachability, std::string>> cases = {
        {Engine::NetworkReachability::NotReachable, "none"},
        {Engine::NetworkReachability::ReachableViaCarrierDataNetwork, "carrier"},
        {Engine::NetworkReachability::ReachableViaLocalAreaNetwork, "wifi/lan"},
        {static_cast<Engine::NetworkReachability>(7), "error"},
    };
    for (const auto& [reachability, expected] : cases) {
        SCOPED_TRACE(expected);
        Engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(DeviceInfoEvent::ConnectionType(), expected);
    }
}

TEST_F(DwhEventTrackingTest, AClassWithoutAttributeIsReportedAtRegistrationAndNeverSent) {
    TestSupport::LogCapture capture;
    Tracking().AddEventsFromAssembly<UnnamedEvent>();
    Service().SetEndpointUrl(Server().Url("dwh_events"));

    Tracking().Send(std::make_shared<UnnamedEvent>());
    DriveUntilIdle();

    EXPECT_EQ(capture.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"Class 'UnnamedEvent' has no Event attribute!",
                                        "Class 'UnnamedEvent' has no Event attribute and will not be send!"}));
    EXPECT_EQ(Server().RequestCount("dwh_events"), 0u);
    std::string name;
    EXPECT_TRUE(Tracking().TryGetEventName<DeviceInfoEvent>(false, name));
    EXPECT_EQ(name, "device_info");
}

TEST_F(DwhEventTrackingTest, AnUnregisteredClassIsDroppedWithAWarning) {
    TestSupport::LogCapture capture;
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    Tracking().Send(std::make_shared<UnlistedEvent>());
    DriveUntilIdle();

    EXPECT_EQ(capture.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"Class 'UnlistedEvent' has no Event attribute and will not be send!"}));
    EXPECT_EQ(Server().RequestCount("dwh_events"), 0u);
}

TEST_F(DwhEventTrackingTest, SecretMembersOfAnEventAreMasked) {
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    Tracking().Send(std::make_shared<GameStartedEvent>(1, "abc-secret"));
    DriveUntilIdle();

    const auto events = Received().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].BodyJson()["SessionToken"], "***");
    EXPECT_EQ(events[0].Body.find("abc-secret"), std::string::npos);
}

TEST_F(DwhEventTrackingTest, SystemInfoIsOneFlatObjectWithoutTheExcludedProperties) {
    Service().SetEndpointUrl(Server().Url("dwh_events"));
    Tracking().SendSystemInfo();
    DriveUntilIdle();

    const auto events = Received().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "system_info");
    const Json body = events[0].BodyJson();
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["deviceModel"], Platform::SystemInfo::Current().deviceModel);
    for (std::string_view excluded : DwhEventTracking::systemInfoPropertiesFilter) {
        EXPECT_FALSE(body.contains(std::string(excluded))) << excluded;
    }
    EXPECT_EQ(body.size() + DwhEventTracking::systemInfoPropertiesFilter.size(),
              Platform::SystemInfo::Properties().size());
}

TEST_F(DwhEventTrackingTest, ABasicAuthHandlerSetsItsHeaderOnEveryRequest) {
    auto handler = std::make_shared<BasicAuthHandler>("Aladdin", "open sesame");
    EXPECT_EQ(handler->HeaderValue(), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    DwhService service(Server().Url("dwh_events"), handler);

    service.SendEvent("manual", std::string(R"({"a":1})"));
    Drive([&] { return !service.IsSendInProgress(); });

    const auto requests = Server().RequestsTo("dwh_events");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_EQ(requests[0].Body, R"({"a":1})");
}

} // namespace
} // namespace EventTrackingTests
