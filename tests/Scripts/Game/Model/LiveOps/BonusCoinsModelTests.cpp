/*
 * Tests how the bonus coin model reacts to backend messages and to consume commands, and then the
 * manager that offers its transactions to the player. LoadCoins registers the listeners, loads the
 * blocks and fetches the model; a test then drives it with ServerCommand or Consume. Results are
 * read from the stock and transactions at once, and from three shared records: the journal for
 * events, the network for commands sent and the log for messages. The bonus coin events reach the
 * journal on a later Advance. The manager tests load the same way before StartManager and read the
 * recorded popups.
 */
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/BonusCoins/BonusCoinsCommands.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/BonusCoinsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"

namespace Game::Model::BonusCoins {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// m_daily's slot 2 sells 5 gems for one coin.
class BonusCoinsModelTest : public Testing::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Readers have to be registered before LoadCoins, because a transaction that is read
        // without one for its category ends up with a null Payload.
        TransactionPayloadConverter::RegisterContent(TransactionPayloads());
    }
    // The payload is pasted in as raw JSON, so it must be valid by itself. An empty one leaves the
    // key out: Transaction("tx1", true, "") gives {"TransactionId": "tx1", "IsConsumable": true}.
    static std::string Transaction(const std::string& id, bool consumable, const std::string& payload) {
        return R"({"TransactionId": ")" + id + R"(", "IsConsumable": )" + (consumable ? "true" : "false") +
               (payload.empty() ? "" : R"(, "Payload": )" + payload) + "}";
    }
    // Rewards is left empty here, so the 5 gems a claim grants have to come from the offer in the
    // loaded market, found by reference and slot.
    static std::string MarketPayloadOf(const std::string& reference, int slot) {
        return R"({"Category": "market", "Data": {"Reference": ")" + reference + R"(", "Slot": )" +
               std::to_string(slot) + R"(, "Rewards": {"Items": []}}})";
    }
    // The listeners are added before the load, so the balance change it raises is caught. Balance
    // and stock are separate arguments so that a test can make them disagree; transactions is a
    // comma-joined list without its brackets.
    void LoadCoins(int balance, int stock, const std::string& transactions = "") {
        Listen<BonusCoinsEvents::OnBalanceUpdated>(
            [](const BonusCoinsEvents::OnBalanceUpdated&) -> std::string { return "balance"; });
        Listen<BonusCoinsEvents::OnTransactionUpdated>([](const BonusCoinsEvents::OnTransactionUpdated& e) -> std::string {
            return "updated " + e.TransactionId + " " + std::to_string(e.Status);
        });
        Listen<BonusCoinsEvents::OnTransactionConsumed>(
            [](const BonusCoinsEvents::OnTransactionConsumed& e) -> std::string { return "consumed " + e.TransactionId; });
        Listen<Market::MarketModelEvents::MarketChangedEvent>(
            [](const Market::MarketModelEvents::MarketChangedEvent& e) -> std::string {
                return "market " + e.MarketReferenceId.Id();
            });
        // The market opened an hour before the fixture's clock and closes five hours after it, so
        // its offer stays available through the short advances in these tests.
        const std::string market =
            R"({"MarketReference": "m_daily", "DefinitionId": "market_daily", "AvailableFrom": ")" +
            Iso(now - TimeSpan::FromHours(1)) + R"(", "AvailableTo": ")" + Iso(now + TimeSpan::FromHours(5)) +
            R"(", "Offers": [{"Slot": 2, "PurchasedCount": 0, "DefinitionId": "offer_daily_coin", "Cooldown": 0,)"
            R"( "Rewards": {"Items": [{"Id": "material", "Value": "gem", "Amount": 5, "IsDoubleable": false,)"
            R"( "Weight": 0}]}, "Price": {"Items": [{"Id": "material", "Value": "nuvo_coin", "Amount": 1,)"
            R"( "IsDoubleable": false, "Weight": 0}]}}]})";
        LoadWith({{"bonus_coins", R"({"BalanceAmount": )" + std::to_string(balance) +
                                      R"(, "HasPendingTransaction": false, "Transactions": [)" + transactions + "]}"},
                  {"market", R"({"Markets": [)" + market + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "nuvo_coin", "Amount": )" +
                                    std::to_string(stock) + "}]}"}});
        model = context->Get<BonusCoinsModel>();
    }
    void Consume(const std::string& id) { context->CommandProcessor().Process(ConsumeTransactionData{id}); }
    std::int32_t Amount(const char* material) { return Stock().GetAmount(MaterialId(material)); }
    // The result refers to one static object that the next call fills again, so read what you need
    // before calling Get for another id. For an unknown id the expectation fails but the test runs
    // on with whatever that object holds.
    const TransactionData& Get(const std::string& id) {
        static TransactionData found;
        EXPECT_TRUE(model->TryGetTransaction(id, found)) << id;
        return found;
    }

    BonusCoinsModel* model = nullptr;
};

