/*
 * Checks how a pass's progress and claimed milestones become steps, bars, rewards and purchase
 * states. Row and Pass build the stored pass and RunEntry the event run it hangs on; LoadPass
 * loads both, and queries then go through the run's id. The model's milestone tables need both the
 * pass and its run, so a query for a run lacking either gets null or empty results. Claims enter
 * as player inputs and progress as backend commands, and their effects are read from the stock,
 * the journal and the recorded network commands.
 */
#include "Scripts/Game/Model/EventPass/EventPassModel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/EventPass/EventPassCommands.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

namespace Game::Model::EventPass {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::DateTime;
using System::DateTimeKind;

const DateTime Started = DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);

// spring_run_2's pass_spring_2: regular thresholds 100 (two free milestones, premium a wagon), 200
// (premium gems and a locomotive) and 300; free end milestones at 400, 500, 600 and 700.
class EventPassModelTest : public Testing::LiveOpsTest {
protected:
    // Opens at 13:00 on 1 May, twenty minutes after the run built by RunEntry has expired. The
    // pass queries here are thus answered for a run that has ended, and do not need it to be
    // running.
    System::DateTime StartTime() const override { return Started + System::TimeSpan::FromHours(1); }

    // An empty last leaves LastClaimedMilestone out, meaning that nothing in the row has been
    // claimed.
    static std::string Row(const std::string& id, bool purchased, const std::string& last) {
        return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
               (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
    }
    static std::string Pass(std::int32_t progress, const std::string& lastFree, bool premium,
                            const std::string& lastPremium, bool booster = false) {
        // The free row is written as purchased in every pass, and the premium flag alone varies.
        return R"({"DefinitionId": "pass_spring_2", "Progress": )" + std::to_string(progress) + R"(, "Rows": [)" +
               Row("spring2_free", true, lastFree) + "," + Row("spring2_premium", premium, lastPremium) +
               R"(], "BoosterPackWasPurchased": )" + (booster ? "true" : "false") + "}";
    }
    static std::string RunEntry(bool joined = true) {
        return R"({"EventDefinitionId": "event_spring", "EventRunDefinitionId": "spring_run_2", "StartedAt": ")" +
               Iso(Started) + R"(", "PrepareFinishAt": ")" + Iso(Started + System::TimeSpan::FromMinutes(10)) +
               R"(", "ProgressionFinishAt": ")" + Iso(Started + System::TimeSpan::FromMinutes(30)) +
               R"(", "ExpireAt": ")" + Iso(Started + System::TimeSpan::FromMinutes(40)) + R"(")" +
               (joined ? R"(, "JoinedAt": ")" + Iso(Started) + R"(")" : "") + "}";
    }
    // The player block has no availability date, so the event model schedules no starts of its own
    // that would mix with the commands counted below. With runStarted false the event list is
    // empty, and the pass stays without tables.
    void LoadPass(const std::string& passes, bool runStarted = true, bool joined = true) {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"event", std::string(R"({"Events": [)") + (runStarted ? RunEntry(joined) : "") + "]}"},
                  {"event_pass", R"({"EventPasses": [)" + passes + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        model = context->Get<EventPassModel>();
        Listen<EventPassEvents::EventPassChangedEvent>(
            [](const EventPassEvents::EventPassChangedEvent& e) -> std::string {
                return "changed " + e.EventPassId.Id();
            });
        Listen<EventPassEvents::EventPassBoughtEvent>(
            [](const EventPassEvents::EventPassBoughtEvent& e) -> std::string {
                return "bought " + e.EventPassId.Id();
            });
        Listen<EventPassEvents::EventPassUpgradeBoughtEvent>(
            [](const EventPassEvents::EventPassUpgradeBoughtEvent& e) -> std::string {
                return "booster " + e.EventPassId.Id();
            });
    }
    // Gives each case of a loop a fresh context. The journal and the sent commands are emptied as
    // well, so that their counts and index 0 refer to the current case, and LoadPass replaces the
    // model pointer, which would otherwise point into the old context.
    void Reload(const std::string& passes, bool runStarted = true, bool joined = true) {
        TearDown();
        SetUp();
        journal.clear();
        network.sent.clear();
        LoadPass(passes, runStarted, joined);
    }
    // Returns a copy of the row as it is at the moment of the call, so it has to be called again
    // after a claim to see the new state. The row must exist, as the result is dereferenced
    // unchecked.
    EventPassRowData OwnRow(const char* id) {
        return *model->FindRowData(EventPassId("pass_spring_2"), EventPassRowId(id));
    }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }

    const EventRunId run{"spring_run_2"};
    EventPassModel* model = nullptr;
};

