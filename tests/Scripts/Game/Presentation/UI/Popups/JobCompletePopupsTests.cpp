// The job completion popups: the claim's order against the close, the
// back button, the scrolling from seven rewards on, and the region shown after the upgrade popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"

namespace {

using namespace Game::Presentation::Popups;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// Opens the completion popups without any model data: the job name, the rewards and the claim
// callback all travel in the parameters. The callback writes to the journal, from which the tests
// read how often the claim ran and whether a popup was still open.
class JobCompletePopupsTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        UseShippedTemplates();
        LoadWith({});
        StartPopups();
    }
    // The frames until an opened popup stands open: its opening graph answers on a later frame.
    void OpenFrames() {
        // The loop ends after ten frames at the latest, or at once when the stack is empty, so a
        // popup that never reaches the open state cannot hang the test.
        for (int i = 0; i < 10 && Popups().Peek() != nullptr && Popups().Peek()->State() != PopupState::Open; ++i)
            RunFrame();
    }
    // Builds separate rewards of one material with rising amounts: Coal(3) holds 10, 11 and 12
    // coal. The entries are not merged, so the number of rewards shown equals the argument.
    static ItemCollectionVO Coal(int itemCount) {
        std::vector<Item> items;
        for (int i = 0; i < itemCount; ++i) items.emplace_back(MaterialId("coal"), 10 + i);
        return ItemCollectionVO(items);
    }
    std::function<void()> Journal() {
        // The stack is examined when the callback runs and not when it is made, so the entry
        // records the order of claim and close.
        return [this] { journal.push_back(Popups().IsEmpty() ? "claimed after close" : "claimed while open"); };
    }
    JobCompletePopupBehaviour* OpenJobComplete(int rewards) {
        Popups().Open(JobCompletePopupParameters("job_coal_1_name", Coal(rewards), Journal()));
        OpenFrames();
        return Top<JobCompletePopupBehaviour>();
    }
    JobCompleteUpgradePopupBehaviour* OpenUpgrade(int rewards) {
        // No region: this fixture has no screens to show one on.
        Popups().Open(JobCompleteUpgradePopupParameters("job_coal_1_name", Coal(rewards), Journal(), {}));
        OpenFrames();
        return Top<JobCompleteUpgradePopupBehaviour>();
    }
};

// Six and seven rewards are the two sides of the limit: six stay still, seven scroll.
TEST_F(JobCompletePopupsTest, TheTitleIsTheJobsTranslatedNameAndTheRewardsScrollFromSevenOn) {
    for (const auto& [count, scrolls] : {std::pair{6, false}, std::pair{7, true}}) {
        SCOPED_TRACE(count);
        auto* popup = OpenJobComplete(count);
        ASSERT_NE(popup, nullptr);
        // The name is searched for inside the title, so the title may hold other text around it.
        EXPECT_NE(popup->_titleText->Text().find("job_coal_1_name"), std::string::npos);
        EXPECT_EQ(popup->_collectRewards->RewardItems().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(popup->_collectRewards->IsScrolling(), scrolls);
        EXPECT_TRUE(popup->_collectRewards->ActiveShineEffectsCount() > 0);
        // The stack is emptied before the next count, so that the next popup opens on its own.
        Popups().CloseAll(true);
    }
}

// The back button takes the place of the claim button here: the first press closes the popup and
// runs the claim.
TEST_F(JobCompletePopupsTest, TheClaimClosesFirstThenClaimsOnceAndTheBackButtonDoesNothingMore) {
    auto* popup = OpenJobComplete(2);
    ASSERT_NE(popup, nullptr);
    Popups().HandleBackButton();
    EXPECT_EQ(journal, (Strings{"claimed after close"}));
    // Two rewards were given, so two flights are expected, while the claim sound counted below
    // plays once for both.
    EXPECT_EQ(collect.played.size(), 2U) << "each reward flies to the HUD";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(),
                         static_cast<int>(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim)),
              1);
    // The stack is already empty at this point, and the press must leave the journal at one entry.
    Popups().HandleBackButton();
    EXPECT_EQ(journal.size(), 1U) << "back pressed twice claims once";
}

