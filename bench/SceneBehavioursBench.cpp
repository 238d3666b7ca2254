// Frames full of the small scene behaviours (curve animators, spinners, movers, looping tweens and
// a looping timeline), with the heap allocations per frame as a counter: it must read 0.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"
#include "Engine/Timeline/PlayableDirector.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Utils/AnimateByCurve.h"
#include "Quarrowe.Common.Utils/AutoRotate.h"
#include "Quarrowe.Common.Utils/InfiniteMover.h"

namespace {

using namespace Quarrowe::Common::Utils;

void BM_FrameWithSceneBehaviours(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        const int count = static_cast<int>(state.range(0));
        float sink = 0.0F;
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::SceneObject::Create("Behaviours");
            auto* curve = object->AddComponent<AnimateByCurve>();
            curve->AnimatedProperties.push_back(
                {Engine::AnimationCurve::EaseInOut(0.0F, 0.0F, 2.0F, 1.0F), AnimateByCurve::TransformEnum::PosY});
            object->AddComponent<AutoRotate>()->LocalSpeed = {0.0F, 90.0F, 0.0F};
            auto* a = Engine::SceneObject::Create("TileA");
            auto* b = Engine::SceneObject::Create("TileB");
            b->Transform()->SetLocalPosition({10.0F, 0.0F, 0.0F});
            auto* mover = object->AddComponent<InfiniteMover>();
            mover->Object1 = Engine::Ref<Engine::Transform>(a->Transform());
            mover->Object2 = Engine::Ref<Engine::Transform>(b->Transform());
            mover->MovementVector = {1.0F, 0.0F, 0.0F};
            mover->ReplacePosition = {10.0F, 0.0F, 0.0F};
            mover->UpdateSpeed(3.0F);
            Engine::Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0F, 1.0F)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetLink(object);
        }
        auto timeline = std::make_shared<Engine::TimelineAsset>("Loop");
        timeline->SetDuration(1.0);
        timeline->AddSignal(0.5, "Never heard");
        auto* director = Engine::SceneObject::Create("Director")->AddComponent<Engine::PlayableDirector>();
        director->SetExtrapolationMode(Engine::DirectorWrapMode::Loop);
        director->Play(timeline);
        driver.RunFrame(1.0 / 60.0);
        driver.RunFrame(1.0 / 60.0);
        const long long before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * state.range(0));
        benchmark::DoNotOptimize(sink);
    }
    Engine::ResetForTests();
}
// The engine's own frame, for the baseline of the counter.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        driver.RunFrame(1.0 / 60.0);
        const long long before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame);

BENCHMARK(BM_FrameWithSceneBehaviours)->Arg(0)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
