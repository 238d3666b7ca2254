/*
 * Tests the weekly task: which milestones can be claimed, how a claim moves the last claimed
 * milestone and pays its reward, and how server commands raise the progress or start a new week.
 * LoadWeekly builds the server block, loads it and attaches the listeners, so it precedes any
 * other step. What is claimable follows from two stored values, the progress and the last claimed
 * milestone, applied to the milestones in their sorted order.
 */
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/WeeklyTask/Definitions/WeeklyTaskDefinitions.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskCommands.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"

namespace Game::Model::WeeklyTask {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// weekly_1: wm_10 (100 money), wm_20 (200 money), then wm_30_b (3 gems) and wm_30_a (4 gems) at the
// same progress, in that table order; weekly_empty has no milestones.
class WeeklyTaskModelTest : public Testing::LiveOpsTest {
protected:
    // The time left is relative to the current test clock, and a negative value gives a week that
    // is already over.
    void LoadWeekly(const std::string& task, int progress, const std::string& lastClaimed = "",
                    TimeSpan left = TimeSpan::FromDays(3)) {
        std::string block = R"({"DefinitionId": ")" + task + R"(", "Progress": )" + std::to_string(progress) +
                            R"(, "AvailableTo": ")" + Iso(now + left) + R"(")";
        // With nothing claimed yet the key is left out of the block altogether instead of being
        // sent with an empty value.
        if (!lastClaimed.empty()) block += R"(, "LastClaimedMilestoneDefinitionId": ")" + lastClaimed + R"(")";
        LoadWith({{"weekly_task", block + "}"}, {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        model = context->Get<WeeklyTaskModel>();
        Listen<WeeklyTaskEvents::WeeklyTaskChangedEvent>(
            [](const WeeklyTaskEvents::WeeklyTaskChangedEvent&) -> std::string { return "changed"; });
        Listen<WeeklyTaskEvents::WeeklyTaskProgressChangedEvent>(
            [](const WeeklyTaskEvents::WeeklyTaskProgressChangedEvent&) -> std::string { return "progress"; });
    }
    // Turns a null milestone into "none", so that the tables and checks can compare plain strings.
    std::string Next() const {
        const auto next = model->NextClaimableMilestone();
        return next == nullptr ? "none" : next->IdRaw;
    }
    // The command names no milestone: the next claimable one is taken.
    void Claim() { context->CommandProcessor().Process(WeeklyTaskClaimMilestoneRewardsInput{}); }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }

    WeeklyTaskModel* model = nullptr;
};

// wm_30_b comes before wm_30_a although its id sorts after it. A sort that does not keep equal
// elements in place could swap them, and with them the order of the claims.
TEST_F(WeeklyTaskModelTest, MilestonesAreSortedByProgressKeepingTableOrderForEqualProgress) {
    LoadWeekly("weekly_1", 0);
    std::vector<std::string> ids;
    for (const auto& milestone : model->GetWeeklyTaskMilestones()) ids.push_back(milestone->IdRaw);
    EXPECT_EQ(ids, (std::vector<std::string>{"wm_10", "wm_20", "wm_30_b", "wm_30_a"}));
}

// The count covers milestones that lie after the last claimed one and whose progress is reached.
// At 30 all four are reached, so after wm_10 three remain, and after wm_30_b one remains although
// both share the same progress. At 25 after wm_20 nothing is claimable, but the task is not fully
// claimed because two milestones are still ahead.
TEST_F(WeeklyTaskModelTest, ClaimableMilestonesFollowProgressAndTheLastClaimedOne) {
    const struct {
        int Progress;
        const char* LastClaimed;
        int Claimable;
        const char* Next;
        bool FullyClaimed;
    } cases[] = {
        {0, "", 0, "none", false},
        {9, "", 0, "none", false},
        {10, "", 1, "wm_10", false}, // exactly the milestone's progress reaches it
        {30, "", 4, "wm_10", false},
        {30, "wm_10", 3, "wm_20", false},
        {30, "wm_30_b", 1, "wm_30_a", false},
        {30, "wm_30_a", 0, "none", true},
        {25, "wm_20", 0, "none", false},
        {30, "wm2_5", 0, "none", false}, // a milestone of another task makes nothing claimable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Progress) + " after '" + c.LastClaimed + "'");
        // The framework sets the fixture up once per test, so the loop renews it by hand to give
        // each case a fresh context before its own load.
        TearDown();
        SetUp();
        LoadWeekly("weekly_1", c.Progress, c.LastClaimed);
        EXPECT_EQ(model->GetTotalClaimableRewards(), c.Claimable);
        EXPECT_EQ(Next(), c.Next);
        EXPECT_EQ(model->IsFullyClaimed(), c.FullyClaimed);
    }
}

TEST_F(WeeklyTaskModelTest, ClaimsTakeTheReachedMilestonesOneAtATimeInProgressOrder) {
    LoadWeekly("weekly_1", 20);
    // The amount before the claims is kept, so the checks do not depend on what the stock starts
    // with.
    const std::int32_t money = Amount("money");
    EXPECT_EQ(model->GetTotalClaimableRewards(), 2);

    // Progress 20 reaches wm_10 and wm_20. Each claim takes one of them, so the gain is 100 after
    // the first and 100 + 200 = 300 after the second.
    Claim();
    EXPECT_EQ(model->LastClaimedMilestone(), WeeklyTaskMilestoneId("wm_10"));
    EXPECT_EQ(Amount("money") - money, 100);
    Claim();
    EXPECT_EQ(model->LastClaimedMilestone(), WeeklyTaskMilestoneId("wm_20"));
    EXPECT_EQ(Amount("money") - money, 300);
    EXPECT_EQ(model->GetTotalClaimableRewards(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"changed", "changed"}));
    // This is an ASSERT because the lines below index into the list.
    ASSERT_EQ(network.sent.size(), 2u);
    EXPECT_EQ(network.sent[0].Name, "WeeklyTask:ClaimMilestoneRewards");
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

// Progress 5 is below the first milestone at 10, so validation fails before anything is changed,
// announced or sent.
TEST_F(WeeklyTaskModelTest, AClaimWithNothingClaimableIsRefusedAndNotSent) {
    LoadWeekly("weekly_1", 5);
    Claim();
    EXPECT_FALSE(model->LastClaimedMilestone());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(network.sent.empty());
    EXPECT_TRUE(log.Contains("Validate command failed with code 1!"));
}

// With no milestones none can be left over, so the task counts as fully claimed whatever its
// progress.
TEST_F(WeeklyTaskModelTest, ATaskWithoutMilestonesIsFullyClaimed) {
    LoadWeekly("weekly_empty", 100);
    EXPECT_TRUE(model->GetWeeklyTaskMilestones().empty());
    EXPECT_EQ(model->GetTotalClaimableRewards(), 0);
    EXPECT_TRUE(model->IsFullyClaimed());
}

TEST_F(WeeklyTaskModelTest, IncrementProgressAddsOneForThisWeeksTaskOnly) {
    // Starting at 9 makes the single step visible: 10 is just enough to reach wm_10.
    LoadWeekly("weekly_1", 9);
    ServerCommand("WeeklyTask:IncrementProgress", Json::parse(R"({"DefinitionId": "weekly_1"})"));
    EXPECT_EQ(model->GetCurrentProgress(), 10);
    EXPECT_EQ(Next(), "wm_10");

    // A command for another task must throw and leave the progress alone. The message is compared
    // too, since it names the refused id.
    try {
        ServerCommand("WeeklyTask:IncrementProgress", Json::parse(R"({"DefinitionId": "weekly_2"})"));
        ADD_FAILURE() << "another task's progress was taken";
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.Message(), "'WeeklyTask:IncrementProgress' invalid WeeklyTask id!weekly_2");
    }
    EXPECT_EQ(model->GetCurrentProgress(), 10);
    // The refused command raised no event, so there is one entry from the first command.
    EXPECT_EQ(journal, std::vector<std::string>{"progress"});
}

// The loaded week ended an hour ago and has unclaimed milestones, so the test shows that the new
// week carries neither these nor the last claimed id over.
TEST_F(WeeklyTaskModelTest, RegenerateStartsTheWeekAfreshAndLiftsTheClaimBlock) {
    LoadWeekly("weekly_1", 30, "wm_10", TimeSpan::FromHours(-1));
    model->SetWeeklyTaskRewardClaimBlock(true);
    // The time left goes below zero after the end and is not cut off there.
    EXPECT_LT(model->TimeLeftTillRegenerate(), TimeSpan::Zero);

    ServerCommand("WeeklyTask:Regenerate",
                  Json::parse(R"({"WeeklyTask": {"DefinitionId": "weekly_2", "Progress": 7, "AvailableTo": ")" +
                              Iso(now + TimeSpan::FromDays(7)) + R"("}})"));
    EXPECT_EQ(model->WeeklyTaskId(), WeeklyTaskId("weekly_2"));
    EXPECT_EQ(model->GetCurrentProgress(), 7);
    EXPECT_EQ(model->TimeLeftTillRegenerate(), TimeSpan::FromDays(7));
    EXPECT_FALSE(model->LastClaimedMilestone()) << "left unclaimed rewards are gone";
    EXPECT_TRUE(model->WeeklyTasksNew());
    EXPECT_FALSE(model->WeeklyTaskRewardClaimBlock());
    // The progress of 7 sent with the new week already reaches wm2_5, so the first claim is
    // possible at once.
    EXPECT_EQ(Next(), "wm2_5");
    // Replacing the task raises the changed event alone, not a progress event as well.
    EXPECT_EQ(journal, std::vector<std::string>{"changed"});

    // The new mark stays until it is cleared by this call.
    model->SetWeeklyTasksSeen();
    EXPECT_FALSE(model->WeeklyTasksNew());
}

} // namespace
} // namespace Game::Model::WeeklyTask
