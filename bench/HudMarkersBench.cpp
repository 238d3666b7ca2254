// A frame of the running game (game, UI and world scenes, the HUD showing) with the world markers
// and indicators of a mid-game player active: the trainyard buildings' own markers, an on-station
// marker over each of 8 trains at the station and an unloading timer over 4 more, the fuel train's
// marker, two crates on the platform, a special-offer train's countdown, all projected every frame
// through the main camera (the trains button recomputing its route table once a second), and four
// off-screen arrows (fuel, upgrade and two new-building ones) pointing at targets out of view (each
// placed every frame), and the world's ambient animation (windmill, flag, yard worker); against the
// same frame with the marker canvas disabled and the arrows and the ambient animation inactive.
// "allocs" counts heap allocations per frame of the frame's own thread. BM_GameFrameWithMarkers
// runs each frame for as long as the library wants; BM_GameFrameMarkersInTurns gives the ratio of
// the two from blocks of each taken in turns.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "RunningGame.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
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


// What the frame with markers shows beyond the frame without: the marker canvas, the arrows and the
// ambient animation.
struct Shown {
    Game::Presentation::Managers::MarkerManager* markers = nullptr;
    std::vector<Engine::SceneObject*> arrows;
    std::vector<Engine::SceneObject*> ambient;

    void Set(bool on) const {
        markers->SetActive(on);
        for (Engine::SceneObject* arrow : arrows) arrow->SetActive(on);
        for (Engine::SceneObject* object : ambient) object->SetActive(on);
    }
};

// Places the markers, arrows and ambient animation of a mid-game player in the started game, all
// shown; nothing when the game has no marker canvas.
std::optional<Shown> PlaceMarkers(benchmark::State& state, Game::Presentation::PresentationContext* presentation) {
    Shown shown;
    auto* camera = Engine::SceneObject::Create("MainCamera");
    camera->SetTag(Engine::Camera::MainCameraTag);
    camera->AddComponent<Engine::Camera>();
    auto* markers = presentation->GetManager<Game::Presentation::Managers::MarkerManager>();
    if (markers == nullptr || !markers->Exists()) return std::nullopt;
    shown.markers = markers;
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
    const auto target = [](const std::string& name, float x) {
        auto* far = Engine::SceneObject::Create(name)->Transform();
        far->SetPosition(Engine::Vector3(x, 0.0F, 30.0F));
        return far;
    };
    const auto keep = [&shown](auto* arrow) {
        if (arrow != nullptr) shown.arrows.push_back(arrow->SceneObject());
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
    state.counters["arrows"] = static_cast<double>(shown.arrows.size());
    // The world's ambient animation: the turning windmill, the waving flag, the walking yard
    // worker and any rocking boat.
    const auto gather = [&shown](const auto& components) {
        for (const auto* component : components) shown.ambient.push_back(component->SceneObject());
    };
    gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::ObjectRotator>());
    gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::RandomAnimationOffset>());
    gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::CharacterPathFollower>());
    gather(Engine::Object::FindObjectsOfType<Game::Presentation::World::BoatWaveMotion>());
    state.counters["ambient"] = static_cast<double>(shown.ambient.size());
    return shown;
}

// Starts a game, places the markers and shows them or not, lets the HUD show itself and the markers
// settle on screen, then runs measure(driver, shown) on it; when the game cannot be set up, the
// benchmark is skipped with the reason and measure does not run.
template <class Measure>
void InGame(benchmark::State& state, bool markersOn, Measure&& measure) {
    Engine::ResetForTests();
    {
        Bench::DataFolder folder("hud-markers-bench");
        Engine::ConsoleCapture quiet;
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        auto* presentation = Bench::StartGameWithEmptyPlayer(driver);
        if (presentation == nullptr) {
            state.SkipWithError("the application did not start");
        } else {
            // The presentation takes up the loaded game (its services, the server clock among them).
            for (int i = 0; i < 10; ++i) driver.RunFrame(Frame);
            const std::optional<Shown> shown = PlaceMarkers(state, presentation);
            if (!shown) {
                state.SkipWithError("no marker canvas");
            } else {
                shown->Set(markersOn);
                for (int i = 0; i < 600; ++i) driver.RunFrame(Frame);
                measure(driver, *shown);
            }
        }
    }
    Engine::ResetForTests();
}

void BM_GameFrameWithMarkers(benchmark::State& state) {
    const bool markersOn = state.range(0) != 0;
    InGame(state, markersOn, [&state](Engine::FrameDriver& driver, const Shown& shown) {
        state.counters["markers"] = static_cast<double>(shown.markers->ActiveBehaviour()->Markers().size());
        Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
        for (auto _ : state) driver.RunFrame(Frame);
    });
}
BENCHMARK(BM_GameFrameWithMarkers)->Arg(0)->Arg(1)->ArgName("markers");

// Both frames in turns, each block in a game of its own started just before (a game's shown
// objects cannot be switched off and on again unchanged: a deactivated routine, such as the yard
// worker's walk, does not come back). A spell of a slower machine (another tenant on the core)
// falls on both blocks of a pair alike, where two separate runs can differ by more than the
// markers cost. Each iteration times a block of each frame, in turn first; "ratio" is the median
// of the pairs' ratios, "on_ns" and "off_ns" the medians of the blocks' times per frame,
// "on_allocs" and "off_allocs" the frame's own allocations per frame over all blocks.
void BM_GameFrameMarkersInTurns(benchmark::State& state) {
    constexpr int Block = 3000;
    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> ratios;
    std::size_t onAllocations = 0;
    std::size_t offAllocations = 0;
    // The time per frame of one block in a fresh game; a negative time when it could not run.
    const auto block = [&](bool markersOn) {
        double perFrame = -1.0;
        InGame(state, markersOn, [&](Engine::FrameDriver& driver, const Shown&) {
            const std::size_t allocationsBefore = Bench::t_allocations;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < Block; ++i) driver.RunFrame(Frame);
            const auto stop = std::chrono::steady_clock::now();
            (markersOn ? onAllocations : offAllocations) += Bench::t_allocations - allocationsBefore;
            perFrame = std::chrono::duration<double, std::nano>(stop - start).count() / Block;
        });
        return perFrame;
    };
    bool onFirst = false;
    for (auto _ : state) {
        const double first = block(onFirst);
        const double second = block(!onFirst);
        if (first < 0.0 || second < 0.0) return;
        const double withMarkers = onFirst ? first : second;
        const double without = onFirst ? second : first;
        onFirst = !onFirst;
        on.push_back(withMarkers);
        off.push_back(without);
        ratios.push_back(withMarkers / without);
    }
    const auto median = [](std::vector<double> values) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        const std::size_t mid = values.size() / 2;
        return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
    };
    const double frames = static_cast<double>(on.size()) * Block;
    state.counters["ratio"] = median(ratios);
    state.counters["on_ns"] = median(on);
    state.counters["off_ns"] = median(off);
    state.counters["on_allocs"] = frames > 0 ? static_cast<double>(onAllocations) / frames : 0.0;
    state.counters["off_allocs"] = frames > 0 ? static_cast<double>(offAllocations) / frames : 0.0;
}
BENCHMARK(BM_GameFrameMarkersInTurns)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
