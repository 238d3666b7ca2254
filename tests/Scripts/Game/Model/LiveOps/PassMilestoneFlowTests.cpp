// The era pass and the event pass build their milestone tables, current step and count of
// unclaimed rewards in one flow, and buy their premium row the same way.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

namespace Game::Model {
namespace {

using namespace Identifiers;

// The JoinedAt and StartedAt of the event run equal this instant, and its later times are offsets
// from it, so moving it moves the whole run together.
const System::DateTime EventStarted = System::DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);

// Builds one row of a pass. An empty last leaves the LastClaimedMilestone key out altogether
// instead of writing an empty string, which is how a row with nothing claimed is loaded. The texts
// are pasted in unescaped, so ids must not contain quotes.
std::string RowJson(const std::string& id, bool purchased, const std::string& last) {
    return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
           (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
}

// The quoted separators are taken literally and K appends the zone, so EventStarted becomes
// 2026-05-01T12:00:00Z.
std::string Iso(System::DateTime time) { return time.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK"); }

// Bar holds the progress made inside the current step and the size of that step, not totals. With
// thresholds 10 and 20, a progress of 15 gives 15 - 10 = 5 out of 20 - 10 = 10.
struct StepCase {
    std::int32_t Progress;
    std::int32_t Index;
    std::pair<std::int32_t, std::int32_t> Bar;
};

// An empty LastFree or LastPremium means that nothing in that row is claimed yet. The purchase
// test takes the first two cases of each list by position: they must have the same progress and no
// claims, the first without the premium row and the second with it.
struct UnclaimedCase {
    std::int32_t Progress;
    const char* LastFree;
    bool Premium;
    const char* LastPremium;
    std::int32_t Unclaimed;
};

// pass_1930: free milestones at 10, 20 and 30, premium ones at 10 and 30.
struct EraPassMember {
    using Model = EraPass::EraPassModel;
    static constexpr const char* PassId = "pass_1930";
    static constexpr const char* FreeRow = "pass_1930_free";
    static constexpr const char* PremiumRow = "pass_1930_premium";
    static constexpr const char* FirstFree = "p1930_free_10";
    static constexpr const char* FirstPremium = "p1930_premium_10";
    static std::vector<std::int32_t> Thresholds() { return {10, 20, 30}; }
    // The index counts from zero. At 25 the thresholds 10 and 20 are passed, so the step is 2 with
    // 5 of 10 done. At 99 every threshold is passed: the index stays on the last step and the bar
    // is full instead of running over.
    static std::vector<StepCase> Steps() {
        return {{0, 0, {0, 10}}, {15, 1, {5, 10}}, {25, 2, {5, 10}}, {99, 2, {10, 10}}};
    }
    // At 25 the free milestones 10 and 20 are reached, giving 2, and the bought premium row adds
    // its milestone at 10, giving 3. With both milestones at 10 claimed, just the free one at 20
    // is left. At 9 nothing is reached yet.
    static std::vector<UnclaimedCase> Unclaimed() {
        return {{25, "", false, "", 2},
                {25, "", true, "", 3},
                {25, "p1930_free_10", true, "p1930_premium_10", 1},
                {9, "", true, "", 0}};
    }
    static std::vector<std::pair<std::string, std::string>> Blocks(const std::string& pass) {
        return {{"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1940"})"},
                {"era_pass", R"({"EraPasses": [)" + pass + "]}"}};
    }
    static std::vector<std::int32_t> Milestones(const Model& model) { return model.GetMilestones(); }
    // Hands out a pointer so that both members have the same shape for the typed tests. It points
    // into the model's own table, so it must not be used after the next LoadPass.
    static const auto* Entries(const Model& model) { return &model.GetMilestoneEntries(); }
    static std::int32_t Index(const Model& model) { return model.GetCurrentMilestoneIndex(); }
    static std::pair<std::int32_t, std::int32_t> Bar(const Model& model) {
        return model.GetMilestoneProgressBarValues();
    }
    static std::int32_t UnclaimedCount(const Model& model) { return model.GetNumberOfUnclaimedRewards(); }
    static void BuyPremium(Model& model) { model.UnlockPremiumPass(EraPassId(PassId), EraPassRowId(PremiumRow)); }
    static const auto* OwnRow(Model& model, const char* row) { return model.FindRowData(EraPassRowId(row)); }
};

// pass_spring_2's regular thresholds 100 (two free milestones and a premium one), 200 (premium)
// and 300 (both); its free end milestones past them are the event pass's own.
struct EventPassMember {
    using Model = EventPass::EventPassModel;
    static constexpr const char* PassId = "pass_spring_2";
    static constexpr const char* FreeRow = "spring2_free";
    static constexpr const char* PremiumRow = "spring2_premium";
    // Two free milestones share threshold 100, and this is the one the table entry is expected to
    // keep.
    static constexpr const char* FirstFree = "s2_free_100b";
    static constexpr const char* FirstPremium = "s2_premium_100";
    // The event pass is read by run but bought by pass id and row id. This id must match the
    // EventRunDefinitionId written in Blocks, or the queries would ask for a run that was not
    // loaded.
    static inline const EventRunId Run{"spring_run_2"};
    static std::vector<std::int32_t> Thresholds() { return {100, 200, 300}; }
    static std::vector<StepCase> Steps() { return {{0, 0, {0, 100}}, {150, 1, {50, 100}}, {250, 2, {50, 100}}}; }
    // At 250 the two free milestones at 100 count as one reward, giving 1. The premium row adds
    // those at 100 and 200, giving 3. Once both rows are claimed up to 100, the premium milestone
    // at 200 is left.
    static std::vector<UnclaimedCase> Unclaimed() {
        return {{250, "", false, "", 1},
                {250, "", true, "", 3},
                {250, "s2_free_100b", true, "s2_premium_100", 1},
                {99, "", true, "", 0}};
    }
    static std::vector<std::pair<std::string, std::string>> Blocks(const std::string& pass) {
        // The run's phases end 10, 30 and 40 minutes after the start. StartTime lies 60 minutes
        // after it, so the pass is read and bought when even ExpireAt has gone by.
        const std::string run =
            R"({"EventDefinitionId": "event_spring", "EventRunDefinitionId": "spring_run_2", "StartedAt": ")" +
            Iso(EventStarted) + R"(", "PrepareFinishAt": ")" + Iso(EventStarted + System::TimeSpan::FromMinutes(10)) +
            R"(", "ProgressionFinishAt": ")" + Iso(EventStarted + System::TimeSpan::FromMinutes(30)) +
            R"(", "ExpireAt": ")" + Iso(EventStarted + System::TimeSpan::FromMinutes(40)) + R"(", "JoinedAt": ")" +
            Iso(EventStarted) + R"("})";
        return {{"player", R"({"Id": "p1", "Level": 1})"},
                {"event", R"({"Events": [)" + run + "]}"},
                {"event_pass", R"({"EventPasses": [)" + pass + "]}"},
                {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}};
    }
    static std::vector<std::int32_t> Milestones(const Model& model) { return model.GetMilestones(Run); }
    static const auto* Entries(const Model& model) { return model.GetMilestoneEntries(Run); }
    static std::int32_t Index(const Model& model) { return model.GetCurrentMilestoneIndex(Run); }
    static std::pair<std::int32_t, std::int32_t> Bar(const Model& model) { return model.GetProgressBarValues(Run); }
    static std::int32_t UnclaimedCount(const Model& model) { return model.GetNumberOfUnclaimedRewards(Run); }
    static void BuyPremium(Model& model) { model.UnlockPremiumPass(EventPassId(PassId), EventPassRowId(PremiumRow)); }
    static const auto* OwnRow(Model& model, const char* row) {
        return model.FindRowData(EventPassId(PassId), EventPassRowId(row));
    }
};

