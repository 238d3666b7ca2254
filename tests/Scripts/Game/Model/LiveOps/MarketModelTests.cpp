/*
 * Checks the market model through the path the game uses: generated JSON blocks are loaded, then
 * time, server commands or player input act on the model. What follows is read from three places:
 * the model's own lookups, the journal of market events and the commands caught by the network
 * double. Markets must be loaded before a test uses the model pointer or expects journal entries,
 * because the loading helper sets the one and registers the listeners for the other.
 */
#include "Scripts/Game/Model/Market/MarketModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/MarketCommands.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"

namespace Game::Model::Market {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// market_gems is not refreshable, market_daily is (and comes first in the gem tab by its order).
class MarketModelTest : public Testing::LiveOpsTest {
protected:
    // One generated market; its window ends after the given seconds from the start.
    std::string Market(const std::string& reference, const std::string& market, double endsIn,
                       const std::string& offers) {
        // The window is worked out from the time at the call, so a market generated after the
        // clock has moved gets a later window. Times are written in whole seconds, so a fraction
        // in endsIn would be lost. The offers are pasted in as they are, with the caller putting
        // commas between them.
        return R"({"MarketReference": ")" + reference + R"(", "DefinitionId": ")" + market +
               R"(", "AvailableFrom": ")" + Iso(now - TimeSpan::FromHours(1)) + R"(", "AvailableTo": ")" +
               Iso(now + TimeSpan::FromSeconds(endsIn)) + R"(", "Offers": [)" + offers + "]}";
    }
    static std::string Offer(int slot, const std::string& offer, const std::string& priceMaterial, int price,
                             int purchased = 0) {
        // Whatever its id, a generated offer grants 5 gems and has one price entry; the purchase
        // test counts on that 5.
        return R"({"Slot": )" + std::to_string(slot) + R"(, "PurchasedCount": )" + std::to_string(purchased) +
               R"(, "DefinitionId": ")" + offer +
               R"(", "Cooldown": 0, "Rewards": {"Items": [{"Id": "material",)"
               R"( "Value": "gem", "Amount": 5, "IsDoubleable": false, "Weight": 0}]}, "Price": {"Items": [)"
               R"({"Id": "material", "Value": ")" +
               priceMaterial + R"(", "Amount": )" + std::to_string(price) +
               R"(, "IsDoubleable": false, "Weight": 0}]}})";
    }
    // Call it once for each set-up: a second call on the same context would register the listeners
    // again and double the journal lines. It names the warehouse itself, so the base helper adds
    // no default one, and the 5000 money cover the prices paid in these tests.
    void LoadMarkets(const std::string& markets) {
        LoadWith({{"market", R"({"Markets": [)" + markets + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000},)"
                                R"( {"DefinitionId": "gem", "Amount": 100}]})"}});
        model = context->Get<MarketModel>();
        // Registered after the load, so the journal starts with what the test itself causes.
        Listen<MarketModelEvents::MarketChangedEvent>(
            [](const MarketModelEvents::MarketChangedEvent& e) -> std::string {
                return "changed " + e.MarketReferenceId.Id();
            });
        Listen<MarketModelEvents::MarketRemovedEvent>(
            [](const MarketModelEvents::MarketRemovedEvent& e) -> std::string {
                return "removed " + e.MarketReferenceId.Id();
            });
        Listen<MarketModelEvents::MarketRefreshedEvent>(
            [](const MarketModelEvents::MarketRefreshedEvent& e) -> std::string {
                return "refreshed " + e.MarketReferenceId.Id();
            });
    }
    // Keeps the order of the model's own list, which the expiry and replacement tests compare.
    std::vector<std::string> References() const {
        std::vector<std::string> references;
        for (const MarketData& market : model->GetData().Markets) references.push_back(market.MarketReference.Id());
        return references;
    }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }

    // Points into the current application, so it has to be fetched again after a new SetUp;
    // LoadMarkets does that.
    MarketModel* model = nullptr;
};

