/*
 * Loads payments that the server has already verified, or has the server announce them by command,
 * and then claims them through the command processor. A payment's reference names the offer that
 * determines its reward, and its store decides whether bonus items are added. The reward is
 * recorded unscaled and is scaled when the claim grants it. Results are read from the stock, the
 * journal of events, the log and the commands sent to the network. Each test must call
 * LoadPayments first, since that call sets the model pointer.
 */
#include "Scripts/Game/Model/Payment/PaymentModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Payment/PaymentCommands.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"

namespace Game::Model::Payment {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// In era 1970 planks scale by 1.25, and by 2 more in a special-offer pack. m_gems holds
// offer_gems_small (10 planks; its row adds 5 gems as bonus), special offer 101 packs 501 and 502
// (10 gems, 2 more as bonus).
class PaymentModelTest : public Testing::LiveOpsTest {
protected:
    // The second part names the offer table and the third the offer. The reward of this one is
    // planks; gems come in just as the bonus.
    static constexpr const char* MarketGems = "v1|offer_market|offer_gems_small|0|1";
    static constexpr const char* Pack502 = "v1|offer_special|101|502|1";

    // The store defaults to one that brings no bonus, so tests that leave it out see the plain
    // reward.
    static std::string Verified(const std::string& transaction, const std::string& reference,
                                const std::string& store = "google") {
        return R"({"ProductId": "1", "TransactionId": ")" + transaction + R"(", "ReferenceId": ")" + reference +
               R"(", "Store": ")" + store + R"("})";
    }
    // With an empty text the Verified key is left out and the payment block holds just the pending
    // count. Several payments are passed as one text, joined by commas.
    void LoadPayments(const std::string& verified) {
        // The returned text is written to the journal, which lets a test compare both the offer
        // and the pack of a purchase.
        Listen<SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased>(
            [](const SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased& e) -> std::string {
                return "purchased " + e.OfferId.Id() + " " + std::to_string(e.PackId.Id());
            });
        // The window is laid around the fixture's present time, so the market is open whatever
        // date the clock stands at. The stored rewards list the planks without the bonus gems.
        const std::string market =
            R"({"MarketReference": "m_gems", "DefinitionId": "market_gems", "AvailableFrom": ")" +
            Iso(now - TimeSpan::FromHours(1)) + R"(", "AvailableTo": ")" + Iso(now + TimeSpan::FromHours(5)) +
            R"(", "Offers": [{"Slot": 1, "PurchasedCount": 0, "DefinitionId": "offer_gems_small", "Cooldown": 0,)"
            R"( "Rewards": {"Items": [{"Id": "material", "Value": "plank", "Amount": 10, "IsDoubleable": false,)"
            R"( "Weight": 0}]}, "Price": {"Items": []}}]})";
        LoadWith({{"payment", verified.empty() ? std::string(R"({"PendingCount": 1})")
                                               : R"({"PendingCount": 1, "Verified": [)" + verified + "]}"},
                  {"market", R"({"Markets": [)" + market + "]}"},
                  {"era", R"({"DefinitionId": "1970", "YearDefinitionId": "1970"})"},
                  {"special_offer", R"({"Offers": [{"DefinitionId": "101", "ExpireAt": ")" +
                                        Iso(now + TimeSpan::FromDays(1)) + R"(", "AvailableFrom": ")" +
                                        Iso(now - TimeSpan::FromDays(1)) +
                                        R"(", "Packs": [{"DefinitionId": 502, "Purchases": 0}], "Recurrence": 1}]})"}});
        model = context->Get<PaymentModel>();
    }
    // Probes the fixed ids t1 to t5, so a transaction with another id would not show up, and the
    // result follows this list and not the model's own order.
    std::vector<std::string> Unclaimed() const {
        std::vector<std::string> ids;
        for (const std::string id : {"t1", "t2", "t3", "t4", "t5"}) {
            if (model->FindVerifiedTransaction(id) != nullptr) ids.push_back(id);
        }
        return ids;
    }
    // Keeps the order in which the model lists the items, so the expected texts check that order
    // too.
    static std::string Describe(const std::vector<ValueObjects::Item>& items) {
        std::string text;
        for (const auto& item : items) text += (text.empty() ? "" : ", ") + item.Value + " " + std::to_string(item.Amount);
        return text;
    }
    // Goes through the command processor and not straight to the model, so that refusal, logging
    // and sending are exercised as well.
    void Claim(const std::string& transaction) { context->CommandProcessor().Process(PaymentClaimInput{transaction}); }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }

    PaymentModel* model = nullptr;
};

TEST_F(PaymentModelTest, TheLoginListRecordsEveryPaymentWithARewardInOrder) {
    // Three of the five leave no record: t2 names a table that is not handled, t3 cannot be read
    // as a reference, and t5 yields no reward. None of them keeps t4 behind them from being
    // recorded.
    LoadPayments(Verified("t1", MarketGems) + "," + Verified("t2", "v1|offer_other|x|0|1") + "," +
                 Verified("t3", "not a reference") + "," + Verified("t4", Pack502) + "," +
                 Verified("t5", "v1|offer_market|offer_daily_money|0|0"));
    EXPECT_EQ(Unclaimed(), (std::vector<std::string>{"t1", "t4"}));
    EXPECT_TRUE(log.Contains("Table 'offer_other' is not handled in InAppPurchasesService! Received gems will be NOT "
                             "claimed!"));
    ASSERT_NE(model->GetNextVerifiedPayment(), nullptr);
    EXPECT_EQ(model->GetNextVerifiedPayment()->TransactionId, "t1");
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t1")->Reward), "plank 10") << "unscaled";
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t4")->Reward), "gem 10");
}

