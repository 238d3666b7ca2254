/*
 * Carries out a test purchase in two HTTP posts: one to have the product charged, and one to
 * report the receipt that came back. Buy marks the product pending and starts the Purchase
 * coroutine, which ends in Finish; ConfirmPendingPurchase later clears the mark that a success
 * leaves behind. Initialize has to succeed first, because Buy and GetProductData both refuse
 * without a payment URL. The pending set blocks a second purchase of the same product, and the
 * shared alive flag stops a coroutine that resumes after the store is gone from touching it.
 */
#include "Platform/TestPaymentsStore.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "System/Net/Http/HttpClient.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// dump throws on text that is not valid UTF-8. Purchase builds both of its requests inside its try
// block, so such an id or payload ends as a failed purchase instead of an escaping exception.
System::Net::Http::HttpRequestMessage JsonPost(const std::string& url, const Json& body) {
    System::Net::Http::HttpRequestMessage request;
    request.Method = System::Net::Http::HttpMethod::Post;
    request.RequestUri = url;
    request.Headers.Set("Content-Type", "application/json");
    request.Content = body.dump();
    return request;
}

// The path is appended as it stands and begins with a slash, so a payment URL ending in "/pay"
// gives "/pay/test_store/purchase".
System::Net::Http::HttpRequestMessage ChargeRequest(const std::string& paymentUrl, const std::string& playerId,
                                                    const std::string& storeId) {
    return JsonPost(paymentUrl + TestPaymentsStore::PurchasePath, Json{{"PlayerId", playerId}, {"StoreId", storeId}});
}

System::Net::Http::HttpRequestMessage ReportRequest(const std::string& paymentUrl,
                                                    const std::vector<std::pair<std::string, std::string>>& headers,
                                                    const std::string& productId, const std::string& storeId,
                                                    const Json& receipt, const std::string& payload) {
    // A receipt without a TransactionId or Receipt key is still reported, with an empty string in
    // that place; a key that holds something other than a string makes value throw, which Purchase
    // catches.
    auto report = JsonPost(paymentUrl, Json{{"ProductId", productId},
                                            {"StoreId", storeId},
                                            {"Store", TestPaymentsStore::StoreName},
                                            {"TransactionId", receipt.value("TransactionId", "")},
                                            {"Receipt", receipt.value("Receipt", "")},
                                            {"Payload", payload}});
    for (const auto& [name, value] : headers) report.Headers.Set(name, value);
    return report;
}

} // namespace

TestPaymentsStore::TestPaymentsStore(std::shared_ptr<System::Net::Http::HttpMessageHandler> handler)
    : _handler(std::move(handler)) {}

// A suspended Purchase holds only a weak reference to this flag, so it finds the flag either false
// or expired and leaves without using the store.
TestPaymentsStore::~TestPaymentsStore() { *_alive = false; }

void TestPaymentsStore::Initialize(PaymentsConfiguration configuration, std::function<void()> onSuccess,
                                   std::function<void(const std::string&)> onFailure) {
    _configuration = std::move(configuration);
    // Set before the callback runs, so onSuccess may call Buy straight away. Calling Initialize
    // again replaces the configuration but keeps the pending products.
    _initialized = !_configuration.PaymentUrl.empty();
    if (_initialized) {
        if (onSuccess) onSuccess();
    } else if (onFailure) {
        onFailure("The test store has no payment URL to report purchases to.");
    }
}

// Returns a pointer into the configured list, which the next Initialize invalidates; callers use
// it at once or copy the product. The first entry wins if an id is listed twice.
const StoreProduct* TestPaymentsStore::Product(const std::string& productId) const {
    for (const StoreProduct& product : _configuration.Products) {
        if (product.ProductId == productId) return &product;
    }
    return nullptr;
}

std::optional<StoreProductData> TestPaymentsStore::GetProductData(const std::string& productId) const {
    if (!_initialized || Product(productId) == nullptr) return std::nullopt;
    // The display text and the decimal are separate literals for the same price, so a change to
    // one needs the same change to the other.
    return StoreProductData{PriceText, System::Decimal::Parse("0.99"), std::string(CurrencyCode)};
}