TEST_F(MarketModelTest, LookupsFollowTheListTheRowsOrderAndTheMarketRow) {
    // Slot 2 is written before slot 1 to give the sorting something to do, and two markets share
    // the definition market_daily so that single and plural lookups differ.
    LoadMarkets(Market("m_gems", "market_gems", 3600,
                       Offer(2, "offer_gems_small", "gem", 1) + "," + Offer(1, "offer_gems_small", "gem", 2, 4)) +
                "," + Market("m_spring", "market_spring", 3600, Offer(1, "offer_spring_gems", "money", 10, 1)) + "," +
                Market("m_daily", "market_daily", 3600, Offer(1, "offer_daily_money", "money", 10, 2)) + "," +
                Market("m_daily_2", "market_daily", 3600, Offer(1, "offer_daily_money", "money", 10, 1)));

    const MarketData* gems = model->GetMarketDataByReference(MarketReferenceId("m_gems"));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Offers[0].Slot, 1) << "offers are sorted by slot at load";
    // Two markets match this definition; the first in the list is returned.
    EXPECT_EQ(model->GetMarketData(MarketId("market_daily"))->MarketReference, MarketReferenceId("m_daily"));
    EXPECT_EQ(model->GetMarketDataByReference(MarketReferenceId("nothing")), nullptr);

    std::vector<std::string> tab;
    // The tab holds both daily markets and m_gems, but not m_spring. m_gems is first in the loaded
    // list and last here, so the definitions' order decides.
    for (const MarketData* market : model->GetMarketsDataByCategory(MarketCategoryId("gem")))
        tab.push_back(market->MarketReference.Id());
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab.back(), "m_gems") << "market_daily's order comes first";
    EXPECT_EQ(model->GetMarketsDataByMarketId(MarketId("market_daily")).size(), 2u);

    // The 0 belongs to slot 2, while slot 1 has 4 purchases, so the lookup goes by slot number and
    // not by position. An unused slot gives null.
    EXPECT_EQ(model->GetMarketDataByReferenceAndSlot(MarketReferenceId("m_gems"), 2)->PurchasedCount, 0);
    EXPECT_EQ(model->GetMarketDataByReferenceAndSlot(MarketReferenceId("m_gems"), 3), nullptr);
    // The offer is in m_daily with 2 purchases and in m_daily_2 with 1; the first match wins.
    EXPECT_EQ(model->GetMarketOffer(MarketOfferId("offer_daily_money"))->PurchasedCount, 2);
    // Sums over both markets of the definition, 2 + 1 = 3, leaving out the 4 of m_gems and the 1
    // of m_spring.
    EXPECT_EQ(model->GetTotalPurchasedOffers(MarketId("market_daily")), 3) << "the other markets do not count";
    EXPECT_EQ(model->GetTotalPurchasedOffers(MarketId("market_gems")), 4);

    // From here the checks read the fixture definitions, so the prices and counts written into the
    // rows above have no part in them.
    auto& definitions = context->RequireDefinitions();
    const auto offer = definitions.Get<::Definitions::MarketOfferDefinition>("offer_gems_small");
    EXPECT_TRUE(offer->IsInApp());
    EXPECT_EQ(offer->PaymentReferenceId().ToString(), "v1|offer_market|offer_gems_small|1|1");
    EXPECT_EQ(offer->BonusRewards().GetMaterialAmount(MaterialId("gem")), 5);
    EXPECT_EQ(definitions.Get<::Definitions::MarketOfferPresentationDefinition>(offer->OfferPresentationId().Id())
                  ->ShopElement(),
              MarketOfferShopElementId("big"));
}

TEST_F(MarketModelTest, AnExpiredMarketGoesAtTheFirstCheckAfterItsWindowAndARefreshableOneIsAskedAnew) {
    LoadMarkets(Market("m_gems", "market_gems", 2, Offer(1, "offer_gems_small", "gem", 1)) + "," +
                Market("m_daily", "market_daily", 2, Offer(1, "offer_daily_money", "money", 10)) + "," +
                Market("m_spring", "market_spring", 3600, Offer(1, "offer_spring_gems", "money", 10)));

    // After two steps of a second the time equals AvailableTo exactly. The market must still be
    // there, so the end of the window is inclusive.
    Advance(TimeSpan::FromSeconds(1));
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(References().size(), 3u) << "a window that ends now has not passed";
    EXPECT_TRUE(journal.empty());

    // One second past the end both short markets leave the list in the same update. m_daily is
    // gone as well until the backend sends a new one, which is why it is reported as changed and
    // not as removed.
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(References(), std::vector<std::string>{"m_spring"});
    EXPECT_EQ(journal, (std::vector<std::string>{"changed m_daily", "removed m_gems", "changed m_gems"}))
        << "the later market first; only the one that is not refreshable is removed for good";
    EXPECT_EQ(network.Lines(), std::vector<std::string>{R"(Market:Refresh {"MarketReference":"m_daily"})"});
    EXPECT_FALSE(network.sent[0].SendImmediately);

    journal.clear();
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(journal.empty()) << "nothing more to expire";
}

