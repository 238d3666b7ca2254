#pragma once
// A facade against the local test backend over real loopback HTTP, on the engine fixture's
// simulated clock. Await drives frames until the task finishes: while a back-off timer waits it
// advances simulated time in half seconds, otherwise it runs frames without advancing time.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Preferences.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "System/MainThread.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"

namespace BackendTests {

using namespace Quarrowe::Common::Backend;

class RecordingHandler : public ResponseDataHandler {
public:
    void HandleResponseData(const ResponseData& responseData) override { Handled.push_back(responseData); }
    std::vector<ResponseData> Handled;
};

class BackendTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Preferences::ResetForTests();
        BackendLog::ResetSecretsForTests();
        HttpClientSendBehaviour::SetAdditionalCaFile(TestBackend::TestCertificates::Instance().CaFile());
    }
    void TearDown() override {
        _facade.reset();
        _server.reset();
        HttpClientSendBehaviour::SetAdditionalCaFile({});
        EngineTest::TearDown();
    }

    TestBackend::Server& Server(TestBackend::Options options = {}) {
        if (!_server) _server = std::make_unique<TestBackend::Server>(options);
        return *_server;
    }

    BackendFacade& Facade() {
        if (!_facade) NewFacade();
        return *_facade;
    }
    // A fresh facade, as a new process over the same data folder would make.
    BackendFacade& NewFacade() {
        _facade.reset();
        Handler = std::make_shared<RecordingHandler>();
        _facade =
            std::make_unique<BackendFacade>("http://127.0.0.1:1/default-logs",
                                            ClientInformation("test_store", "1.2.3", std::nullopt), Handler, nullptr);
        _facade->SetDeviceId("device-1");
        _facade->Configuration().LogMode = LogMode::None;
        return *_facade;
    }

    template <class T>
    T Await(System::Task<T> task) {
        Drive([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted()) << "the task did not finish";
        return task.GetResult();
    }

    // Frames until done() or a bound of frames and real seconds; records the simulated time at
    // which each request to endpoint arrived.
    template <class Done>
    void Drive(Done done, const std::string& endpoint = {}, std::vector<double>* arrivals = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::size_t seen = 0;
        for (int frame = 0; frame < 2'000'000 && !done() && std::chrono::steady_clock::now() < deadline; ++frame) {
            // What waits is read before the requests are counted: a back-off timer starts only
            // after the answer that caused it, and the server records a request before answering
            // it, so every request whose timer is waiting now is counted at this time, before the
            // clock moves. Read the other way round, a timer that starts in between moves the clock
            // past a request not yet counted. Posts are read after the total, so a post that comes
            // in between is never taken for a timer.
            const std::size_t waiting = System::MainThread::PendingCount();
            const std::size_t posts = System::MainThread::PendingPostCount();
            if (arrivals) {
                const std::size_t count = _server->RequestCount(endpoint);
                for (; seen < count; ++seen) arrivals->push_back(Engine::Time::RealtimeSinceStartup());
            }
            // Posted continuations run before the clock moves, so a wait starts at the time its
            // continuation would have run in a real frame, whatever the machine's load.
            RunFrame(posts == 0 && waiting > 0 ? 0.5 : 0.0);
        }
        // The last request can arrive and be answered between the count check and the frame
        // that finishes the task; that frame did not move the clock, so its time is the arrival's.
        if (arrivals) {
            for (const std::size_t count = _server->RequestCount(endpoint); seen < count; ++seen) {
                arrivals->push_back(Engine::Time::RealtimeSinceStartup());
            }
        }
    }

    bool Discover() { return Await(Facade().GetEndpointsAsync(Server().DiscoveryUrl())).Success; }
    LoginResponse LoginByDevice() {
        return Await(Facade().LoginAsync(
            LoginRequestData{LoginType::DeviceId, Facade().DeviceId(), std::nullopt, std::nullopt, Json()}));
    }

    std::shared_ptr<RecordingHandler> Handler;

private:
    std::unique_ptr<TestBackend::Server> _server;
    std::unique_ptr<BackendFacade> _facade;
};

} // namespace BackendTests
