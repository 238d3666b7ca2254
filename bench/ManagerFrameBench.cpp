// One frame of the running game with every presentation manager created, initialised and idle (the
// game scene's manager behaviours registered, both screen containers showing the station, the
// application ticking its contexts and scheduler), against the empty frame of the same engine and
// the frame of the boot scene alone (the application ticking, no game scene). "allocs" counts heap
// allocations per frame on every thread; for the running game "thread_allocs" counts those of the
// frame's own thread.
//
// The running game is measured as it runs once it is up: telemetry goes to a backend (the local
// test backend over loopback, in this program: its threads count under "allocs"), and the warm-up
// lets the music play every track once (each track's first play loads its clip; later plays reuse it).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "Content/ContentRegistry.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/DateTime.h"
#include "TestBackend/TestBackend.h"

namespace {

constexpr double Frame = 1.0 / 60.0;
// Game time the running game is warmed up for: longer than one round of the shipped playlist.
constexpr double MusicRoundSeconds = 300.0;

// A persistent data folder of its own for the run.
class DataFolder {
public:
    DataFolder()
        : _path(std::filesystem::temp_directory_path() / ("manager-frame-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path.string());
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    std::filesystem::path _path;
};

// The local test backend, over loopback with TLS as the client speaks to its own.
TestBackend::Server& Backend() {
    static TestBackend::Server* server = [] {
        TestBackend::Options options;
        options.Https = true;
        auto* made = new TestBackend::Server(options);
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
        return made;
    }();
    return *server;
}

// Runs frames until the telemetry queue is empty and no send is out, for at most a few seconds.
void WaitForTelemetry(Engine::FrameDriver& driver, const Quarrowe::Common::EventTracking::DwhService& service) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((service.IsSendInProgress() || service.QueuedCount() > 0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.RunFrame(Frame);
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    DataFolder folder;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    driver.RunFrame(Frame);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame);

// The boot scene only: the application ticking, its managers created, no game scene.
void BM_ApplicationFrame(benchmark::State& state) {
    Engine::ResetForTests();
    DataFolder folder;
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    Content::RegisterAll();
    Engine::SceneManager::LoadScene("AppScene");
    for (int i = 0; i < 60; ++i) driver.RunFrame(Frame);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_ApplicationFrame);

void BM_RunningGameFrameWithIdleManagers(benchmark::State& state) {
    Engine::ResetForTests();
    DataFolder folder;
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    Content::RegisterAll();
    // The shipped catalog, as the client has it: the music and sounds the game scene plays load.
    Content::RegisterShippedData(CORVALE_SOURCE_DATA);
    Engine::SceneManager::LoadScene("AppScene");
    for (int i = 0; i < 2; ++i) driver.RunFrame(Frame);
    Engine::SceneManager::LoadSceneAsync("GameScene", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadSceneAsync(Content::UIScenePath, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadSceneAsync(Content::WorldScenePath, Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) driver.RunFrame(Frame);

    auto* presentation = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    if (presentation == nullptr) {
        state.SkipWithError("the application did not start");
        return;
    }
    auto* model = presentation->GameModel();
    const System::DateTime now(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);
    model->SetServerTimeSource([now] { return now; });
    model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    Game::Model::InitialData data(Game::Model::GameModels());
    data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                       .get<Quarrowe::Common::Backend::InitialDataResponse>());
    model->LoadData(data);
    model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
    // Start-up done: the client knows its telemetry URL.
    auto* main = Quarrowe::Common::NuvoEngineBehavior<CV2Application::Networking::MainContext>::Context();
    if (main == nullptr || main->DwhService() == nullptr) {
        state.SkipWithError("no telemetry service");
        return;
    }
    main->DwhService()->SetEndpointUrl(Backend().Url("dwh_events"));
    for (int i = 0; i < static_cast<int>(MusicRoundSeconds / Frame); ++i) driver.RunFrame(Frame);
    // The sends of the warm-up answered, so the measured frames start with nothing in flight.
    WaitForTelemetry(driver, *main->DwhService());
    state.counters["managers"] = static_cast<double>(presentation->ManagerCount());
    const std::size_t eventsBefore = Backend().Telemetry().Events().size();
    {
        Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    // The simulated clock makes a 30-second event every few milliseconds of real time: when the
    // backend answers slower than that, events wait, and the queue grows to hold them.
    state.counters["events_waiting"] = static_cast<double>(main->DwhService()->QueuedCount());
    WaitForTelemetry(driver, *main->DwhService());
    state.counters["events_sent"] = static_cast<double>(Backend().Telemetry().Events().size() - eventsBefore);
    Engine::ResetForTests();
}
BENCHMARK(BM_RunningGameFrameWithIdleManagers);

} // namespace

BENCHMARK_MAIN();