TEST_F(MarketModelTest, TheBackendsMarketReplacesTheOneOfItsReferenceAtTheEnd) {
    LoadMarkets(Market("m_daily", "market_daily", 3600, Offer(1, "offer_daily_money", "money", 10, 2)) + "," +
                Market("m_gems", "market_gems", 3600, Offer(1, "offer_gems_small", "gem", 1)));

    // The new m_daily leaves its old first place and goes behind m_gems. Its offers again come
    // with slot 2 first, so sorting must happen here as well as at load.
    ServerCommand("Market:Refresh", Json::parse(R"({"Market": )" +
                                                Market("m_daily", "market_daily", 7200,
                                                       Offer(2, "offer_daily_coin", "nuvo_coin", 1) + "," +
                                                           Offer(1, "offer_daily_money", "money", 10)) +
                                                "}"));
    EXPECT_EQ(References(), (std::vector<std::string>{"m_gems", "m_daily"}));
    // Looked up after the command, since the list has been rearranged and an earlier pointer could
    // not be relied on.
    const MarketData* daily = model->GetMarketDataByReference(MarketReferenceId("m_daily"));
    EXPECT_EQ(daily->Offers[0].Slot, 1);
    EXPECT_EQ(daily->Offers[0].PurchasedCount, 0) << "the counts go with the old market";

    // A reference the model does not hold yet is simply added at the end. Neither command writes a
    // removed or changed line, only a refreshed one.
    ServerCommand("Market:Refresh",
                  Json::parse(R"({"Market": )" +
                              Market("m_new", "market_spring", 60, Offer(1, "offer_spring_gems", "money", 1)) + "}"));
    EXPECT_EQ(References(), (std::vector<std::string>{"m_gems", "m_daily", "m_new"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"refreshed m_daily", "refreshed m_new"}));
}

TEST_F(MarketModelTest, APurchasePaysTheMaterialPriceAndGrantsTheRewardUnlessPaidInTheMakersCoin) {
    // Purchased is the count expected afterwards; Money and Gems are differences from the amounts
    // before the purchase.
    struct Case {
        const char* PriceMaterial;
        std::int32_t Slot;
        std::int32_t Purchased;
        std::int32_t Money;
        std::int32_t Gems;
    };
    // With money, 250 is paid, 5 gems arrive and the count becomes 1. With nuvo_coin the amounts
    // and the count stay as they were, yet the command is still sent and the market still reported
    // as changed.
    for (const Case& c : {Case{"money", 1, 1, -250, 5}, Case{"nuvo_coin", 2, 0, 0, 0}}) {
        SCOPED_TRACE(c.PriceMaterial);
        // The framework runs SetUp once for the whole test, so each case rebuilds the application
        // by hand; otherwise the second would start from the first one's stock and counts. The
        // journal and the sent commands are cleared separately so that nothing from before counts.
        TearDown();
        SetUp();
        journal.clear();
        network.sent.clear();
        LoadMarkets(
            Market("m_daily", "market_daily", 3600,
                   Offer(1, "offer_daily_money", "money", 250) + "," + Offer(2, "offer_daily_coin", "nuvo_coin", 1)));
        const std::int32_t money = Amount("money");
        const std::int32_t gems = Amount("gem");

        context->CommandProcessor().Process(MarketOfferPurchaseInput{MarketReferenceId("m_daily"), c.Slot});

        EXPECT_EQ(model->GetMarketDataByReferenceAndSlot(MarketReferenceId("m_daily"), c.Slot)->PurchasedCount,
                  c.Purchased);
        EXPECT_EQ(Amount("money") - money, c.Money);
        EXPECT_EQ(Amount("gem") - gems, c.Gems);
        EXPECT_EQ(journal, std::vector<std::string>{"changed m_daily"});
        // An assertion, because the next lines index the first command and must not run on an
        // empty list.
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_EQ(network.Lines()[0],
                  R"(Market:Offer:Purchase {"MarketReference":"m_daily","Slot":)" + std::to_string(c.Slot) + "}");
        EXPECT_FALSE(network.sent[0].SendImmediately);
    }

    // An offer the model does not hold: refused, nothing changes and nothing is sent.
    journal.clear();
    network.sent.clear();
    const std::int32_t money = Amount("money");
    // Works on the market left by the last case. The first input names a known market with an
    // unused slot, the second an unknown market, so both ways of missing an offer are covered.
    context->CommandProcessor().Process(MarketOfferPurchaseInput{MarketReferenceId("m_daily"), 7});
    context->CommandProcessor().Process(MarketOfferPurchaseInput{MarketReferenceId("m_gone"), 1});
    EXPECT_EQ(Amount("money"), money);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(network.sent.empty());
}

} // namespace
} // namespace Game::Model::Market
