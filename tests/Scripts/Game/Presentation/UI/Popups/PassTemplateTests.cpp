/*
 * Checks the building blocks of the pass popups without the popup manager: the milestone bar, the
 * track arithmetic, the choice of the opening milestone, the reward cell's looks and the scroll to
 * a milestone. Most checks are tables whose rows carry both inputs and expected results, with a
 * trace naming the failing row. The fixture builds widgets under a shared root and keeps the
 * latest bar's fill and the callbacks of all bars in members. Tests that use several bars
 * therefore have to save or clear those members between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassPopupBaseBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassTrack.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Engine::Vector2;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;
using Strings = std::vector<std::string>;

class PassTemplateTest : public TestSupport::UIRectTest {
protected:
    // A bar 500 x 20 whose fill starts 5 wide.
    PassMilestoneProgressBar* MakeBar(int minWidth) {
        // This rect is the fill's parent, and its width of 500 is what a full bar measures.
        Engine::UIRect* rect = AddChild(root, "Bar", Vector2(500.0F, 20.0F));
        auto* bar = rect->SceneObject()->AddComponent<PassMilestoneProgressBar>();
        // Replaces the member on each call, so a test with two bars must save the first fill
        // before making the second.
        fill = AddChild(rect, "Fill", Vector2(5.0F, 5.0F));
        bar->Image = fill->SceneObject()->AddComponent<Engine::Image>();
        bar->SizeDeltaMinWidth = minWidth;
        // The value is truncated to a whole number for the record. All three handlers write to one
        // list, so it shows their order too.
        bar->OnChangeProgress += System::Action<float>::Handler::FromCallable(
            [this](float value) { calls.push_back("change " + std::to_string(static_cast<int>(value))); });
        bar->OnFullProgress += System::Action<>::Handler::FromCallable([this] { calls.push_back("full"); });
        bar->OnEmptyProgress += System::Action<>::Handler::FromCallable([this] { calls.push_back("empty"); });
        return bar;
    }
    // The shipped reward cell.
    MilestoneRewardItemBehaviour* MakeCell() {
        // Runs on every call, so the registration has to bear being repeated; the reward cell
        // table calls it once per row.
        Content::Templates::Popups::LiveOps::RegisterCardTemplates();
        return Content::Templates::Popups::LiveOps::Card<MilestoneRewardItemBehaviour>(
            *root->SceneObject(), Content::Templates::Popups::LiveOps::PassRewardCellKey, "Cell");
    }

    Engine::UIRect* fill = nullptr;
    Strings calls;
};

// Widths are value / 100 * 500, raised to at least 20: a value of 1 would be 5 wide and becomes
// 20, while 10 gives 50. Above the maximum the width stops at 500 but the callback still gets 150.
// Below zero the callback gets 0, and the fill is hidden. The full or empty callback comes before
// the change.
TEST_F(PassTemplateTest, TheFillIsNeverThinnerThanTheMinimumWidthAndTheCallbacksGetTheValueAsSet) {
    struct Case {
        float Value;
        bool Shown;
        float Width;
        Strings Calls;
    };
    for (const Case& c : {Case{1.0F, true, 20.0F, {"change 1"}}, Case{10.0F, true, 50.0F, {"change 10"}},
                          Case{0.0F, false, 0.0F, {"empty", "change 0"}},
                          Case{-5.0F, false, 0.0F, {"empty", "change 0"}},
                          Case{150.0F, true, 500.0F, {"full", "change 150"}}}) {
        SCOPED_TRACE(c.Value);
        calls.clear();
        // A new bar for each row, so no measure or width carries over from the row before.
        PassMilestoneProgressBar* bar = MakeBar(20);
        bar->SetProgressImmediately(c.Value, 100.0F);
        EXPECT_EQ(calls, c.Calls);
        EXPECT_EQ(fill->SceneObject()->ActiveSelf(), c.Shown);
        // A hidden fill's width is not checked, so the 0 in those rows is a filler.
        if (c.Shown) {
            EXPECT_FLOAT_EQ(fill->SizeDelta().x, c.Width);
        }
        EXPECT_FLOAT_EQ(bar->Indicator()->FullWidth(), 500.0F);
        EXPECT_EQ(fill->AnchorMin(), Vector2(0.0F, 0.5F)) << "the fill grows from the left edge";
    }
}

// Half of the first measure is 250. Narrowing the parent to 300 changes nothing until CleanUp
// drops that measure, after which half is 150. Code that resizes a bar must therefore call CleanUp
// before setting progress.
TEST_F(PassTemplateTest, CleanUpMeasuresTheParentAgainOnTheNextSet) {
    PassMilestoneProgressBar* bar = MakeBar(0);
    bar->SetProgressImmediately(50.0F, 100.0F);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 250.0F);
    fill->ParentRect()->SetSizeDelta(Vector2(300.0F, 20.0F));
    bar->SetProgressImmediately(50.0F, 100.0F);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 250.0F) << "the first measure holds until CleanUp";
    bar->CleanUp();
    bar->SetProgressImmediately(50.0F, 100.0F);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 150.0F);
}

// With four milestones a gap is worth 100 / 4 = 25. Progress 30 lies halfway from 20 to 40, so it
// gives 25 + 12.5 = 37.5, and 60 gives 50 + 12.5 = 62.5. Three gaps add up to 75, so reaching the
// last milestone sets 100 outright. Below the first milestone the value is negative: 5 gives
// -12.5.
TEST_F(PassTemplateTest, TheTrackGivesEachGapAnEqualShareAndTheLastMilestoneFillsIt) {
    const std::vector<std::int32_t> milestones{10, 20, 40, 80};
    struct Case {
        std::int32_t Progress;
        float Track;
    };
    for (const Case& c : {Case{0, -25.0F}, Case{5, -12.5F}, Case{10, 0.0F}, Case{30, 37.5F}, Case{40, 50.0F},
                          Case{60, 62.5F}, Case{80, 100.0F}, Case{500, 100.0F}}) {
        SCOPED_TRACE(c.Progress);
        EXPECT_FLOAT_EQ(PassTrack::TrackValue(milestones, c.Progress), c.Track);
    }
    EXPECT_FLOAT_EQ(PassTrack::TrackValue({10}, 50), 0.0F) << "a single milestone leaves the track empty";

    PassMilestoneProgressBar* first = MakeBar(0);
    // Saved now because the next MakeBar points fill at the track's own fill.
    Engine::UIRect* firstFill = fill;
    PassMilestoneProgressBar* track = MakeBar(0);
    // The first bar covers 0 to 10, so 5 fills half of its 500. The track value is -12.5, which
    // the bar treats as empty and hides.
    PassTrack::SetTrackBars(first, track, milestones, 5);
    EXPECT_FLOAT_EQ(firstFill->SizeDelta().x, 250.0F) << "5 of the first 10";
    EXPECT_FALSE(fill->SceneObject()->ActiveSelf()) << "below the first milestone the track is empty";
    // A first milestone of 0 leaves no range to divide by, so the bar must come out full.
    PassTrack::SetTrackBars(first, track, {0, 20}, 10);
    EXPECT_FLOAT_EQ(firstFill->SizeDelta().x, 500.0F) << "a first milestone at 0 is full";
}

// Each cell lists its free milestone, the next free one, its premium milestone and the next
// premium one. An absent next marks the end of that row.
TEST_F(PassTemplateTest, TheMilestoneShownOnOpeningFollowsTheRowsLastClaims) {
    // Four cells: free a-b-c-d, premium only on cells 1 and 3 (p1 then p3).
    const std::vector<PassCellMilestones> cells{{"a", "b", std::nullopt, std::nullopt},
                                                {"b", "c", "p1", "p3"},
                                                {"c", "d", std::nullopt, std::nullopt},
                                                {"d", std::nullopt, "p3", std::nullopt}};
    // Free and Premium are the ids last claimed in each row, absent when nothing was claimed.
    // Bought tells whether the premium row counts at all.
    struct Case {
        const char* Name;
        std::optional<std::string> Free;
        std::optional<std::string> Premium;
        bool Bought;
        int Index;
    };
    // The result follows the row that is further behind. With b claimed the free row waits at cell
    // 2, but a bought premium row without claims stands at 0, so 0 wins. With c and p1 claimed
    // both rows wait at cell 3. A finished row and an unknown id both lead to the last cell.
    for (const Case& c : {Case{"nothing claimed", std::nullopt, std::nullopt, false, 0},
                          Case{"free a claimed", "a", std::nullopt, false, 1},
                          Case{"every free claimed", "d", std::nullopt, false, 3},
                          Case{"premium waits earlier", "c", "p1", true, 3},
                          Case{"premium behind free", "b", std::nullopt, true, 0},
                          Case{"both rows done", "d", "p3", true, 3},
                          Case{"unknown claim", "x", std::nullopt, false, 3}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PassTrack::MilestoneIndexShownOnOpening(cells, c.Free, c.Premium, c.Bought), c.Index);
    }
    // Without cells there is no index to give, so callers have to expect -1.
    EXPECT_EQ(PassTrack::MilestoneIndexShownOnOpening({}, std::nullopt, std::nullopt, false), -1);
}

TEST_F(PassTemplateTest, TheRewardCellShowsItsAvailabilityAndVideoLooksByTheTable) {
    // Claimable and PremiumActive are arguments of the refresh; the other flags are set on the
    // cell beforehand.
    struct Case {
        const char* Name;
        bool Joined, Claimed, Reached, Premium, PremiumActive, Claimable, Doubleable, Video;
        const char* Availability;
        const char* VideoLook;
    };
    // "-" : the video look is left as it was (the cell's first look is "VideoNone" via a refresh).
    for (const Case& c : {
             // Not having joined overrides the rest: this row is reached and claimable, yet
             // Unavailable. A claim comes next, then whether the milestone is reached. Premium
             // cells keep VideoNone even when doubleable with a video at hand. On free cells an
             // active pass gives VideoAuto, and a video is offered just when the milestone is
             // reached, as the last row shows.
             Case{"not joined", false, false, true, false, true, true, true, true, "Unavailable", "-"},
             Case{"claimed", true, true, true, false, false, false, false, false, "Claimed", "-"},
             Case{"premium reached without pass", true, false, true, true, false, true, false, false, "ReachedLocked",
                  "-"},
             Case{"premium reached with pass", true, false, true, true, true, true, true, true, "CanClaim",
                  "VideoNone"},
             Case{"premium waits for previous", true, false, true, true, true, false, false, false, "ClaimPrevious",
                  "VideoNone"},
             Case{"free reached, pass doubles", true, false, true, false, true, true, true, false, "CanClaim",
                  "VideoAuto"},
             Case{"free reached, video offered", true, false, true, false, false, true, true, true, "CanClaim",
                  "VideoOffered"},
             Case{"free reached, no video", true, false, true, false, false, true, true, false, "CanClaim",
                  "VideoNone"},
             Case{"premium not reached with pass", true, false, false, true, true, false, false, false, "Unavailable",
                  "-"},
             Case{"premium not reached", true, false, false, true, false, false, false, false, "Locked", "-"},
             Case{"free not reached, pass doubles", true, false, false, false, true, false, true, false,
                  "Unavailable", "VideoAuto"},
             Case{"free not reached", true, false, false, false, false, false, true, true, "Unavailable",
                  "VideoNone"}}) {
        SCOPED_TRACE(c.Name);
        // A fresh cell per row, so a look that the refresh leaves alone can be told from one set
        // by an earlier row.
        MilestoneRewardItemBehaviour* cell = MakeCell();
        EXPECT_EQ(cell->_highlightStateManager->CurrentStateName(), "Default") << "set when first active";
        cell->Init(c.Joined, c.Premium);
        cell->MilestoneReached = c.Reached;
        cell->RewardClaimed = c.Claimed;
        cell->IsDoubleable = c.Doubleable;
        cell->IsVideoAdAvailable = c.Video;
        // Comes last because it works out the looks from the flags set above.
        cell->RefreshAvailabilityState(c.Claimable, c.PremiumActive);
        EXPECT_EQ(cell->_availabilityStateManager->CurrentStateName(), c.Availability);
        // A dash stands for the name the manager reports before any look has been set.
        EXPECT_EQ(cell->_videoAdStateManager->CurrentStateName(), std::string(c.VideoLook) == "-" ? "" : c.VideoLook);
        // Just the claimed row expects the dimmed 0.7; the others stay fully opaque.
        EXPECT_FLOAT_EQ(cell->ItemCanvasGroup->Alpha(), c.Claimed && c.Joined ? 0.7F : 1.0F);
    }
}

// A pass popup over the template, to reach the scroll.
struct ScrollingPass {
    static constexpr std::string_view PopupId = "scrolling_pass";
};
class ScrollingPassPopup final
    : public Engine::Cloneable<ScrollingPassPopup, PassPopupBaseBehaviour<ScrollingPass>> {
public:
    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(ScrollingPass::PopupId); }
    // Passes straight through to the template's scroll, so the test can start it without any pass
    // data.
    void Scroll(int index, Engine::UIRect* cell) { ScrollToMilestone(index, cell); }
    std::string TypeName() const override { return "ScrollingPassPopup"; }

protected:
    // Sets nothing up, so a test must assign _milestoneScrollRect before calling Scroll.
    void Init() override {}
};

TEST_F(PassTemplateTest, ScrollingJumpsOverFarCellsThenGlidesAndLeavesAVisibleCellAlone) {
    // The view shows 400 / 100 = 4 cells at a time, and the content is wide enough that no target
    // below reaches its end.
    Engine::UIRect* view = AddChild(root, "View", Vector2(400.0F, 100.0F));
    Engine::UIRect* content = AddChild(view, "Content", Vector2(5000.0F, 100.0F));
    // One cell serves every call: the target comes from the index times this width, not from where
    // the cell lies.
    Engine::UIRect* cell = AddChild(content, "Cell", Vector2(100.0F, 100.0F));
    auto* scroll = view->SceneObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(Engine::Ref<Engine::UIRect>(content));
    scroll->SetViewport(Engine::Ref<Engine::UIRect>(view));
    auto* popup = AddChild(root, "Popup", Vector2(10.0F, 10.0F))->SceneObject()->AddComponent<ScrollingPassPopup>();
    popup->_milestoneScrollRect = scroll;

    // The y of 7 is there to show that scrolling leaves the vertical position alone.
    content->SetAnchoredPosition(Vector2(-200.0F, 7.0F));
    popup->Scroll(3, cell);
    // Enough frames for a wrongly started tween to show as movement.
    RunFrames(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -200.0F) << "cells 2 to 5 are in view";

    content->SetAnchoredPosition(Vector2(0.0F, 7.0F));
    // Cell 20 lies at -2000. The content first jumps to (20 - 7) * 100 = 1300, and the tween
    // covers the last 700.
    popup->Scroll(20, cell);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -1300.0F) << "placed 7 cells short of cell 20 at once";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 7.0F);
    RunFrames(70);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -2000.0F) << "then tweened to it within a second";

    // Cells 18 to 21 are in view, so 22 lies just outside. Seven cells short of it would be -1500,
    // behind the present place, so the content must glide from -1800 to -2200 without a jump.
    content->SetAnchoredPosition(Vector2(-1800.0F, 7.0F));
    popup->Scroll(22, cell);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -1800.0F) << "a near cell is not jumped to";
    RunFrames(70);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -2200.0F);
}

} // namespace
