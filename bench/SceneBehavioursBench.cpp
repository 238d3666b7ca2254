// Frames full of the small scene behaviours (curve animators, spinners, movers, looping tweens and
// a looping timeline), with the heap allocations per frame as a counter: it must read 0. And frames
// of road convoys and spline loopers, which follow the device's local time: on the system clock,
// and on a counting clock whose readings per frame must be 1 whatever their number.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Timeline/PlayableDirector.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Utils/AnimateByCurve.h"
#include "Quarrowe.Common.Utils/AutoRotate.h"
#include "Quarrowe.Common.Utils/InfiniteMover.h"
#include "Scripts/Game/Presentation/World/Roads/SplineDelayLooper.h"
#include "Scripts/Game/Presentation/World/Roads/SplineOffsetStopper.h"
#include "System/DateTime.h"
#include "System/WallClock.h"

namespace {

using namespace Quarrowe::Common::Utils;

// Fills a scene with range(0) sets of behaviours plus one looping director, runs it past its first
// frames and then times single frames. With range(0) at 0 only the director's timeline is left,
// which shows its share of the cost beside the empty frame.
void BM_FrameWithSceneBehaviours(benchmark::State& state) {
    // The reset on both sides keeps global engine state from leaking between benchmarks. The
    // driver lives in an inner block so that it is gone before the closing reset.
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        const int count = static_cast<int>(state.range(0));
        // One float shared by every tween below. The lambdas hold it by reference, so it has to
        // stay alive for as long as frames are run.
        float sink = 0.0F;
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::SceneObject::Create("Behaviours");
            auto* curve = object->AddComponent<AnimateByCurve>();
            curve->AnimatedProperties.push_back(
                {Engine::AnimationCurve::EaseInOut(0.0F, 0.0F, 2.0F, 1.0F), AnimateByCurve::TransformEnum::PosY});
            object->AddComponent<AutoRotate>()->LocalSpeed = {0.0F, 90.0F, 0.0F};
            auto* a = Engine::SceneObject::Create("TileA");
            auto* b = Engine::SceneObject::Create("TileB");
            // The same 10 units along x as the mover's ReplacePosition below; both values describe
            // one tile spacing and belong together.
            b->Transform()->SetLocalPosition({10.0F, 0.0F, 0.0F});
            auto* mover = object->AddComponent<InfiniteMover>();
            mover->Object1 = Engine::Ref<Engine::Transform>(a->Transform());
            mover->Object2 = Engine::Ref<Engine::Transform>(b->Transform());
            mover->MovementVector = {1.0F, 0.0F, 0.0F};
            mover->ReplacePosition = {10.0F, 0.0F, 0.0F};
            mover->UpdateSpeed(3.0F);
            // A loop count of -1 keeps the tween busy however many iterations the library chooses.
            // A tween that finished would make the later frames cheaper than the earlier ones.
            Engine::Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0F, 1.0F)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetLink(object);
        }
        auto timeline = std::make_shared<Engine::TimelineAsset>("Loop");
        // One second at 1/60 s per frame is about 60 frames per loop, so a long run also measures
        // the wrap back to the start and the signal at its middle.
        timeline->SetDuration(1.0);
        timeline->AddSignal(0.5, "Never heard");
        auto* director = Engine::SceneObject::Create("Director")->AddComponent<Engine::PlayableDirector>();
        director->SetExtrapolationMode(Engine::DirectorWrapMode::Loop);
        director->Play(timeline);
        // Two frames before the snapshot keep work that is done only once, on the first updates,
        // out of the allocation count.
        driver.RunFrame(1.0 / 60.0);
        driver.RunFrame(1.0 / 60.0);
        const long long before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(1.0 / 60.0);
        // Divided as doubles, so a rare allocation still shows: 5 allocations over 1,000 frames
        // read 0.005, where an integer division would give 0.
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * state.range(0));
        benchmark::DoNotOptimize(sink);
    }
    Engine::ResetForTests();
}
// A wall clock standing still that counts its readings of the instant and of the local offset.
class CountingWallClock final : public System::ManualWallClock {
public:
    using ManualWallClock::ManualWallClock;
    // Counts the call and leaves the answer to the base class, so the time seen is the same as
    // with a plain manual clock.
    std::int64_t UtcTicks() override {
        ++Readings;
        return ManualWallClock::UtcTicks();
    }
    System::TimeSpan OffsetAtUtc(std::int64_t utcTicks) override {
        ++Conversions;
        return ManualWallClock::OffsetAtUtc(utcTicks);
    }
    // Atomic, so increments from several threads would not be lost. The benchmark uses only
    // differences between two readings of it, never the absolute value.
    std::atomic<long long> Readings{0};
    std::atomic<long long> Conversions{0};
};

