// The shop's popups on their shipped templates: the failed payment and purchases unavailable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/SwipeGesture.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Popups::PaymentFailedPopupParameters;
using Quarrowe::Common::Popups::PopupState;

// The registry is a function-local static: it is built on the first call and outlives the tests,
// so the reference handed out by Models() stays valid.
const Game::Model::ModelRegistry& ShopPopupModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Era::EraModel, M::Warehouse::WarehouseModel, M::Boost::BoostModel>();
    return registry;
}

// Loads a minimal player on the shipped templates and limits the game to the models listed in
// ShopPopupModels.
class ShopShippedPopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return ShopPopupModels(); }

    // The popups start last, when the templates and the player state they build on are in place.
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co"})"}});
        StartPopups();
    }
    // Moves time in steps of a tenth of a second, so Seconds(1) makes ten updates. Animations and
    // the work that follows them get several updates to finish in, which one large jump would not
    // give.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds * 10; ++i) Advance(System::TimeSpan::FromSeconds(0.1));
    }
};

TEST_F(ShopShippedPopupsTest, TryingAgainAfterAFailedPaymentClosesThePopupBeforeThePurchaseStartsAgainOnce) {
    struct Case {
        std::string Name;
        bool WithCallback;
    };
    // The second case shows that the popup closes even when there is no purchase to start again.
    for (const Case& c : {Case{"with the purchase's callback", true}, Case{"without a callback", false}}) {
        SCOPED_TRACE(c.Name);
        std::vector<PopupState> stateAtRetry;
        // Declared ahead of the callback, which captures it by reference. It is filled in after
        // opening, so it points to the popup by the time the button is clicked.
        PaymentFailedPopupBehaviour* popup = nullptr;
        PaymentFailedPopupParameters parameters;
        if (c.WithCallback) parameters.TryAgainCallback = [&] { stateAtRetry.push_back(popup->State()); };
        Popups().Open(parameters);
        Seconds(1);
        popup = Top<PaymentFailedPopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        auto& tryAgain = popup->_modularComponent->Buttons.front();
        ASSERT_TRUE(tryAgain->Interactable());

        tryAgain->Button->Click();
        EXPECT_FALSE(tryAgain->Interactable()) << "a second quick tap finds the button disabled";
        // No time passes between the two clicks, so only the disabled button keeps the callback
        // from running twice.
        tryAgain->Button->Click();
        if (c.WithCallback) {
            ASSERT_EQ(stateAtRetry.size(), 1u) << "the purchase starts again once";
            EXPECT_NE(stateAtRetry.front(), PopupState::Open) << "the popup is closing when the purchase restarts";
        }
        Seconds(1);
        EXPECT_EQ(Popups().Get("payment_failed"), nullptr);
    }
}

TEST_F(ShopShippedPopupsTest, PurchasesUnavailableStaysOpenOnItsButtonAndClosesOnItsCloseButton) {
    Popups().Open(PurchaseUnavailablePopupParameters{});
    Seconds(1);
    auto* popup = Top<PurchaseUnavailablePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    auto& tryAgain = popup->_modularComponent->Buttons.front();
    EXPECT_TRUE(tryAgain->Interactable());
    tryAgain->Button->Click();
    Seconds(1);
    // Comparing with the first pointer shows that the same popup stayed open, not that a new one
    // took its place.
    EXPECT_EQ(Popups().Get("purchase_unavailable"), popup) << "its button does nothing";
    ASSERT_FALSE(popup->CloseButtons.empty());
    popup->CloseButtons.front()->Click();
    Seconds(1);
    EXPECT_EQ(Popups().Get("purchase_unavailable"), nullptr);
}

