// The utility kit's scene side: a frame with 1,000 periodic-animation components (and the heap
// allocations such a frame makes, against a frame with as many idle components), and pooling
// against instantiating and destroying the same template.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Component.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"

namespace {

using Quarrowe::Common::Utils::PeriodicMover;
using Quarrowe::Common::Utils::PeriodicRotator;
using Quarrowe::Common::Utils::PeriodicScaler;
using Quarrowe::Common::Utils::SceneObjectPool;

constexpr double Frame = 1.0 / 60.0;

// The do-nothing component: the baseline for the animated frame, and the load on each child of the
// card template.
class IdleBehaviour final : public Engine::Cloneable<IdleBehaviour> {
protected:
    void Update() override {}
};

// Calls setup once for each of range(0) new objects, with the object and its index, then times
// frames. Because everything but setup is shared, the results of two callers can be subtracted to
// get the cost of their components alone.
template <class Setup>
void RunFrames(benchmark::State& state, Setup setup) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        for (int i = 0; i < state.range(0); ++i) setup(*Engine::SceneObject::Create("Animated"), i);
        // One frame ahead of the snapshot, so what the components do only on their first update is
        // not charged to the measured frames.
        driver.RunFrame(Frame);
        const std::uint64_t before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(Frame);
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    Engine::ResetForTests();
}

void BM_FrameWithPeriodicAnimations(benchmark::State& state) {
    RunFrames(state, [](Engine::SceneObject& object, int i) {
        Quarrowe::Common::Utils::PeriodicTransformAnimation* animation = nullptr;
        // Spreads the three kinds evenly: 1,000 objects become 334 movers, 333 rotators and 333
        // scalers. The default branch takes remainder 2, so every index sets the pointer used
        // below.
        switch (i % 3) {
        case 0: animation = object.AddComponent<PeriodicMover>(); break;
        case 1: animation = object.AddComponent<PeriodicRotator>(); break;
        default: animation = object.AddComponent<PeriodicScaler>(); break;
        }
        animation->Amplitude = Engine::Vector3(1, 2, 3);
        animation->DelayAtMax = Engine::Vector3(0.5F, 0.5F, 0.5F);
    });
}
BENCHMARK(BM_FrameWithPeriodicAnimations)->Arg(1000);

// The same frame with components that do nothing: the frame loop's own share.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    RunFrames(state, [](Engine::SceneObject& object, int) { object.AddComponent<IdleBehaviour>(); });
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);

// An empty component on the template's root; it gives the pool and Instantiate a typed handle to
// the whole card.
class Card final : public Engine::Cloneable<Card> {};

// Builds a root with four children, so each copy costs five scene objects and five components.
// Call it after the engine reset, since it creates objects in the current engine state.
Card* MakeTemplate() {
    Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("Card");
    for (const char* name : {"Icon", "Title", "Amount", "Badge"}) {
        Engine::SceneObject::Create(name, root->Transform())->AddComponent<IdleBehaviour>();
    }
    return root->AddComponent<Card>();
}

// Shared by both card benchmarks, so their items per second compare directly. It also sizes the
// pool and the list of shown cards.
constexpr int Batch = 100;

// One show and hide cycle of a batch of cards per iteration, then the frame that would run anyway.
void BM_PoolRetrieveReturn(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Card* templ = MakeTemplate();
        Engine::Transform* parent = Engine::SceneObject::Create("List")->Transform();
        SceneObjectPool pool(Engine::HideFlags::HideInHierarchy);
        // Stocks the pool before the timed loop with as many cards as one iteration shows at once,
        // so the loop measures reuse and not the first creation.
        pool.EnsureInstances<Card>(templ, Batch, false);
        std::vector<Card*> shown;
        // The list never holds more than Batch pointers, so push_back does not reallocate inside
        // the timed loop.
        shown.reserve(Batch);
        for (auto _ : state) {
            for (int i = 0; i < Batch; ++i) shown.push_back(pool.Retrieve<Card>(templ, parent));
            pool.Return<Card>(shown, templ);
            // Starts each round from an empty list, whatever Return left in it, and keeps the
            // reserved capacity.
            shown.clear();
            driver.RunFrame(Frame);
        }
        state.SetItemsProcessed(state.iterations() * Batch);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_PoolRetrieveReturn);

void BM_InstantiateDestroy(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Card* templ = MakeTemplate();
        const Engine::Ref<Engine::Transform> parent(Engine::SceneObject::Create("List")->Transform());
        for (auto _ : state) {
            for (int i = 0; i < Batch; ++i) Engine::Object::Destroy(Engine::Instantiate(templ, parent)->SceneObject());
            // Inside the timed loop on purpose: any part of the destruction that is left to the
            // frame is counted with the cycle that caused it.
            driver.RunFrame(Frame);
        }
        state.SetItemsProcessed(state.iterations() * Batch);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_InstantiateDestroy);

} // namespace

BENCHMARK_MAIN();
