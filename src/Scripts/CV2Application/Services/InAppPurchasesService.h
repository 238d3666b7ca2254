#pragma once
// The shop's bridge to the store payments service: the product list from "in_app_purchase" (rows
// with a store id), purchases, the fast heartbeat while a purchase is pending (every 2 s, for at
// most 60 s) and the confirmation of a granted purchase. ProductReference is what one shop button
// holds: its purchase state, its price texts and the notifications it redraws on.
//
// Main thread. The store is set up when the game model has been initialised; before that, and
// after a failed set-up, every button reads Unavailable.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/PaymentsStore.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"
#include "Scripts/Game/Model/Payment/IInAppPurchaseConsumer.h"
#include "System/Decimal.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace CV2Application::Networking {
class MainContext;
}

namespace CV2Application::Services {

class ProductReference;

class InAppPurchasesService final : public Game::Model::Payment::IInAppPurchaseConsumer {
public:
    static System::TimeSpan HeartbeatAutoSendTimeWhenPaymentIsPending() { return System::TimeSpan::FromSeconds(2); }
    static constexpr double HeartbeatMaxSendDurationWhenPaymentIsPending = 60.0;
    static constexpr const char* PaymentEndpoint = "payment";
    static constexpr const char* PaymentStateEvent = "payment_state";

    // Registers once for GameModelContext::OnInitialized, which sets the store up.
    InAppPurchasesService(Networking::MainContext& mainContext, Game::Model::GameModelContext& gameModelContext);
    ~InAppPurchasesService() override;
    InAppPurchasesService(const InAppPurchasesService&) = delete;
    InAppPurchasesService& operator=(const InAppPurchasesService&) = delete;

    // Null before the set-up and after Dispose.
    Platform::IPaymentsStore* Payments() const noexcept { return _payments.get(); }
    bool IsInitialized() const { return _payments && _payments->IsInitialized(); }
    // False once the service is gone: its references check it before they reach it.
    std::weak_ptr<bool> AliveToken() const noexcept { return _alive; }

    // The store's products: one per row with a non-empty store id, its id in decimal.
    static std::vector<Platform::StoreProduct> Products(Definitions::GameDefinitions& definitions);

    void InitPayments();
    // Tells the reloader to let the store's dialog take the focus, then starts the purchase.
    void Buy(const Game::Model::Identifiers::PaymentReferenceId& referenceId);
    // NullReferenceException before the store is set up.
    void ConsumePayment(const Game::Model::Identifiers::PaymentReferenceId& referenceId) override;
    std::unique_ptr<ProductReference> GetProductReference(Game::Model::Identifiers::PaymentReferenceId referenceId);
    void Reinitialize();
    void Dispose();

private:
    void OnInitialized(Game::Model::GameModelContext::OnInitialized evt);
    void OnPaymentChanged(const std::string& productId, Platform::PaymentState state);
    void RestoreDefaultHeartbeat();

    Networking::MainContext& _mainContext;
    Game::Model::GameModelContext& _gameModelContext;
    std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> _backend;
    std::shared_ptr<Platform::IPaymentsStore> _payments;
    Platform::IPaymentsStore::ListenerId _changedListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _registered = false;
};

class ProductReference final : public IProductReference {
public:
    static constexpr const char* LogTag = "ProductReference";

    ProductReference(InAppPurchasesService& purchaseService, Game::Model::Identifiers::PaymentReferenceId referenceId);
    ~ProductReference() override;
    ProductReference(const ProductReference&) = delete;
    ProductReference& operator=(const ProductReference&) = delete;

    const Game::Model::Identifiers::PaymentReferenceId& ReferenceId() const noexcept override { return _referenceId; }
    System::Event<PurchaseState> StateChanged;
    System::Event<PurchaseState>& StateChangedEvent() override { return StateChanged; }
    std::vector<std::function<void(bool)>> PurchaseFinished;

    void Buy() override;
    PurchaseState GetPurchaseState() const override;
    std::string GetPriceText() const override;
    System::Decimal GetPrice() const override;
    std::optional<std::string> GetCurrencyCode() const;
    void Dispose();

private:
    std::string ProductId() const;
    void OnPaymentChanged();
    void OnPaymentResult(const Platform::PaymentResult& result);
    void InvokeStateChanged();
    Platform::IPaymentsStore* Store() const;
    InAppPurchasesService* Service() const;

    InAppPurchasesService* _purchaseService;
    std::weak_ptr<bool> _serviceAlive;
    Game::Model::Identifiers::PaymentReferenceId _referenceId;
    std::shared_ptr<Platform::IPaymentsStore> _store;
    std::vector<Platform::IPaymentsStore::ListenerId> _listeners;
    // Cleared when the reference goes: the popup's try-again may come later.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _started = false;
};

} // namespace CV2Application::Services
