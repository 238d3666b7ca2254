/*
 * Tests one daily task set through its life: progress, the claim, the end of the day and the
 * request for a new set. Set writes the block and LoadDaily loads it, with a weekly block where
 * one is needed; tests then move the clock with Advance, send the player's claim or act as the
 * backend through ServerCommand. Sent shows what the model asked for and the journal what it
 * raised. An earned reward that is not yet claimed holds back the request for the next set, so the
 * claim and the clock together decide when it goes out.
 */
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/DailyTask/DailyTaskCommands.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"

namespace Game::Model::DailyTask {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// set_1: dt_deliver (3), dt_build (5) and dt_collect (1), two of them for 300 money.
class DailyTaskModelTest : public Testing::LiveOpsTest {
protected:
    // The time left is counted from now, so a negative value makes a set that has already ended.
    // The function is static and cannot read the fixture's clock, which is why now is passed in.
    static std::string Set(const std::string& set, TimeSpan left, int deliver, int build, int collect,
                           const std::string& claimedAt, System::DateTime now) {
        return R"({"DailyTaskSetDefinitionId": ")" + set + R"(", "AvailableTo": ")" + Iso(now + left) +
               R"(", "ClaimedAt": ")" + claimedAt +
               R"(", "Tasks": [{"DailyTaskDefinitionId": "dt_deliver", "Progress": )" + std::to_string(deliver) +
               R"(}, {"DailyTaskDefinitionId": "dt_build", "Progress": )" + std::to_string(build) +
               R"(}, {"DailyTaskDefinitionId": "dt_collect", "Progress": )" + std::to_string(collect) + "}]}";
    }
    void LoadDaily(const std::string& daily, const std::string& weekly = "") {
        std::vector<std::pair<std::string, std::string>> blocks{
            {"daily_task", daily}, {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}};
        if (!weekly.empty()) blocks.emplace_back("weekly_task", weekly);
        // Listening from before the load: the models' second pass may already raise the change.
        Listen<DailyTaskEvents::DailyTaskChangedEvent>(
            [](const DailyTaskEvents::DailyTaskChangedEvent&) -> std::string { return "changed"; });
        Listen<DailyTaskEvents::DailyTaskProgressChangedEvent>(
            [](const DailyTaskEvents::DailyTaskProgressChangedEvent& e) -> std::string {
                return "progress " + e.DailyTaskId.Id();
            });
        LoadWith(blocks);
        model = context->Get<DailyTaskModel>();
    }
    std::vector<std::string> Sent() const { return network.Lines(); }
    // A claim time in the year 1 stands for no claim at all: the model reports a set loaded with
    // it as unclaimed.
    static constexpr const char* Unclaimed = "0001-01-01T00:00:00Z";

    DailyTaskModel* model = nullptr;
};

TEST_F(DailyTaskModelTest, TheRewardIsClaimableOnceEnoughTasksAreCompleteAndUntilClaimed) {
    // A task is complete once its progress reaches its total. 3/0/1 completes dt_deliver (3 of 3)
    // and dt_collect (1 of 1), which makes the two that are needed; 3/0/0 completes one and is not
    // enough.
    const struct {
        int Deliver, Build, Collect;
        bool Claimed;
        int Completed;
        bool Claimable;
    } cases[] = {
        {0, 0, 0, false, 0, false}, {3, 0, 0, false, 1, false}, {3, 0, 1, false, 2, true},
        {9, 0, 0, false, 1, false}, // far beyond its total a task still counts once
        {3, 5, 1, true, 3, false},  // a claimed set is never claimable again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Deliver) + "/" + std::to_string(c.Build) + "/" + std::to_string(c.Collect));
        // Each row needs a fresh context. The framework has already run SetUp once, so the loop
        // tears down first; its last SetUp is then matched by the framework's own TearDown.
        TearDown();
        SetUp();
        LoadDaily(Set("set_1", TimeSpan::FromHours(5), c.Deliver, c.Build, c.Collect,
                      c.Claimed ? Iso(now - TimeSpan::FromHours(1)) : Unclaimed, now));
        EXPECT_EQ(model->CompletedDailyTasksAmount(), c.Completed);
        EXPECT_EQ(model->IsRewardClaimed(), c.Claimed);
        EXPECT_EQ(model->IsRewardClaimable(), c.Claimable);
    }
}

TEST_F(DailyTaskModelTest, TasksAreListedByIdAndProgressGoesToEveryEntryOfTheTask) {
    LoadDaily(Set("set_1", TimeSpan::FromHours(5), 0, 0, 0, Unclaimed, now));
    std::vector<std::string> ids;
    for (const DailyTaskData& task : model->GetDailyTasks()) ids.push_back(task.DailyTaskDefinitionId.Id());
    // The listing is sorted by id, while the stored order stays deliver, build, collect. Tasks[0]
    // further down is therefore dt_deliver.
    EXPECT_EQ(ids, (std::vector<std::string>{"dt_build", "dt_collect", "dt_deliver"}));

    ServerCommand("DailyTask:IncreaseProgress", Json::parse(R"({"DailyTaskDefinitionId": "dt_deliver", "IncreaseBy": 2})"));
    // dt_other is not in the set, so no stored progress changes, yet the progress event is still
    // raised for it.
    ServerCommand("DailyTask:IncreaseProgress", Json::parse(R"({"DailyTaskDefinitionId": "dt_other", "IncreaseBy": 4})"));
    EXPECT_EQ(model->GetData().Tasks[0].Progress, 2);
    // 2 of 3 deliveries do not complete the task.
    EXPECT_EQ(model->CompletedDailyTasksAmount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"progress dt_deliver", "progress dt_other"}));
}

