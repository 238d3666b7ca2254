#pragma once
// The store payments service: configured with the game's products, it starts purchases, says
// which products are pending, reads the store's price data and is told when the game has granted
// a purchase. It notifies its listeners of payment changes and of finished payments on the main
// thread. The headless store is a device whose store lists the game's products at the euro prices
// they are set up with and completes no purchase: it initialises, gives each configured product
// with a price its price data (the price written "4.99 EUR"), knows no other product, and a
// purchase finishes at once as failed. The fake is scripted by tests.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/PlatformService.h"
#include "System/Decimal.h"

namespace Platform {

struct StoreProduct {
    // The game's product id (decimal text) and the store's own id.
    std::string ProductId;
    std::string StoreId;
    bool Consumable = true;
    // The price the product is set up with in the store, in euro ("." decimal point); empty when
    // it has none.
    std::string PriceEuro;
};

struct PaymentsConfiguration {
    std::string PlayerId;
    // Where the service reports purchases to the backend.
    std::string PaymentUrl;
    std::vector<std::pair<std::string, std::string>> Headers;
    // Every payment state the service reports, as text.
    std::function<void(const std::string& state)> StateTracker;
    std::vector<StoreProduct> Products;
};

struct StoreProductData {
    std::string LocalizedPriceString;
    System::Decimal LocalizedPrice;
    // None when the store gave none.
    std::optional<std::string> IsoCurrencyCode;
};

enum class PaymentState : int { Started = 0, Confirmed = 1 };

struct PaymentResult {
    std::string ProductId;
    bool Success = false;
    std::string Error;
};

class IPaymentsStore {
public:
    using PaymentChanged = std::function<void(const std::string& productId, PaymentState state)>;
    using PaymentFinished = std::function<void(const PaymentResult& result)>;
    using ListenerId = std::uint64_t;

    virtual ~IPaymentsStore() = default;
    // Replaces an earlier configuration; exactly one of the callbacks runs.
    virtual void Initialize(PaymentsConfiguration configuration, std::function<void()> onSuccess,
                            std::function<void(const std::string& error)> onFailure) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAnyProductPending() const = 0;
    virtual bool IsProductPending(const std::string& productId) const = 0;
    // The store's data of the product; none for a product the store does not offer.
    virtual std::optional<StoreProductData> GetProductData(const std::string& productId) const = 0;
    virtual void Buy(const std::string& productId, const std::string& payload, const std::string& extra) = 0;
    // The game has granted the pending purchase of the product.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    ListenerId AddPaymentChangedListener(PaymentChanged listener) {
        _changed.emplace(++_nextId, std::move(listener));
        return _nextId;
    }
    ListenerId AddPaymentFinishedListener(PaymentFinished listener) {
        _finished.emplace(++_nextId, std::move(listener));
        return _nextId;
    }
    void RemoveListener(ListenerId id) {
        _changed.erase(id);
        _finished.erase(id);
    }
    void RemoveAllListeners() {
        _changed.clear();
        _finished.clear();
    }
    std::size_t ListenerCount() const noexcept { return _changed.size() + _finished.size(); }

protected:
    // Listeners added or removed by a listener take effect from the next notification.
    void NotifyChanged(const std::string& productId, PaymentState state) {
        const auto listeners = _changed;
        for (const auto& [id, listener] : listeners) {
            if (_changed.count(id) != 0) listener(productId, state);
        }
    }
    void NotifyFinished(const PaymentResult& result) {
        const auto listeners = _finished;
        for (const auto& [id, listener] : listeners) {
            if (_finished.count(id) != 0) listener(result);
        }
    }

private:
    std::map<ListenerId, PaymentChanged> _changed;
    std::map<ListenerId, PaymentFinished> _finished;
    ListenerId _nextId = 0;
};

class HeadlessPaymentsStore final : public IPaymentsStore {
public:
    void Initialize(PaymentsConfiguration configuration, std::function<void()> onSuccess,
                    std::function<void(const std::string&)>) override {
        _configuration = std::move(configuration);
        _initialized = true;
        if (onSuccess) onSuccess();
    }
    bool IsInitialized() const override { return _initialized; }
    bool IsAnyProductPending() const override { return false; }
    bool IsProductPending(const std::string&) const override { return false; }
    std::optional<StoreProductData> GetProductData(const std::string& productId) const override {
        if (!_initialized) return std::nullopt;
        for (const StoreProduct& product : _configuration.Products) {
            System::Decimal price;
            if (product.ProductId != productId || !System::Decimal::TryParse(product.PriceEuro, price)) continue;
            return StoreProductData{product.PriceEuro + " EUR", price, std::string("EUR")};
        }
        return std::nullopt;
    }
    void Buy(const std::string& productId, const std::string&, const std::string&) override {
        NotifyFinished({productId, false, "The store completes no purchase on this device."});
    }
    void ConfirmPendingPurchase(const std::string&) override {}

private:
    PaymentsConfiguration _configuration;
    bool _initialized = false;
};

class FakePaymentsStore final : public IPaymentsStore {
public:
    bool InitializeSucceeds = true;
    std::map<std::string, StoreProductData> Products;
    std::optional<PaymentsConfiguration> Configuration;
    // Every Buy as (product, payload, extra) and every confirmation, in order.
    std::vector<std::vector<std::string>> Purchases;
    std::vector<std::string> Confirmed;

    void Initialize(PaymentsConfiguration configuration, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailure) override {
        Configuration = std::move(configuration);
        _initialized = InitializeSucceeds;
        if (_initialized) {
            if (onSuccess) onSuccess();
        } else if (onFailure) {
            onFailure("Scripted failure");
        }
    }
    bool IsInitialized() const override { return _initialized; }
    bool IsAnyProductPending() const override { return !_pending.empty(); }
    bool IsProductPending(const std::string& productId) const override { return _pending.count(productId) != 0; }
    std::optional<StoreProductData> GetProductData(const std::string& productId) const override {
        const auto found = Products.find(productId);
        if (found == Products.end()) return std::nullopt;
        return found->second;
    }
    // Starts the purchase: the product is pending and the listeners hear it.
    void Buy(const std::string& productId, const std::string& payload, const std::string& extra) override {
        Purchases.push_back({productId, payload, extra});
        _pending.insert(productId);
        Report("started");
        NotifyChanged(productId, PaymentState::Started);
    }
    void ConfirmPendingPurchase(const std::string& productId) override { Confirmed.push_back(productId); }

    // The store ends the pending purchase of the product.
    void Finish(const std::string& productId, bool success, std::string error = {}) {
        _pending.erase(productId);
        Report(success ? "confirmed" : "failed");
        NotifyChanged(productId, PaymentState::Confirmed);
        NotifyFinished({productId, success, std::move(error)});
    }

private:
    void Report(const std::string& state) const {
        if (Configuration && Configuration->StateTracker) Configuration->StateTracker(state);
    }

    bool _initialized = false;
    std::set<std::string> _pending;
};

using PaymentsStore = PlatformService<IPaymentsStore, HeadlessPaymentsStore>;

} // namespace Platform