TEST_F(EventPassModelTest, TheProgressPicksTheCurrentStepOfTheRegularAndTheEndBars) {
    struct Case {
        std::int32_t Progress;
        std::int32_t Index;
        std::int32_t EndIndex;
        // Progress within the current step, then the size of that step. For 150 the step runs from
        // 100 to 200, which gives 50 of 100.
        std::pair<std::int32_t, std::int32_t> Bar;
    };
    // The regular index stops at 2, the last of three, once progress reaches 300, and the bar goes
    // on with the end milestones: 320 is 20 on the way to 400, and 450 is 50 on the way to 500. At
    // 999 the last end step, 600 to 700, is overshot and its bar is held at 100.
    for (const Case& c : {Case{0, 0, 0, {0, 100}}, Case{150, 1, 0, {50, 100}}, Case{300, 2, 0, {0, 100}},
                          Case{320, 2, 0, {20, 100}}, Case{450, 2, 1, {50, 100}}, Case{999, 2, 3, {100, 100}}}) {
        SCOPED_TRACE(c.Progress);
        Reload(Pass(c.Progress, "", false, ""));
        EXPECT_EQ(model->GetMilestones(run), (std::vector<std::int32_t>{100, 200, 300}));
        EXPECT_EQ(model->GetEndMilestones(run), (std::vector<std::int32_t>{400, 500, 600, 700}));
        EXPECT_EQ(model->GetCurrentMilestoneIndex(run), c.Index);
        EXPECT_EQ(model->GetCurrentEndMilestoneIndex(run), c.EndIndex);
        EXPECT_EQ(model->GetProgressBarValues(run), c.Bar);
        EXPECT_EQ(model->GetProgress(run), c.Progress);
    }
}

TEST_F(EventPassModelTest, OneThresholdHoldsOneEntryAndEndEntriesHoldOnlyTheFreeRow) {
    LoadPass(Pass(0, "", false, ""));

    // The table is keyed by the threshold itself and not by index, so there are three entries
    // although the threshold at 100 has two free milestones.
    const EventPassRewardEntries* entries = model->GetMilestoneEntries(run);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ(entries->at(100).FreeMilestone->IdRaw, "s2_free_100b") << "the later of two at one threshold";
    EXPECT_EQ(entries->at(100).PremiumMilestone->IdRaw, "s2_premium_100");
    EXPECT_TRUE(entries->at(100).FirstPremiumReward);
    EXPECT_FALSE(entries->at(200).FirstPremiumReward);
    // A threshold can lack a free milestone, so the pointer has to be checked before use.
    EXPECT_EQ(entries->at(200).FreeMilestone, nullptr);
    const EventPassRewardEntries* ends = model->GetEndMilestoneEntries(run);
    ASSERT_NE(ends, nullptr);
    EXPECT_EQ(ends->size(), 4u);
    EXPECT_EQ(ends->at(400).PremiumMilestone, nullptr);
    EXPECT_FALSE(ends->at(400).IsFirstFreeReward);

    // A run whose pass the player lacks has no tables.
    const EventRunId other("spring_run_1");
    EXPECT_EQ(model->GetMilestoneEntries(other), nullptr);
    EXPECT_TRUE(model->GetMilestones(other).empty());
    EXPECT_EQ(model->GetEventPasses(other).first, nullptr);
    EXPECT_EQ(model->GetEventPasses(other).second, nullptr);
    EXPECT_EQ(model->GetProgressBarValues(other), std::make_pair(0, 0));
    EXPECT_EQ(model->GetBestRewardFromPremiumPass(other), std::make_pair(std::optional<std::string>(), 0));
}

