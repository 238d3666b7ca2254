/*
 * Loads an era pass with a free and a premium row and checks its progress tables, its unclaimed
 * count, the claiming of milestones, the buying of the premium row and the updates sent by the
 * backend. LoadPass builds the JSON, fetches the model and records pass and year events as text.
 * Claims go through the command processor with a copy of the row record, and the tests then
 * compare stock, journal and messages. Which pass is current follows from the player's era, so
 * unlocking an era changes the answers as well.
 */
#include "Scripts/Game/Model/EraPass/EraPassModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Era/EraUnlockNextCommand.h"
#include "Scripts/Game/Model/EraPass/EraPassCommands.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

namespace Game::Model::EraPass {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;

// pass_1930: free milestones at 10, 20 (a year) and 30, premium ones at 10 and 30.
class EraPassModelTest : public Testing::LiveOpsTest {
protected:
    // The 1930 pass with that progress; a last claimed milestone per row ("" for none).
    void LoadPass(std::int32_t progress, const std::string& lastFree = "", bool premiumBought = false,
                  const std::string& lastPremium = "", const std::string& era = "1930", const std::string& more = "") {
        // The claim key is left out when no milestone was claimed, so a fresh row has no last
        // claim at all.
        const auto row = [](const std::string& id, bool purchased, const std::string& last) {
            return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
                   (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
        };
        // The free row is always marked as purchased, while the premium row follows the flag.
        const std::string pass = R"({"DefinitionId": "pass_1930", "Progress": )" + std::to_string(progress) +
                                 R"(, "Rows": [)" + row("pass_1930_free", true, lastFree) + "," +
                                 row("pass_1930_premium", premiumBought, lastPremium) + "]}";
        // The era's second year, ten years on.
        const std::string secondYear = std::to_string(std::stoi(era) + 10);
        // The player starts in the second year, 1940 for the era 1930, so one year reward leads to
        // 1950. The era must be a number for this sum, and any text in "more" has to begin with
        // its own comma.
        LoadWith({{"era", R"({"DefinitionId": ")" + era + R"(", "YearDefinitionId": ")" + secondYear + R"("})"},
                  {"era_pass", R"({"EraPasses": [)" + pass + more + "]}"}});
        model = context->Get<EraPassModel>();
        Listen<EraPassEvents::EraPassChangedEvent>(
            [](const EraPassEvents::EraPassChangedEvent& e) -> std::string { return "changed " + e.EraPassId.Id(); });
        Listen<EraPassEvents::EraPassEraYearClaimed>([](const EraPassEvents::EraPassEraYearClaimed& e) -> std::string {
            return "year claimed " + e.EraPassMilestoneId.Id();
        });
        Listen<EraPassEvents::EraPassMilestoneClaimed>(
            [](const EraPassEvents::EraPassMilestoneClaimed& e) -> std::string {
                return "claimed " + e.EraPassMilestoneId.Id();
            });
        Listen<EraPassEvents::EraPassBoughtEvent>(
            [](const EraPassEvents::EraPassBoughtEvent& e) -> std::string { return "bought " + e.EraPassId.Id(); });
        Listen<EraPassEvents::EraPassUnlockedEvent>(
            [](const EraPassEvents::EraPassUnlockedEvent& e) -> std::string { return "unlocked " + e.EraPassId.Id(); });
        Listen<EraPassEvents::EraPassHasUnClaimedRewards>(
            [](const EraPassEvents::EraPassHasUnClaimedRewards&) -> std::string { return "unclaimed waiting"; });
        Listen<Era::EraModelEvents::EraYearChangedEvent>(
            [](const Era::EraModelEvents::EraYearChangedEvent&) -> std::string { return "year changed"; });
    }
    // Goes to the model directly and not through a command, which is enough to raise the "bought"
    // event.
    void BuyPremium() { model->UnlockPremiumPass(EraPassId("pass_1930"), EraPassRowId("pass_1930_premium")); }
    // The model's own row record.
    EraPassRowData Row(const char* id) { return *model->FindRowData(EraPassRowId(id)); }
    // The row is read and copied before the command runs, so the input carries the state before
    // the claim. A row missing from the loaded pass would dereference a null pointer.
    void Claim(const char* milestone, const char* row, bool doubled = false) {
        context->CommandProcessor().Process(
            EraPassClaimMilestoneRewardsInput{EraPassMilestoneId(milestone), Row(row), doubled});
    }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }

