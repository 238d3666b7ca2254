/*
 * Checks two popups that hand out goods: one grants a fixed reward, the other lets the player
 * choose an amount with a slider. Their callbacks write to the journal, flown rewards go to a list
 * of played animations and explanatory texts to a list of shown ones, so a test can tell granting,
 * animation and refusal apart. Opening runs two frames before the popup is read, whereas a claim
 * is checked directly after the click. Tests that loop over cases close the popups at the end of a
 * pass, so the next one starts afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimMaterialSliderPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Quarrowe::Common::Popups::PopupState;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Strings = std::vector<std::string>;

class ClaimPopupsTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        UseShippedTemplates();
        LoadWith({});
        StartPopups();
    }

    // Makes items of one material with rising amounts: Coal(3) holds 10, 11 and 12. The panel is
    // expected to show them as separate items, not as one sum.
    static ItemCollectionVO Coal(int itemCount) {
        std::vector<Item> items;
        for (int i = 0; i < itemCount; ++i) items.emplace_back(MaterialId("coal"), 10 + i);
        return ItemCollectionVO(items);
    }
    ClaimPopupBehaviour* OpenClaim(ItemCollectionVO reward) {
        // The callback notes whether the popup stack is already empty when the reward is granted,
        // which turns the order of closing and granting into something a test can compare.
        Popups().Open(ClaimPopupParameters(std::move(reward), [this] {
            journal.push_back(Popups().IsEmpty() ? "granted after close" : "granted while open");
        }));
        RunFrames(2);
        return Top<ClaimPopupBehaviour>();
    }
    ClaimMaterialSliderPopupBehaviour* OpenSlider(int claimable, int capacity) {
        // The callback writes the chosen amount as text, so "20" in the journal means that 20 was
        // passed to the caller.
        Popups().Open(ClaimMaterialSliderPopupParameters([this](int amount) { journal.push_back(std::to_string(amount)); },
                                                         claimable, capacity, MaterialId("coal")));
        RunFrames(2);
        return Top<ClaimMaterialSliderPopupBehaviour>();
    }
};

TEST_F(ClaimPopupsTest, TheRewardPanelScrollsFromSevenItemsOn) {
    // Six and seven lie on either side of the limit, so moving it by one in either direction fails
    // a case.
    for (const auto& [count, scrolls] : {std::pair{6, false}, std::pair{7, true}}) {
        SCOPED_TRACE(count);
        auto* popup = OpenClaim(Coal(count));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_collectRewards->RewardItems().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(popup->_collectRewards->IsScrolling(), scrolls);
        EXPECT_TRUE(popup->_collectRewards->ActiveShineEffectsCount() > 0);
        Popups().CloseAll(true);
    }
}

TEST_F(ClaimPopupsTest, AClaimFliesTheRewardsClosesThePopupAndThenGrantsOnce) {
    auto* popup = OpenClaim(Coal(2));
    ASSERT_NE(popup, nullptr);
    // Keeps its own reference to the button, because it is clicked again after the popup has
    // closed.
    Engine::Ref<UXLibButton> button = popup->_claimButton;
    EXPECT_TRUE(button->Interactable());
    button->Button->Click();
    // No frames run between the click and this check, so flying, closing and granting must be
    // finished within the click itself.
    EXPECT_EQ(journal, (Strings{"granted after close"}));
    EXPECT_EQ(collect.played.size(), 2U) << "each material of the panel flies to the HUD";
    // The close sound of the popup base may follow, depending on its cooldown.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(),
                         static_cast<int>(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim)),
              1);
    EXPECT_TRUE(Popups().IsEmpty());
    button->Button->Click();
    EXPECT_EQ(journal.size(), 1U) << "the closed popup's button is unbound";
}

TEST_F(ClaimPopupsTest, TheBackButtonClaimsOnlyWhileTheClaimButtonIsInteractable) {
    auto* popup = OpenClaim(Coal(1));
    ASSERT_NE(popup, nullptr);
    // Disabling the button by hand puts the popup in the state of a running claim. Once it is
    // enabled again, the back button closes and grants just as a click would.
    popup->_claimButton->SetInteractable(false);
    Popups().HandleBackButton();
    EXPECT_EQ(popup->State(), PopupState::Open) << "a claim under way: back does nothing";
    EXPECT_TRUE(journal.empty());
    popup->_claimButton->SetInteractable(true);
    Popups().HandleBackButton();
    EXPECT_EQ(journal, (Strings{"granted after close"}));
    EXPECT_TRUE(Popups().IsEmpty());
}

TEST_F(ClaimPopupsTest, AScreenChangeClosesTheClaimPopupWithoutGranting) {
    ASSERT_NE(OpenClaim(Coal(1)), nullptr);
    context->EventAggregator()->Trigger(Game::Behaviour::OnScreenChangedEvent{});
    RunFrames(2);
    EXPECT_TRUE(Popups().IsEmpty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(collect.played.empty());
    // A second screen change after the close shows that the popup no longer reacts to the event.
    context->EventAggregator()->Trigger(Game::Behaviour::OnScreenChangedEvent{});
    EXPECT_TRUE(journal.empty()) << "the handler went with the popup";
}

TEST_F(ClaimPopupsTest, TheSliderRunsFromOneToWhatIsClaimableAndFitsStartingAtHalf) {
    // Max is the smaller of claimable and capacity, and Start is half of it rounded down, but at
    // least 1. So 40 claimable with room for 25 gives 25 and 12, while a maximum of 1 starts at 1
    // instead of 0.
    const struct {
        int Claimable, Capacity, Max, Start;
    } cases[] = {{40, 25, 25, 12}, {10, 500, 10, 5}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Claimable) + " of " + std::to_string(c.Capacity));
        auto* popup = OpenSlider(c.Claimable, c.Capacity);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_slider->MinValue(), 1.0F);
        EXPECT_EQ(popup->_slider->MaxValue(), static_cast<float>(c.Max));
        EXPECT_EQ(popup->_slider->ValueWholeNumber(), c.Start);
        EXPECT_EQ(popup->_regularSupplyMaterial->Text->Text(), std::to_string(c.Start));
        // This label shows the full claimable amount, such as 40, even where the slider ends at
        // 25.
        EXPECT_EQ(popup->_availableRegularSupplyMaterial->Text->Text(), std::to_string(c.Claimable));
        EXPECT_TRUE(popup->_claimButton->Interactable());
        Popups().CloseAll(true);
    }
    EXPECT_EQ(assets->loaded.front(), "AvailableIcon icon_coal") << "both icons show the material";
}

TEST_F(ClaimPopupsTest, AConfirmedAmountGoesToTheCallerAfterTheCloseAndFliesFromTheChosenAmount) {
    auto* popup = OpenSlider(40, 25);
    ASSERT_NE(popup, nullptr);
    // 20 lies within the slider's range of 1 to 25 and differs from the starting 12, so the
    // results below must come from the chosen value.
    popup->_slider->SetValueWholeNumber(20);
    popup->_claimButton->Button->Click();
    EXPECT_EQ(journal, (Strings{"20"}));
    EXPECT_EQ(collect.played, (Strings{"coal 20"}));
    EXPECT_TRUE(Popups().IsEmpty());
}

TEST_F(ClaimPopupsTest, WithNoRoomTheSliderIsDisabledAtZeroAndTheButtonExplains) {
    // Either number being zero leaves nothing to claim. The lower end then drops from 1 to 0,
    // which keeps the range valid as 0 to 0.
    for (const auto& [claimable, capacity] : {std::pair{40, 0}, std::pair{0, 25}}) {
        SCOPED_TRACE(std::to_string(claimable) + " of " + std::to_string(capacity));
        // The texts are cleared for each pass because both cases expect the same single message.
        // The journal needs no clearing, as it has to stay empty throughout.
        texts.shown.clear();
        auto* popup = OpenSlider(claimable, capacity);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_slider->MinValue(), 0.0F);
        EXPECT_EQ(popup->_slider->MaxValue(), 0.0F);
        EXPECT_EQ(popup->_slider->ValueWholeNumber(), 0);
        EXPECT_EQ(popup->_regularSupplyMaterial->Text->Text(), "0");
        EXPECT_FALSE(popup->_claimButton->Interactable());
        // A click on the disabled button still reaches the popup, which answers with a text and
        // stays open.
        popup->_claimButton->Button->Click();
        EXPECT_EQ(texts.shown, (Strings{"[GUI171] 2"}));
        EXPECT_EQ(popup->State(), PopupState::Open);
        EXPECT_TRUE(journal.empty());
        Popups().CloseAll(true);
    }
}

TEST_F(ClaimPopupsTest, TheCapacityBarShowsTheWarehousesOccupancy) {
    auto* popup = OpenSlider(40, 25);
    ASSERT_NE(popup, nullptr);
    // Compared with the warehouse itself instead of fixed numbers, so the test holds for whatever
    // stock the fixture loads.
    EXPECT_EQ(popup->_capacityProgressBar->InternalData().maxValue, Stock().Capacity());
    EXPECT_EQ(popup->_capacityProgressBar->InternalData().currentValue, Stock().Occupancy());
}

} // namespace