TEST_F(BonusCoinsModelTest, TheWarehouseFollowsTheBackendsBalance) {
    // The backend says 120 and the warehouse holds 100, so the load itself has to add the missing
    // 20. The stock is right at once, while the event waits for a tick.
    LoadCoins(120, 100);
    EXPECT_EQ(Amount("nuvo_coin"), 120);
    EXPECT_TRUE(journal.empty()) << "raised for the next tick";
    Advance(TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(journal, std::vector<std::string>{"balance"});

    ServerCommand("BonusCoins:BalanceAmount:Update", Json::parse(R"({"BalanceAmount": 80})"));
    EXPECT_EQ(Amount("nuvo_coin"), 80);
    EXPECT_EQ(model->BalanceAmount(), 80);

    // The difference to the smallest balance wraps; the stock still ends at the balance.
    ServerCommand("BonusCoins:BalanceAmount:Update", Json::parse(R"({"BalanceAmount": -2147483648})"));
    // From 80 the difference is -2147483728, which wraps to 2147483568 in 32 bits; adding that to
    // 80 wraps again and lands on -2147483648.
    EXPECT_EQ(Amount("nuvo_coin"), INT32_MIN);
    EXPECT_EQ(model->BalanceAmount(), INT32_MIN);
}

TEST_F(BonusCoinsModelTest, ThePendingFlagIsSetByTheShopAndByTheBackend) {
    // No transaction is loaded, which shows that the flag is kept by itself and is not worked out
    // from the transaction list.
    LoadCoins(0, 0);
    model->SetActivePendingStatus();
    EXPECT_TRUE(model->HasPendingTransaction());
    ServerCommand("BonusCoins:PendingStatus:Update", Json::parse(R"({"HasPendingTransaction": false})"));
    EXPECT_FALSE(model->HasPendingTransaction());
}

TEST_F(BonusCoinsModelTest, AFinishedMarketTransactionIsConsumedOnceIntoTheOffersReward) {
    LoadCoins(3, 3);
    // The transaction arrives while it is not yet consumable, so consuming it fails with 9810; an
    // id the model does not know fails with 9800. Both are stopped by validation, before anything
    // is sent.
    ServerCommand("BonusCoins:Transaction:Create",
                  Json::parse(R"({"Transaction": )" + Transaction("tx1", false, MarketPayloadOf("m_daily", 2)) + "}"));
    Consume("tx1");
    EXPECT_TRUE(log.Contains("Validate command failed with code 9810!"));
    Consume("tx9");
    EXPECT_TRUE(log.Contains("Validate command failed with code 9800!"));
    EXPECT_TRUE(network.sent.empty());

    // Status 0 leaves the transaction open: this update makes it consumable without marking it
    // claimed.
    ServerCommand("BonusCoins:Transaction:Update",
                  Json::parse(R"({"TransactionId": "tx1", "IsConsumable": true, "Status": 0})"));
    EXPECT_TRUE(Get("tx1").IsConsumable);
    EXPECT_FALSE(Get("tx1").IsClaimed);
    // Gems are compared as a difference, so the test does not depend on what the warehouse starts
    // with.
    const std::int32_t gems = Amount("gem");
    Consume("tx1");
    EXPECT_EQ(Amount("gem") - gems, 5);
    EXPECT_TRUE(Get("tx1").IsClaimed);
    // Consuming also counts as a purchase of the market offer, taking its count from 0 to 1.
    EXPECT_EQ(context->Get<Market::MarketModel>()->FindOffer(MarketReferenceId("m_daily"), 2)->PurchasedCount, 1);

    Consume("tx1");
    EXPECT_EQ(Amount("gem") - gems, 5) << "a claimed transaction passes validation and grants nothing";
    Advance(TimeSpan::FromSeconds(0.1));
    // The market event comes first although the balance and the update happened before it: it is
    // raised during the consume, while the bonus coin events wait for the tick. The second consume
    // adds no event.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"market m_daily", "balance", "updated tx1 0", "consumed tx1"}));
    // The repeated consume passed validation and so is sent too, while the two refused ones leave
    // no line.
    EXPECT_EQ(network.Lines(), (std::vector<std::string>{R"(BonusCoins:Consume {"TransactionId":"tx1"})",
                                                         R"(BonusCoins:Consume {"TransactionId":"tx1"})"}));
}

TEST_F(BonusCoinsModelTest, ANonZeroStatusClosesTheTransaction) {
    LoadCoins(0, 0, Transaction("tx1", false, MarketPayloadOf("m_daily", 2)));
    // IsConsumable stays false in this update, so it is the status of 3 alone that closes the
    // transaction.
    ServerCommand("BonusCoins:Transaction:Update",
                  Json::parse(R"({"TransactionId": "tx1", "IsConsumable": false, "Status": 3})"));
    EXPECT_TRUE(Get("tx1").IsClaimed);
    // An update for an unknown id is logged and dropped; it does not create the transaction.
    ServerCommand("BonusCoins:Transaction:Update",
                  Json::parse(R"({"TransactionId": "tx7", "IsConsumable": true, "Status": 0})"));
    EXPECT_TRUE(log.Contains("Trying to update non-existent transaction. TransactionId=[tx7]"));
    TransactionData unknown;
    EXPECT_FALSE(model->TryGetTransaction("tx7", unknown));
}

TEST_F(BonusCoinsModelTest, AMarketThatHasGoneStillClosesTheTransaction) {
    // The loaded market block holds m_daily alone, so neither the reference nor slot 4 can be
    // found. The claim then goes through without a reward, which keeps the transaction from
    // staying open for good.
    LoadCoins(0, 0, Transaction("tx1", true, MarketPayloadOf("m_expired", 4)));
    const std::int32_t gems = Amount("gem");
    Consume("tx1");
    EXPECT_TRUE(log.Contains("BonusCoinsModel - trying to consume market offer with unknown slot (4)"));
    EXPECT_TRUE(Get("tx1").IsClaimed);
    EXPECT_EQ(Amount("gem"), gems);
}

TEST_F(BonusCoinsModelTest, ASpecialOfferOrMissingPayloadIsRefusedWithoutChange) {
    LoadCoins(0, 0,
              Transaction("so", true, R"({"Category": "special_offer", "Data": {"DefinitionId": 101, "PackDefinitionId": 502}})") +
                  "," + Transaction("none", true, ""));
    for (const char* id : {"so", "none"}) {
        SCOPED_TRACE(id);
        // The exception leaves the command before the transaction is marked as claimed and before
        // anything is sent, so model and backend still agree.
        EXPECT_THROW(Consume(id), System::ArgumentException);
        EXPECT_FALSE(Get(id).IsClaimed);
    }
    // The special offer payload was read into its own type, so its refusal comes from the consume
    // step and not from a failed read.
    EXPECT_NE(std::dynamic_pointer_cast<const SpecialOfferPayload>(Get("so").Payload), nullptr);
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(BonusCoinsModelTest, PayloadsAreReadOnlyAsTheirRegisteredCategories) {
    // Undoes the registration made in SetUp, so the category has no reader when LoadCoins parses
    // the transaction. The load still succeeds, with a null payload and a log line.
    TransactionPayloadConverter::ResetForTests();
    LoadCoins(0, 0, Transaction("tx1", true, MarketPayloadOf("m_daily", 2)));
    EXPECT_EQ(Get("tx1").Payload, nullptr);
    EXPECT_TRUE(log.Contains("Unknown transaction payload category 'market'"));
    TransactionPayloadConverter::RegisterContent(TransactionPayloads());

    // An entry without a category is reported in the log and does not throw.
    TransactionPayloadConverter::RegisterContent(TransactionPayloadRegistry{{{"Tests.Unnamed", std::nullopt, nullptr}}});
    EXPECT_TRUE(log.Contains("Transaction payload envelope 'Tests.Unnamed' is missing TransactionPayloadAttribute!"));
    // This reader does have a category, but its last member is null; it is reported as well, with
    // a different message.
    TransactionPayloadConverter::Add("market", TransactionPayloadConverter::Reader{"Tests.NotAnEnvelope", "market", nullptr});
    EXPECT_TRUE(log.Contains("Trying to add wrong type! Tests.NotAnEnvelope"));
}


// The presentation's claim manager over the same model: its check from 5 s after Init, the claim
// popup of a consumable market transaction, and the error message of a failed one.
class BonusCoinsManagerTest : public BonusCoinsModelTest {
protected:
    void StartManager() {
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // The recorder has to be in place before the manager starts, so that the popups it opens
        // are recorded. A failed assertion below ends this helper but not the test that called it.
        presentation->SetNewPopups(popups);
        manager = presentation->GetManager<Game::Presentation::Managers::BonusCoinsManager>();
        ASSERT_NE(manager, nullptr);
        manager->Init();
    }
    void TearDown() override {
        // The manager is disposed while the fixture it works on is still up. It is null when a
        // test ended before StartManager fetched it.
        if (manager != nullptr) manager->Dispose();
        BonusCoinsModelTest::TearDown();
    }
    std::vector<Game::Presentation::UI::Popups::ClaimPopupParameters> Claims() const {
        return popups->OpenedWith<Game::Presentation::UI::Popups::ClaimPopupParameters>();
    }

    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    Game::Presentation::PresentationContext* presentation = nullptr;
    Game::Presentation::Managers::BonusCoinsManager* manager = nullptr;
};

TEST_F(BonusCoinsManagerTest, AConsumableMarketTransactionOpensTheClaimPopupWhoseClaimConsumesIt) {
    LoadCoins(0, 0, Transaction("tx1", true, MarketPayloadOf("m_daily", 2)));
    StartManager();
    // 4.5 s is short of the first check at 5 s; one more second makes 5.5 s and passes it.
    Advance(TimeSpan::FromSeconds(4.5));
    EXPECT_TRUE(Claims().empty());
    Advance(TimeSpan::FromSeconds(1.0));
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), 1U);
    ASSERT_EQ(claims[0].Reward.Items()->size(), 1U);
    // The popup shows the offer's gems even though the transaction's own payload lists no rewards.
    EXPECT_EQ((*claims[0].Reward.Items())[0].Value, "gem");
    // Stands in for the player pressing the claim button, and runs the consume command against the
    // model.
    claims[0].ClaimCallback();
    EXPECT_TRUE(Get("tx1").IsClaimed);
    EXPECT_EQ(Amount("gem"), 5);
    // Nothing is left to claim: the check ends.
    popups->ClearRequests();
    // The earlier popup was cleared from the record, so one found now would have been opened by a
    // further check.
    Advance(TimeSpan::FromSeconds(3.0));
    EXPECT_TRUE(Claims().empty());
}

TEST_F(BonusCoinsManagerTest, AFailedTransactionShowsTheErrorWithItsStatus) {
    LoadCoins(0, 0, Transaction("tx1", false, MarketPayloadOf("m_daily", 2)));
    StartManager();
    ServerCommand("BonusCoins:Transaction:Update",
                  Json::parse(R"({"TransactionId": "tx1", "IsConsumable": false, "Status": 3})"));
    // One short tick delivers the update event. It stays far below the 5 s of the first check, so
    // the message box is a reaction to the update itself.
    Advance(TimeSpan::FromSeconds(0.1));
    const auto boxes = popups->OpenedWith<Game::Presentation::UI::Popups::MessageBoxPopupParameters>();
    ASSERT_EQ(boxes.size(), 1U);
    // Just the end of the header is compared, which leaves the wording in front of the status free
    // to change.
    EXPECT_TRUE(boxes[0].Header.ends_with(" (3)")) << boxes[0].Header;
    ASSERT_TRUE(boxes[0].Button1.has_value());
    EXPECT_EQ(boxes[0].Button1->ButtonStyle, "Secondary");
    EXPECT_TRUE(Claims().empty());
}

} // namespace
} // namespace Game::Model::BonusCoins
