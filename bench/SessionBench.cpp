// One whole session start against the local test backend over loopback HTTPS: a new application,
// discovery, login, the finishing steps (definitions version with the file already in place, start
// of the game, initial data, every model built), disposal. Reports the client's own time per start
// (the wall time less the time the server spent answering) beside the total.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Application.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "System/Task.h"
#include "TestBackend/TestBackend.h"

namespace {

struct Setup {
    Setup() : server(Options()) {
        folder = std::filesystem::temp_directory_path() / "corvale-session-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
        std::ofstream(folder / "config.xml") << "<config><apiUrl>" << server.DiscoveryUrl() << "</apiUrl></config>";
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, folder / "data.sqlite");
        driver = std::make_unique<Engine::FrameDriver>(std::make_unique<Engine::SimulatedClock>());
        // Only errors reach the console while measuring.
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Error);
    }
    ~Setup() { std::filesystem::remove_all(folder); }
    static TestBackend::Options Options() {
        TestBackend::Options options;
        options.Https = true;
        options.DefinitionsFile = CORVALE_FIXTURE_DEFINITIONS;
        options.InitialDataFolder = CORVALE_INITIAL_DATA;
        return options;
    }
    template <class T>
    T Await(System::Task<T> task) {
        while (!task.IsCompleted()) driver->RunFrame(System::MainThread::PendingPostCount() > 0 ? 0.0 : 0.5);
        return task.GetResult();
    }

    TestBackend::Server server;
    std::filesystem::path folder;
    std::unique_ptr<Engine::FrameDriver> driver;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void SessionStart(benchmark::State& state) {
    auto& setup = Shared();
    double total = 0;
    double serverTime = 0;
    for (auto _ : state) {
        setup.server.ClearRequests();
        const auto started = std::chrono::steady_clock::now();
        auto app = std::make_unique<Quarrowe::CorvaleApplication>();
        auto& session = app->GetContext<CV2Application::Networking::MainContext>();
        bool ok = setup.Await(session.GetEndpoints()).Success;
        ok = ok && setup.Await(session.Login()).Success;
        ok = ok && setup.Await(session.Finish());
        app->Dispose();
        app.reset();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        if (!ok) state.SkipWithError("the session did not start");
        total += spent.count();
        serverTime += setup.server.HandlingSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["total_ms"] = total / n * 1e3;
    state.counters["server_ms"] = serverTime / n * 1e3;
    state.counters["client_ms"] = (total - serverTime) / n * 1e3;
}
BENCHMARK(SessionStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
