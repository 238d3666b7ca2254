#include <gtest/gtest.h>

#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Scrolls/SnapScrolls.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;

// A scroll view of 1000 whose content holds five units of 350 (spacing 20 where a group is used),
// left to the snap components.
class SnapScrollsTest : public TestSupport::UIRectTest {
protected:
    template <class T>
    T* MakeScroll(bool withGroup = false) {
        UIRect* view = MakePanel("Scroll", Vector2(1000, 400));
        view->SceneObject()->SetActive(false);
        content = MakePanel("Content", Vector2(5 * 350 + 4 * 20, 400), view);
        if (withGroup) {
            group = content->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
            group->SetSpacing(20.0F);
        }
        auto* scroll = view->SceneObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(Ref<UIRect>(content));
        scroll->SetViewport(Ref<UIRect>(view));
        // The snap moves the content itself: the view neither clamps nor carries it on.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        T* snap = view->SceneObject()->AddComponent<T>();
        snap->OnSnapPositionChanged +=
            System::Event<int>::Handler::FromCallable([this](int index) { notified.push_back(index); });
        view->SceneObject()->SetActive(true);
        return snap;
    }

    UIRect* content = nullptr;
    Engine::HorizontalLayoutGroup* group = nullptr;
    std::vector<int> notified;
};

TEST_F(SnapScrollsTest, SnapToScrollPicksTheNearestUnitAlongItsDirection) {
    struct Case {
        ScrollbarDirection direction;
        Vector3 released;
        int index;
        float rest;
    };
    const Case cases[] = {
        {ScrollbarDirection::LeftToRight, {-520, 0, 0}, 1, -350},
        {ScrollbarDirection::LeftToRight, {-525, 0, 0}, 2, -700}, // exactly 1.5: to the even neighbour
        {ScrollbarDirection::LeftToRight, {-875, 0, 0}, 2, -700}, // 2.5
        {ScrollbarDirection::LeftToRight, {-5000, 0, 0}, 4, -1400},
        {ScrollbarDirection::LeftToRight, {300, 0, 0}, 1, -350}, // the index is taken without its sign
        {ScrollbarDirection::RightToLeft, {525, 0, 0}, 2, 700},
        {ScrollbarDirection::BottomToTop, {0, 700, 0}, 2, 700},
        {ScrollbarDirection::TopToBottom, {0, -340, 0}, 1, -350},
    };
    SnapToScroll* snap = MakeScroll<SnapToScroll>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " at " << c.released.x << ","
                                        << c.released.y);
        snap->ScrollDirection = c.direction;
        snap->OnBeginDrag({});
        content->SetLocalPosition(c.released);
        snap->OnEndDrag({});
        EXPECT_EQ(snap->TargetIndex(), c.index);
        EXPECT_FLOAT_EQ(snap->PositionOf(c.index), c.rest);
        RunFrames(120);
        const Vector3 at = content->LocalPosition();
        const bool vertical =
            c.direction == ScrollbarDirection::BottomToTop || c.direction == ScrollbarDirection::TopToBottom;
        EXPECT_NEAR(vertical ? at.y : at.x, c.rest, snap->Threshold);
        ASSERT_FALSE(notified.empty());
        EXPECT_EQ(notified.back(), c.index);
        snap->InvalidateCallbackState();
    }
}

TEST_F(SnapScrollsTest, HorizontalSnapCentresTheUnitAndStopsAFlingAtTheEnd) {
    SnapScrollHorizontalBehaviour* snap = MakeScroll<SnapScrollHorizontalBehaviour>(true);
    snap->ElementsLayoutGroup = Ref<Engine::HorizontalOrVerticalLayoutGroup>(group);
    EXPECT_FLOAT_EQ(snap->PositionOf(0), 325.0F);
    EXPECT_FLOAT_EQ(snap->PositionOf(1), -45.0F);
    EXPECT_EQ(snap->NearestIndex(-45.0F + 184.0F), 1);
    EXPECT_EQ(snap->NearestIndex(-45.0F + 186.0F), 0);
    EXPECT_EQ(snap->NearestIndex(-9000.0F), 4);
    // At rest on unit 0 the first settle is told.
    RunFrames(150);
    EXPECT_NEAR(content->AnchoredPosition().x, 325.0F, snap->PositionThreshold);
    EXPECT_EQ(notified, std::vector<int>{0});

    // A hard fling to the left from the last unit stops at the end and snaps back onto it.
    snap->ScrollToTargetIndex(4);
    RunFrames(150);
    snap->OnBeginDrag({});
    for (int i = 0; i < 3; ++i) {
        content->SetAnchoredPosition(content->AnchoredPosition() - Vector2(60.0F, 0.0F));
        RunFrame();
    }
    snap->OnEndDrag({});
    EXPECT_EQ(snap->CurrentState(), SnapScrollHorizontalBehaviour::State::FreeSpin);
    EXPECT_GT(snap->ScrollSpeed(), 1000.0F);
    RunFrames(300);
    EXPECT_EQ(snap->CurrentState(), SnapScrollHorizontalBehaviour::State::ScrollToIndex);
    EXPECT_EQ(snap->TargetIndex(), 4);
    EXPECT_NEAR(content->AnchoredPosition().x, snap->PositionOf(4), snap->PositionThreshold);
    EXPECT_EQ(notified, (std::vector<int>{0, 4}));
}

TEST_F(SnapScrollsTest, TheStopCallbackRunsAtTheFirstUpdateAfterTheRequest) {
    SnapScrollHorizontalBehaviour* snap = MakeScroll<SnapScrollHorizontalBehaviour>();
    int stopped = 0;
    snap->ScrollToTargetIndex(9, [&] { ++stopped; });
    EXPECT_EQ(snap->TargetIndex(), 4);
    RunFrame();
    EXPECT_EQ(stopped, 1);
    EXPECT_GT(std::abs(content->AnchoredPosition().x - snap->PositionOf(4)), snap->PositionThreshold);
    RunFrames(10);
    EXPECT_EQ(stopped, 1);
}

} // namespace