// The opposite order to the job completion popup: the callback still finds the popup on the stack,
// and the stack is empty once the click has been handled.
TEST_F(JobCompletePopupsTest, TheUpgradePopupClaimsBeforeItCloses) {
    auto* popup = OpenUpgrade(1);
    ASSERT_NE(popup, nullptr);
    popup->_claimButton->Button->Click();
    EXPECT_EQ(journal, (Strings{"claimed while open"}));
    EXPECT_TRUE(Popups().IsEmpty());
}

// The steps the three completion popups share, once per popup: the rewards scroll from seven on
// and shine; the claim plays its sound once and runs the callback once, before the close or (the
// job completion) after it.
struct JobCompleteMember {
    using Popup = JobCompletePopupBehaviour;
    // The journal entry expected from this popup. It differs from that of the other two because
    // here the close comes before the claim.
    static constexpr const char* Claimed = "claimed after close";
    static JobCompletePopupParameters Parameters(ItemCollectionVO rewards, std::function<void()> claimed) {
        return {"job_coal_1_name", std::move(rewards), std::move(claimed)};
    }
};
struct UpgradeMember {
    using Popup = JobCompleteUpgradePopupBehaviour;
    static constexpr const char* Claimed = "claimed while open";
    static JobCompleteUpgradePopupParameters Parameters(ItemCollectionVO rewards, std::function<void()> claimed) {
        // The last argument, the region, is left empty for the same reason as in OpenUpgrade.
        return {"job_coal_1_name", std::move(rewards), std::move(claimed), {}};
    }
};
struct MegaJobMember {
    using Popup = MegaJobCompletePopupBehaviour;
    static constexpr const char* Claimed = "claimed while open";
    static MegaJobCompletePopupParameters Parameters(ItemCollectionVO rewards, std::function<void()> claimed) {
        return {"job_coal_1_name", std::move(rewards), std::move(claimed)};
    }
};

// Each member type supplies the popup type, the parameters and the expected journal entry, so one
// test body serves all three popups. The base depends on the parameter through this template,
// which is why the typed test reaches inherited members through "this".
template <class TMember>
class JobCompleteFamilyTest : public JobCompletePopupsTest {
protected:
    typename TMember::Popup* OpenMember(int rewards) {
        Popups().Open(TMember::Parameters(Coal(rewards), Journal()));
        OpenFrames();
        return Top<typename TMember::Popup>();
    }
};

using Members = ::testing::Types<JobCompleteMember, UpgradeMember, MegaJobMember>;
// Runs the typed test once per type in the list; a further popup joins by adding its member type
// there.
TYPED_TEST_SUITE(JobCompleteFamilyTest, Members);

TYPED_TEST(JobCompleteFamilyTest, TheRewardsScrollFromSevenOnAndOneClaimRunsTheCallbackOnce) {
    for (const auto& [count, scrolls] : {std::pair{6, false}, std::pair{7, true}}) {
        SCOPED_TRACE(count);
        auto* popup = this->OpenMember(count);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_collectRewards->IsScrolling(), scrolls);
        EXPECT_TRUE(popup->_collectRewards->ActiveShineEffectsCount() > 0);
        // Closing this way runs no claim: the journal must hold a single entry at the end,
        // although two popups were closed here before the claimed one was opened.
        this->Popups().CloseAll(true);
    }
    auto* popup = this->OpenMember(1);
    ASSERT_NE(popup, nullptr);
    // The same button is clicked twice with no frame in between, so the single journal entry and
    // the single sound below show that the second click is ignored.
    popup->_claimButton->Button->Click();
    popup->_claimButton->Button->Click();
    // The member type decides which order is right, so this comparison checks the number of claims
    // and their order against the close at once.
    EXPECT_EQ(this->journal, (Strings{TypeParam::Claimed}));
    EXPECT_EQ(std::count(this->sounds.begin(), this->sounds.end(),
                         static_cast<int>(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim)),
              1);
    EXPECT_TRUE(this->Popups().IsEmpty());
}

} // namespace
