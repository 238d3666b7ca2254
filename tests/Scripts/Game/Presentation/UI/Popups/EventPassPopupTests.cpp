/*
 * Tests the event pass popup by loading a small player save built from JSON strings, opening the
 * popup over it and clicking its buttons directly. The helpers at the top assemble the save: rows
 * go into a pass, and the pass and an event run go into Open, which loads them, starts the popups
 * and hands back the popup. Tests then read widget state names and texts, and compare what the
 * recorders caught: network commands, sounds, shown texts and flying rewards. Two tests rebuild
 * the fixture halfway to check a second save, which makes earlier popup pointers stale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/PassPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using namespace PassPopupsTesting;
using Game::Model::Identifiers::EventPassId;
using Game::Model::Identifiers::EventPassRowId;
using Game::Model::Identifiers::EventRunId;
using System::DateTime;
using System::TimeSpan;

// Anchor for the times of a run: preparation ends 10 minutes later, progression 30 and expiry 40
// minutes later.
const DateTime Started = DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);

// spring_run_2's pass_spring_2: thresholds 100 (free s2_free_100b after s2_free_100, premium a
// wagon), 200 (premium gems first) and 300 (free gems, premium nothing); end milestones 400 to 700.
// spring_run_1's pass_spring: 100 (free 5 doubleable gems, premium nothing), 200 (premium money),
// 300 (free nothing); one end milestone at 400.
class EventPassPopupTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    // Puts the clock inside the progression phase, 5 minutes after preparation ended and 15
    // minutes before progression ends. The timer test depends on those 15 minutes.
    DateTime StartTime() const override { return Started + TimeSpan::FromMinutes(15); }

    // The base set-up comes first because the lines after it use the presentation object it
    // provides. Some tests call TearDown and SetUp again to start over with another save, so this
    // has to work more than once on the same fixture object.
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        presentation->SetAds(ads);
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.ScreenNavigatorManager = &navigator;
        };
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }

    // An empty `last` leaves the LastClaimedMilestone key out altogether, which is how a row with
    // no claims is written. The arguments are pasted in unescaped, so they must be plain ids.
    static std::string Row(const std::string& id, bool purchased, const std::string& last) {
        return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
               (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
    }
    // A pass of the second run unless `first`.
    static std::string Pass(std::int32_t progress, const std::string& lastFree, bool premium,
                            const std::string& lastPremium, bool first = false) {
        // Row ids carry the prefix of their pass, so pass and rows have to switch together:
        // pass_spring goes with spring_free and spring_premium, pass_spring_2 with spring2_free
        // and spring2_premium. The free row is written as purchased in both cases, and the booster
        // pack as not purchased, so a test that wants the top pass look must unlock it through the
        // model.
        const std::string prefix = first ? "spring" : "spring2";
        return R"({"DefinitionId": ")" + std::string(first ? "pass_spring" : "pass_spring_2") + R"(", "Progress": )" +
               std::to_string(progress) + R"(, "Rows": [)" + Row(prefix + "_free", true, lastFree) + "," +
               Row(prefix + "_premium", premium, lastPremium) + R"(], "BoosterPackWasPurchased": false})";
    }
    // With `joined` false the JoinedAt key is dropped, which describes a run the player has not
    // entered.
    static std::string RunEntry(const std::string& run, bool joined = true) {
        return R"({"EventDefinitionId": "event_spring", "EventRunDefinitionId": ")" + run + R"(", "StartedAt": ")" +
               Iso(Started) + R"(", "PrepareFinishAt": ")" + Iso(Started + TimeSpan::FromMinutes(10)) +
               R"(", "ProgressionFinishAt": ")" + Iso(Started + TimeSpan::FromMinutes(30)) + R"(", "ExpireAt": ")" +
               Iso(Started + TimeSpan::FromMinutes(40)) + R"(")" +
               (joined ? R"(, "JoinedAt": ")" + Iso(Started) + R"(")" : "") + "}";
    }
    // Opens the pass of that run over the given pass block; null when the popup closed itself.
    EventPassPopupBehaviour* Open(const std::string& pass, const std::string& run = "spring_run_2",
                                  bool runStarted = true, bool joined = true) {
        // The pass and the run are passed separately and must belong together: a pass built with
        // `first` needs "spring_run_1", since the default is the second run. With `runStarted`
        // false the pass is still loaded but the event list is empty.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"event", std::string(R"({"Events": [)") + (runStarted ? RunEntry(run, joined) : "") + "]}"},
                  {"event_pass", R"({"EventPasses": [)" + pass + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        StartPopups();
        Popups().Open(EventPassPopupParameters{EventRunId(run)});
        // Two frames give the popup time to set itself up, or to close itself, before the top
        // popup is looked up.
        RunFrames(2);
        return Top<EventPassPopupBehaviour>();
    }
    // Gives write access to the model, so a test can change the pass while the popup is open and
    // check that the popup follows.
    Game::Model::EventPass::EventPassModel& PassModel() { return *context->Get<Game::Model::EventPass::EventPassModel>(); }
    // "<free> <premium>" per cell.
    static Strings CellStates(const EventPassPopupBehaviour& popup) {
        Strings states;
        for (const auto& cell : popup.MilestoneRewardItems()) {
            states.push_back(Availability(cell->FreeRewardItem()) + " " + Availability(cell->PremiumRewardItem()));
        }
        return states;
    }
    // The index counts cells from zero, while the number printed on a cell starts at one. An index
    // past the last cell throws through at().
    static MilestoneRewardItemBehaviour& Free(const EventPassPopupBehaviour& popup, std::size_t index) {
        return *popup.MilestoneRewardItems().at(index)->FreeRewardItem();
    }
    static MilestoneRewardItemBehaviour& Premium(const EventPassPopupBehaviour& popup, std::size_t index) {
        return *popup.MilestoneRewardItems().at(index)->PremiumRewardItem();
    }

    // Shared with the presentation, so flipping `rewarded` in the middle of a test changes the
    // outcome of the next video.
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    RecordingNavigator navigator;
};

TEST_F(EventPassPopupTest, ARunWithoutEventDataClosesThePopupAtOnce) {
    // The pass itself is loaded with progress 350; what is missing is the run, and that alone
    // makes the popup close within the two frames of Open.
    EXPECT_EQ(Open(Pass(350, "s2_free_100b", false, ""), "spring_run_2", false), nullptr);
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(EventPassPopupTest, TheTrackShowsClaimedReachedAndLockedRewardsAndClaimsOnlyInRowOrder) {
    auto* popup = Open(Pass(350, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    // Progress 350 has reached the thresholds 100, 200 and 300. The last free claim, s2_free_100b,
    // covers the first cell, the second has no free reward, and the third is next in the free row.
    // The premium rewards are reached as well but stay locked because that row is not purchased.
    EXPECT_EQ(CellStates(*popup),
              (Strings{"Claimed ReachedLocked", "hidden ReachedLocked", "CanClaim ReachedLocked"}));
    EXPECT_EQ(popup->MilestoneRewardItems()[1]->_milestoneNumberText->Text(), "2");
    EXPECT_EQ(popup->_passStateManager->CurrentStateName(), "Free");
    // 350 lies beyond the last regular threshold of 300 and short of the first end milestone at
    // 400.
    EXPECT_EQ(popup->_progressBarStateManager->CurrentStateName(), "EndRewards") << "past the last regular milestone";
    EXPECT_EQ(popup->_progressBarBadgeText->Text(), "3");
    EXPECT_TRUE(popup->milestoneMilestoneProgressBar->Image->SceneObject()->ActiveSelf());
    // Past the last milestone the fill is as wide as the bar.
    const auto* barRect = dynamic_cast<Engine::UIRect*>(popup->milestoneMilestoneProgressBar->Transform());
    ASSERT_NE(barRect, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::UIRect*>(popup->milestoneMilestoneProgressBar->Image->Transform())->SizeDelta().x,
                    barRect->Rect().width);

    Premium(*popup, 0).ClaimButton->OnClick();
    EXPECT_TRUE(network.sent.empty()) << "a premium reward without the premium row is not claimed";

    Free(*popup, 2).ClaimButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"EventPass:ClaimMilestoneRewards"}));
    EXPECT_EQ(collect.played, (Strings{"gem 1"}));
    EXPECT_EQ(sounds.size(), 1U);
    EXPECT_EQ(Availability(&Free(*popup, 2)), "Claimed");
    EXPECT_FALSE(Free(*popup, 2).ClaimButton->Interactable());
    // The claim disabled the button, so it is enabled again by hand. This lets the second click
    // through and shows that the claimed state itself blocks a repeat, not just the disabled
    // button.
    Free(*popup, 2).ClaimButton->SetInteractable(true);
    Free(*popup, 2).ClaimButton->OnClick();
    EXPECT_EQ(network.sent.size(), 1U) << "a claimed reward is not claimed twice";
}

TEST_F(EventPassPopupTest, BuyingThePremiumRowWhileOpenTurnsTheFirstReachedPremiumRewardClaimable) {
    auto* popup = Open(Pass(350, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    // Changes the model behind the open popup; the states below are read without reopening it or
    // running a frame.
    PassModel().UnlockPremiumPass(EventPassId("pass_spring_2"), EventPassRowId("spring2_premium"));
    // No premium reward has been claimed yet, so the first one is claimable and the two later
    // ones, though reached at 350, wait for the one before them.
    EXPECT_EQ(CellStates(*popup), (Strings{"Claimed CanClaim", "hidden ClaimPrevious", "CanClaim ClaimPrevious"}));
    EXPECT_EQ(popup->_passStateManager->CurrentStateName(), "Premium");
    EXPECT_EQ(popup->_passActiveText->Text(), "Pass <size=48>active</size>");
    EXPECT_EQ(Premium(*popup, 0)._videoAdStateManager->CurrentStateName(), "VideoNone") << "no doubling of premium";


    // With the first premium reward claimed, the next one claims and the one after it follows.
    TearDown();
    // A fresh fixture is needed because the second half loads a different save. The old popup
    // pointer is invalid from here until Open assigns a new one.
    SetUp();
    popup = Open(Pass(250, "spring_free_100", true, "spring_premium_100", true), "spring_run_1");
    ASSERT_NE(popup, nullptr);
    // Progress 250 has passed 100 and 200 but not 300. Both rewards at 100 are claimed, so the
    // premium reward at 200 is next in its row.
    EXPECT_EQ(CellStates(*popup), (Strings{"Claimed Claimed", "hidden CanClaim", "Unavailable hidden"}));
    Premium(*popup, 1).ClaimButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"EventPass:ClaimMilestoneRewards"}));
    EXPECT_EQ(network.sent[0].Parameters.value("DefinitionId", ""), "spring_premium_200");
    // The fallback is the opposite of the expected value, so a command without this key fails the
    // check instead of passing by accident.
    EXPECT_EQ(network.sent[0].Parameters.value("IsRewardDoubled", true), false);
    EXPECT_EQ(collect.played, (Strings{"money 500"}));
    EXPECT_EQ(sounds.size(), 1U);
    EXPECT_EQ(CellStates(*popup), (Strings{"Claimed Claimed", "hidden Claimed", "Unavailable hidden"}));
}

TEST_F(EventPassPopupTest, TheFreeRewardIsDoubledByThePremiumRowOrByAVideo) {
    // Progress 150 reaches the threshold of 100, nothing is claimed, and the premium row is owned.
    // The free reward therefore counts as doubled without a video being watched.
    auto* popup = Open(Pass(150, "", true, "", true), "spring_run_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Availability(&Free(*popup, 0)), "CanClaim");
    EXPECT_EQ(Free(*popup, 0)._videoAdStateManager->CurrentStateName(), "VideoAuto");
    Free(*popup, 0).ClaimButton->OnClick();
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].Parameters.value("IsRewardDoubled", false), true);
    // The command goes out on the click, but the reward flight waits for the counting animation,
    // so frames have to run before the recorder sees it.
    EXPECT_TRUE(collect.played.empty()) << "the doubling animation counts up first";
    RunFrames(3);
    EXPECT_EQ(collect.played, (Strings{"gem 5"})) << "then the reward flies";
}

TEST_F(EventPassPopupTest, AFailedVideoExplainsAndReenablesAndARewardedOneClaimsWithoutSound) {
    auto* popup = Open(Pass(150, "", false, "", true), "spring_run_1");
    ASSERT_NE(popup, nullptr);

    // The ads have no video to show at first. The failure must leave both claim buttons usable,
    // otherwise the player could not try again or take the single reward.
    Free(*popup, 0).ClaimDoubleVideoRewardButton->OnClick();
    EXPECT_EQ(ads->shown, (std::vector{Game::Presentation::Managers::AdPlacementId::EventPassDoubleReward}));
    EXPECT_EQ(texts.shown, (Strings{"[SYS015] 2"}));
    EXPECT_TRUE(log.Contains("Video ad failed: NoAdsToShow"));
    EXPECT_TRUE(Free(*popup, 0).ClaimButton->Interactable());
    EXPECT_TRUE(Free(*popup, 0).ClaimDoubleVideoRewardButton->Interactable());
    EXPECT_TRUE(network.sent.empty());

    // The same button now gets a rewarded video. The claim goes out under its own command name,
    // which is how it differs from a plain claim.
    ads->rewarded = true;
    Free(*popup, 0).ClaimDoubleVideoRewardButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"EventPass:ClaimMilestoneRewardsWithVideoAd"}));
    EXPECT_EQ(Availability(&Free(*popup, 0)), "Claimed");
    EXPECT_TRUE(sounds.empty());
}

TEST_F(EventPassPopupTest, TheOfferButtonsFollowThePassLook) {
    auto* popup = Open(Pass(150, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    RecordingPopups requests;
    // Sends popup requests to a recorder, so the offers are noted and not opened on top of the
    // pass. The recorder is a local variable, so the real popups are put back at the end of the
    // test, before it goes out of scope.
    presentation->Services().NewPopups = &requests;
    popup->_premiumPassButton->OnClick();
    ASSERT_NE(requests.Last<EventPassOfferPopupParameters>(), nullptr);
    EXPECT_EQ(requests.Last<EventPassOfferPopupParameters>()->EventPassId.Id(), "pass_spring_2");
    EXPECT_TRUE(requests.Last<EventPassOfferPopupParameters>()->HasJoinedEvent);

    PassModel().UnlockPremiumPass(EventPassId("pass_spring_2"), EventPassRowId("spring2_premium"));
    // With the premium row owned, the offer moves up to the super premium pass.
    popup->_passInfoButton->OnClick();
    EXPECT_NE(requests.Last<EventPassSuperPremiumPassOfferPopupParameters>(), nullptr);

    PassModel().UnlockBooster(Game::Model::Identifiers::SpecialOfferPackId(312));
    EXPECT_EQ(popup->_passStateManager->CurrentStateName(), "SuperPremium");
    // The count is kept because the recorder still holds the earlier offers; an unchanged count
    // shows that a tap asked for nothing new.
    const std::size_t before = requests.opened.size();
    popup->_premiumPassButton->OnClick();
    EXPECT_EQ(requests.opened.size(), before) << "nothing is left to offer";

    popup->_premiumPassButton->SetInteractable(false);
    popup->_activateSuperPremiumButton->SetInteractable(false);
    popup->_activateSuperPremiumButton->OnClick();
    EXPECT_EQ(requests.opened.size(), before) << "a disabled tap does nothing";
    presentation->Services().NewPopups = &Popups();
}

TEST_F(EventPassPopupTest, TheBackButtonOpensTheHubOnlyWhenNoneIsOpen) {
    auto* popup = Open(Pass(150, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    RecordingPopups requests;
    presentation->Services().NewPopups = &requests;
    // The hub request carries the run id, so the hub is asked for the same run the pass belonged
    // to.
    popup->_backButton->OnClick();
    ASSERT_NE(requests.Last<EventHubPopupParameters>(), nullptr);
    EXPECT_EQ(requests.Last<EventHubPopupParameters>()->EventRunId.Id(), "spring_run_2");
    // Closing takes several frames, so the popup is looked for only after 30 of them.
    RunFrames(30);
    EXPECT_EQ(Top<EventPassPopupBehaviour>(), nullptr) << "the pass closed";
    presentation->Services().NewPopups = &Popups();
}

TEST_F(EventPassPopupTest, TheTimerCountsDownAndShowsTheEndTextOnceProgressionIsOver) {
    auto* popup = Open(Pass(150, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    // The clock starts 15 minutes before the end of progression, so one second leaves 14m 59s.
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(popup->_timer->Text->Text(), "14m 59s");
    // The run is now 31 minutes and 1 second old: past the end of progression at 30 minutes but
    // before expiry at 40, so the popup stays open and just changes its text.
    Advance(TimeSpan::FromMinutes(16));
    EXPECT_EQ(Top<EventPassPopupBehaviour>(), popup);
    EXPECT_EQ(popup->_timer->Text->Text(), "[GUI206]");
}

TEST_F(EventPassPopupTest, TheFoldoutIgnoresTapsUntilItsAnimationCompletes) {
    auto* popup = Open(Pass(150, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    popup->_foldoutButton->OnClick();
    EXPECT_TRUE(popup->IsFoldoutExpanded());
    // No frame runs between the two taps, so the animation cannot have finished and the second tap
    // must not fold the panel back.
    popup->_foldoutButton->OnClick();
    EXPECT_TRUE(popup->IsFoldoutExpanded()) << "still folding";
}

TEST_F(EventPassPopupTest, TheEndlessChestCountsReadyChestsAndClaimsTheNextOne) {
    // Every regular free reward claimed, progress past three end milestones.
    auto* popup = Open(Pass(650, "s2_free_300", false, ""));
    ASSERT_NE(popup, nullptr);
    EventPassMilestoneEndBehaviour* end = popup->_endMilestone.Get();
    EXPECT_EQ(end->_endlessChestStateManager->CurrentStateName(), "EndlessChestActiveItemAvailable");
    EXPECT_EQ(end->_multipleChestBagdeStateManager->CurrentStateName(), "Active");
    EXPECT_EQ(end->_numOfChestsToClaimText->Text(), "x3");

    end->_collectButton->OnClick();
    RunFrames(2);
    auto* claim = Top<EventEndlessChestClaimPopupBehaviour>();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->_colorStateManager->CurrentStateName(), "Default");
    EXPECT_FALSE(claim->_doubleInfoHolder->ActiveSelf()) << "a chest that cannot be doubled";
    // Both taps happen before a frame runs, while the claim popup is still open, so the popup
    // itself has to ignore the second one.
    claim->_claimButton->OnClick();
    claim->_claimButton->OnClick();
    ASSERT_EQ(SentNames(), (Strings{"EventPass:ClaimMilestoneRewards"})) << "one claim however often tapped";
    // Chests are claimed from the lowest milestone up, so 400 goes first and two remain.
    EXPECT_EQ(network.sent[0].Parameters.value("DefinitionId", ""), "s2_end_400");
    RunFrames(30);
    EXPECT_EQ(end->_numOfChestsToClaimText->Text(), "x2");
}

TEST_F(EventPassPopupTest, TheEndlessChestWaitsForTheLastRegularFreeRewardAndThenForProgress) {
    // Same progress as with three ready chests, but the free reward at 300 is unclaimed, and that
    // keeps the chest inactive.
    auto* popup = Open(Pass(650, "s2_free_100b", false, ""));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_endMilestone->_endlessChestStateManager->CurrentStateName(), "EndlessChestInactive");

    TearDown();
    SetUp();
    // An end milestone as the last free claim implies that the regular free rewards are done. The
    // chest at 400 is taken and the next is at 500, so 50 progress is missing from 450.
    popup = Open(Pass(450, "s2_end_400", false, ""));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_endMilestone->_endlessChestStateManager->CurrentStateName(), "EndlessChestActiveItemLocked");
    EXPECT_EQ(popup->_endMilestone->_nextChestTextImage->Text->Text(), "[GUI207] 50");
}

} // namespace
