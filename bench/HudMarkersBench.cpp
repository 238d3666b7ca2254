// A frame of the running game (game, UI and world scenes, the HUD showing) with the world markers
// of a mid-game player on screen (an on-station marker over each of 8 trains at the station and an
// unloading timer over 4 more, projected every frame through the main camera, the trains button
// recomputing its route table once a second), against the same frame with the marker canvas
// disabled. "allocs" counts heap allocations per frame of the frame's own thread.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Content/ContentRegistry.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "System/DateTime.h"

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int StationTrains = 8;
constexpr int UnloadingTrains = 4;

namespace Markers = Game::Presentation::UI::Markers;

class DataFolder {
public:
    DataFolder()
        : _path(std::filesystem::temp_directory_path() / ("hud-markers-bench-" + std::to_string(::getpid()))) {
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

void BM_GameFrameWithMarkers(benchmark::State& state) {
    const bool markersOn = state.range(0) != 0;
    Engine::ResetForTests();
    DataFolder folder;
    Engine::ConsoleCapture quiet;
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Content::RegisterAll();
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
        // The presentation takes up the loaded game (its services, the server clock among them).
        for (int i = 0; i < 10; ++i) driver.RunFrame(Frame);

        auto* camera = Engine::SceneObject::Create("MainCamera");
        camera->SetTag(Engine::Camera::MainCameraTag);
        camera->AddComponent<Engine::Camera>();
        auto* markers = presentation->GetManager<Game::Presentation::Managers::MarkerManager>();
        if (markers == nullptr || !markers->Exists()) {
            state.SkipWithError("no marker canvas");
            return;
        }
        using Type = Markers::OnStationTrainMarkerParameters::OnStationTrainMarkerTypeEnum;
        for (int i = 0; i < StationTrains + UnloadingTrains; ++i) {
            auto* anchor = Engine::SceneObject::Create("TrainAnchor" + std::to_string(i))->Transform();
            anchor->SetPosition(Engine::Vector3(static_cast<float>(i) * 4.0F, 0.0F, 30.0F));
            const Engine::Vector3 offset(0.0F, 12.0F, 0.0F);
            if (i < StationTrains) {
                markers->Create<Markers::OnStationTrainMarker>(
                    anchor, std::make_shared<Markers::OnStationTrainMarkerParameters>(Type::material, [] {}, 20 + i, offset));
            } else {
                markers->Create<Markers::TrainTimerMarker>(
                    anchor, std::make_shared<Markers::TrainTimerMarkerParameters>(
                                now, now.AddSeconds(600.0), Markers::TrainTimerMarkerParameters::TrainTimerMarkerEnum::unloading,
                                Game::Model::Identifiers::MaterialId("coal"), [] {}, [] {}, offset));
            }
        }
        markers->SetActive(markersOn);
        // The HUD shows itself and the markers settle on screen.
        for (int i = 0; i < 600; ++i) driver.RunFrame(Frame);
        state.counters["markers"] = static_cast<double>(markers->ActiveBehaviour()->Markers().size());
        {
            Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
            for (auto _ : state) driver.RunFrame(Frame);
        }
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_GameFrameWithMarkers)->Arg(0)->Arg(1)->ArgName("markers");

} // namespace

BENCHMARK_MAIN();
