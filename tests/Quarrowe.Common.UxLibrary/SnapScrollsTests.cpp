/*
 * Drives three snapping scroll components through drags, flings and direct requests, advancing
 * frames by hand and checking where the content comes to rest. A template fixture builds the view
 * and its content, attaches the component under test and records the index of each snap
 * notification. A typical path is drag begin, a move of the content, drag end, frames until it
 * rests, then one notification. The roulette fixture lays the same five units out three times, so
 * a shift by one copy of 5 * 350 = 1750 shows the same picture and lets the content run endlessly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Random.h"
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
    // Builds a fresh view on every call and overwrites the content and group members, so these
    // refer to the latest scroll. A test that calls it in a loop has to deactivate the previous
    // view, whose component still reports into the same notified list.
    template <class T>
    T* MakeScroll(bool withGroup = false) {
        UIRect* view = MakePanel("Scroll", Vector2(1000, 400));
        // Inactive until the content, viewport and callback are set, so the snap component does
        // not start on a half-built view or settle before anyone listens.
        view->SceneObject()->SetActive(false);
        // Five units and four gaps make 5 * 350 + 4 * 20 = 1830.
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
        // Without this the view's own inertia would go on moving the content after a drag and
        // compete with the snap.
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
    // The index is the distance from zero divided by 350, rounded with ties to even and limited to
    // 0 to 4. For example 520 / 350 is about 1.49 and gives 1, while 5000 / 350 is about 14.3 and
    // is held at 4. The direction decides the sign of the resting position: negative for
    // LeftToRight and TopToBottom, positive for the other two.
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
        // The content is placed between drag begin and drag end, as a pointer would leave it,
        // because the release is what picks the target from the current position.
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
        // Neighbouring cases can end on the same index, such as 2 for both -525 and -875.
        // Forgetting the last reported index lets the next settle be reported again.
        snap->InvalidateCallbackState();
    }
}

TEST_F(SnapScrollsTest, HorizontalSnapCentresTheUnitAndStopsAFlingAtTheEnd) {
    SnapScrollHorizontalBehaviour* snap = MakeScroll<SnapScrollHorizontalBehaviour>(true);
    snap->ElementsLayoutGroup = Ref<Engine::HorizontalOrVerticalLayoutGroup>(group);
    // Centring a unit of 350 in a view of 1000 leaves (1000 - 350) / 2 = 325 in front of it. Each
    // further unit lies 350 + 20 = 370 to the left, so unit 1 is at 325 - 370 = -45.
    EXPECT_FLOAT_EQ(snap->PositionOf(0), 325.0F);
    EXPECT_FLOAT_EQ(snap->PositionOf(1), -45.0F);
    // Units 0 and 1 rest 370 apart, so the border lies 185 from either, at 140. The two probes at
    // 139 and 141 fall just on each side of it.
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
    // The speed of the fling is measured from movement across frames, so the content is moved in
    // several steps with a frame after each, not in one jump.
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
    // Index 4 appears once: being dragged off the unit and snapping back onto it is not a change
    // of index, so it is not told again.
    EXPECT_EQ(notified, (std::vector<int>{0, 4}));
}

TEST_F(SnapScrollsTest, TheStopCallbackRunsAtTheFirstUpdateAfterTheRequest) {
    SnapScrollHorizontalBehaviour* snap = MakeScroll<SnapScrollHorizontalBehaviour>();
    int stopped = 0;
    // Index 9 is beyond the last unit and is reduced to 4 at the request, before a frame has run.
    snap->ScrollToTargetIndex(9, [&] { ++stopped; });
    EXPECT_EQ(snap->TargetIndex(), 4);
    RunFrame();
    EXPECT_EQ(stopped, 1);
    // The callback has already run although the content is still farther than the threshold from
    // its target, so it must not be taken as a sign of arrival.
    EXPECT_GT(std::abs(content->AnchoredPosition().x - snap->PositionOf(4)), snap->PositionThreshold);
    RunFrames(10);
    EXPECT_EQ(stopped, 1);
}

// Five real units of 350, laid out three times (15 units).
class RouletteTest : public SnapScrollsTest {
protected:
    RouletteInfiniteScrollBehaviour* MakeRoulette() {
        auto* roulette = MakeScroll<RouletteInfiniteScrollBehaviour>();
        // Counts the laid-out units, copies included: three copies of five. A target index refers
        // to one copy, so 7 and 12 both mean unit 2.
        roulette->UnitCount = 15;
        return roulette;
    }
    float X() const { return content->LocalPosition().x; }
    void SetX(float x) { content->SetLocalPosition({x, 0, 0}); }
};

TEST_F(RouletteTest, ATargetIsReducedToOneCopyAndReachedThroughTheNearestLaidOutUnit) {
    struct Case {
        float start;
        int index;
        int laidOut;
    };
    // Laid-out unit k rests at -350 k: unit 2 at -700, 7 at -2450, 12 at -4200.
    for (const Case c : {Case{0, 7, 7}, Case{-4000, 7, 7}, Case{-2500, 2, 7}, Case{-400, 12, 7}}) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.index);
        RouletteInfiniteScrollBehaviour* roulette = MakeRoulette();
        notified.clear();
        SetX(c.start);
        roulette->ScrollToTargetIndex(c.index);
        EXPECT_EQ(roulette->TargetIndex(), 2);
        RunFrames(300);
        EXPECT_EQ(roulette->ScrollTargetIndex(), c.laidOut) << "kept in the middle copy";
        EXPECT_NEAR(X(), -2450.0F, 0.5F);
        // Listeners get the index within one copy, 2, and not the laid-out number 7.
        EXPECT_EQ(notified, std::vector<int>{2});
        // Stops this roulette from updating and notifying while the next case builds its own.
        roulette->SceneObject()->SetActive(false);
    }
}

TEST_F(RouletteTest, AStopRequestBrakesPastTheStopPointThenEasesOntoTheUnit) {
    for (const double side : {0.9, 0.1}) {
        SCOPED_TRACE(side);
        RouletteInfiniteScrollBehaviour* roulette = MakeRoulette();
        notified.clear();
        RunFrames(300);
        roulette->StartInfiniteScrolling();
        EXPECT_FALSE(roulette->SceneObject()->GetComponent<Engine::ScrollRect>()->Enabled()) << "no dragging while it spins";
        RunFrames(300);
        EXPECT_NEAR(roulette->ScrollSpeed(), 100.0F, 1.0F);
        // The brake's depth: 0.35 of a unit, past or before unit 3 by the side drawn.
        Engine::Random::SetScript({0.35, side});
        int stopped = 0;
        roulette->StopInfiniteScrollingAtTargetIndex(3, [&] { ++stopped; });
        Engine::Random::ClearScript();
        // Unit 3 of the middle copy is number 8, resting at -2800. With side 0.9 the brake aims at
        // -2800 - 122.5 = -2922.5, with 0.1 at -2677.5.
        const float base = roulette->PositionOf(5 + 3);
        const float expectedStop = side > 0.5 ? base - 350.0F * 0.35F : base + 350.0F * 0.35F;
        EXPECT_NEAR(roulette->StopScrollAt(), expectedStop, 0.01F);
        EXPECT_EQ(roulette->CurrentState(), RouletteInfiniteScrollBehaviour::State::StopRequested);
        int frames = 0;
        // The frame limit turns a stop that never comes into a failed assertion instead of an
        // endless loop.
        while (stopped == 0 && frames < 20000) {
            RunFrame();
            ++frames;
        }
        ASSERT_EQ(stopped, 1);
        EXPECT_EQ(roulette->CurrentState(), RouletteInfiniteScrollBehaviour::State::ScrollToIndex);
        // At rest near the stop point (the copy it rests in does not matter).
        const float copy = 350.0F * 5;
        // Measures the distance around a circle of 1750, since the content may have been shifted
        // by whole copies. A difference of 1700 counts as 50.
        float fromStop = std::fmod(std::abs(X() - expectedStop), copy);
        fromStop = std::min(fromStop, copy - fromStop);
        EXPECT_LT(fromStop, 350.0F * 0.5F);
        RunFrames(300);
        EXPECT_EQ(notified.back(), 3);
        EXPECT_NEAR(X(), roulette->PositionOf(roulette->ScrollTargetIndex()), 0.5F);
        EXPECT_EQ(roulette->ScrollTargetIndex() % 5, 3);
        roulette->SceneObject()->SetActive(false);
    }
}

TEST_F(RouletteTest, AFlingSlowsDownAndSnapsToTheNearestUnit) {
    RouletteInfiniteScrollBehaviour* roulette = MakeRoulette();
    RunFrames(300);
    roulette->OnBeginDrag({});
    // 50 units in a frame of 0.1 s give the release speed of 500 per second expected below.
    SetX(X() - 50.0F);
    RunFrame(0.1);
    roulette->OnEndDrag({});
    EXPECT_EQ(roulette->CurrentState(), RouletteInfiniteScrollBehaviour::State::FreeSpin);
    EXPECT_NEAR(roulette->ScrollSpeed(), 500.0F, 1.0F);
    // About a tenth of the speed goes each second.
    RunFrames(10, 0.1);
    // Each frame of 0.1 s keeps 0.99 of the speed, so ten of them leave about 452.
    EXPECT_NEAR(roulette->ScrollSpeed(), 500.0F * std::pow(0.99F, 10.0F), 1.0F);
    int frames = 0;
    // Free spin lasts until the speed is under 20, which from 500 takes about 320 frames of 0.1 s;
    // the limit is far above that.
    while (roulette->CurrentState() == RouletteInfiniteScrollBehaviour::State::FreeSpin && frames < 10000) {
        RunFrame(0.1);
        ++frames;
    }
    EXPECT_LT(std::abs(roulette->ScrollSpeed()), 20.0F);
    RunFrames(300);
    EXPECT_NEAR(X(), roulette->PositionOf(roulette->ScrollTargetIndex()), 0.5F);
    EXPECT_EQ(notified.back(), roulette->TargetIndex());
}

TEST_F(RouletteTest, SnappingToTheCurrentTargetCallsAPendingStopAtOnce) {
    RouletteInfiniteScrollBehaviour* roulette = MakeRoulette();
    roulette->StartInfiniteScrolling();
    RunFrames(30);
    int stopped = 0;
    roulette->StopInfiniteScrollingAtTargetIndex(4, [&] { ++stopped; });
    roulette->SnapToCurrentTarget();
    // No frame has run since the snap, so the content was moved by the call itself and not eased.
    // The pending stop callback is not lost by this shortcut.
    EXPECT_FLOAT_EQ(X(), roulette->PositionOf(4));
    RunFrame();
    EXPECT_EQ(stopped, 1);
    RunFrames(300);
    EXPECT_EQ(notified.back(), 4);
    // The same unit again notifies only after the notification state is invalidated.
    const auto count = notified.size();
    roulette->ScrollToTargetIndex(4);
    RunFrames(10);
    EXPECT_EQ(notified.size(), count);
    // Clearing the state is enough for another notification while the content rests; no new scroll
    // request is needed.
    roulette->InvalidateCallbackState();
    RunFrames(10);
    EXPECT_EQ(notified.size(), count + 1);
}

} // namespace
