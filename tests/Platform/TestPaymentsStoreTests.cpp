// The store's test mode over a scripted transport: what it asks the purchase server and reports
// to the payment URL, and how each answer ends the purchase.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../System/RuntimeFixture.h"
#include "Platform/TestPaymentsStore.h"
#include "System/Net/Http/HttpClient.h"

namespace Platform {
namespace {

using System::Net::Http::HttpRequestMessage;
using System::Net::Http::HttpResponseMessage;

// Answers each request with the next scripted status and body, and keeps the requests.
class ScriptedTransport final : public System::Net::Http::HttpMessageHandler {
public:
    // Answers are matched to requests by position: the first request takes entry 0, the second
    // entry 1.
    std::vector<std::pair<int, std::string>> Answers;
    std::vector<HttpRequestMessage> Requests;

    System::Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, System::CancellationToken) override {
        // The request is stored before the lookup, so its own index is Requests.size() - 1.
        // Clearing Requests therefore restarts the script from entry 0.
        Requests.push_back(std::move(request));
        HttpResponseMessage response;
        if (Requests.size() <= Answers.size()) {
            response.StatusCode = Answers[Requests.size() - 1].first;
            response.Content = Answers[Requests.size() - 1].second;
        } else {
            // A request beyond the script gets a server error, so an unexpected extra call shows
            // up as a failed purchase and not as an out-of-range read.
            response.StatusCode = 500;
        }
        // The task is already complete, so no real network or delay is involved.
        return System::Task<HttpResponseMessage>::FromResult(std::move(response));
    }
};

class TestPaymentsStoreTest : public System::Testing::RuntimeFixture {
protected:
    // The base fixture is set up first. The store is then initialised with a single product, "1",
    // sold as store.gems, and the listener is in place before any test buys.
    void SetUp() override {
        RuntimeFixture::SetUp();
        transport = std::make_shared<ScriptedTransport>();
        store = std::make_unique<TestPaymentsStore>(transport);
        PaymentsConfiguration configuration;
        configuration.PlayerId = "player-1";
        configuration.PaymentUrl = "https://backend/payment";
        configuration.Headers = {{"QRWE-Player-Id", "player-1"}};
        configuration.Products = {{"1", "store.gems", true}};
        store->Initialize(std::move(configuration), [this] { initialized = true; }, {});
        store->AddPaymentFinishedListener([this](const PaymentResult& result) { results.push_back(result); });
    }
    // Parsing is told not to throw, so a missing or malformed body becomes a discarded JSON value.
    // Asking for a request that was never sent does throw, through at().
    nlohmann::json Body(std::size_t request) const {
        return nlohmann::json::parse(transport->Requests.at(request).Content.value_or(""), nullptr, false);
    }

    std::shared_ptr<ScriptedTransport> transport;
    std::unique_ptr<TestPaymentsStore> store;
    bool initialized = false;
    std::vector<PaymentResult> results;
};

// A purchase takes two requests in order. The first goes to the purchase path and returns a
// transaction id and receipt; the second posts both, with the caller's payload, to the payment
// URL. Success is reported only after the second, and even then the product stays pending until
// ConfirmPendingPurchase.
TEST_F(TestPaymentsStoreTest, AChargedPurchaseIsReportedWithItsReceiptAndStaysPendingUntilConfirmed) {
    ASSERT_TRUE(initialized);
    const auto price = store->GetProductData("1");
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->LocalizedPriceString, TestPaymentsStore::PriceText);
    EXPECT_FALSE(store->GetProductData("2").has_value()) << "a product the game does not sell";

    transport->Answers = {{200, R"({"TransactionId": "t-1", "Receipt": "r-1"})"}, {200, "{}"}};
    store->Buy("1", "v1|offer_special|101|502|1", "");
    // The product counts as pending as soon as Buy returns, before the result has been pumped
    // through.
    EXPECT_TRUE(store->IsProductPending("1"));
    ASSERT_TRUE(Pump([this] { return !results.empty(); }));
    ASSERT_EQ(transport->Requests.size(), 2u);
    EXPECT_EQ(transport->Requests[0].RequestUri,
              std::string("https://backend/payment") + TestPaymentsStore::PurchasePath);
    EXPECT_EQ(Body(0)["StoreId"], "store.gems");
    EXPECT_EQ(transport->Requests[1].RequestUri, "https://backend/payment");
    // The configured headers go out with the report, which ties it to the player.
    EXPECT_EQ(transport->Requests[1].Headers.TryGet("QRWE-Player-Id"), "player-1");
    EXPECT_EQ(Body(1)["Receipt"], "r-1");
    EXPECT_EQ(Body(1)["TransactionId"], "t-1");
    EXPECT_EQ(Body(1)["Payload"], "v1|offer_special|101|502|1");
    EXPECT_TRUE(results.front().Success);
    EXPECT_TRUE(store->IsProductPending("1")) << "pending until the game confirms its grant";
    // Confirmation is the game's last step, after it has granted the goods; it clears the pending
    // state.
    store->ConfirmPendingPurchase("1");
    EXPECT_FALSE(store->IsAnyProductPending());
}

TEST_F(TestPaymentsStoreTest, ADeclinedChargeARefusedReportAndAnUnknownProductFailTheirPurchase) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> answers;
        const char* product;
        std::size_t requests;
    };
    // The request count shows where each purchase stops: a declined charge has no receipt to
    // report (1), a refused report has already been charged (2), and an unknown product never
    // reaches the server (0).
    const std::vector<Case> cases = {
        {"declined charge", {{402, R"({"Error": "The purchase was declined."})"}}, "1", 1},
        {"refused report", {{200, R"({"TransactionId": "t-2", "Receipt": "r-2"})"}, {400, "{}"}}, "1", 2},
        {"unknown product", {}, "9", 0},
    };
    for (const Case& c : cases) {
        // Must be cleared along with setting the answers, since the transport picks its answer by
        // the number of requests kept.
        transport->Requests.clear();
        transport->Answers = c.answers;
        // A result left from the previous case would satisfy the Pump condition at once and be
        // checked in place of the new one.
        results.clear();
        store->Buy(c.product, "v1|offer_special|101|502|1", "");
        ASSERT_TRUE(Pump([this] { return !results.empty(); })) << c.name;
        EXPECT_FALSE(results.front().Success) << c.name;
        EXPECT_FALSE(results.front().Error.empty()) << c.name;
        EXPECT_EQ(transport->Requests.size(), c.requests) << c.name;
        EXPECT_FALSE(store->IsAnyProductPending()) << c.name << ": a failed purchase leaves nothing pending";
    }
}

} // namespace
} // namespace Platform
