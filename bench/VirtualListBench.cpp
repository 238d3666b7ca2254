// A virtual list of 10,000 rows scrolled one screen per frame (the pivots visible in the new
// screen get pooled visuals, the old ones go back), once the list has been scrolled through, against
// a frame that only moves a plain list of as many rows as the viewport shows. Time and allocations
// are per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/DynamicVirtualLayout.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitters.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"

namespace {

using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Quarrowe::Common::UxLibrary::DynamicVirtualLayout;
using Quarrowe::Common::UxLibrary::IVirtualLayoutElement;

constexpr int Rows = 10000;
constexpr float RowHeight = 50.0F;
constexpr float ViewportHeight = 500.0F;
constexpr int VisibleRows = static_cast<int>(ViewportHeight / RowHeight) + 1;
constexpr float Frame = 1.0F / 60.0F;

class RowView : public Engine::Cloneable<RowView>, public IVirtualLayoutElement<int> {
public:
    int shown = -1;
    void Init(const int& data) override { shown = data; }
    bool IsHandled(const int&) const override { return true; }
    Engine::Component* Component() override { return this; }
    std::string TypeName() const override { return "RowView"; }
};

UIRect* Panel(const char* name, Vector2 size, UIRect* parent) {
    UIRect* panel = parent != nullptr ? UIRect::Create(name, Ref<Engine::Transform>(parent)) : UIRect::Create(name);
    panel->SetAnchorMin(Vector2(0.0F, 1.0F));
    panel->SetAnchorMax(Vector2(0.0F, 1.0F));
    panel->SetPivot(Vector2(0.0F, 1.0F));
    panel->SetSizeDelta(size);
    panel->SetAnchoredPosition(Vector2::zero);
    return panel;
}

struct VirtualList {
    Quarrowe::Common::Utils::SceneObjectPool pool{Engine::HideFlags::HideInHierarchy};
    UIRect* content = nullptr;
    DynamicVirtualLayout<int> layout;

    VirtualList() {
        UIRect* scroll = Panel("Scroll", Vector2(300, ViewportHeight), nullptr);
        UIRect* viewport = Panel("Viewport", Vector2(300, ViewportHeight), scroll);
        content = Panel("Content", Vector2(300, 0), viewport);
        auto* group = content->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        auto* fitter = content->SceneObject()->AddComponent<Quarrowe::Common::Utils::SimpleLayoutSizeFitter>();
        fitter->SetLayout(Ref<Engine::HorizontalOrVerticalLayoutGroup>(group));
        auto* scrollRect = scroll->SceneObject()->AddComponent<Engine::ScrollRect>();
        scrollRect->SetContent(Ref<UIRect>(content));
        scrollRect->SetViewport(Ref<UIRect>(viewport));
        UIRect* visuals = Panel("Visuals", Vector2(300, ViewportHeight), viewport);
        UIRect* row = UIRect::CreatePrototype("Row");
        row->SetSizeDelta(Vector2(300, RowHeight));
        layout._content = Ref<UIRect>(content);
        layout._viewport = Ref<UIRect>(viewport);
        layout._scrollRect = Ref<Engine::ScrollRect>(scrollRect);
        layout._sizeFitter = Ref<Quarrowe::Common::Utils::LayoutSizeFitter>(fitter);
        layout._visualsHandler._visualsParent = Ref<UIRect>(visuals);
        layout._visualsHandler._templates.push_back(Ref<Engine::Component>(row->SceneObject()->AddComponent<RowView>()));
        layout.Init(&pool);
        std::vector<int> data(Rows);
        std::iota(data.begin(), data.end(), 0);
        layout.Set(data);
    }
};

void BM_VirtualListScrollScreenPerFrame(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        auto list = std::make_unique<VirtualList>();
        // The set's items leave the added set over the first two passes.
        for (int i = 0; i < 3; ++i) driver.RunFrame(Frame);
        const float end = Rows * RowHeight - ViewportHeight;
        float y = 0.0F;
        const auto scrollAScreen = [&] {
            y += ViewportHeight;
            if (y > end) y = 0.0F;
            list->content->SetAnchoredPosition(Vector2(0.0F, y));
            driver.RunFrame(Frame);
        };
        // One pass over the whole list first, so that the pool, its stacks and the list's sets
        // hold all the storage a scroll needs: what the frames allocate after it is the cost of
        // scrolling a warm list (0 is the goal).
        for (int screen = 0; screen * ViewportHeight <= end + ViewportHeight; ++screen) scrollAScreen();
        {
            Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
            for (auto _ : state) scrollAScreen();
        }
        state.counters["visible"] = static_cast<double>(list->layout.VisibleElements().size());
        list.reset();
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_VirtualListScrollScreenPerFrame)->Unit(benchmark::kMicrosecond);

// The same visible rows as plain UI rects, all moved by the scroll in each frame.
void BM_PlainListMoveSameVisibleRows(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        UIRect* content = Panel("Content", Vector2(300, VisibleRows * RowHeight), nullptr);
        std::vector<UIRect*> rows;
        for (int i = 0; i < VisibleRows; ++i) {
            UIRect* row = Panel("Row", Vector2(300, RowHeight), content);
            row->SceneObject()->AddComponent<RowView>();
            rows.push_back(row);
        }
        driver.RunFrame(Frame);
        float y = 0.0F;
        {
            Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
            for (auto _ : state) {
                y += ViewportHeight;
                if (y > Rows * RowHeight) y = 0.0F;
                for (int i = 0; i < VisibleRows; ++i)
                    rows[static_cast<std::size_t>(i)]->SetAnchoredPosition(Vector2(0.0F, y - RowHeight * static_cast<float>(i)));
                driver.RunFrame(Frame);
            }
        }
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_PlainListMoveSameVisibleRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
