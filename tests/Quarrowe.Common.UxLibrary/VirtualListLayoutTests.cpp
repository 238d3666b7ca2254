#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/DynamicVirtualLayout.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitters.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;

// A row showing a whole number; counts its live instances (prototype, measuring copy and pooled
// ones included).
class RowView : public Engine::Cloneable<RowView>, public IVirtualLayoutElement<int> {
public:
    static inline int Live = 0;
    RowView() { ++Live; }
    RowView(const RowView& other) : Cloneable(other) { ++Live; }
    ~RowView() override { --Live; }
    int shown = -1;
    void Init(const int& data) override { shown = data; }
    bool IsHandled(const int&) const override { return true; }
    Engine::Component* Component() override { return this; }
    std::string TypeName() const override { return "RowView"; }
};

constexpr float RowHeight = 50.0F;
constexpr float ViewportHeight = 500.0F;

// A vertical scroll view of 300 x 500 whose content holds the pivots in a vertical group sized by
// its fitter; rows of 50.
class VirtualListLayoutTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::HideInHierarchy);
        UIRect* scroll = MakePanel("Scroll", Vector2(300, ViewportHeight));
        viewport = MakePanel("Viewport", Vector2(300, ViewportHeight), scroll);
        content = MakePanel("Content", Vector2(300, 0), viewport);
        auto* group = content->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        auto* fitter = content->SceneObject()->AddComponent<Quarrowe::Common::Utils::SimpleLayoutSizeFitter>();
        fitter->SetLayout(Ref<Engine::HorizontalOrVerticalLayoutGroup>(group));
        scrollRect = scroll->SceneObject()->AddComponent<Engine::ScrollRect>();
        scrollRect->SetContent(Ref<UIRect>(content));
        scrollRect->SetViewport(Ref<UIRect>(viewport));
        visuals = MakePanel("Visuals", Vector2(300, ViewportHeight), viewport);
        UIRect* row = UIRect::CreatePrototype("Row");
        row->SetSizeDelta(Vector2(300, RowHeight));
        row->SceneObject()->AddComponent<RowView>();

        layout = std::make_unique<DynamicVirtualLayout<int>>();
        layout->_content = Ref<UIRect>(content);
        layout->_viewport = Ref<UIRect>(viewport);
        layout->_scrollRect = Ref<Engine::ScrollRect>(scrollRect);
        layout->_sizeFitter = Ref<Quarrowe::Common::Utils::LayoutSizeFitter>(fitter);
        layout->_visualsHandler._visualsParent = Ref<UIRect>(visuals);
        layout->_visualsHandler._templates.push_back(Ref<Engine::Component>(row->SceneObject()->GetComponent<RowView>()));
        layout->Init(pool.get());
    }
    void TearDown() override {
        layout.reset();
        pool.reset();
        UIRectTest::TearDown();
    }

    std::vector<int> Visible() const {
        std::vector<int> visible = layout->VisibleElements();
        std::sort(visible.begin(), visible.end());
        return visible;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> values(static_cast<std::size_t>(last - first + 1));
        std::iota(values.begin(), values.end(), first);
        return values;
    }
    // Rows shown on screen: active visuals under the visuals parent.
    int ShownRows() const {
        int shown = 0;
        for (int i = 0; i < visuals->ChildCount(); ++i) {
            if (visuals->GetChild(i)->SceneObject()->ActiveSelf()) ++shown;
        }
        return shown;
    }

    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    UIRect* viewport = nullptr;
    UIRect* content = nullptr;
    UIRect* visuals = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    std::unique_ptr<DynamicVirtualLayout<int>> layout;
};

