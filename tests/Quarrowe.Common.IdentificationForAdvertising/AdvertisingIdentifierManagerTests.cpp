// The advertising identifier: the plug-in's answer from any thread reaches the caller on the main
// thread, with the limit flag inverted and the status always NotSupported.
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/AdvertisingIdPlugin.h"
#include "Platform/AndroidBridge.h"
#include "Quarrowe.Common.IdentificationForAdvertising/AdvertisingIdentifierManager.h"
#include "System/MainThread.h"
#include "TestSupport/EngineTest.h"

namespace AdvertisingTests {
namespace {

using namespace Quarrowe::Common::IdentificationForAdvertising;

struct Answer {
    std::string id;
    bool trackingEnabled = false;
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::Authorized;
    std::string error;
    bool onMainThread = false;
};

class AdvertisingIdentifierManagerTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        Platform::AdvertisingIdPlugin::Install(nullptr);
        EngineTest::TearDown();
    }
    AdvertisingIdentifierCallback Recorder() {
        return [this](const std::string& id, bool trackingEnabled, TrackingAuthorizationStatus status,
                      const std::string& error) {
            Received = Answer{id, trackingEnabled, status, error, System::MainThread::IsCurrent()};
        };
    }
    // Frames until the plug-in's worker has answered and the answer has reached the main thread:
    // no count of frames, which a fast frame loop spends before a loaded machine runs the worker;
    // the deadline only ends a run whose answer never comes.
    void RunUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Received && std::chrono::steady_clock::now() < deadline) RunFrame();
    }

    AdvertisingIdentifierManager Manager;
    std::optional<Answer> Received;
};

TEST_F(AdvertisingIdentifierManagerTest, AnAnswerFromAnotherThreadArrivesOnTheMainThreadInALaterFrame) {
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    Platform::AdvertisingIdPlugin::Install(plugin);

    Manager.GetAdvertisingIdentifier(Recorder());
    ASSERT_EQ(plugin->RequestCount(), 1);
    std::thread([&] { plugin->Respond({"gaid-1", true, ""}); }).join();
    EXPECT_FALSE(Received.has_value());
    RunFrame();

    ASSERT_TRUE(Received.has_value());
    EXPECT_TRUE(Received->onMainThread);
    EXPECT_EQ(Received->id, "gaid-1");
    EXPECT_FALSE(Received->trackingEnabled);
    EXPECT_EQ(Received->status, TrackingAuthorizationStatus::NotSupported);
    EXPECT_EQ(Received->error, "");
}

TEST_F(AdvertisingIdentifierManagerTest, TheRequestCarriesTheApplicationContextOfTheCurrentActivity) {
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    Platform::AdvertisingIdPlugin::Install(plugin);
    plugin->AnswerImmediately(Platform::FakeAdvertisingIdPlugin::Answer{"gaid-2", false, ""});

    Manager.GetAdvertisingIdentifier(Recorder());
    // Even an answer inside the request waits for the main thread's post phase.
    EXPECT_FALSE(Received.has_value());
    RunFrame();

    auto bridge = Platform::AndroidBridge::Current();
    EXPECT_EQ(plugin->Contexts().at(0), bridge->ApplicationContext(bridge->CurrentActivity()));
    ASSERT_TRUE(Received.has_value());
    EXPECT_TRUE(Received->trackingEnabled);
}

TEST_F(AdvertisingIdentifierManagerTest, TheHeadlessPluginAnswersWithAnEmptyIdAndAnError) {
    Manager.GetAdvertisingIdentifier(Recorder());
    RunUntilAnswered();

    ASSERT_TRUE(Received.has_value());
    EXPECT_TRUE(Received->onMainThread);
    EXPECT_EQ(Received->id, "");
    EXPECT_EQ(Received->error, Platform::HeadlessAdvertisingIdPlugin::NotAvailableError);
    EXPECT_EQ(Received->status, TrackingAuthorizationStatus::NotSupported);
}

TEST_F(AdvertisingIdentifierManagerTest, AMissingPluginThrowsToTheCaller) {
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    plugin->SetMissing(true);
    Platform::AdvertisingIdPlugin::Install(plugin);

    EXPECT_THROW(Manager.GetAdvertisingIdentifier(Recorder()), Platform::AndroidBridgeException);
    RunFrames(3);
    EXPECT_FALSE(Received.has_value());
}

TEST_F(AdvertisingIdentifierManagerTest, TrackingAuthorizationIsNotSupportedAndAnsweredBeforeReturning) {
    EXPECT_FALSE(Manager.CanRequestTrackingAuthorization());
    EXPECT_FALSE(Manager.ShouldRequestTrackingAuthorization());
    EXPECT_EQ(Manager.TrackingAuthorizationStatus(), TrackingAuthorizationStatus::NotSupported);

    std::optional<TrackingAuthorizationStatus> status;
    Manager.RequestTrackingAuthorization([&](TrackingAuthorizationStatus s) { status = s; });
    EXPECT_EQ(status, TrackingAuthorizationStatus::NotSupported);
}

} // namespace
} // namespace AdvertisingTests