TEST_F(EventPassModelTest, ADoubledClaimGivesDoubleableItemsTwiceAndGoesOutAtOnce) {
    struct Case {
        bool VideoAd;
        bool Doubled;
        std::int32_t Gems;
    };
    // The plain claim gives the 10 gems once and the doubled one twice. The video ad case passes
    // no doubling flag, as its input has none, and still gives 20.
    for (const Case& c : {Case{false, false, 10}, Case{false, true, 20}, Case{true, false, 20}}) {
        SCOPED_TRACE(std::string(c.VideoAd ? "video ad" : "plain") + (c.Doubled ? " doubled" : ""));
        Reload(Pass(150, "", false, ""));
        const std::int32_t gems = Amount("gem");
        const std::int32_t money = Amount("money");
        if (c.VideoAd) {
            context->CommandProcessor().Process(EventPassClaimMilestoneRewardsWithVideoAdInput{
                EventPassMilestoneId("s2_free_100"), OwnRow("spring2_free"), EventPassId("pass_spring_2")});
        } else {
            context->CommandProcessor().Process(EventPassClaimMilestoneRewardsInput{
                EventPassMilestoneId("s2_free_100"), OwnRow("spring2_free"), c.Doubled, EventPassId("pass_spring_2")});
        }
        EXPECT_EQ(Amount("gem") - gems, c.Gems);
        EXPECT_EQ(Amount("money") - money, 50) << "not doubleable";
        // The row records the milestone that was claimed, not the later one that shares its
        // threshold.
        EXPECT_EQ(OwnRow("spring2_free").LastClaimedMilestone, EventPassMilestoneId("s2_free_100"));
        EXPECT_EQ(journal, std::vector<std::string>{"changed pass_spring_2"});
        EXPECT_EQ(model->GetCurrentMilestoneIndex(run), 1) << "a claim rebuilds no table";
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_TRUE(network.sent[0].SendImmediately);
    }
    // The loop ends with the video ad case and Reload emptied the list before it, so index 0 is
    // that claim. The row is sent as it was before the claim, with a null LastClaimedMilestone,
    // although the model's own row has moved on by now.
    EXPECT_EQ(network.Lines()[0],
              R"(EventPass:ClaimMilestoneRewardsWithVideoAd {"DefinitionId":"s2_free_100",)"
              R"("EventPassRowData":{"DefinitionId":"spring2_free","Purchased":true,"LastClaimedMilestone":null},)"
              R"("EventPassId":"pass_spring_2"})");
}

TEST_F(EventPassModelTest, TheNextRewardIsDoubledForAPremiumHolderAndAChestPastTheRegularRow) {
    // At 50 the next threshold is 100. Its free reward is the 40 money of the milestone kept in
    // the table, not the 50 money and 10 gems of the earlier one at the same threshold.
    LoadPass(Pass(50, "", false, ""));
    auto [free, premium] = model->GetNextMilestoneReward(run);
    EXPECT_EQ(free.GetMaterialAmount(MaterialId("money")), 40);
    EXPECT_TRUE(premium.IsEmptyOrZeroItems()) << "a wagon is no material";

    // The same progress with the premium row owned turns the 40 money into 80.
    Reload(Pass(50, "", true, ""));
    std::tie(free, premium) = model->GetNextMilestoneReward(run);
    EXPECT_EQ(free.GetMaterialAmount(MaterialId("money")), 80);

    Reload(Pass(150, "s2_free_100", true, "s2_premium_100"));
    std::tie(free, premium) = model->GetNextMilestoneReward(run);
    EXPECT_TRUE(free.IsEmptyOrZeroItems()) << "no free milestone at 200";
    EXPECT_EQ(premium.GetMaterialAmount(MaterialId("gem")), 3);
    EXPECT_EQ(premium.Items->size(), 1u) << "the locomotive is left out";

    // With the last regular free milestone claimed and progress past 300, the end rewards are
    // open. The next free reward is then shown as a single chest, whatever the end milestone
    // holds, and the premium side is empty.
    Reload(Pass(450, "s2_free_300", false, ""));
    EXPECT_TRUE(model->HasUnlockedEndRewards(run));
    std::tie(free, premium) = model->GetNextMilestoneReward(run);
    ASSERT_EQ(free.Items->size(), 1u);
    EXPECT_EQ(free.GetMaterialAmount(MaterialId("event_endless_chest")), 1);
    EXPECT_TRUE(premium.Items->empty());
}

