// The shop's product list and purchase states over a scripted store, in a session against the
// test backend: the button states, the fast heartbeat while a purchase is pending, prices, the
// payment-failed popup and the state reports to telemetry.
#include "Scripts/CV2Application/Services/InAppPurchasesService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PaymentsStore.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"

namespace CV2Application::Services {
namespace {

using Game::Model::Identifiers::PaymentReferenceId;
using Networking::Testing::SessionTest;
using System::TimeSpan;

// Each test runs against a fake store that is installed before any session starts. The fixture
// keeps its own shared pointer to it, so a test can script outcomes and read the recorded
// purchases even after the session is gone.
class ShopTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        store = std::make_shared<Platform::FakePaymentsStore>();
        // The display text and the number are separate fields: 199 with two decimals is 1.99,
        // while the text has a decimal comma. A price text check therefore shows that the store's
        // own wording was passed on.
        store->Products["1"] = {"1,99 EUR", System::Decimal::FromScaled(199, 2), std::string("EUR")};
        store->Products["2"] = {"4,99 EUR", System::Decimal::FromScaled(499, 2), std::string("EUR")};
        Platform::PaymentsStore::Install(store);
    }
    // The order matters: the references go while their session still exists, then the session ends
    // with the fake still installed, and only then is the store taken away.
    void TearDown() override {
        references.clear();
        SessionTest::TearDown();
        Platform::PaymentsStore::Install(nullptr);
    }
    // A session whose game model has been initialised (the store is set up then).
    void StartGame() {
        // Logging in and awaiting the session's finish come before the tick, after which the store
        // holds its configuration. The function returns void because ASSERT_TRUE can only be used
        // in such a function.
        Start();
        LogIn();
        ASSERT_TRUE(Await(Session().Finish()));
        app->TickUpdate();
    }
    InAppPurchasesService& Shop() { return *Session().InAppPurchasesService(); }
    // The vector holds pointers, so a returned reference stays valid when a later call makes the
    // vector grow. Tests rely on this when they hold two references at once.
    ProductReference& Reference(std::int32_t inAppPurchaseId) {
        references.push_back(Shop().GetProductReference(PaymentReferenceId("offer", "o1", 1, inAppPurchaseId)));
        return *references.back();
    }
    std::size_t Heartbeats() {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo("command_processing_collection")) {
            for (std::size_t at = request.Body.find("Game:Heartbeat"); at != std::string::npos;
                 at = request.Body.find("Game:Heartbeat", at + 1)) {
                ++count;
            }
        }
        return count;
    }

    std::shared_ptr<Platform::FakePaymentsStore> store;
    std::vector<std::unique_ptr<ProductReference>> references;
};

// Start without LogIn leaves the game model uninitialised. The price then reads "Unavailable",
// which is a different answer from the "error" given for a product that the running store does not
// know.
TEST_F(ShopTest, BeforeTheGameModelIsInitialisedEveryButtonIsUnavailable) {
    Start();
    ProductReference& first = Reference(1);
    EXPECT_EQ(first.GetPurchaseState(), PurchaseState::Unavailable);
    EXPECT_EQ(first.GetPriceText(), "Unavailable");
    EXPECT_FALSE(Shop().IsInitialized());
}

TEST_F(ShopTest, TheStoreIsConfiguredWithTheProductsOfRowsWithAStoreId) {
    bool announced = false;
    Start();
    // The handler is registered before the login, so an announcement raised at any point of the
    // set-up is caught.
    app->EventAggregator().Register<OnPaymentsInitialized>(
        Quarrowe::Common::EventHandler<OnPaymentsInitialized>::FromCallable(
            [&announced](const OnPaymentsInitialized&) { announced = true; }));
    LogIn();
    ASSERT_TRUE(Await(Session().Finish()));
    app->TickUpdate();
    ASSERT_TRUE(store->Configuration.has_value());
    const auto& configuration = *store->Configuration;
    EXPECT_EQ(configuration.PlayerId, Server().CurrentPlayer().PlayerId);
    EXPECT_EQ(configuration.PaymentUrl, Server().Url("payment"));
    // The fake offers products "1" and "2", yet only "1" is configured: the list comes from the
    // definition rows that carry a store id, not from what the store has on offer.
    ASSERT_EQ(configuration.Products.size(), 1u);
    EXPECT_EQ(configuration.Products[0].ProductId, "1");
    EXPECT_EQ(configuration.Products[0].StoreId, "com.example.gems_small");
    bool hasAccessToken = false;
    // Other headers may be present in any order. The flag stays false both when the token header
    // is absent and when its value differs from the current player's token.
    for (const auto& [name, value] : configuration.Headers) {
        if (name == "QRWE-Game-Access-Token") hasAccessToken = value == Server().CurrentPlayer().GameAccessToken;
    }
    EXPECT_TRUE(hasAccessToken);
    app->TickUpdate();
    EXPECT_TRUE(announced);
}