void TestPaymentsStore::Buy(const std::string& productId, const std::string& payload, const std::string&) {
    // A refused product goes straight to the finished notification: it never becomes pending, and
    // neither the Started state nor the state tracker sees it.
    if (!_initialized || Product(productId) == nullptr) {
        NotifyFinished({productId, false, "The test store does not sell " + productId + "."});
        return;
    }
    // A repeated Buy is dropped without any notification, both while the exchange runs and after a
    // success that the game has not confirmed yet.
    if (_pending.contains(productId)) return;
    // Inserted before the notifications, so a listener that asks IsProductPending on Started
    // already gets true.
    _pending.insert(productId);
    Report("started");
    NotifyChanged(productId, PaymentState::Started);
    (void)Purchase(productId, payload);
}

System::Task<void> TestPaymentsStore::Purchase(std::string productId, std::string payload) {
    // What is needed after an await is copied into the coroutine's frame here, because the store
    // may be destroyed or initialized again while a request is under way. The parameters are taken
    // by value for the same reason.
    const std::weak_ptr<bool> alive = _alive;
    // The dereference relies on Buy having found the product just before the call.
    const StoreProduct product = *Product(productId);
    const std::string paymentUrl = _configuration.PaymentUrl;
    const std::string playerId = _configuration.PlayerId;
    auto headers = _configuration.Headers;
    System::Net::Http::HttpClient client(_handler);
    client.Timeout = 30.0;
    std::string error;
    bool success = false;
    try {
        // The purchase server charges the product and hands out the receipt. (The requests are made
        // apart from the awaits: temporaries of literals do not live in a coroutine's frame.)
        auto charge = ChargeRequest(paymentUrl, playerId, product.StoreId);
        const auto charged = co_await client.SendAsync(std::move(charge));
        // With exceptions turned off, a malformed body yields a discarded value that fails
        // is_object, so it is handled like a refusal.
        const Json receipt = Json::parse(charged.Content, nullptr, false);
        // Both a success status and a JSON object are needed. A 402 with {"Error": "No funds"}
        // fails with "No funds"; a 200 with a plain text body fails with the general message.
        if (!charged.IsSuccessStatusCode() || !receipt.is_object()) {
            error = receipt.is_object() ? receipt.value("Error", std::string("The purchase was declined."))
                                        : "The purchase was declined.";
        } else {
            // The receipt, reported where the store reports every purchase.
            auto report = ReportRequest(paymentUrl, headers, productId, product.StoreId, receipt, payload);
            const auto reported = co_await client.SendAsync(std::move(report));
            success = reported.IsSuccessStatusCode();
            if (!success) error = "The payment was not taken (HTTP " + std::to_string(reported.StatusCode) + ").";
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Up to this point nothing after the first await uses a member; Finish does, so the check has
    // to come before it.
    const auto living = alive.lock();
    if (!living || !*living) co_return;
    Finish(productId, success, std::move(error));
}

// On failure the product leaves the pending set before listeners are told, so they can call Buy
// again from the notification.
void TestPaymentsStore::Finish(const std::string& productId, bool success, std::string error) {
    // A taken purchase stays pending until the game confirms its grant.
    if (!success) _pending.erase(productId);
    Report(success ? "confirmed" : "failed");
    NotifyChanged(productId, PaymentState::Confirmed);
    NotifyFinished({productId, success, std::move(error)});
}

void TestPaymentsStore::ConfirmPendingPurchase(const std::string& productId) {
    // erase returns the number removed, so confirming an unknown or already confirmed product
    // notifies nobody.
    if (_pending.erase(productId) == 0) return;
    NotifyChanged(productId, PaymentState::Confirmed);
}

void TestPaymentsStore::Report(const std::string& state) const {
    if (_configuration.StateTracker) _configuration.StateTracker(state);
}

} // namespace Platform