TEST_F(DailyTaskModelTest, AClaimGrantsTheSetsRewardOnce) {
    LoadDaily(Set("set_1", TimeSpan::FromHours(5), 3, 0, 1, Unclaimed, now));
    const std::int32_t money = Stock().GetAmount(MaterialId("money"));
    context->CommandProcessor().Process(DailyTasksClaimRewardsInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")) - money, 300);
    EXPECT_TRUE(model->IsRewardClaimed());
    // The clock has not moved since the load, so the claim time can be compared exactly.
    EXPECT_EQ(model->GetData().ClaimedAt, now);
    EXPECT_EQ(journal, std::vector<std::string>{"changed"});

    context->CommandProcessor().Process(DailyTasksClaimRewardsInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")) - money, 300) << "a second claim is refused";
    // The refused claim is not sent either, so the backend sees a single one.
    EXPECT_EQ(Sent(), std::vector<std::string>{"DailyTasks:ClaimRewards {}"});
}

TEST_F(DailyTaskModelTest, AtStartAnEndedDayWithAnEarnedRewardWaitsForTheClaimThenAsksOneSecondLater) {
    // The set ended five minutes ago with deliver and collect complete, so a reward is waiting
    // when the model starts.
    LoadDaily(Set("set_1", TimeSpan::FromMinutes(-5), 3, 0, 1, Unclaimed, now));
    EXPECT_EQ(journal, std::vector<std::string>{"changed"}) << "the player is prompted to claim";
    EXPECT_TRUE(Sent().empty());
    Advance(TimeSpan::FromSeconds(30));
    EXPECT_TRUE(Sent().empty()) << "no timer while the reward waits";

    context->CommandProcessor().Process(DailyTasksClaimRewardsInput{});
    // The request is due one second after the claim: 0.5 s is too early, and 0.5 + 0.6 = 1.1 s is
    // past it.
    Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Sent(), std::vector<std::string>{"DailyTasks:ClaimRewards {}"});
    Advance(TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"DailyTasks:ClaimRewards {}", "DailyTasks:Regenerate {}"}));
    EXPECT_TRUE(model->WaitingForRegeneration());
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Sent().size(), 2u) << "no second request while the first is unanswered";
}

TEST_F(DailyTaskModelTest, AtStartAnEndedDayWithoutEnoughTasksAsksAtOnceAndBlocksOverdueWeeklyClaims) {
    const std::string weekly = R"({"DefinitionId": "weekly_1", "Progress": 10, "AvailableTo": ")" +
                               Iso(now - TimeSpan::FromHours(1)) + R"("})";
    // One complete task of the two needed leaves no reward to wait for, so the request goes out
    // during the load, without any Advance. The weekly block has progress 10 and ended an hour
    // ago.
    LoadDaily(Set("set_1", TimeSpan::FromMinutes(-5), 3, 0, 0, Unclaimed, now), weekly);
    EXPECT_EQ(Sent(), std::vector<std::string>{"DailyTasks:Regenerate {}"});
    EXPECT_TRUE(model->WaitingForRegeneration());
    EXPECT_TRUE(context->Get<WeeklyTask::WeeklyTaskModel>()->WeeklyTaskRewardClaimBlock());
}