    EraPassModel* model = nullptr;
};

TEST_F(EraPassModelTest, TheTablesOfTheCurrentPassFollowItsProgress) {
    LoadPass(25);

    EXPECT_EQ(model->GetMilestones(), (std::vector<std::int32_t>{10, 20, 30}));
    // Progress 25 has passed 10 and 20, so the index, counted from 0, points at 30, the milestone
    // being worked on.
    EXPECT_EQ(model->GetCurrentMilestoneIndex(), 2);
    // The bar counts within the current step: 25 - 20 = 5 out of 30 - 20 = 10. The total below
    // counts from zero.
    EXPECT_EQ(model->GetMilestoneProgressBarValues(), std::make_pair(5, 10));
    EXPECT_EQ(model->GetTotalProgressBarValues(), std::make_pair(25, 30));
    // Reached and open are the free milestones at 10 and 20.
    EXPECT_EQ(model->GetNumberOfUnclaimedRewards(), 2) << "the premium row is not bought";
    // One entry per threshold joins the milestones of both rows. At 20 there is a free one alone,
    // so the premium side is null there.
    const auto& entries = model->GetMilestoneEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at(10).FreeMilestone->IdRaw, "p1930_free_10");
    EXPECT_EQ(entries.at(10).PremiumMilestone->IdRaw, "p1930_premium_10");
    EXPECT_TRUE(entries.at(10).IsFirstFreeReward);
    EXPECT_TRUE(entries.at(10).FirstPremiumReward);
    EXPECT_EQ(entries.at(20).PremiumMilestone, nullptr);
    EXPECT_FALSE(entries.at(30).IsFirstFreeReward);

    BuyPremium();
    EXPECT_EQ(journal, std::vector<std::string>{"bought pass_1930"});
    EXPECT_TRUE(model->HasPurchasePremiumPass());
    // The purchase opens the premium milestone at 10 at once, as its threshold was already
    // reached: 2 + 1 = 3.
    EXPECT_EQ(model->GetNumberOfUnclaimedRewards(), 3);
}

TEST_F(EraPassModelTest, TheUnclaimedCountStartsAfterEachRowsLastClaim) {
    struct Case {
        std::int32_t Progress;
        const char* LastFree;
        bool Premium;
        const char* LastPremium;
        std::int32_t Unclaimed;
    };
    // With progress 30 and both rows claimed up to 10, free 20, free 30 and premium 30 are left,
    // which makes 3. Progress 10 with nothing claimed gives one in each row, so a threshold counts
    // as soon as it is met.
    for (const Case& c : {Case{25, "p1930_free_10", false, "", 1}, Case{25, "p1930_free_20", false, "", 0},
                          Case{30, "p1930_free_10", true, "p1930_premium_10", 3}, Case{9, "", true, "", 0},
                          Case{10, "", true, "", 2}}) {
        SCOPED_TRACE(std::to_string(c.Progress) + " " + c.LastFree + " " + c.LastPremium);
        TearDown();
        SetUp();
        LoadPass(c.Progress, c.LastFree, c.Premium, c.LastPremium);
        EXPECT_EQ(model->GetNumberOfUnclaimedRewards(), c.Unclaimed);
    }
}

TEST_F(EraPassModelTest, TheNextEraOpensOnceTheTopIsReachedAndEveryOwnedRewardClaimed) {
    // A claimed p1930_free_30 stands for the whole free row, since a row stores just its last
    // claimed milestone.
    LoadPass(30, "p1930_free_30");
    EXPECT_TRUE(model->HasMaxedProgress());
    EXPECT_TRUE(model->HasCollectedAllRewards());
    EXPECT_TRUE(model->CanEnterNewEra()) << "the premium row counts only once bought";

    // Buying premium adds two open rewards, at 10 and 30, and so closes the way to the next era
    // until both are claimed. They are claimed in rising order, since the count starts after the
    // last claim.
    BuyPremium();
    EXPECT_FALSE(model->CanEnterNewEra());
    Claim("p1930_premium_10", "pass_1930_premium");
    EXPECT_FALSE(model->CanEnterNewEra());
    Claim("p1930_premium_30", "pass_1930_premium");
    EXPECT_TRUE(model->CanEnterNewEra());
    // At the top the index stays on the last milestone, so the bar shows 30 - 20 = 10 of 10 and
    // does not run past the end.
    EXPECT_EQ(model->GetMilestoneProgressBarValues(), std::make_pair(10, 10)) << "the last step, full";
}