TEST_F(PaymentModelTest, OnlyAPaymentInTheMakersShopIncludesTheBonusRewards) {
    LoadPayments(Verified("t1", MarketGems, "nuvo_shop") + "," + Verified("t2", MarketGems) + "," +
                 Verified("t3", Pack502, "nuvo_shop") + "," + Verified("t4", Pack502, "apple"));
    // The market bonus comes as an item of its own ahead of the planks. For the pack below, the
    // bonus has the same material as the reward and is added to it: 10 + 2 = 12 gems in one item.
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t1")->Reward), "gem 5, plank 10");
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t2")->Reward), "plank 10");
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t3")->Reward), "gem 12");
    EXPECT_EQ(Describe(model->FindVerifiedTransaction("t4")->Reward), "gem 10");
}

TEST_F(PaymentModelTest, AClaimGrantsTheRewardScaledAsASpecialOfferPackAndIsSentAtOnce) {
    LoadPayments(Verified("t1", MarketGems));
    // The fixture's starting stock is not assumed; the test compares the amounts before and after.
    const std::int32_t planks = Amount("plank");
    Claim("t1");
    EXPECT_EQ(Amount("plank") - planks, 25) << "10 x 1.25 x 2, a market offer too (13 as an ordinary reward)";
    EXPECT_EQ(model->GetNextVerifiedPayment(), nullptr);
    // The claim leaves the market's own purchase counter at its loaded value.
    EXPECT_EQ(context->Get<Market::MarketModel>()->FindOffer(MarketReferenceId("m_gems"), 1)->PurchasedCount, 0);
    EXPECT_TRUE(journal.empty()) << "a market offer counts no special-offer purchase";
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.Lines()[0], R"(Payment:Claim {"TransactionId":"t1"})");
    EXPECT_TRUE(network.sent[0].SendImmediately);
}

TEST_F(PaymentModelTest, AClaimOfASpecialOfferPackCountsThePurchase) {
    LoadPayments(Verified("t1", Pack502));
    const std::int32_t gems = Amount("gem");
    Claim("t1");
    // Gems are granted as recorded: the factors that turn 10 planks into 25 do not touch them.
    EXPECT_EQ(Amount("gem") - gems, 10);
    EXPECT_EQ(journal, std::vector<std::string>{"purchased 101 502"});
    // Pack 502 is the one pack loaded, hence index 0, and its count goes from 0 to 1.
    EXPECT_EQ(context->Get<SpecialOffer::SpecialOfferModel>()->TryGetSpecialOfferById(SpecialOfferId("101"))
                  ->Packs()[0].Purchases(),
              1);
}

TEST_F(PaymentModelTest, AnUnknownOrClaimedTransactionChangesNothingAndIsNotSent) {
    LoadPayments(Verified("t1", Pack502));
    Claim("t1");
    const std::int32_t gems = Amount("gem");
    // A repeated claim of t1 and a claim of t9, which was not loaded, both fail. The single
    // command sent is that of the first claim.
    Claim("t1");
    Claim("t9");
    EXPECT_EQ(Amount("gem"), gems);
    EXPECT_EQ(network.sent.size(), 1u);
    EXPECT_TRUE(log.Contains("Execute command failed! "));
}

TEST_F(PaymentModelTest, VerifyRecordsATransactionOnceAndNeverAgainAfterItsClaim) {
    LoadPayments("");
    EXPECT_EQ(model->GetNextVerifiedPayment(), nullptr);
    const Json verify = Json::parse(R"({"ReferenceId": ")" + std::string(Pack502) +
                                    R"(", "TransactionId": "t2", "Store": "google"})");
    ServerCommand("Payment:Verify", verify);
    // The same command twice must leave one record. After the claim it is sent a third time, and
    // the transaction must not come back, or its reward could be claimed again.
    ServerCommand("Payment:Verify", verify);
    EXPECT_EQ(Unclaimed(), std::vector<std::string>{"t2"});
    Claim("t2");
    ServerCommand("Payment:Verify", verify);
    EXPECT_EQ(model->GetNextVerifiedPayment(), nullptr);
    // An unreadable reference adds no record, just as in the login list.
    ServerCommand("Payment:Verify", Json::parse(R"({"ReferenceId": "garbage", "TransactionId": "t3"})"));
    EXPECT_EQ(model->GetNextVerifiedPayment(), nullptr);
}

TEST_F(PaymentModelTest, ConsumeWithAnInvalidReferenceIsLogged) {
    LoadPayments("");
    // The reference stops after the table name, so no offer can be found from it. The log line
    // must repeat it as received.
    ServerCommand("Payment:Consume", Json::parse(R"({"OfferReference": "v1|offer_special"})"));
    EXPECT_TRUE(log.Contains("Cannot consume payment. ReferenceId is invalid! referenceId=v1|offer_special"));
}

} // namespace
} // namespace Game::Model::Payment