TEST_F(ShopShippedPopupsTest, PiggyBanksShowFourStatePagesAndPageByTheEndOfASwipe) {
    using SwipeGesture = Utils::InputGestures::Gestures::SwipeGesture;
    using Phase = Game::Presentation::Managers::Gestures::InputGesturePhase;
    using Engine::UIGraph::GraphSystem;
    using Engine::UIGraph::RecordedGraphEvent;
    // The recording belongs to GraphSystem as a whole and not to this test, which is why the test
    // ends by stopping and clearing it.
    GraphSystem::StartRecording();
    Popups().Open(PiggyBanksPopupParameters{});
    Seconds(1);
    auto* popup = Top<PiggyBanksPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_piggyBanks.size(), 4u);
    std::vector<std::string> states;
    for (const auto& page : popup->_piggyBanks) states.push_back(page->_stateManager->CurrentStateName());
    // Each page sits in a different state, and the order of the pages matters here.
    EXPECT_EQ(states, (std::vector<std::string>{"OfferLocked", "OfferUnlocked", "OfferMaxReward", "OfferLastChange"}));
    const PiggyBankBehaviour& first = *popup->_piggyBanks[0];
    EXPECT_TRUE(first._milestoneReward01->IsTooltipShown());
    EXPECT_EQ(first._milestoneReward01->_topText->Text(), "Example Text 01");
    EXPECT_EQ(first._milestoneReward01->_bottomText->Text(), "Example 999");
    EXPECT_FALSE(first._milestoneReward02->IsTooltipShown());
    EXPECT_EQ(popup->_pagesManager->PageIndex(), 0);
    EXPECT_EQ(popup->_pagesManager->CountOfPages(), 4);

    // What the pages asked their shared graph for, from now on.
    const auto pageEvents = [] {
        std::vector<std::string> sent;
        // Keeps the recorded order, which the check on leaving and coming pages relies on. Events
        // received from the graphs and sent events with other names are dropped.
        for (const auto& event : GraphSystem::Recorded()) {
            if (event.Direction == RecordedGraphEvent::Kind::Sent &&
                (event.EventName == "OnActivate" || event.EventName == "OnDeactivate"))
                sent.push_back(event.EventName);
        }
        return sent;
    };
    // Drops what opening the popup recorded. The swipe at the first page comes after this, so the
    // later check for exactly two events also shows that it switched no page.
    GraphSystem::ClearRecorded();
    SwipeGesture swipe;
    swipe.SwipeDirection = SwipeGesture::Direction::FromLeftToRight;
    // The result says that the swipe was taken, not that the page changed.
    EXPECT_TRUE(popup->OnSwipe(Phase::Ended, swipe)) << "every swipe is taken";
    Seconds(1);
    EXPECT_EQ(popup->_pagesManager->PageIndex(), 0) << "no page before the first";
    swipe.SwipeDirection = SwipeGesture::Direction::FromRightToLeft;
    // The direction would lead to page 1, so it is the phase alone that holds the page back.
    EXPECT_TRUE(popup->OnSwipe(Phase::Began, swipe));
    EXPECT_EQ(popup->_pagesManager->PageIndex(), 0) << "only the end of a swipe moves";
    EXPECT_TRUE(popup->OnSwipe(Phase::Ended, swipe));
    Seconds(1);
    EXPECT_EQ(popup->_pagesManager->PageIndex(), 1);
    EXPECT_EQ(pageEvents(), (std::vector<std::string>{"OnDeactivate", "OnActivate"}))
        << "page 0 leaves, then page 1 comes";
    swipe.SwipeDirection = SwipeGesture::Direction::FromUpToDown;
    EXPECT_TRUE(popup->OnSwipe(Phase::Ended, swipe));
    EXPECT_EQ(popup->_pagesManager->PageIndex(), 1) << "a vertical swipe does nothing";

    // Page 1 is the current page by now, the one in the state OfferUnlocked.
    popup->_piggyBanks[1]->_purchaseButton->Button->Click();
    Seconds(1);
    EXPECT_EQ(Popups().Get("piggy_banks"), popup) << "the purchase button does nothing";
    GraphSystem::StopRecording();
    GraphSystem::ClearRecorded();
}

} // namespace