TEST_F(EventPassModelTest, EndRewardsCountFromTheLastClaimedEndMilestone) {
    struct Case {
        std::int32_t Progress;
        const char* LastFree;
        bool Unlocked;
        std::int32_t LastClaimedEnd;
        std::int32_t Uncollected;
        bool ClaimedAll;
    };
    // End rewards unlock by claiming the last regular free milestone, not by progress: 999 with
    // s2_free_100b claimed remains locked. An index of -1 means no end milestone has been claimed
    // yet, and 3 is the last of the four, at which point everything counts as claimed.
    for (const Case& c : {Case{999, "", false, -1, 3, false}, Case{999, "s2_free_100b", false, -1, 3, false},
                          Case{999, "s2_free_300", true, -1, 3, false}, Case{999, "s2_end_400", true, 0, 2, false},
                          Case{450, "s2_end_400", true, 0, 0, false}, Case{999, "s2_end_700", true, 3, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.Progress) + " " + c.LastFree);
        Reload(Pass(c.Progress, c.LastFree, false, ""));
        EXPECT_EQ(model->HasUnlockedEndRewards(run), c.Unlocked);
        EXPECT_EQ(model->GetLastClaimedEndMilestoneIndex(run), c.LastClaimedEnd);
        EXPECT_EQ(model->GetUncollectedEndRewards(run), c.Uncollected);
        // The uncollected count is also positive while the end rewards are locked, as in the first
        // two cases, so both conditions are needed before there is something to claim.
        EXPECT_EQ(model->HasEndRewardsToClaim(run), c.Unlocked && c.Uncollected > 0);
        EXPECT_EQ(model->HasClaimedAllRewards(run), c.ClaimedAll);
    }
}

TEST_F(EventPassModelTest, UnclaimedRewardsCountOnlyForAJoinedRunAndAnOwnedPremiumRow) {
    struct Case {
        std::int32_t Progress;
        const char* LastFree;
        bool Premium;
        const char* LastPremium;
        bool Joined;
        std::int32_t Unclaimed;
    };
    // At 250 the thresholds 100 and 200 are reached. The free row offers one reward, since 200 has
    // no free milestone and the two at 100 count once; an owned premium row adds one at each,
    // making 3. Claims at 100 leave the premium one at 200, and 999 with the regular free row
    // finished leaves the four end milestones.
    for (const Case& c : {Case{250, "", false, "", true, 1}, Case{250, "", true, "", true, 3},
                          Case{250, "", true, "", false, 0}, Case{250, "s2_free_100b", true, "s2_premium_100", true, 1},
                          Case{999, "s2_free_300", false, "", true, 4}, Case{99, "", true, "", true, 0}}) {
        SCOPED_TRACE(std::to_string(c.Progress) + " " + c.LastFree + " " + c.LastPremium);
        Reload(Pass(c.Progress, c.LastFree, c.Premium, c.LastPremium), true, c.Joined);
        EXPECT_EQ(model->GetNumberOfUnclaimedRewards(run), c.Unclaimed);
    }
}

