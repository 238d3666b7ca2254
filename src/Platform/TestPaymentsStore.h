#pragma once
// The store in its test mode: a store that sells every configured product at one test price and
// completes a purchase against a purchase server that the backend under test plays, so that a
// running client can buy a real-money product to its end without a device store.
//
// A purchase goes as on a device: Buy makes the product pending and asks the purchase server
// (PurchasePath under the configured payment URL) to charge it; the server answers with the
// transaction id and a receipt, or refuses (the purchase then finishes as failed). The receipt is
// reported to the payment URL with the configured headers, as the store's own purchase
// machinery reports it; the backend checks the receipt with the server that issued it. Once the
// backend has taken it the purchase finishes as a success, and the product stays pending until the
// game confirms its grant (ConfirmPendingPurchase), as an unconsumed store purchase does. The
// store holds no key or secret of its own: what makes a receipt good is the purchase server's word.
//
// Main thread: the exchanges' answers come back on it.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Platform/PaymentsStore.h"
#include "System/Task.h"

namespace System::Net::Http {
class HttpMessageHandler;
}

namespace Platform {

class TestPaymentsStore final : public IPaymentsStore {
public:
    static constexpr const char* PurchasePath = "/test_store/purchase";
    static constexpr const char* PriceText = "$0.99";
    static constexpr const char* CurrencyCode = "USD";
    static constexpr const char* StoreName = "test_store";

    // Null for the runtime's default transport.
    explicit TestPaymentsStore(std::shared_ptr<System::Net::Http::HttpMessageHandler> handler = nullptr);
    ~TestPaymentsStore() override;

    void Initialize(PaymentsConfiguration configuration, std::function<void()> onSuccess,
                    std::function<void(const std::string& error)> onFailure) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsAnyProductPending() const override { return !_pending.empty(); }
    bool IsProductPending(const std::string& productId) const override { return _pending.contains(productId); }
    std::optional<StoreProductData> GetProductData(const std::string& productId) const override;
    void Buy(const std::string& productId, const std::string& payload, const std::string& extra) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

private:
    System::Task<void> Purchase(std::string productId, std::string payload);
    void Finish(const std::string& productId, bool success, std::string error);
    void Report(const std::string& state) const;
    const StoreProduct* Product(const std::string& productId) const;

    std::shared_ptr<System::Net::Http::HttpMessageHandler> _handler;
    PaymentsConfiguration _configuration;
    bool _initialized = false;
    std::set<std::string> _pending;
    // False once the store is gone: an exchange answered later changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Platform
