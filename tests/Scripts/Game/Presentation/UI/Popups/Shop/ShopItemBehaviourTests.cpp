/*
 * Drives one shop item card against a market loaded from JSON text and checks what it shows and
 * what a purchase sets off. Market, Slot and Price nest into that text, Start loads it, and Card
 * then builds and initialises the card from ids alone, so Start has to come first. A click shows
 * up in up to three places: the commands in SentNames, the reward flights in collect.played and
 * the owner's event counted in buyClicks. Advance moves time on wherever the card has to refresh
 * after a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"

namespace {

using namespace CardsTesting;
using Game::Presentation::UI::Popups::ShopItemBehaviour;
using System::TimeSpan;

// One market "m1" of the row market_daily (offer_daily_money sells 3, offer_daily_coin has no
// limit) or market_gems (offer_gems_small is a store product).
class ShopItemBehaviourTest : public CardsTest {
protected:
    // The window runs from an hour ago to five hours ahead, so the market is open at `now` and
    // stays open while a test advances less than that. `offers` is pasted into the array as it is,
    // so several slots need commas between them.
    std::string Market(const std::string& row, const std::string& offers) {
        return R"({"Markets": [{"MarketReference": "m1", "DefinitionId": ")" + row + R"(", "AvailableFrom": ")" +
               Iso(now - TimeSpan::FromHours(1)) + R"(", "AvailableTo": ")" + Iso(now + TimeSpan::FromHours(5)) +
               R"(", "Offers": [)" + offers + "]}]}";
    }
    // `purchased` is the count already bought, which the card sets against the offer's limit.
    // `price` is pasted in as it is, so an empty string gives an empty price list, which the card
    // treats as a free offer.
    static std::string Slot(int slot, const std::string& offer, const std::string& price, int purchased = 0,
                            int reward = 5) {
        return R"({"Slot": )" + std::to_string(slot) + R"(, "PurchasedCount": )" + std::to_string(purchased) +
               R"(, "DefinitionId": ")" + offer + R"(", "Cooldown": 0, "Rewards": {"Items": [{"Id": "material",)"
               R"( "Value": "gem", "Amount": )" + std::to_string(reward) +
               R"(, "IsDoubleable": false, "Weight": 0}]}, "Price": {"Items": [)" + price + "]}}";
    }
    // `category` becomes the Id and `value` the Value. For a video price the amount is no quantity
    // but the ad placement: Price("ad", 8, "ad") asks for a view of placement 8.
    static std::string Price(const std::string& value, int amount, const std::string& category = "material") {
        return R"({"Id": ")" + category + R"(", "Value": ")" + value + R"(", "Amount": )" + std::to_string(amount) +
               R"(, "IsDoubleable": false, "Weight": 0})";
    }
    // With `automatic` false the card plays no reward flight on a purchase and leaves that to a
    // later CollectRewards call.
    ShopItemBehaviour* Card(const std::string& offer, bool automatic = true) {
        namespace LiveOps = Content::Templates::Popups::LiveOps;
        // Registers the card templates only if the key is still absent, so further calls reuse
        // them.
        if (!Engine::Templates::Has(LiveOps::ShopItemKey)) LiveOps::RegisterCardTemplates();
        auto* card = LiveOps::Card<ShopItemBehaviour>(*Root(), LiveOps::ShopItemKey, "ShopItem");
        card->_isNuvoCoinShopItem = true;
        root->SetActive(true);
        card->Init(Game::Model::Identifiers::MarketReferenceId("m1"), Game::Model::Identifiers::MarketOfferId(offer),
                   automatic);
        // Stands in for the owner of the card. It is attached after Init, so it counts only what
        // is raised from here on.
        card->BuyClicked += System::Event<ShopItemBehaviour*>::Handler::FromCallable([this](ShopItemBehaviour*) { ++buyClicks; });
        return card;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    static bool CounterShown(const ShopItemBehaviour* card) { return card->_availableCounter->SceneObject()->ActiveSelf(); }
    // Serves offers paid with a currency. Free offers and store products have buttons of their own
    // in the offer manager.
    Quarrowe::Common::UxLibrary::UXLibButton* Currency(const ShopItemBehaviour* card) const {
        return card->_offerManager->_currencyBuyButton.Get();
    }

    int buyClicks = 0;
};

// Forty earlier purchases make no difference to an offer without a limit.
TEST_F(ShopItemBehaviourTest, AnUnlimitedOfferHidesItsBottomRowAndStaysBuyable) {
    Start({{"market", Market("market_daily", Slot(2, "offer_daily_coin", Price("money", 100), 40))}});
    ShopItemBehaviour* card = Card("offer_daily_coin");
    EXPECT_FALSE(Shown(card->_bottomHolder));
    EXPECT_FALSE(Shown(card->_timer));
    EXPECT_FALSE(CounterShown(card));
    ASSERT_TRUE(Currency(card)->Interactable());
    Currency(card)->OnClick();
    // No time passes between the two clicks, so the button has to stay usable straight after a
    // purchase, and each click sends its own command.
    Currency(card)->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"Market:Offer:Purchase", "Market:Offer:Purchase"}));
    EXPECT_EQ(buyClicks, 2);
    ASSERT_EQ(card->ScaledRewards().size(), 1U);
    // The expected amount is read from the card, since the reward in the slot is the amount before
    // scaling.
    const std::string flight = "gem " + std::to_string(card->ScaledRewards()[0].Amount);
    EXPECT_EQ(collect.played, (Strings{flight, flight}));
    EXPECT_TRUE(Currency(card)->Interactable());
}

TEST_F(ShopItemBehaviourTest, ASoldOutLimitShowsZeroLeftAndCannotBeBought) {
    // Three bought out of a limit of three leaves 3 - 3 = 0.
    Start({{"market", Market("market_daily", Slot(1, "offer_daily_money", Price("money", 100), 3))}});
    ShopItemBehaviour* card = Card("offer_daily_money");
    EXPECT_EQ(card->_availableCounter->_availableText->Text(), "0x [GUI108]");
    EXPECT_TRUE(Shown(card->_bottomHolder));
    EXPECT_TRUE(CounterShown(card));
    EXPECT_FALSE(Shown(card->_timer));
    EXPECT_EQ(card->_offerManager->_stateManager->CurrentStateName(), "SoldOut");
}

TEST_F(ShopItemBehaviourTest, APurchaseCountsDownTheLimit) {
    // One of three is already bought, so the counter starts at 3 - 1 = 2 and has to show 1 after
    // the click.
    Start({{"market", Market("market_daily", Slot(1, "offer_daily_money", Price("money", 100), 1))}});
    ShopItemBehaviour* card = Card("offer_daily_money");
    EXPECT_EQ(card->_availableCounter->_availableText->Text(), "2x [GUI108]");
    Currency(card)->OnClick();
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(card->_availableCounter->_availableText->Text(), "1x [GUI108]");
}

TEST_F(ShopItemBehaviourTest, AnOfferWithoutPriceIsAlwaysBuyable) {
    Start({{"market", Market("market_daily", Slot(2, "offer_daily_coin", ""))}});
    ShopItemBehaviour* card = Card("offer_daily_coin");
    EXPECT_TRUE(card->_offerManager->_freeButton->Interactable());
    card->_offerManager->_freeButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"Market:Offer:Purchase"}));
}

TEST_F(ShopItemBehaviourTest, ABrandCoinPurchaseMarksTheCoinsPendingWithoutAFlight) {
    Start({{"market", Market("market_daily", Slot(2, "offer_daily_coin", Price("nuvo_coin", 1)))},
           {"bonus_coins", R"({"BalanceAmount": 10, "HasPendingTransaction": false, "Transactions": []})"}});
    // Ten coins against a price of 1 leave enough for another purchase, so the disabled button at
    // the end can't come from a lack of coins.
    Stock().Add(Game::Model::Identifiers::MaterialId("nuvo_coin"), 10);
    Advance(TimeSpan::FromSeconds(1));
    ShopItemBehaviour* card = Card("offer_daily_coin");
    ASSERT_TRUE(Currency(card)->Interactable());
    Currency(card)->OnClick();
    EXPECT_TRUE(collect.played.empty());
    EXPECT_EQ(SentNames(), (Strings{"Market:Offer:Purchase"}));
    // The model is already pending right after the click, while the button follows only once time
    // has moved on.
    EXPECT_TRUE(context->Get<Game::Model::BonusCoins::BonusCoinsModel>()->HasPendingTransaction());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Currency(card)->Interactable()) << "the pending status refreshed the card";
}

TEST_F(ShopItemBehaviourTest, ARealMoneyTapOnlyTellsTheOwner) {
    Start({{"market", Market("market_gems", Slot(1, "offer_gems_small", Price("money", 0)))}});
    ShopItemBehaviour* card = Card("offer_gems_small");
    // The single product is the one behind this card. The tap has to reach it and the owner, and
    // must send no market command and play no flight.
    ASSERT_EQ(products.size(), 1U);
    card->_offerManager->_inAppPurchasesButton->OnClick();
    EXPECT_EQ(products[0]->bought, 1);
    EXPECT_EQ(buyClicks, 1);
    EXPECT_TRUE(SentNames().empty());
    EXPECT_TRUE(collect.played.empty());
}

TEST_F(ShopItemBehaviourTest, AnOwnerWithoutTheAutomaticFlightCollectsLater) {
    Start({{"market", Market("market_daily", Slot(2, "offer_daily_coin", Price("money", 100), 0, 1))}});
    ShopItemBehaviour* card = Card("offer_daily_coin", false);
    EXPECT_FALSE(card->_cardVisualBehaviour->_materialItemComponentBehaviour->AmountText()->SceneObject()->ActiveSelf())
        << "an amount of one shows no label";
    Currency(card)->OnClick();
    EXPECT_TRUE(collect.played.empty());
    // Only this call starts the flight that the purchase held back.
    card->CollectRewards(nullptr);
    EXPECT_EQ(collect.played, (Strings{"gem " + std::to_string(card->ScaledRewards()[0].Amount)}));
}

// Placement 8 cools down for an hour from a view ten minutes ago.
TEST_F(ShopItemBehaviourTest, ACoolingVideoOfferShowsTheTimerInsteadOfTheCounter) {
    Start({{"market", Market("market_daily", Slot(1, "offer_daily_money", Price("ad", 8, "ad")))},
           {"video_ad", R"({"AdViews": [{"Definition": 8, "At": ")" + Iso(now - TimeSpan::FromMinutes(10)) +
                            R"("}], "CreatedAt": "2026-01-01T00:00:00Z"})"}});
    ShopItemBehaviour* card = Card("offer_daily_money");
    EXPECT_TRUE(Shown(card->_bottomHolder));
    EXPECT_TRUE(Shown(card->_timer));
    EXPECT_FALSE(CounterShown(card));
    // The view was ten minutes ago, so 60 - 10 = 50 minutes takes the clock exactly to the end of
    // the cooldown.
    Advance(TimeSpan::FromMinutes(50));
    RunFrames(2);
    EXPECT_FALSE(Shown(card->_timer));
    EXPECT_TRUE(CounterShown(card));
}

} // namespace
