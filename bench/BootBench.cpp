// The whole boot against the local test backend over loopback HTTPS: the boot scene loaded on a
// fresh engine, its host's application and boot state machine, up to GameSceneLoaded; then the
// engine reset. Warm: the definitions file on disk matches the backend's checksum; cold: there is
// none, so it is downloaded. Reported as the client's own time (the wall time less the time the
// server spent answering) beside the total. Frames run back to back on a simulated clock, moved
// on only while a timer waits, so no frame pacing is counted.
//
// GameFrame: one frame of the running game (1/60 s) after the boot, in a release build and in a
// development build whose developer tools are placed but closed. StatusLineHost: how the console's
// status line finds the application in the running game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Content/ContentRegistry.h"
#include "Content/RunningApplication.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/SceneObject.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "TestBackend/TestBackend.h"

namespace {

using BootState = CV2Application::AppStateManager::BootState;

struct Setup {
    Setup() : server(Options()) {
        folder = std::filesystem::temp_directory_path() / "corvale-boot-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
        std::ofstream(folder / "config.xml") << "<config><apiUrl>" << server.DiscoveryUrl() << "</apiUrl></config>";
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            CV2Application::AppStateManager::Factory([this](BootState entered) { state = entered; }));
    }
    ~Setup() {
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        std::filesystem::remove_all(folder);
    }
    static TestBackend::Options Options() {
        TestBackend::Options options;
        options.Https = true;
        options.DefinitionsFile = CORVALE_FIXTURE_DEFINITIONS;
        options.InitialDataFolder = CORVALE_INITIAL_DATA;
        return options;
    }

    // One boot on a fresh engine; whether it reached the running game.
    bool Boot() {
        state = BootState::WaitingForInit;
        bool reached = false;
        {
            Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
            // Only errors reach the console while measuring.
            Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Error);
            Content::RegisterAll();
            Content::RegisterShippedData(CORVALE_SOURCE_DATA);
            Engine::SceneManager::LoadScene("AppScene");
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (state != BootState::GameSceneLoaded && state != BootState::FatalError &&
                   std::chrono::steady_clock::now() < deadline) {
                driver.RunFrame(
                    System::MainThread::PendingPostCount() == 0 && System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
            }
            reached = state == BootState::GameSceneLoaded;
            driver.RequestQuit();
            driver.RunFrame();
            Engine::ResetEngine();
        }
        Engine::Preferences::ResetForTests();
        return reached;
    }

    TestBackend::Server server;
    std::filesystem::path folder;
    BootState state = BootState::WaitingForInit;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void Boot(benchmark::State& state, bool warm) {
    auto& setup = Shared();
    const auto definitions = setup.folder / CV2Application::Networking::MainContext::DefinitionsFileName;
    double total = 0;
    double serverTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(definitions);
        if (warm) std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, definitions);
        setup.server.ClearRequests();
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        const bool ok = setup.Boot();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        if (!ok) state.SkipWithError("the boot did not reach the running game");
        total += spent.count();
        serverTime += setup.server.HandlingSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["total_ms"] = total / n * 1e3;
    state.counters["server_ms"] = serverTime / n * 1e3;
    state.counters["client_ms"] = (total - serverTime) / n * 1e3;
}

// The body runs in the game after its boot and two seconds of frames.
template <class Body>
void InRunningGame(benchmark::State& state, bool development, Body body) {
    auto& setup = Shared();
    const auto definitions = setup.folder / CV2Application::Networking::MainContext::DefinitionsFileName;
    std::filesystem::remove(definitions);
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, definitions);
    setup.state = BootState::WaitingForInit;
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Error);
        Engine::Application::SetIsDevelopmentBuild(development);
        Content::RegisterAll();
        Content::RegisterShippedData(CORVALE_SOURCE_DATA);
        Engine::SceneManager::LoadScene("AppScene");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (setup.state != BootState::GameSceneLoaded && setup.state != BootState::FatalError &&
               std::chrono::steady_clock::now() < deadline) {
            driver.RunFrame(
                System::MainThread::PendingPostCount() == 0 && System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
        }
        if (setup.state != BootState::GameSceneLoaded) state.SkipWithError("the boot did not reach the running game");
        for (int i = 0; i < 120; ++i) driver.RunFrame(1.0 / 60.0);
        body(driver);
        driver.RequestQuit();
        driver.RunFrame();
        Engine::ResetEngine();
    }
    Engine::Application::SetIsDevelopmentBuild(false);
    Engine::Preferences::ResetForTests();
}

void GameFrame(benchmark::State& state, bool development) {
    InRunningGame(state, development, [&](Engine::FrameDriver& driver) {
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
        state.counters["developer_tools"] =
            static_cast<double>(Engine::Object::FindObjectsOfType<Game::Debug::DeveloperPopup>(true).size());
    });
}

// The console's status line reaches the session through the application's host, kept between
// lines; beside the walk over every findable object that finding the host anew takes.
void StatusLineHost(benchmark::State& state, bool kept) {
    InRunningGame(state, false, [&](Engine::FrameDriver&) {
        if (Content::RunningApplication() == nullptr) state.SkipWithError("no running application");
        for (auto _ : state) {
            if (kept) {
                benchmark::DoNotOptimize(Content::RunningApplication());
            } else {
                benchmark::DoNotOptimize(
                    Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>());
            }
        }
        state.counters["scene_objects"] =
            static_cast<double>(Engine::Object::FindObjectsOfType<Engine::SceneObject>(true).size());
    });
}

void WarmBoot(benchmark::State& state) { Boot(state, true); }
void ColdBoot(benchmark::State& state) { Boot(state, false); }
BENCHMARK(WarmBoot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColdBoot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(GameFrame, release, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameFrame, development, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StatusLineHost, kept, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StatusLineHost, walk, false)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
