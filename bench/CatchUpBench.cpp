// The trainyard's catch-up when the game regains focus: the scene's trainyard manager behaviour
// replays the time away in steps of at most 0.016 s, after an hour and after a week away, with one
// listener on its frame beat (the trainyard manager's place) that only counts the steps. This is
// the replay's own cost for the time away; what the trains do in each step comes on top.
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "System/Delegate.h"

namespace {

using Game::Presentation::Managers::TrainyardManagerBehaviour;

void Replay(benchmark::State& state, float secondsAway) {
    Engine::ResetForTests();
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    long long steps = 0;
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&steps](float, bool) { ++steps; });
    for (auto _ : state) behaviour->ReplayTimeAway(secondsAway);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    Engine::ResetForTests();
}

void BM_CatchUpAfterAnHour(benchmark::State& state) { Replay(state, 3600.0f); }
void BM_CatchUpAfterAWeek(benchmark::State& state) { Replay(state, 7.0f * 24.0f * 3600.0f); }
BENCHMARK(BM_CatchUpAfterAnHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAWeek)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