TEST_F(VirtualListLayoutTest, OnlyTheVisibleRowsLiveWhileAThousandRowsScrollBy) {
    layout->Set(Range(0, 999));
    RunFrame();
    EXPECT_FLOAT_EQ(content->Rect().height, 1000 * RowHeight);
    // Rows 0 to 9 fill the viewport; row 10 touches its lower edge.
    EXPECT_EQ(Visible(), Range(0, 10));
    const int liveAtStart = RowView::Live;

    int maxLive = 0;
    int maxShown = 0;
    for (float y = 0; y <= 1000 * RowHeight - ViewportHeight; y += 7 * RowHeight + 13) {
        content->SetAnchoredPosition(Vector2(0, y));
        RunFrame();
        maxLive = std::max(maxLive, RowView::Live);
        maxShown = std::max(maxShown, ShownRows());
        // The row whose lower edge touches the viewport's upper edge still counts as visible.
        const int first = std::max(0, static_cast<int>(std::ceil(y / RowHeight)) - 1);
        const std::vector<int> visible = Visible();
        ASSERT_FALSE(visible.empty());
        EXPECT_EQ(visible.front(), first) << "at " << y;
        EXPECT_LE(visible.size(), 12U) << "at " << y;
    }
    // The prototype, the measuring copy and at most a viewport and a row of pooled visuals.
    EXPECT_LE(maxLive, liveAtStart + 2);
    EXPECT_LE(maxShown, 12);
    EXPECT_EQ(layout->Count(), 1000);

    // At the end: the last rows, each visual on its pivot and showing its row.
    content->SetAnchoredPosition(Vector2(0, 1000 * RowHeight - ViewportHeight));
    RunFrame();
    EXPECT_EQ(Visible(), Range(989, 999));
    RowView* last = nullptr;
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(999, last));
    EXPECT_EQ(last->shown, 999);
    RowView* first = nullptr;
    EXPECT_FALSE(layout->TryGetElementVisual<RowView>(0, first));
}

TEST_F(VirtualListLayoutTest, InsertionsSortAndRemovalsWithoutAnimationEndAtOnce) {
    std::vector<int> removed;
    layout->OnRemoved += System::Event<const int&>::Handler::FromCallable([&](const int& v) { removed.push_back(v); });
    layout->Set({30, 10, 20, 10});
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{10, 20, 30}));
    layout->Add(15);
    layout->Add(20); // equal to an item present: goes to the end
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{10, 15, 20, 30, 20}));
    RunFrame();
    layout->Remove(15);
    EXPECT_EQ(removed, std::vector<int>{15});
    layout->Remove(99);
    EXPECT_EQ(removed.size(), 1U);
    layout->Clear();
    EXPECT_EQ(layout->Count(), 0);
    EXPECT_EQ(removed.size(), 1U) << "a clear raises nothing";
    EXPECT_GT(layout->UnusedPivotCount(), 0);
}

TEST_F(VirtualListLayoutTest, InitTwiceKeepsOneDispatcher) {
    LayoutEventDispatcher* dispatcher = layout->Dispatcher();
    ASSERT_NE(dispatcher, nullptr);
    layout->Init(pool.get());
    EXPECT_EQ(layout->Dispatcher(), dispatcher);
    EXPECT_EQ(viewport->SceneObject()->GetComponents<LayoutEventDispatcher>().size(), 1U);
    // A layout that goes first leaves the dispatcher driving nothing.
    layout.reset();
    EXPECT_EQ(dispatcher->Layout(), nullptr);
    RunFrame();
}

TEST_F(VirtualListLayoutTest, ATieGoesAfterTheItemsItTiesWithAndAnUpdateMovesItsItemWithoutResizing) {
    // Ordered by tens, told apart by value: 11, 12 and 15 tie.
    layout->Init(
        pool.get(), [](const int& a, const int& b) { return a / 10 - b / 10; },
        [](const int& a, const int& b) { return a == b; });
    layout->Add(11);
    layout->Add(25);
    layout->Add(12);
    layout->Add(15);
    layout->Add(5);
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{5, 11, 12, 15, 25}));

    // Told apart by the last digit, ordered by value: an update replaces the item of its id and
    // takes it to its new place, with its visual shown again and its pivot as it was.
    layout->Init(
        pool.get(), [](const int& a, const int& b) { return a - b; },
        [](const int& a, const int& b) { return a % 10 == b % 10; });
    layout->Set({11, 22, 33});
    RunFrame();
    const Vector2 pivotSize = content->GetChild(0)->SceneObject()->GetComponent<UIRect>()->SizeDelta();
    layout->Update(41);
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{22, 33, 41}));
    RowView* moved = nullptr;
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(41, moved));
    EXPECT_EQ(moved->shown, 41);
    EXPECT_EQ(static_cast<UIRect*>(content->GetChild(2))->SizeDelta(), pivotSize);
    layout->Update(54); // no item of id 4 any more: added
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{22, 33, 41, 54}));
}

