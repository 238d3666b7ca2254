// The UI layout phase: a frame in which one child of a 100-child vertical group (with a content
// size fitter) changes height, so the whole group is laid out again, beside a frame in which
// nothing changed (the phase only checks whether anything is out of date), and beside a frame of
// the safe-area and text-width components that poll each frame, and an empty frame as the
// baseline; and the same two frames beside 100 columns laid out and standing still. "allocs/frame"
// counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"
#include "Scripts/Utils/UISafeAreaAwareBehaviour.h"

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int Children = 100;

Engine::UIRect* MakeColumn() {
    Engine::UIRect* column = Engine::UIRect::Create("Column");
    auto* group = column->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetPadding(Engine::RectOffset{4, 4, 4, 4});
    group->SetSpacing(2.0F);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    column->SceneObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < Children; ++i)
        Engine::UIRect::Create("Row", column)->SetSizeDelta(Engine::Vector2(100.0F, 20.0F));
    return column;
}

template <class Change>
void RunFrames(benchmark::State& state, Change change) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Engine::UIRect* column = MakeColumn();
        driver.RunFrame(Frame);
        driver.RunFrame(Frame);
        const std::uint64_t before = Bench::g_allocations.load();
        int frame = 0;
        for (auto _ : state) {
            change(*column, frame++);
            driver.RunFrame(Frame);
        }
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    }
    Engine::ResetForTests();
}

void BM_FrameRelayingOutAGroup(benchmark::State& state) {
    RunFrames(state, [](Engine::UIRect& column, int frame) {
        auto* row = static_cast<Engine::UIRect*>(column.GetChild(frame % Children));
        row->SetSizeDelta(Engine::Vector2(100.0F, (frame & 1) != 0 ? 30.0F : 20.0F));
    });
}
BENCHMARK(BM_FrameRelayingOutAGroup);

void BM_FrameWithALaidOutGroupUnchanged(benchmark::State& state) {
    RunFrames(state, [](Engine::UIRect&, int) {});
}
BENCHMARK(BM_FrameWithALaidOutGroupUnchanged);

// Many laid-out groups beside the one that changes: the phase looks only at what was marked, so a
// frame costs the same with 1 or 100 columns standing still (the nothing-changed frame likewise).
void LaidOutColumns(benchmark::State& state, bool change) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        std::vector<Engine::UIRect*> columns;
        for (int i = 0; i < state.range(0); ++i) columns.push_back(MakeColumn());
        driver.RunFrame(Frame);
        driver.RunFrame(Frame);
        const std::uint64_t before = Bench::g_allocations.load();
        int frame = 0;
        for (auto _ : state) {
            if (change) {
                auto* row = static_cast<Engine::UIRect*>(columns.front()->GetChild(frame % Children));
                row->SetSizeDelta(Engine::Vector2(100.0F, (frame & 1) != 0 ? 30.0F : 20.0F));
            }
            ++frame;
            driver.RunFrame(Frame);
        }
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
        state.counters["columns"] = static_cast<double>(columns.size());
    }
    Engine::ResetForTests();
}
void BM_FrameWithStandingColumns(benchmark::State& state) { LaidOutColumns(state, false); }
BENCHMARK(BM_FrameWithStandingColumns)->Arg(1)->Arg(100);
void BM_FrameRelayingOutOneOfColumns(benchmark::State& state) { LaidOutColumns(state, true); }
BENCHMARK(BM_FrameRelayingOutOneOfColumns)->Arg(1)->Arg(100);

void BM_FrameWithPollingUIComponents(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        for (int i = 0; i < state.range(0); ++i) {
            Engine::UIRect* rect = Engine::UIRect::Create("Label");
            auto* text = rect->SceneObject()->AddComponent<Engine::TextComponent>();
            text->SetText("Some label");
            rect->SceneObject()->AddComponent<Quarrowe::Common::Utils::WidthByTextBehaviour>();
            rect->SceneObject()->AddComponent<Utils::UISafeAreaAwareBehaviour>();
        }
        driver.RunFrame(Frame);
        driver.RunFrame(Frame);
        const std::uint64_t before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(Frame);
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithPollingUIComponents)->Arg(1000);

// The baseline: what a frame costs and allocates with no UI at all.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        driver.RunFrame(Frame);
        const std::uint64_t before = Bench::g_allocations.load();
        for (auto _ : state) driver.RunFrame(Frame);
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame);

} // namespace

BENCHMARK_MAIN();