// Member supplies the ids, the expected values and static calls with equal signatures, so that
// each test body below is written once and runs against both models.
template <class Member>
class PassMilestoneFlowTest : public Testing::LiveOpsTest {
protected:
    System::DateTime StartTime() const override { return EventStarted + System::TimeSpan::FromHours(1); }

    // Replaces the whole context, so one test can load several cases without state left over from
    // the last. Pointers taken from the earlier model are stale afterwards. The free row is
    // written as purchased, while premium decides it for the other row. It returns void because
    // the ASSERT macros require that.
    void LoadPass(std::int32_t progress, const std::string& lastFree, bool premium, const std::string& lastPremium) {
        TearDown();
        SetUp();
        const std::string pass = R"({"DefinitionId": ")" + std::string(Member::PassId) + R"(", "Progress": )" +
                                 std::to_string(progress) + R"(, "Rows": [)" +
                                 RowJson(Member::FreeRow, true, lastFree) + "," +
                                 RowJson(Member::PremiumRow, premium, lastPremium) + "]}";
        LoadWith(Member::Blocks(pass));
        model = context->template Get<typename Member::Model>();
        ASSERT_NE(model, nullptr);
    }

    typename Member::Model* model = nullptr;
};

using PassMembers = ::testing::Types<EraPassMember, EventPassMember>;
// Each TYPED_TEST runs once per listed type, with TypeParam as the member. Its base class depends
// on that type, which is why inherited names are reached through this.
TYPED_TEST_SUITE(PassMilestoneFlowTest, PassMembers);