TEST_F(EraPassModelTest, ADoubledClaimGivesDoubleableItemsTwice) {
    struct Case {
        bool VideoAd;
        bool Doubled;
        std::int32_t Gems;
    };
    for (const Case& c : {Case{false, false, 5}, Case{false, true, 10}, Case{true, false, 10}}) {
        SCOPED_TRACE(std::string(c.VideoAd ? "video ad" : "plain") + (c.Doubled ? " doubled" : ""));
        TearDown();
        SetUp();
        // Both lists are emptied by hand so that the checks below see the events and the single
        // message of this case alone.
        journal.clear();
        network.sent.clear();
        LoadPass(25);
        const std::int32_t gems = Amount("gem");
        const std::int32_t money = Amount("money");
        // The video ad has a command of its own without a doubling flag, and it doubles by itself:
        // 5 gems become 10.
        if (c.VideoAd) {
            context->CommandProcessor().Process(EraPassClaimMilestoneRewardsWithVideoAdInput{
                EraPassMilestoneId("p1930_free_10"), Row("pass_1930_free")});
        } else {
            Claim("p1930_free_10", "pass_1930_free", c.Doubled);
        }
        EXPECT_EQ(Amount("gem") - gems, c.Gems);
        // Doubling is decided per item, so the money of the same milestone stays at 100 in all
        // three cases.
        EXPECT_EQ(Amount("money") - money, 100) << "not doubleable";
        EXPECT_EQ(Row("pass_1930_free").LastClaimedMilestone, EraPassMilestoneId("p1930_free_10"));
        EXPECT_EQ(journal, (std::vector<std::string>{"changed pass_1930", "claimed p1930_free_10"}));
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_FALSE(network.sent[0].SendImmediately);
    }
    // The last case was the video ad. Its message carries the row as it was before the claim,
    // hence the null for the last claimed milestone.
    EXPECT_EQ(network.Lines()[0], R"(EraPass:ClaimMilestoneRewardsWithVideoAd {"DefinitionId":"p1930_free_10",)"
                                  R"("EraPassRowData":{"DefinitionId":"pass_1930_free","Purchased":true,"LastClaimedMilestone":null}})");
}

TEST_F(EraPassModelTest, AYearMilestoneMovesTheYearOnBeforeTheClaimIsAnnounced) {
    LoadPass(25, "p1930_free_10");

    Claim("p1930_free_20", "pass_1930_free");

    EXPECT_EQ(context->Get<Era::EraModel>()->GetCurrentEraYear(), EraYearId("1950"));
    // The year moves from 1940 to 1950 first, so whoever hears of the claim already finds the new
    // year. A year milestone raises its own event in addition to the general one, which comes
    // last.
    EXPECT_EQ(journal, (std::vector<std::string>{"year changed", "changed pass_1930", "year claimed p1930_free_20",
                                                 "claimed p1930_free_20"}));
}

