// One frame of the running game with every presentation manager created, initialised and idle (the
// game scene's manager behaviours registered, both screen containers showing the station, the
// application ticking its contexts and scheduler), against the empty frame of the same engine and
// the frame of the boot scene alone (the application ticking, no game scene). "allocs" counts heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Content/ContentRegistry.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/DateTime.h"

namespace {

constexpr double Frame = 1.0 / 60.0;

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
    for (int i = 0; i < 60; ++i) driver.RunFrame(Frame);
    state.counters["managers"] = static_cast<double>(presentation->ManagerCount());
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_RunningGameFrameWithIdleManagers);

} // namespace

BENCHMARK_MAIN();
