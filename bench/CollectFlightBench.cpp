// One collect flight of 50 icons through the shipped collect system and its graph: the play, the
// frames of the flight (spawns, moves, landings counting the target) and the completion, per
// iteration; and the same frames with nothing flying. The icons come from the graphs' object pool
// once the first flight has filled it: "allocs" is then the flight's own cost, to stay at most one
// a flight item.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "AllocationCounter.h"
#include "Content/ContentRegistry.h"
#include "Content/Templates/CollectSystem.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemsManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

namespace {

using Quarrowe::Common::UxLibrary::UXLibCollectSystem;
constexpr int Items = 50;
constexpr float Frame = 1.0F / 60.0F;
constexpr float Spacing = 0.01F;

struct Scene {
    Engine::UIRect* source = nullptr;
    Engine::UIRect* target = nullptr;
    Engine::TextComponent* text = nullptr;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibCollectSystemsManager<int>> pool;
};

Scene Build() {
    Scene scene;
    Content::RegisterAll();
    Engine::UIRect* canvas = Engine::UIRect::Create("Canvas");
    scene.source = Engine::UIRect::Create("Source", Engine::Ref<Engine::Transform>(canvas));
    scene.target = Engine::UIRect::Create("Target", Engine::Ref<Engine::Transform>(canvas));
    scene.target->SetPosition(Engine::Vector3(500.0F, 900.0F, 0.0F));
    scene.text = scene.target->SceneObject()->AddComponent<Engine::TextComponent>();
    scene.text->SetText("0");
    scene.target->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Text =
        Engine::Ref<Engine::TextComponent>(scene.text);
    scene.pool = std::make_unique<Quarrowe::Common::UxLibrary::UXLibCollectSystemsManager<int>>(
        *Engine::Templates::Get<UXLibCollectSystem>(Content::Templates::CollectSystemKey),
        Engine::Ref<Engine::Transform>(canvas));
    return scene;
}

void Play(Scene& scene) {
    UXLibCollectSystem* system = scene.pool->GetCollectSystem(0);
    system->SetCustomAnimationData("amount", 500);
    system->SetSourceObject(scene.source, true)
        .SetTargetObject(scene.target)
        .SetCountSpawnedObjects(Items)
        .SetDelaySpawnObject(Spacing)
        .Play();
}

// Frames until the system is idle again; a flight that never ends stops the program at the cap.
constexpr int MaxFrames = 10000;
int Fly(Engine::FrameDriver& driver, Scene& scene) {
    int frames = 0;
    while (scene.pool->SystemAt(0)->IsExecution()) {
        if (frames >= MaxFrames) throw std::runtime_error("the collect flight did not end");
        driver.RunFrame(Frame);
        ++frames;
    }
    // The landed icons go at the end of their frame.
    driver.RunFrame(Frame);
    return frames + 1;
}

void BM_CollectFlightOf50Items(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Scene scene = Build();
        int frames = 0;
        {
            Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
            for (auto _ : state) {
                Play(scene);
                frames = Fly(driver, scene);
            }
        }
        state.counters["frames"] = frames;
        state.SetItemsProcessed(state.iterations() * Items);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_CollectFlightOf50Items)->Unit(benchmark::kMicrosecond);

// The frames of a flight with nothing flying, for the cost of the flight alone.
void BM_SameFramesWithoutFlight(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Scene scene = Build();
        Play(scene);
        const int frames = Fly(driver, scene);
        {
            Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
            for (auto _ : state) {
                for (int i = 0; i < frames; ++i) driver.RunFrame(Frame);
            }
        }
        state.counters["frames"] = frames;
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_SameFramesWithoutFlight)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
