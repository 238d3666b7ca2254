/*
 * Checks how a paged carousel chooses and positions its current page, with and without a graph
 * that plays the animations. The fixture builds four pages in a horizontal layout and wires the
 * manager to them; tests that want a graph call UseGraph before ShowPages and then raise the
 * completion events by hand to end an animation. What the manager sent is read back from the
 * recording that GraphSystem keeps from SetUp to TearDown. One page step is 500 + 20 = 520, so the
 * content for page n rests at x = -520 * n.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPageIndicatorsManager.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Pages of 500 with a gap of 20. With a graph, removal hides the page at "pageIndex" and
// completes at once, a refresh completes at once, and the test completes shifts itself.
class PagesTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        UIRect* carousel = AddChild(root, "Carousel", Vector2(500, 300));
        holder = AddChild(carousel, "Content", Vector2(2000, 300));
        for (int i = 0; i < 4; ++i) pages.push_back(AddChild(holder, ("Page" + std::to_string(i)).c_str(), Vector2(500, 300)));
        layout = holder->SceneObject()->AddComponent<UXLibHorizontalLayout>();
        layout->SetSpacing(20.0F);
        manager = carousel->SceneObject()->AddComponent<UXLibPagesManager>();
        manager->_contentHolder = Ref<UIRect>(holder);
        manager->_contentLayout = Ref<UXLibHorizontalLayout>(layout);
        manager->OnCompleteRemovePage = [this](bool last) { removals.push_back(last); };
        GraphSystem::StartRecording();
    }
    // The recording belongs to GraphSystem and not to the fixture, so it is stopped and emptied
    // here rather than left for the next test.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        UIRectTest::TearDown();
    }
    void UseGraph() {
        controller = holder->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        auto graph = std::make_unique<Engine::UIGraph::Graph>();
        // PageIndex counts active pages only, so the walk skips hidden ones before counting down.
        // With index 1 and Page0 hidden, Page1 lowers the index to 0 and Page2 is the one that
        // gets hidden.
        graph->On(UXLibPagesManager::EVENT_NAME_REMOVE_PAGE, [this](Execution& execution) {
            int index = manager->PageIndex();
            for (UIRect* page : pages) {
                if (!page->SceneObject()->ActiveSelf()) continue;
                if (index-- == 0) {
                    page->SceneObject()->SetActive(false);
                    break;
                }
            }
            // Raised after the page is hidden, so the manager handles the completion with the page
            // already gone from the active ones.
            execution.Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_REMOVE_PAGE, nullptr);
            execution.End();
        });
        graph->On(UXLibPagesManager::EVENT_NAME_REFRESH_PAGE, [](Execution& execution) {
            execution.Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_REFRESH_PAGE, nullptr);
            execution.End();
        });
        // The controller takes ownership and the local pointer is empty afterwards, so the
        // handlers have to be added before this line.
        controller->SetGraph(std::move(graph));
        manager->_animations.GraphController = Ref<Engine::UIGraph::GraphController>(controller);
    }
    void CompleteShift() { controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_SHIFT_PAGE, nullptr); }
    float ContentX() const { return holder->AnchoredPosition().x; }
    // Searches from the newest record backwards and skips those that were not sent, such as the
    // completions raised by the tests. The result refers into the recording, so read it before the
    // recording changes. Throwing makes a test fail clearly when nothing was sent.
    static const RecordedGraphEvent& LastSent() {
        const auto& recorded = GraphSystem::Recorded();
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
            if (it->Direction == RecordedGraphEvent::Kind::Sent) return *it;
        }
        throw std::runtime_error("nothing sent");
    }

    UIRect* holder = nullptr;
    std::vector<UIRect*> pages;
    UXLibHorizontalLayout* layout = nullptr;
    UXLibPagesManager* manager = nullptr;
    // Stays null until UseGraph runs, so CompleteShift may only be called after it.
    Engine::UIGraph::GraphController* controller = nullptr;
    // One entry for each reported removal; true means that no page is left.
    std::vector<bool> removals;
};

TEST_F(PagesTest, ShowingAndShiftingPositionTheContentByPage) {
    UseGraph();
    manager->ShowPages(2);
    EXPECT_FLOAT_EQ(ContentX(), -1040.0F);
    EXPECT_EQ(LastSent().EventName, "OnShow");
    // The fixture's graph has no handler for the show event, so the test reports its completion
    // before asking for a shift.
    controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES, nullptr);
    manager->ShiftFromLeftToRight();
    EXPECT_EQ(LastSent().EventName, "OnShiftPage");
    // The target for page 3 is 3 * -520 = -1560; the content's goal travels in the event data for
    // the graph to animate.
    EXPECT_EQ(LastSent().Data.GetAttribute<Vector2>("shiftPos"), Vector2(-1560.0F, 0.0F));
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("previousPageIndex"), 2);
    // A second request before the graph completes the first is dropped.
    manager->ShiftFromRightToLeft();
    // The index moves to 3 when the shift is requested, not when it completes. Had the second
    // request been accepted, it would be back at 2.
    EXPECT_EQ(manager->PageIndex(), 3);
    CompleteShift();
    // On the last page the next one is impossible; on the first the previous one.
    manager->ShiftFromLeftToRight();
    EXPECT_EQ(LastSent().EventName, "OnPlayImpossibleShift");
    // The flag tells the two ends apart: false past the last page, true before the first.
    EXPECT_FALSE(LastSent().Data.GetAttribute<bool>("isInitPosition"));
    controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_ANIMATION, nullptr);
    manager->ShowPages(0);
    controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES, nullptr);
    manager->ShiftFromRightToLeft();
    EXPECT_EQ(LastSent().EventName, "OnPlayImpossibleShift");
    EXPECT_TRUE(LastSent().Data.GetAttribute<bool>("isInitPosition"));
}

// No completion is raised between the two shifts, yet both are carried out: page 3 to 2 gives
// -1040, then 2 to 1 gives -520.
TEST_F(PagesTest, WithoutAGraphShiftsMoveAtOnce) {
    manager->ShowPages(3);
    manager->ShiftFromRightToLeft();
    EXPECT_EQ(manager->PageIndex(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -1040.0F);
    manager->ShiftFromRightToLeft();
    EXPECT_FLOAT_EQ(ContentX(), -520.0F);
    EXPECT_FALSE(manager->AreAnimationsPlaying());
    // Nothing animates, so a removal does nothing.
    manager->RemovePage();
    EXPECT_EQ(manager->CountOfPages(), 4);
}

TEST_F(PagesTest, RemovingPagesShowsThePageThatTakesThePlace) {
    // Removing the page at the end moves the index back by one (3 of 0..3 becomes 2); otherwise
    // the following page slides into the same index, so 1 stays 1. For the only page, indexAfter
    // is not checked.
    struct Case {
        const char* name;
        int pages;
        int shown;
        int indexAfter;
        bool lastRemoved;
    };
    const Case cases[] = {
        {"last of four", 4, 3, 2, false},
        {"middle of four", 4, 1, 1, false},
        {"first of two", 2, 0, 0, false},
        {"the only page", 1, 0, 0, true},
    };
    UseGraph();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also brings back the pages that the previous case hid.
        for (int i = 0; i < 4; ++i) pages[static_cast<std::size_t>(i)]->SceneObject()->SetActive(i < c.pages);
        removals.clear();
        manager->ShowPages(c.shown);
        controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES, nullptr);
        GraphSystem::ClearRecorded();
        manager->RemovePage();
        EXPECT_EQ(manager->CountOfPages(), c.pages - 1);
        // Compares the whole list, so a removal must report exactly once.
        EXPECT_EQ(removals, std::vector<bool>{c.lastRemoved});
        EXPECT_FALSE(manager->AreAnimationsPlaying());
        if (!c.lastRemoved) {
            EXPECT_EQ(manager->PageIndex(), c.indexAfter);
            EXPECT_FLOAT_EQ(ContentX(), -520.0F * static_cast<float>(c.indexAfter));
            EXPECT_EQ(LastSent().EventName, "OnRefreshPage");
            EXPECT_EQ(LastSent().Data.GetAttribute<int>("pageIndex"), c.indexAfter);
        }
    }
}

TEST_F(PagesTest, NoActivePageLeavesTheManagerUninitialised) {
    for (UIRect* page : pages) page->SceneObject()->SetActive(false);
    UseGraph();
    manager->ShowPages(0);
    EXPECT_FALSE(manager->IsInitialized());
    // Without an active page the manager has not subscribed to the shift completion either.
    EXPECT_EQ(controller->ListenerCount(UXLibPagesManager::EVENT_NAME_COMPLETE_SHIFT_PAGE), 0);
    manager->ShiftFromLeftToRight();
    EXPECT_TRUE(GraphSystem::Recorded().empty());
}

TEST_F(PagesTest, IndicatorsFollowThePages) {
    UseGraph();
    UIRect* row = AddChild(root, "Indicators", Vector2(200, 20));
    auto* indicators = row->SceneObject()->AddComponent<UXLibPageIndicatorsManager>();
    for (int i = 0; i < 5; ++i) {
        UIRect* point = AddChild(row, "Point", Vector2(20, 20));
        indicators->_indicatorPoints.emplace_back(point->SceneObject()->AddComponent<Engine::Image>());
    }
    auto* pointsLayout = row->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    pointsLayout->SetSpacing(20.0F);
    indicators->_layout = Ref<UXLibHorizontalLayout>(pointsLayout);
    UIRect* marker = AddChild(root, "Marker", Vector2(20, 20));
    indicators->_indicator = Ref<UIRect>(marker);
    manager->_arePageIndicators = true;
    manager->_pageIndicatorsManager = Ref<UXLibPageIndicatorsManager>(indicators);
    for (int i = 3; i < 4; ++i) pages[static_cast<std::size_t>(i)]->SceneObject()->SetActive(false);

    manager->ShowPages(1);
    // Page3 is hidden, so three of the five points are in use.
    ASSERT_EQ(indicators->ActivePoints().size(), 3U);
    // A point is 20 wide and the spacing is 20, which makes 40 from one point to the next.
    EXPECT_FLOAT_EQ(indicators->DistancePoints(), 40.0F);
    // Taken after ShowPages has placed the marker for page 1; the shift to page 2 must aim one
    // point distance further right.
    const float x = marker->AnchoredPosition().x;
    controller->Raise(UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES, nullptr);
    manager->ShiftFromLeftToRight();
    EXPECT_EQ(LastSent().Data.GetAttribute<Vector2>("indicatorShiftPos"), Vector2(x + 40.0F, 0.0F));
    indicators->SetIndicator(5, 3);
    EXPECT_EQ(indicators->ActivePoints().size(), 3U);
}

} // namespace
