// The trainyard's catch-up when the game regains focus: the scene's trainyard manager behaviour
// replays the time away in steps of at most 0.016 s, after an hour and after a week away, with one
// listener on its frame beat (the trainyard manager's place) that only counts the steps. Without a
// rest answer this is the replay's own cost for the whole time away; with one that reports rest
// once a minute of steps has gone by (the trains of the yard settled: on the station, at the end
// of their paths), the replay stops there, and a week costs what an hour does.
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

void Replay(benchmark::State& state, float secondsAway, bool answersRest) {
    Engine::ResetForTests();
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    long long steps = 0;
    long long stepsThisReplay = 0;
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&](float, bool) {
        ++steps;
        ++stepsThisReplay;
    });
    // A minute of steps before the yard is at rest.
    constexpr long long settling = 3750;
    if (answersRest) {
        behaviour->AddRestAnswer(
            System::Delegate<bool()>::FromCallable([&stepsThisReplay] { return stepsThisReplay >= settling; }));
    }
    for (auto _ : state) {
        stepsThisReplay = 0;
        behaviour->ReplayTimeAway(secondsAway);
    }
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    Engine::ResetForTests();
}

constexpr float Hour = 3600.0f;
constexpr float Week = 7.0f * 24.0f * 3600.0f;
void BM_CatchUpAfterAnHour(benchmark::State& state) { Replay(state, Hour, false); }
void BM_CatchUpAfterAWeek(benchmark::State& state) { Replay(state, Week, false); }
void BM_CatchUpAfterAnHourAtRest(benchmark::State& state) { Replay(state, Hour, true); }
void BM_CatchUpAfterAWeekAtRest(benchmark::State& state) { Replay(state, Week, true); }
BENCHMARK(BM_CatchUpAfterAnHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAnHourAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAWeekAtRest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