TYPED_TEST(PassMilestoneFlowTest, TheTableHoldsEachThresholdOnceAndMarksTheFirstMilestones) {
    this->LoadPass(0, "", false, "");
    // Comparing the whole vector also checks the order and that shared thresholds are merged: the
    // event pass has three milestones at 100 but lists it once.
    EXPECT_EQ(TypeParam::Milestones(*this->model), TypeParam::Thresholds());
    const auto* table = TypeParam::Entries(*this->model);
    ASSERT_NE(table, nullptr);
    const auto& entries = *table;
    ASSERT_EQ(entries.size(), TypeParam::Thresholds().size());
    const auto& first = entries.at(TypeParam::Thresholds().front());
    // Of two milestones of a row at one threshold the entry holds the later.
    EXPECT_EQ(first.FreeMilestone->IdRaw, TypeParam::FirstFree);
    EXPECT_EQ(first.PremiumMilestone->IdRaw, TypeParam::FirstPremium);
    EXPECT_TRUE(first.FirstPremiumReward);
    const auto& last = entries.at(TypeParam::Thresholds().back());
    EXPECT_FALSE(last.IsFirstFreeReward);
    EXPECT_FALSE(last.FirstPremiumReward);
}

TYPED_TEST(PassMilestoneFlowTest, TheCurrentStepIsTheFirstThresholdAboveTheProgress) {
    for (const StepCase& c : TypeParam::Steps()) {
        SCOPED_TRACE(c.Progress);
        this->LoadPass(c.Progress, "", false, "");
        EXPECT_EQ(TypeParam::Index(*this->model), c.Index);
        EXPECT_EQ(TypeParam::Bar(*this->model), c.Bar);
    }
}

TYPED_TEST(PassMilestoneFlowTest, UnclaimedRewardsCountAfterEachRowsLastClaimAndThePremiumRowOnlyWhenBought) {
    for (const UnclaimedCase& c : TypeParam::Unclaimed()) {
        SCOPED_TRACE(std::to_string(c.Progress) + " " + c.LastFree + " " + c.LastPremium);
        this->LoadPass(c.Progress, c.LastFree, c.Premium, c.LastPremium);
        EXPECT_EQ(TypeParam::UnclaimedCount(*this->model), c.Unclaimed);
    }
}

TYPED_TEST(PassMilestoneFlowTest, BuyingThePremiumRowMarksTheModelsOwnRecordAndCountsItsRewards) {
    // Copied by value, because Unclaimed returns a temporary vector and a reference into it would
    // dangle.
    const UnclaimedCase notBought = TypeParam::Unclaimed().front();
    const UnclaimedCase bought = TypeParam::Unclaimed()[1];
    this->LoadPass(notBought.Progress, "", false, "");
    ASSERT_NE(TypeParam::OwnRow(*this->model, TypeParam::PremiumRow), nullptr);
    EXPECT_FALSE(TypeParam::OwnRow(*this->model, TypeParam::PremiumRow)->Purchased);

    TypeParam::BuyPremium(*this->model);
    // The row is looked up afresh after the purchase, so this sees the record the model itself
    // keeps. The count then rises without a reload, from 2 to 3 for the era pass and from 1 to 3
    // for the event pass.
    EXPECT_TRUE(TypeParam::OwnRow(*this->model, TypeParam::PremiumRow)->Purchased);
    EXPECT_EQ(TypeParam::UnclaimedCount(*this->model), bought.Unclaimed);
    EXPECT_EQ(TypeParam::OwnRow(*this->model, "no_such_row"), nullptr);
}

} // namespace
} // namespace Game::Model