TEST_F(DailyTaskModelTest, TheWeeklyClaimBlockNeedsBothAnOverWeekAndSomethingToClaim) {
    // The daily set is the same in each row, ended and without a reward, so the weekly values
    // alone make the difference. Progress 10 gives something to claim and 5 does not; negative
    // hours mean that the week is over.
    const struct {
        int Progress;
        double HoursLeft;
        bool Blocked;
    } cases[] = {{10, -1, true}, {10, 5, false}, {5, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Progress) + " " + std::to_string(c.HoursLeft));
        TearDown();
        SetUp();
        LoadDaily(Set("set_1", TimeSpan::FromMinutes(-5), 0, 0, 0, Unclaimed, now),
                  R"({"DefinitionId": "weekly_1", "Progress": )" + std::to_string(c.Progress) +
                      R"(, "AvailableTo": ")" + Iso(now + TimeSpan::FromHours(c.HoursLeft)) + R"("})");
        EXPECT_EQ(context->Get<WeeklyTask::WeeklyTaskModel>()->WeeklyTaskRewardClaimBlock(), c.Blocked);
    }
}

TEST_F(DailyTaskModelTest, ARunningDayWakesOneSecondAfterItsEnd) {
    LoadDaily(Set("set_1", TimeSpan::FromSeconds(10), 0, 0, 0, Unclaimed, now));
    // The set ends at 10 s and the model wakes at 11 s, so nothing is sent at 10.5 s and the
    // request is there at 11.1 s.
    Advance(TimeSpan::FromSeconds(10.5));
    EXPECT_TRUE(Sent().empty());
    Advance(TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(Sent(), std::vector<std::string>{"DailyTasks:Regenerate {}"});
}

TEST_F(DailyTaskModelTest, TheBackendsNewSetReplacesTheDataAndArmsTheNextEnd) {
    LoadDaily(Set("set_1", TimeSpan::FromMinutes(-5), 0, 0, 0, Unclaimed, now));
    ASSERT_TRUE(model->WaitingForRegeneration());
    // The new set carries no claim time, which the model also has to read as unclaimed.
    ServerCommand("DailyTasks:Regenerate",
                  Json::parse(R"({"DailyTasks": {"DailyTaskSetDefinitionId": "set_2", "AvailableTo": ")" +
                              Iso(now + TimeSpan::FromSeconds(20)) +
                              R"(", "Tasks": [{"DailyTaskDefinitionId": "dt_collect", "Progress": 0}]}})"));
    EXPECT_EQ(model->CurrentSetId(), DailyTaskSetId("set_2"));
    EXPECT_FALSE(model->WaitingForRegeneration());
    EXPECT_TRUE(model->DailyTasksNew());
    EXPECT_FALSE(model->IsRewardClaimed());
    // The single entry belongs to the new set: the loaded one had ended without a reward, so it
    // raised no prompt.
    EXPECT_EQ(journal, std::vector<std::string>{"changed"});
    model->SetDailyTasksSeen();
    EXPECT_FALSE(model->DailyTasksNew());

    // The request made at the load is removed, so the line expected below has to be a second one.
    // The new set ends at 20 s and its timer fires a second later, which 21.5 s passes.
    network.sent.clear();
    Advance(TimeSpan::FromSeconds(21.5));
    EXPECT_EQ(Sent(), std::vector<std::string>{"DailyTasks:Regenerate {}"}) << "the new set's end asks again";
}

TEST_F(DailyTaskModelTest, WithoutASetNothingIsArmedOrAsked) {
    // The set id is left out while the end lies a day back. With an id, such an end would make the
    // model ask for a new set at once.
    LoadDaily(R"({"AvailableTo": ")" + Iso(now - TimeSpan::FromDays(1)) + R"(", "Tasks": []})");
    EXPECT_FALSE(model->AreTasksSet());
    EXPECT_FALSE(model->IsRewardClaimable());
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(Sent().empty());
    // Without a set the claim is refused before it reaches the network.
    context->CommandProcessor().Process(DailyTasksClaimRewardsInput{});
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace Game::Model::DailyTask
