#pragma once
// The application against the local test backend over HTTPS (its test CA trusted through the
// client's extra-CA setting), pointed at it by a config.xml in the test's persistent data folder.
// The backend serves the fixture definitions and the block files under data/initial_data, with the
// shipped scenarios a test names laid over them (UseScenarios, before the backend starts).
// Await drives frames until a task is done, moving the simulated clock only while a timer waits.
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/CV2Application/Networking/LoginContext.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "System/Task.h"
#include "System/ThreadPool.h"
#include "TestBackend/Scenarios.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace CV2Application::Networking::Testing {

using RecordingPopups = Quarrowe::Common::Popups::RecordingPopupManager;

class SessionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        Engine::Preferences::ResetForTests();
        Quarrowe::Common::Backend::BackendLog::ResetSecretsForTests();
        LoginContext::ResetImpersonateLinkForTests();
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
    }
    void TearDown() override {
        if (app) {
            app->Dispose();
            Settle();
            app.reset();
        }
        _server.reset();
        _overlay.reset();
        // The exchanges still on their way end now (the server is gone) and the workers are joined,
        // so that nothing a finished session's late answer posts reaches the next test.
        System::ThreadPool::Shutdown();
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile({});
        EngineTest::TearDown();
    }

    TestBackend::Server& Server() {
        if (!_server) {
            TestBackend::Options options;
            options.Https = true;
            options.DefinitionsFile = CORVALE_FIXTURE_DEFINITIONS;
            options.InitialDataFolder = CORVALE_INITIAL_DATA;
            if (!_scenarios.empty()) {
                // The build's data folder: the fixture definitions beside the blocks and scenarios.
                _overlay = std::make_unique<TestBackend::ScenarioOverlay>(
                    std::filesystem::path(CORVALE_FIXTURE_DEFINITIONS).parent_path(), _scenarios);
                options.DefinitionsFile = _overlay->DefinitionsFile().string();
                options.InitialDataFolder = _overlay->InitialDataFolder().string();
            }
            _server = std::make_unique<TestBackend::Server>(options);
        }
        return *_server;
    }

    // The shipped scenarios (data/scenarios) the backend lays over its data, in order; named before
    // the backend starts.
    void UseScenarios(std::vector<std::string> scenarios) {
        ASSERT_FALSE(_server) << "the backend already serves its data";
        _scenarios = std::move(scenarios);
    }

    // config.xml naming the backend, with more elements when given.
    void WriteConfig(const std::string& more = "") {
        std::ofstream file(DataFolder() / "config.xml");
        file << "<config><apiUrl>" << Server().DiscoveryUrl() << "</apiUrl>" << more << "</config>";
    }

    Quarrowe::CorvaleApplication& Start() {
        if (!std::filesystem::exists(DataFolder() / "config.xml")) WriteConfig();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        app->GetContext<Game::Presentation::PresentationContext>().SetNewPopups(popups);
        return *app;
    }
    MainContext& Session() { return app->GetContext<MainContext>(); }

    template <class T>
    T Await(System::Task<T> task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_TRUE(task.IsCompleted()) << "the task did not finish";
        return task.GetResult();
    }
    // Frames until done() holds, or 30 s of real time; whether it holds.
    template <class Done>
    bool DriveUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) Step();
        return done();
    }
    // Frames until no work or timer is left on the main thread (fire-and-forget requests end).
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (System::MainThread::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) Step();
    }

    // Discovery and login, both expected to succeed.
    void LogIn() {
        ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
        ASSERT_TRUE(Await(Session().Login()).Success);
    }

    // The login types the backend received, in order.
    std::vector<std::string> LoginTypes() const {
        std::vector<std::string> types;
        for (const auto& request : _server->RequestsTo("login")) {
            types.push_back(request.BodyJson().value("LoginType", std::string("?")));
        }
        return types;
    }

    std::string DefinitionsPath() const { return (DataFolder() / MainContext::DefinitionsFileName).string(); }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::unique_ptr<Quarrowe::CorvaleApplication> app;

private:
    void Step() {
        if (System::MainThread::PendingPostCount() > 0) {
            RunFrame(0.0);
        } else {
            RunFrame(System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
        }
    }

    std::vector<std::string> _scenarios;
    // Declared before the server that serves its copy, so that it outlives it.
    std::unique_ptr<TestBackend::ScenarioOverlay> _overlay;
    std::unique_ptr<TestBackend::Server> _server;
};

} // namespace CV2Application::Networking::Testing