TEST_F(EraPassModelTest, TwoMilestonesOfARowAtOneThresholdMakeOneEntryOfTheLater) {
    // Loaded without LoadPass, which can write no other pass than pass_1930. No listeners are
    // registered here, so the journal plays no part.
    LoadWith({{"era", R"({"DefinitionId": "1950", "YearDefinitionId": "1950"})"},
              {"era_pass", R"({"EraPasses": [{"DefinitionId": "pass_1950", "Progress": 0, "Rows": [)"
                           R"({"DefinitionId": "pass_1950_free"}, {"DefinitionId": "pass_1950_premium"}]}]})"}});
    model = context->Get<EraPassModel>();

    EXPECT_EQ(model->GetMilestones(), std::vector<std::int32_t>{50});
    // Entries are keyed by threshold, so a second free milestone at 50 replaces the first, and the
    // list of milestones holds 50 once.
    EXPECT_EQ(model->GetMilestoneEntries().at(50).FreeMilestone->IdRaw, "p1950_free_b");
    EXPECT_EQ(model->GetCurrentMilestoneIndex(), 0);
    // Before the first milestone the step starts from zero, which gives 0 of 50.
    EXPECT_EQ(model->GetMilestoneProgressBarValues(), std::make_pair(0, 50));
    // Nothing is reached or claimed at progress 0, so the answer does not depend on what the
    // player has earned.
    EXPECT_TRUE(model->IsLocomotivePremium(LocomotiveId("loco_event_1")));
    EXPECT_FALSE(model->IsLocomotiveFree(LocomotiveId("loco_event_1")));
}

TEST_F(EraPassModelTest, TheBackendRaisesProgressAndUnlocksTheNextErasPass) {
    LoadPass(25);
    ServerCommand("EraPass:IncreaseProgress", Json{{"DefinitionId", "pass_1930"}, {"IncreasedBy", 5}});
    EXPECT_EQ(model->GetProgress(), 30);
    // 25 + 5 reaches the top, but the index stays at 2, the last valid one, and does not move on
    // to 3.
    EXPECT_EQ(model->GetCurrentMilestoneIndex(), 2);
    EXPECT_TRUE(model->HasMaxedProgress());
    // The notice about waiting rewards comes before the change itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"unclaimed waiting", "changed pass_1930"}));

    journal.clear();
    ServerCommand("EraPass:IncreaseProgress", Json{{"DefinitionId", "pass_1950"}, {"IncreasedBy", 5}});
    EXPECT_EQ(model->GetProgress(), 30) << "a pass the player does not hold";
    // The events still go out for a pass the player does not hold and name that pass, so a
    // listener cannot take them as proof that progress changed.
    EXPECT_EQ(journal, (std::vector<std::string>{"unclaimed waiting", "changed pass_1950"}));

    // In 1950 the player has no pass until the backend sends it.
    context->CommandProcessor().Process(Era::EraUnlockNextInput{});
    // The era is 1950 now, so pass_1930 is no longer the current pass and its progress no longer
    // answers for it. Code that runs between the unlock of the era and that of the pass has to
    // expect null.
    EXPECT_EQ(model->CurrentEraPassData(), nullptr);
    journal.clear();
    ServerCommand("EraPass:Unlock", Json::parse(R"({"EraPass": {"DefinitionId": "pass_1950", "Progress": 50, "Rows": [)"
                                                R"({"DefinitionId": "pass_1950_free"}]}})"));
    ASSERT_NE(model->CurrentEraPassData(), nullptr);
    EXPECT_EQ(model->CurrentEraPassData()->DefinitionId, EraPassId("pass_1950"));
    EXPECT_EQ(model->GetMilestones(), std::vector<std::int32_t>{50});
    // The backend sent the free row alone, and the second part of the pair is null accordingly.
    EXPECT_EQ(model->GetEraPasses().second, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"unclaimed waiting", "unlocked pass_1950"}));
    EXPECT_TRUE(log.Contains("Unlocking era pass pass_1950"));
}

TEST_F(EraPassModelTest, AnEraPassRewardBuysItsRow) {
    LoadPass(25);
    EXPECT_EQ(model->GetEraPassIdForEra(EraId("1930")), std::optional<EraPassId>(EraPassId("pass_1930")));
    // An era without a pass gives an empty optional, not an empty id.
    EXPECT_EQ(model->GetEraPassIdForEra(EraId("1970")), std::nullopt);

    // The item names the row to buy, not the pass, whereas the event that follows names the pass
    // the row belongs to.
    GameModelExtensions::AddReward(
        *context, ValueObjects::Item(::Definitions::ItemCategoryEnum::era_pass, "pass_1930_premium", 1));

    EXPECT_TRUE(model->HasPurchasePremiumPass());
    EXPECT_EQ(journal, std::vector<std::string>{"bought pass_1930"});
}

} // namespace
} // namespace Game::Model::EraPass