// range(0) convoys of two vehicles with two stops each and as many looping spline animations.
void BM_FrameWithRoadSplines(benchmark::State& state, bool countedClock) {
    using namespace Game::Presentation::World;
    Engine::ResetForTests();
    // Stays null when the system clock is measured; the later tests of this pointer decide whether
    // the clock counters exist at all.
    std::shared_ptr<CountingWallClock> clock;
    if (countedClock) {
        clock = std::make_shared<CountingWallClock>(System::DateTime(2026, 3, 10, 10, 0, 0).Ticks(),
                                                    System::TimeSpan::FromHours(1));
        // Installed before the driver and the scene are made, so that objects reading the time
        // while they are set up already get this clock. The local pointer is kept to read the
        // counts later.
        System::WallClock::SetSource(clock);
    }
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            auto* route = Engine::SceneObject::Create("Route");
            // Inactive while its parts are put together, and switched on only after the spline,
            // the stops and the vehicles are set, so activation never meets a half-filled convoy.
            route->SetActive(false);
            auto* spline = route->AddComponent<Engine::SplineContainer>();
            spline->Knots = {{0, 0, 0}, {50, 0, 0}, {100, 0, 20}};
            auto* convoy = route->AddComponent<SplineOffsetStopper>();
            convoy->Spline = Engine::Ref<Engine::SplineContainer>(spline);
            convoy->StoppingPoints = {{0.3F, 2.0F}, {0.7F, 2.0F}};
            for (const float offset : {0.0F, -6.0F}) {
                auto* vehicle = Engine::SceneObject::Create("Vehicle");
                convoy->Vehicles.push_back({Engine::Ref<Engine::Transform>(vehicle->Transform()), offset});
            }
            route->SetActive(true);

            auto* ferry = Engine::SceneObject::Create("Ferry");
            ferry->SetActive(false);
            auto* animation = ferry->AddComponent<Engine::SplineAnimate>();
            // The ferry runs on its convoy's spline, so range(0) at 100 means 100 splines, 200
            // vehicles and 100 ferries.
            animation->Container = Engine::Ref<Engine::SplineContainer>(spline);
            animation->Duration = 2.0F;
            animation->Play();
            ferry->AddComponent<SplineDelayLooper>()->Delay = 1.0F;
            ferry->SetActive(true);
        }
        driver.RunFrame(1.0 / 60.0);
        driver.RunFrame(1.0 / 60.0);
        const long long before = Bench::g_allocations.load();
        // Taken after the two first frames, like the allocation count, so that clock readings made
        // during setup do not raise the figure per frame.
        const long long readingsBefore = clock ? clock->Readings.load() : 0;
        const long long conversionsBefore = clock ? clock->Conversions.load() : 0;
        for (auto _ : state) {
            driver.RunFrame(1.0 / 60.0);
            // Moves the wall clock by the driver's own step, and only between frames: all objects
            // of one frame see the same instant, and both clocks advance at the same rate.
            if (clock) clock->Advance(System::TimeSpan::FromSeconds(1.0 / 60.0));
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(Bench::g_allocations.load() - before) / frames;
        if (clock) {
            state.counters["clock_reads/frame"] = static_cast<double>(clock->Readings.load() - readingsBefore) / frames;
            state.counters["local_conversions/frame"] =
                static_cast<double>(clock->Conversions.load() - conversionsBefore) / frames;
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    // The clock source is global. Without this the next benchmark would go on reading the counting
    // clock, which nobody advances any more.
    System::WallClock::Reset();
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
BENCHMARK_CAPTURE(BM_FrameWithRoadSplines, systemClock, false)->Arg(100)->Unit(benchmark::kMicrosecond);
// Two sizes, because one reading per convoy would look right with a single convoy but would give
// at least 100 per frame with a hundred.
BENCHMARK_CAPTURE(BM_FrameWithRoadSplines, countingClock, true)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so this benchmark has to be linked into a program of its own, apart from the
// others that do the same.
BENCHMARK_MAIN();