// Follows one purchase through both buttons. Buying on the first makes it Processing and the
// second Blocked, and a successful end returns both to Available without a popup.
TEST_F(ShopTest, OnePendingProductIsProcessingOnItsButtonAndBlocksTheOthersUntilItEnds) {
    StartGame();
    ProductReference& first = Reference(1);
    ProductReference& second = Reference(2);
    std::vector<PurchaseState> firstStates;
    std::vector<PurchaseState> secondStates;
    using StateHandler = System::Event<PurchaseState>::Handler;
    first.StateChanged += StateHandler::FromCallable([&](PurchaseState state) { firstStates.push_back(state); });
    second.StateChanged += StateHandler::FromCallable([&](PurchaseState state) { secondStates.push_back(state); });
    EXPECT_EQ(first.GetPurchaseState(), PurchaseState::Available);

    bool ignoreRaised = false;
    using Ignore =
        Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent;
    app->EventAggregator().Register<Ignore>(
        Quarrowe::Common::EventHandler<Ignore>::FromCallable([&ignoreRaised](const Ignore&) { ignoreRaised = true; }));
    first.Buy();
    EXPECT_TRUE(ignoreRaised);
    ASSERT_EQ(store->Purchases.size(), 1u);
    // The fake is asked for the product by the in-app purchase id as text, and gets the whole
    // reference along with it: ("offer", "o1", 1, 1) becomes "v1|offer|o1|1|1", with that id as
    // the last part.
    EXPECT_EQ(store->Purchases[0], (std::vector<std::string>{"1", "v1|offer|o1|1|1", ""}));
    EXPECT_EQ(first.GetPurchaseState(), PurchaseState::Processing);
    EXPECT_EQ(second.GetPurchaseState(), PurchaseState::Blocked);
    // Comparing whole lists also proves that each button announced its change exactly once. A
    // repeated event with the same state would fail here.
    EXPECT_EQ(firstStates, std::vector<PurchaseState>{PurchaseState::Processing});
    EXPECT_EQ(secondStates, std::vector<PurchaseState>{PurchaseState::Blocked});

    bool finished = false;
    // The flag starts as false, so a true value proves both that the callback ran and that it was
    // told of success.
    first.PurchaseFinished.push_back([&finished](bool success) { finished = success; });
    store->Finish("1", true);
    EXPECT_TRUE(finished);
    EXPECT_EQ(first.GetPurchaseState(), PurchaseState::Available);
    EXPECT_EQ(second.GetPurchaseState(), PurchaseState::Available);
    EXPECT_EQ(secondStates.back(), PurchaseState::Available);
    EXPECT_TRUE(popups->OpenedWith<Game::Presentation::Popups::PaymentFailedPopupParameters>().empty());
}

// Two things end the fast heartbeat: the end of the purchase, and a limit of sixty seconds for a
// purchase that stays pending. The test takes them in that order, with a new purchase for the
// second.
TEST_F(ShopTest, APendingPurchaseKeepsTheHeartbeatAtTwoSecondsForAtMostSixtySeconds) {
    StartGame();
    auto& backend = *Session().Backend();
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(60));
    ProductReference& first = Reference(1);
    first.Buy();
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(2));
    // The end of every pending purchase restores the default at once.
    store->Finish("1", true);
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(60));

    first.Buy();
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(2));
    // This second purchase is never finished, so only the limit can restore the default. After 59
    // seconds the interval is still 2; the next frame brings the total to 60.5 and the interval
    // goes back to 60.
    RunFrame(59.0);
    app->TickUpdate();
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(2));
    RunFrame(1.5);
    app->TickUpdate();
    EXPECT_EQ(backend.HeartbeatInterval(), TimeSpan::FromSeconds(60));
}

