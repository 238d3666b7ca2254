// The cost of the frame loop itself: an empty frame, and a frame with components that do nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Component.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"

namespace {

class IdleBehaviour : public Engine::Cloneable<IdleBehaviour> {
protected:
    void Update() override {}
    void LateUpdate() override {}
};

void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    for (auto _ : state) driver.RunFrame(1.0 / 60.0);
    Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    for (int i = 0; i < state.range(0); ++i) {
        Engine::SceneObject::Create("Idle")->AddComponent<IdleBehaviour>();
    }
    driver.RunFrame(1.0 / 60.0);
    for (auto _ : state) driver.RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