TEST_F(VirtualListLayoutTest, AnOverlappingSetRemovesUpdatesAndAddsOnlyWhatDiffers) {
    std::vector<int> removed;
    layout->OnRemoved += System::Event<const int&>::Handler::FromCallable([&](const int& v) { removed.push_back(v); });
    layout->Set({1, 2, 3});
    RunFrame();
    RowView* kept = nullptr;
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(2, kept));
    layout->OverlapSet({4, 3, 2, 4});
    EXPECT_EQ(std::vector<int>(layout->begin(), layout->end()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(removed, std::vector<int>{1});
    RunFrame();
    RowView* still = nullptr;
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(2, still));
    EXPECT_EQ(still, kept) << "an item present before and after keeps its visual";
}

TEST_F(VirtualListLayoutTest, ElementRectsWithMarginsAndScrollingToAnItem) {
    auto* group = content->SceneObject()->GetComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(5);
    group->SetPadding(Engine::RectOffset{0, 0, 10, 20});
    layout->Set({7});
    RunFrame();
    // The only item: the leading and trailing paddings. Its pivot (centred) lies 10 below the top.
    Engine::Rect rect;
    ASSERT_TRUE(layout->TryGetElementRect(7, rect, false));
    EXPECT_FLOAT_EQ(rect.y, -60);
    EXPECT_FLOAT_EQ(rect.height, 50);
    ASSERT_TRUE(layout->TryGetElementRect(7, rect, true));
    EXPECT_FLOAT_EQ(rect.y, -70);
    EXPECT_FLOAT_EQ(rect.height, 80);
    const Vector2 centre(0.5F, 0.5F);
    ASSERT_TRUE(layout->TryGetElementRect(7, rect, false, &centre));
    EXPECT_FLOAT_EQ(rect.y, -35);
    EXPECT_FALSE(layout->TryGetElementRect(8, rect, true));
    EXPECT_EQ(rect.height, 0);

    layout->Set({1, 2, 3});
    RunFrame();
    // A middle item: half the spacing on each side.
    ASSERT_TRUE(layout->TryGetElementRect(2, rect, true));
    EXPECT_FLOAT_EQ(rect.y, -117.5F);
    EXPECT_FLOAT_EQ(rect.height, 55);

    // An absent item leaves the content where it is; the first item puts the content's y at
    // -(its top edge + half the spacing), and the scroll view's inertia stops.
    content->SetAnchoredPosition(Vector2(0, 40));
    scrollRect->SetVelocity(Vector2(0, 900));
    layout->ScrollTo(9);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 40));
    EXPECT_EQ(scrollRect->Velocity(), Vector2(0, 900));
    layout->ScrollTo(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 7.5F);
    EXPECT_EQ(scrollRect->Velocity(), Vector2::zero);
}

TEST_F(VirtualListLayoutTest, AnInsertionBeforeTheVisibleRowsLeavesThemInPlaceWithRetainedScroll) {
    layout->_retainScroll = true;
    layout->Set(Range(0, 39));
    RunFrame();
    content->SetAnchoredPosition(Vector2(0, 300));
    RunFrame();
    RowView* row = nullptr;
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(8, row));
    const float shownAt = row->Transform()->Position().y;

    layout->Add(-1); // before every visible row: the content follows by one row
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 350);
    RunFrame();
    ASSERT_TRUE(layout->TryGetElementVisual<RowView>(8, row));
    EXPECT_FLOAT_EQ(row->Transform()->Position().y, shownAt);

    layout->Add(20); // after the first visible row (its equal is present: the end of the list)
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 350);

    layout->_retainScroll = false;
    layout->Add(-2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 350) << "without retention the content stays";
}

} // namespace
