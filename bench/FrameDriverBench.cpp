// The cost of the frame loop itself: an empty frame, a frame with components that do nothing, and
// one with components that have no frame hooks at all, beside plain loops making the same virtual
// calls (Update, then LateUpdate) over the same component objects and over small objects side by
// side in one array. "allocs" counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <memory>
#include <vector>

#include "Engine/Component.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"

// The hooks are opaque to the optimiser (noipa), so the peer loop makes a real call for each hook
// as the engine does: seeing the type, the compiler would otherwise test the vtable slot against
// the empty body and call nothing at all.
class IdleBehaviour : public Engine::Cloneable<IdleBehaviour> {
public:
    [[gnu::noipa]] void Update() override {}
    [[gnu::noipa]] void LateUpdate() override {}
};

// Overrides neither Update nor LateUpdate.
class QuietBehaviour : public Engine::Cloneable<QuietBehaviour> {};

// The small contiguous objects of the second peer loop.
class SmallHooks {
public:
    virtual ~SmallHooks() = default;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};
class SmallIdle final : public SmallHooks {
public:
    [[gnu::noipa]] void Update() override {}
    [[gnu::noipa]] void LateUpdate() override {}
    int state = 0;
};

namespace {

void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    driver.RunFrame(1.0 / 60.0);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
    }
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
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(100)->Arg(1000);

// The peer: the same components, each called through its vtable for Update and LateUpdate.
void BM_VirtualCallLoop(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    std::vector<IdleBehaviour*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(Engine::SceneObject::Create("Idle")->AddComponent<IdleBehaviour>());
    }
    driver.RunFrame(1.0 / 60.0);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(objects.data());
            for (IdleBehaviour* o : objects) o->Update();
            for (IdleBehaviour* o : objects) o->LateUpdate();
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::ResetForTests();
}
BENCHMARK(BM_VirtualCallLoop)->Arg(100)->Arg(1000);

// Components without frame hooks: the frame's walks never meet them.
void BM_FrameWithComponentsWithoutHooks(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    for (int i = 0; i < state.range(0); ++i) {
        Engine::SceneObject::Create("Quiet")->AddComponent<QuietBehaviour>();
    }
    driver.RunFrame(1.0 / 60.0);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithComponentsWithoutHooks)->Arg(1000);

// The second peer: small objects side by side in one array, each called through its vtable.
void BM_ContiguousVirtualCallLoop(benchmark::State& state) {
    std::vector<SmallIdle> objects(static_cast<std::size_t>(state.range(0)));
    std::vector<SmallHooks*> hooks;
    for (SmallIdle& o : objects) hooks.push_back(&o);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(hooks.data());
            for (SmallHooks* o : hooks) o->Update();
            for (SmallHooks* o : hooks) o->LateUpdate();
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContiguousVirtualCallLoop)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