TEST_F(EventPassModelTest, ABoosterCountsOnceThePremiumRowIsBought) {
    LoadPass(Pass(0, "", false, ""));
    // The best premium reward is reported before the row is bought, here as the locomotive's asset
    // and an amount of one.
    EXPECT_EQ(model->GetBestRewardFromPremiumPass(run),
              std::make_pair(std::optional<std::string>("loco_event_asset"), 1));

    model->UnlockBooster(SpecialOfferPackId(301));
    EXPECT_TRUE(journal.empty()) << "another pass's pack";
    // The matching pack is recorded and raises its event at once, but the purchase type stays at
    // not purchased until the premium row is owned.
    model->UnlockBooster(SpecialOfferPackId(313));
    EXPECT_EQ(model->GetPremiumPassPurchaseType(run), EventPassRowPurchaseType::NotPurchased);
    EXPECT_FALSE(model->HasPremiumPass(run));

    // The premium row is granted as an ordinary reward item whose id is the row's. The booster
    // recorded earlier now takes effect, and the type goes straight to super premium.
    GameModelExtensions::AddReward(*context,
                                   ValueObjects::Item(::Definitions::ItemCategoryEnum::event_pass, "spring2_premium"));
    EXPECT_EQ(model->GetPremiumPassPurchaseType(run), EventPassRowPurchaseType::SuperPremiumPurchased);
    EXPECT_TRUE(model->GetEventPasses(run).second->Purchased);
    EXPECT_EQ(journal, (std::vector<std::string>{"booster pass_spring_2", "bought pass_spring_2"}));

    // A fresh load without the booster shows the other outcome: the same row bought alone is plain
    // premium.
    Reload(Pass(0, "", false, ""));
    model->UnlockPremiumPass(EventPassId("pass_spring_2"), EventPassRowId("spring2_premium"));
    EXPECT_EQ(model->GetPremiumPassPurchaseType(run), EventPassRowPurchaseType::PremiumPurchased);
    model->UnlockPremiumPass(EventPassId("pass_spring"), EventPassRowId("spring_premium"));
    EXPECT_EQ(journal, std::vector<std::string>{"bought pass_spring_2"}) << "a pass the player lacks: nothing";
}

TEST_F(EventPassModelTest, TheBackendsPassCommandsAndTheStoredRunRebuildTheTables) {
    // Begins with neither pass nor run, so that the two can arrive one after the other, pass
    // first.
    LoadPass("", false);
    EXPECT_EQ(model->GetMilestoneEntries(run), nullptr);

    // A pass whose run is not started yet is kept; its tables wait for the run.
    ServerCommand("EventPass:Activate", Json::parse("{\"EventPass\": " + Pass(120, "", false, "") + "}"));
    ASSERT_NE(model->GetEventPassData(EventPassId("pass_spring_2")), nullptr);
    EXPECT_EQ(model->GetMilestoneEntries(run), nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"changed pass_spring_2"});

    // The run's arrival is what builds the tables for the waiting pass. Its stored progress of 120
    // then selects index 1, the step towards 200.
    ServerCommand("Event:Start", Json::parse("{\"Event\": " + RunEntry() + "}"));
    EXPECT_EQ(model->GetProgress(run), 120);
    EXPECT_EQ(model->GetCurrentMilestoneIndex(run), 1);

    // Drops the lines left by the activation and the start, so the final comparison covers the two
    // progress commands alone.
    journal.clear();
    // ProgressBy is an increment: 120 and 300 make 420, which is past the first end milestone at
    // 400 and so selects end index 1.
    ServerCommand("EventPass:Progress", Json{{"EventPassDefinitionId", "pass_spring_2"}, {"ProgressBy", 300}});
    EXPECT_EQ(model->GetProgress(run), 420);
    EXPECT_EQ(model->GetCurrentEndMilestoneIndex(run), 1);
    ServerCommand("EventPass:Progress", Json{{"EventPassDefinitionId", "pass_spring"}, {"ProgressBy", 5}});
    EXPECT_EQ(model->GetProgress(run), 420) << "a pass the player lacks";
    // The command for the missing pass still raises its change, so a listener must be ready for a
    // pass id the player has no data for.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed pass_spring_2", "changed pass_spring"}));
}

} // namespace
} // namespace Game::Model::EventPass