TEST_F(ShopTest, PricesComeFromTheStoreAndAnUnknownProductReadsError) {
    StartGame();
    ProductReference& first = Reference(1);
    EXPECT_EQ(first.GetPriceText(), "1,99 EUR");
    EXPECT_EQ(first.GetPrice(), System::Decimal::FromScaled(199, 2));
    EXPECT_EQ(first.GetCurrencyCode(), std::optional<std::string>("EUR"));
    // The fake has no product "7". Reading its price does not throw: the text is "error", the
    // price zero and the currency empty, and the log names the full reference.
    ProductReference& missing = Reference(7);
    EXPECT_EQ(missing.GetPriceText(), "error");
    EXPECT_TRUE(log.Contains("[ProductReference] Cannot get price for shop offer. ReferenceId = v1|offer|o1|1|7"));
    EXPECT_EQ(missing.GetPrice(), System::Decimal(0));
    EXPECT_EQ(missing.GetCurrencyCode(), std::nullopt);
}

TEST_F(ShopTest, AFailedPurchaseShowsThePopupOnlyOnItsButtonAndTryAgainBuysAgain) {
    StartGame();
    ProductReference& first = Reference(1);
    // A second button for another product is present while the first one's purchase fails. If
    // every reference reacted to the failure, the count below would be two.
    ProductReference& second = Reference(2);
    first.Buy();
    store->Finish("1", false, "declined");
    auto failed = popups->OpenedWith<Game::Presentation::Popups::PaymentFailedPopupParameters>();
    ASSERT_EQ(failed.size(), 1u);
    (void)second;
    // The popup's callback starts a real second purchase for the same product, so the store has
    // recorded two and the button is Processing again.
    failed[0].TryAgainCallback();
    ASSERT_EQ(store->Purchases.size(), 2u);
    EXPECT_EQ(first.GetPurchaseState(), PurchaseState::Processing);
    // The fake's popup record keeps growing, so two in total means one for each failure.
    store->Finish("1", false, "declined again");
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::Popups::PaymentFailedPopupParameters>().size(), 2u);
}

TEST_F(ShopTest, TheStoresStateReportsGoToTelemetryAsPaymentState) {
    StartGame();
    Reference(1).Buy();
    store->Finish("1", true);
    // Telemetry arrives at the test backend some time after the purchase, so the test drives
    // frames until both reports are in. The test is for exactly two, so a third report arriving
    // with them would keep it from passing.
    ASSERT_TRUE(DriveUntil([&] {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo("dwh_events")) {
            if (request.Path.find("payment_state") != std::string::npos) ++count;
        }
        return count == 2;
    }));
    std::vector<std::string> bodies;
    for (const auto& request : Server().RequestsTo("dwh_events")) {
        if (request.Path.find("payment_state") != std::string::npos) bodies.push_back(request.Body);
    }
    // The order counts: Buy leads to "started" and the successful finish to "confirmed".
    EXPECT_EQ(bodies, (std::vector<std::string>{"started", "confirmed"}));
}

TEST_F(ShopTest, AFailedSetUpLeavesEveryButtonUnavailableUntilReinitialised) {
    // The failure has to be scripted before StartGame, because the set-up takes place inside it.
    store->InitializeSucceeds = false;
    StartGame();
    EXPECT_EQ(Reference(1).GetPurchaseState(), PurchaseState::Unavailable);
    store->InitializeSucceeds = true;
    Shop().Reinitialize();
    // References are made against the store they were created with.
    EXPECT_EQ(Reference(1).GetPurchaseState(), PurchaseState::Available);
    // The reference is mapped back to its store product: the last part, 1, becomes "1" in the
    // fake's list of confirmed products.
    Shop().ConsumePayment(PaymentReferenceId("offer", "o1", 1, 1));
    EXPECT_EQ(store->Confirmed, std::vector<std::string>{"1"});
}

TEST_F(ShopTest, AReferenceThatOutlivesItsSessionReadsUnavailableAndBuysNothing) {
    StartGame();
    // Held by the test itself and not through Reference(), so that the test decides when it is
    // destroyed, which here is after the application.
    auto reference = Shop().GetProductReference(PaymentReferenceId("offer", "o1", 1, 1));
    EXPECT_EQ(reference->GetPurchaseState(), PurchaseState::Available);
    // The application is disposed, outstanding work is allowed to settle, and only then is the
    // object released. The reference is left with no session behind it.
    app->Dispose();
    Settle();
    app.reset();
    // The service's Dispose removed every listener of the store, the reference's too.
    EXPECT_EQ(store->ListenerCount(), 0u);
    EXPECT_EQ(reference->GetPurchaseState(), PurchaseState::Unavailable);
    EXPECT_EQ(reference->GetPriceText(), "Unavailable");
    // Buying on the orphaned reference must return quietly and leave the store's record empty.
    reference->Buy();
    EXPECT_TRUE(store->Purchases.empty());
    // Destroying the reference last also exercises its destructor with the service already gone.
    reference.reset();
}

} // namespace
} // namespace CV2Application::Services
