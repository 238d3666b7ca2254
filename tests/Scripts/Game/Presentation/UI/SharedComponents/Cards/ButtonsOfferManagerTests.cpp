/*
 * Checks which buy button an offer card shows, when that button can be pressed and what a tap
 * leads to. A test starts the game state, takes a block from the fixture and hands it an offer
 * with the card's predicate and a recording callback. The buyable switch drives the predicate, and
 * results land in lists for callbacks, shown texts, loaded icons, store products and shown ads,
 * which keep growing through a test. Time-based behaviour is driven by advancing the clock. The
 * last test covers the counter label that tells how many purchases are left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"

namespace {

using namespace CardsTesting;
using Game::Presentation::UI::Cards::AvailableCounterBehaviour;
using Game::Presentation::UI::Cards::ButtonsOfferManager;
using OfferType = ButtonsOfferManager::OfferType;
using System::TimeSpan;

class ButtonsOfferManagerTest : public CardsTest {};

// "offer_daily_money" sells 3 per market and "offer_gems_small" is a store product.
TEST_F(ButtonsOfferManagerTest, AMarketOfferShowsTheButtonOfItsKindOfPrice) {
    Start();
    struct Case {
        const char* name;
        Game::Model::Market::MarketOffer offer;
        const char* state;
        OfferType type;
    };
    // Sold out means that the bought count equals the limit: 3 of 3 gives SoldOut, while 4 shows
    // the currency button. The store offer carries a money price too, but being a store product
    // decides its button. The remaining rows use an offer without a limit, so that the kind of
    // price alone makes the difference.
    const std::vector<Case> cases{
        {"limit reached", Offer("offer_daily_money", "money", 1500, 3), "SoldOut", OfferType::SoldOut},
        {"bought beyond the limit", Offer("offer_daily_money", "money", 1500, 4), "Currency", OfferType::Currency},
        {"unlimited", Offer("offer_daily_coin", "money", 1500, 7), "Currency", OfferType::Currency},
        {"real money", Offer("offer_gems_small", "money", 1500), "InAppPurchase", OfferType::IAP},
        {"video", Offer("offer_daily_coin", "ad", 7), "VideoAd", OfferType::Video},
        {"gems", Offer("offer_daily_coin", "gem", 20), "Gems", OfferType::Gem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared root is dropped before each case, so that a block's state does not carry over
        // from one row to the next.
        root = nullptr;
        ButtonsOfferManager* block = ActiveBlock();
        block->SetMarketOffer(c.offer, predicate, Record());
        EXPECT_EQ(State(block), c.state);
        EXPECT_EQ(block->Type(), c.type);
    }
    // Six offers were set but a single product was requested, so the offers that are not sold
    // through the store leave it alone.
    ASSERT_EQ(products.size(), 1U);
    EXPECT_EQ(products[0]->ReferenceId(), Game::Model::Identifiers::PaymentReferenceId(
                                              "offer_market", "offer_gems_small", 1, 1));
}

TEST_F(ButtonsOfferManagerTest, ACurrencyPriceShowsItsIconAndGroupedAmount) {
    Start();
    ButtonsOfferManager* block = ActiveBlock();
    buyable = false;
    block->SetMarketOffer(Offer("offer_daily_coin", "money", 1500), predicate, Record());
    EXPECT_EQ(block->_currencyBuyButton->Text->Text(), "1 500");
    EXPECT_EQ(assets->loaded, (Strings{"CurrencyBuyButtonIcon item money"}));
    EXPECT_FALSE(block->_currencyBuyButton->Interactable()) << "the card's predicate decides";
    // Changing the predicate's answer does not reach the button by itself; the card has to call
    // RefreshButtonInteractable() for it to be asked again.
    buyable = true;
    block->RefreshButtonInteractable();
    EXPECT_TRUE(block->_currencyBuyButton->Interactable());
}

// A tap on a disabled button has two outcomes. At 1500 the player has the money, so the card is
// told and can explain why it refuses; at 9000 the missing means are reported by a text and the
// card hears nothing.
TEST_F(ButtonsOfferManagerTest, ADisabledTapReachesTheCardOnlyWhenThePlayerHasTheMeans) {
    Start();
    ButtonsOfferManager* block = ActiveBlock();
    buyable = false;
    block->SetMarketOffer(Offer("offer_daily_coin", "money", 1500), predicate, Record());
    block->_currencyBuyButton->OnClick();
    EXPECT_EQ(calls, (Strings{"disabled"}));
    EXPECT_TRUE(texts.shown.empty());

    block->SetMarketOffer(Offer("offer_daily_coin", "money", 9000), predicate, Record());
    block->_currencyBuyButton->OnClick();
    EXPECT_EQ(calls, (Strings{"disabled"})) << "too little money";
    EXPECT_EQ(texts.shown, (Strings{"[GUI230] 2"}));

    buyable = true;
    block->RefreshButtonInteractable();
    // The price is still 9000 here, yet the tap counts as enabled: whether the button is enabled
    // comes from the predicate alone, and the balance matters just for disabled taps.
    block->_currencyBuyButton->OnClick();
    EXPECT_EQ(calls, (Strings{"disabled", "enabled"}));
}

// Price 2 is within the balance of 3, so the pending transaction is what silences the tap: neither
// the card nor a text responds. Price 5 exceeds the balance and still shows the text, so missing
// means are reported even while a transaction is pending.
TEST_F(ButtonsOfferManagerTest, ABrandCoinPriceWaitsForThePendingTransaction) {
    Start({{"bonus_coins", R"({"BalanceAmount": 3, "HasPendingTransaction": true, "Transactions": []})"}});
    ButtonsOfferManager* block = ActiveBlock();
    buyable = false;
    block->SetMarketOffer(Offer("offer_daily_coin", "nuvo_coin", 2), predicate, Record());
    ASSERT_EQ(block->Type(), OfferType::Currency);
    block->_currencyBuyButton->OnClick();
    EXPECT_TRUE(calls.empty()) << "a transaction is pending";
    EXPECT_TRUE(texts.shown.empty());

    block->SetMarketOffer(Offer("offer_daily_coin", "nuvo_coin", 5), predicate, Record());
    block->_currencyBuyButton->OnClick();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(texts.shown, (Strings{"[GUI230] 2"})) << "the balance is 3";

    // The pending status changing refreshes the button from the card's predicate.
    buyable = true;
    // The event is triggered asynchronously, so time is advanced before the button is read. The
    // predicate was switched just before it, and no refresh is called by hand, which leaves the
    // event as the cause of the change.
    context->EventAggregator()->TriggerAsync(Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated{});
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(block->_currencyBuyButton->Interactable());
}

TEST_F(ButtonsOfferManagerTest, ARegularOfferShowsOnlyTheFreeOrTheCurrencyButton) {
    Start();
    ButtonsOfferManager* block = ActiveBlock();
    // The same gem price on a market offer would select the gem button, so the kind of offer takes
    // part in the choice and not just the price.
    const auto diesel = context->Definitions()->Get<Definitions::RegularContentOfferDefinition>("offer_loco_diesel");
    block->SetRegularContentOffer(*diesel, predicate, Record());
    EXPECT_EQ(State(block), "Currency") << "gems on a regular offer are a plain material price";
    EXPECT_EQ(block->_currencyBuyButton->Text->Text(), "50");
    EXPECT_EQ(assets->loaded, (Strings{"CurrencyBuyButtonIcon item gem"}));

    Definitions::RegularContentOfferDefinition free;
    free.IdRaw = "offer_free";
    free.PricesJson = R"({"Items":[{"Id":"material","Value":"17","Amount":1,"IsDoubleable":false,"Weight":0}]})";
    buyable = false;
    // The free button follows the card's predicate like the paid ones: costing nothing does not
    // make it pressable.
    block->SetRegularContentOffer(free, predicate, Record());
    EXPECT_EQ(State(block), "Free");
    EXPECT_FALSE(block->_freeButton->Interactable());
}

TEST_F(ButtonsOfferManagerTest, EachEnabledStoreTapStartsOnePurchase) {
    Start();
    ButtonsOfferManager* block = ActiveBlock();
    block->SetMarketOffer(Offer("offer_gems_small", "money", 0), predicate, Record());
    ASSERT_EQ(products.size(), 1U);
    // The label comes from the store product and not from the amount of 0 in the market offer.
    EXPECT_EQ(block->_inAppPurchasesButton->Text->Text(), "0.99 EUR");
    // Two taps in a row start two purchases, because the product's state has not changed in
    // between. It is the Processing state below that holds further taps back.
    block->_inAppPurchasesButton->OnClick();
    block->_inAppPurchasesButton->OnClick();
    EXPECT_EQ(products[0]->bought, 2);
    EXPECT_EQ(calls, (Strings{"enabled", "enabled"}));

    // The product's change reaches the button without a new offer being set. While it is
    // processing, a tap neither buys nor calls the card, so both counts stay at 2.
    products[0]->Change(FakeProduct::PurchaseState::Processing);
    EXPECT_EQ(block->_inAppPurchasesButton->Text->Text(), "[GUI541]...");
    block->_inAppPurchasesButton->OnClick();
    EXPECT_EQ(products[0]->bought, 2);
    EXPECT_EQ(calls.size(), 2U);
}

// Placement 8 cools down for an hour; the ads service allows the next ad five minutes after that.
TEST_F(ButtonsOfferManagerTest, ACoolingVideoCountsDownAndTurnsInteractableByItself) {
    // The last view was ten minutes ago, which leaves 50 of the 60 minutes of cool-down, while the
    // ads service is ready after 55. The button waits for the later of the two, hence 55m 0s on
    // the timer.
    Start({{"video_ad", R"({"AdViews": [{"Definition": 8, "At": ")" + Iso(now - TimeSpan::FromMinutes(10)) +
                            R"("}], "CreatedAt": "2026-01-01T00:00:00Z"})"}});
    ads->nextAd = now + TimeSpan::FromMinutes(55);
    ads->rewarded = true;
    ButtonsOfferManager* block = ActiveBlock();
    int rechecks = 0;
    // Set before the offer, so that the action is in place when the countdown begins. It counts
    // how often the block reports the video as available.
    block->SetOnVideoAdAvailableAction([&rechecks] { ++rechecks; });
    block->SetMarketOffer(Offer("offer_daily_coin", "ad", 8), predicate, Record());
    ASSERT_EQ(block->Type(), OfferType::Video);
    auto* video = block->_videoAdButton->_button.Get();
    EXPECT_FALSE(video->Interactable());
    EXPECT_FALSE(block->HasVideoRewardAvailable());
    EXPECT_EQ(block->_videoAdButton->_timer->_timer->Text->Text(), "55m 0s");
    video->OnClick();
    EXPECT_TRUE(ads->shown.empty()) << "a disabled tap shows no video";

    Advance(TimeSpan::FromMinutes(50));
    EXPECT_FALSE(video->Interactable()) << "the cool-down is over, the ads service is not ready";
    EXPECT_EQ(rechecks, 0);
    Advance(TimeSpan::FromMinutes(5));
    // The clock now stands exactly at the 55 minutes. The frames give the block its chance to
    // notice, and it has to enable the button and report once without any call from the test.
    RunFrames(2);
    EXPECT_TRUE(video->Interactable());
    EXPECT_EQ(rechecks, 1);
    EXPECT_EQ(block->_videoAdButton->_timer->_timer->Text->Text(), "0s");

    video->OnClick();
    EXPECT_EQ(ads->shown, (std::vector{Game::Presentation::Managers::AdPlacementId::EventPassDoubleReward}));
    EXPECT_EQ(calls, (Strings{"enabled"}));
    // An ad that ends without a reward must not count as a purchase: the card is not called again
    // and the player gets a text.
    ads->rewarded = false;
    video->OnClick();
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_EQ(texts.shown, (Strings{"[SYS015] 2"}));
}

// A counter without a function counts as available, so a card that never sets one is not blocked.
// With a function the answer follows its numbers: 0 left is unavailable, while the pair 2 and 5 is
// available.
TEST_F(ButtonsOfferManagerTest, ACounterTellsWhatIsLeft) {
    Start();
    auto* counter = PassPopupsTesting::Rect(Root()->Transform(), "Counter")->SceneObject()->AddComponent<AvailableCounterBehaviour>();
    counter->_availableText = PassPopupsTesting::Text(counter->Transform(), "CounterText");
    root->SetActive(true);
    EXPECT_TRUE(counter->IsAvailable()) << "no function set";
    counter->Init(AvailableCounterBehaviour::CountFunction([] { return 0; }));
    EXPECT_EQ(counter->_availableText->Text(), "0x [GUI108]");
    EXPECT_FALSE(counter->IsAvailable());

    auto* limited = PassPopupsTesting::Rect(Root()->Transform(), "Limit")->SceneObject()->AddComponent<AvailableCounterBehaviour>();
    limited->_availableText = PassPopupsTesting::Text(limited->Transform(), "LimitText");
    // The two wrapper types select the form of the label: a count is written before the text as
    // "0x", a limit after it as "2/5".
    limited->Init(AvailableCounterBehaviour::LimitFunction([] { return std::pair{2, 5}; }));
    EXPECT_EQ(limited->_availableText->Text(), "[GUI108] 2/5");
    EXPECT_TRUE(limited->IsAvailable());
}

} // namespace
