// A frame of the running game (game, UI and world scenes, the HUD showing) with the world markers
// and indicators of a mid-game player active: the trainyard buildings' own markers, an on-station
// marker over each of 8 trains at the station and an unloading timer over 4 more, the fuel train's
// marker, two crates on the platform, a special-offer train's countdown, all projected every frame through the main camera (the
// trains button recomputing its route table once a second), and four off-screen arrows (fuel,
// upgrade and two new-building ones) pointing at targets out of view (each placed every frame), and the world's ambient
// animation (windmill, flag, yard worker); against the same frame with the marker canvas disabled and the arrows and
// the ambient animation inactive. "allocs" counts heap allocations per frame
// of the frame's own thread.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "RunningGame.h"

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
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Crate/CrateMarkers.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/Ambient/BoatWaveMotion.h"
#include "Scripts/Game/Presentation/World/Ambient/CharacterPathFollower.h"
#include "Scripts/Game/Presentation/World/Ambient/ObjectRotator.h"
#include "Scripts/Game/Presentation/World/Ambient/RandomAnimationOffset.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/SpecialOfferMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "System/DateTime.h"

namespace {

using Bench::Frame;
constexpr int StationTrains = 8;
constexpr int UnloadingTrains = 4;

namespace Markers = Game::Presentation::UI::Markers;


void BM_GameFrameWithMarkers(benchmark::State& state) {
    const bool markersOn = state.range(0) != 0;
    Engine::ResetForTests();
    Bench::DataFolder folder("hud-markers-bench");
    Engine::ConsoleCapture quiet;
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        auto* presentation = Bench::StartGameWithEmptyPlayer(driver);
        if (presentation == nullptr) {
            state.SkipWithError("the application did not start");
            return;
        }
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
                                Bench::GameServerTime, Bench::GameServerTime.AddSeconds(600.0), Markers::TrainTimerMarkerParameters::TrainTimerMarkerEnum::unloading,
                                Game::Model::Identifiers::MaterialId("coal"), [] {}, [] {}, offset));
            }
        }
        const Engine::Vector3 above(0.0F, 12.0F, 0.0F);
        auto* fuelTrain = Engine::SceneObject::Create("FuelTrainAnchor")->Transform();
        fuelTrain->SetPosition(Engine::Vector3(-8.0F, 0.0F, 30.0F));
        markers->Create<Markers::FuelTrainMarker>(
            fuelTrain, std::make_shared<Markers::FuelTrainMarkerParameters>([](Engine::Transform*, Engine::UIRect*) {}, above));
        for (int i = 0; i < 2; ++i) {
            auto* crate = Engine::SceneObject::Create("CrateAnchor" + std::to_string(i))->Transform();
            crate->SetPosition(Engine::Vector3(static_cast<float>(i) * 6.0F, 0.0F, 20.0F));
            markers->Create<Markers::CrateMarker>(
                crate, std::make_shared<Markers::CrateMarkerParameters>(std::make_shared<Game::Model::CrateAd::CrateData>(
                                                                            Game::Model::Identifiers::RailId("1"), i, crate->Position()),
                                                                        [] {}, [] { return true; }, above));
        }
        auto* offerTrain = Engine::SceneObject::Create("OfferTrainAnchor")->Transform();
        offerTrain->SetPosition(Engine::Vector3(-16.0F, 0.0F, 30.0F));
        markers->Create<Markers::SpecialOfferMarker>(
            offerTrain, std::make_shared<Markers::SpecialOfferMarkerParameters>(
                            [] {}, 24 * 3600, [] {}, Game::Model::Identifiers::SpecialOfferId("101"), above));
        // The arrows: each kind towards a target far out of view, so every one is placed each frame.
        namespace Offscreen = Game::Presentation::UI::OffscreenIndicators;
        std::vector<Engine::SceneObject*> arrows;
        const auto target = [](const std::string& name, float x) {
            auto* far = Engine::SceneObject::Create(name)->Transform();
            far->SetPosition(Engine::Vector3(x, 0.0F, 30.0F));
            return far;
        };
        const auto keep = [&arrows](auto* arrow) {
            if (arrow != nullptr) arrows.push_back(arrow->SceneObject());
        };
        using Holder = Game::Presentation::Managers::TrainyardManagerBehaviour;
        keep(Offscreen::CreateStationIndicator<Offscreen::FuelOffscreenIndicatorBehaviour>(
            presentation, &Holder::FuelOffscreenIndicatorTemplate, target("FuelArrowTarget", -5000.0F)));
        keep(Offscreen::CreateStationIndicator<Offscreen::NewOffscreenIndicatorBehaviour>(
            presentation, &Holder::NewOffscreenIndicatorTemplate, target("NewArrowTarget", 5000.0F)));
        keep(Offscreen::CreateStationIndicator<Offscreen::BuildUpgradeOffscreenIndicatorBehaviour>(
            presentation, &Holder::BuildUpgradeOffscreenIndicatorTemplate, target("UpgradeArrowTarget", -6000.0F)));
        keep(Offscreen::CreateStationIndicator<Offscreen::NewOffscreenIndicatorBehaviour>(
            presentation, &Holder::NewOffscreenIndicatorTemplate, target("SecondNewArrowTarget", 6000.0F)));
        state.counters["arrows"] = static_cast<double>(arrows.size());
        markers->SetActive(markersOn);
        for (Engine::SceneObject* arrow : arrows) arrow->SetActive(markersOn);
        // The world's ambient animation: the turning windmill, the waving flag, the walking yard
        // worker and any rocking boat.
        std::vector<Engine::SceneObject*> ambient;
        const auto gather = [&ambient](const auto& components) {
            for (const auto* component : components) ambient.push_back(component->SceneObject());
        };
        gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::ObjectRotator>());
        gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::RandomAnimationOffset>());
        gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::CharacterPathFollower>());
        gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::BoatWaveMotion>());
        state.counters["ambient"] = static_cast<double>(ambient.size());
        for (Engine::SceneObject* object : ambient) object->SetActive(markersOn);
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
