/*
 * Connects the game to the platform's payment store. Once the game model is initialised, the
 * service configures and starts the store, watches payment changes and adjusts the backend
 * heartbeat while a payment is pending. A ProductReference is a view of one product: it registers
 * its own store listeners, derives a purchase state and sends purchases back through the service.
 * Callbacks and references can outlive the service, so a shared alive flag is checked before it is
 * used. Payments have to be initialised before a reference is created, since a reference picks up
 * its store only in its constructor.
 */
#include "Scripts/CV2Application/Services/InAppPurchasesService.h"

#include <utility>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/InAppPurchaseDefinition.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Services {

using Game::Model::Identifiers::PaymentReferenceId;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

InAppPurchasesService::InAppPurchasesService(Networking::MainContext& mainContext,
                                             Game::Model::GameModelContext& gameModelContext)
    : _mainContext(mainContext), _gameModelContext(gameModelContext), _backend(mainContext.SharedBackend()) {
    if (Quarrowe::Common::EventAggregator* bus = _mainContext.EventAggregator()) {
        bus->RegisterOnce<Game::Model::GameModelContext::OnInitialized>(
            Quarrowe::Common::MakeHandler<&InAppPurchasesService::OnInitialized>(this), 0);
        // Remembers that the one-time handler is still outstanding, so the destructor unregisters
        // it only if it has not run yet.
        _registered = true;
    }
}

InAppPurchasesService::~InAppPurchasesService() {
    *_alive = false;
    if (_registered) {
        if (Quarrowe::Common::EventAggregator* bus = _mainContext.EventAggregator()) {
            bus->Unregister<Game::Model::GameModelContext::OnInitialized>(
                Quarrowe::Common::MakeHandler<&InAppPurchasesService::OnInitialized>(this));
        }
    }
}

void InAppPurchasesService::OnInitialized(Game::Model::GameModelContext::OnInitialized) {
    _registered = false;
    InitPayments();
}

// The product id is the row's Id as decimal text, the same form that Buy, ConsumePayment and
// ProductReference::ProductId use: row 42 is "42" everywhere. Rows without a store id are left
// out, and a missing table gives an empty list.
std::vector<Platform::StoreProduct> InAppPurchasesService::Products(Definitions::GameDefinitions& definitions) {
    std::vector<Platform::StoreProduct> products;
    const auto rows = definitions.Get<Definitions::InAppPurchaseDefinition>();
    if (!rows) return products;
    for (const auto& row : *rows) {
        if (row->StoreId.empty()) continue;
        products.push_back({std::to_string(row->Id), row->StoreId, true, row->PriceEuro});
    }
    return products;
}

// Missing parts are tolerated: without a player, definitions or backend, the matching
// configuration fields keep their defaults. The values are gathered at this moment; Reinitialize
// gathers them again.
void InAppPurchasesService::InitPayments() {
    Platform::PaymentsConfiguration configuration;
    if (const auto* player = _gameModelContext.GetReadOnly<Game::Model::Player::IPlayerModel>()) {
        configuration.PlayerId = player->Id();
    }
    if (Definitions::GameDefinitions* definitions = _gameModelContext.Definitions()) {
        configuration.Products = Products(*definitions);
    }
    if (_backend) {
        configuration.PaymentUrl = _backend->GetUrl(PaymentEndpoint);
        configuration.Headers = _backend->CommonHeaders().Snapshot();
    }
    std::shared_ptr<Quarrowe::Common::EventTracking::DwhService> dwh = _mainContext.SharedDwhService();
    // Captures the tracking service by shared pointer and not this, so reporting a state does not
    // depend on the purchase service being alive.
    configuration.StateTracker = [dwh](const std::string& state) {
        if (dwh) dwh->SendEvent(PaymentStateEvent, state);
    };
    _payments = Platform::PaymentsStore::Current();
    Quarrowe::Common::EventAggregator* bus = _mainContext.EventAggregator();
    // Two checks guard the callbacks: the flag turns false as destruction begins, and the lock
    // fails once the flag itself is gone.
    std::weak_ptr<bool> alive = _alive;
    _payments->Initialize(
        std::move(configuration),
        [bus, alive] {
            const auto living = alive.lock();
            if (living && *living && bus != nullptr) bus->TriggerAsync(OnPaymentsInitialized{});
        },
        [](const std::string&) {});
    _changedListener =
        _payments->AddPaymentChangedListener([this, alive](const std::string& productId, Platform::PaymentState state) {
            const auto living = alive.lock();
            if (living && *living) OnPaymentChanged(productId, state);
        });
}

// The arguments are ignored because the heartbeat depends on the store as a whole: with two
// payments pending, finishing one must not restore the default. The scheduled restore limits how
// long the faster setting lasts if no further change arrives; when nothing is pending, that timer
// is cancelled and the default returns at once.
void InAppPurchasesService::OnPaymentChanged(const std::string&, Platform::PaymentState) {
    Quarrowe::Common::UpdateScheduler::Scheduler* scheduler = _mainContext.Scheduler();
    const auto restore = ScheduledUpdate::Bind<&InAppPurchasesService::RestoreDefaultHeartbeat>(this);
    if (_payments && _payments->IsAnyProductPending()) {
        if (scheduler != nullptr) scheduler->ScheduleOnce(restore, HeartbeatMaxSendDurationWhenPaymentIsPending);
        if (_backend)
            _backend->SetHeartbeatAutoSendTimeCallback([] { return HeartbeatAutoSendTimeWhenPaymentIsPending(); });
    } else {
        if (scheduler != nullptr) scheduler->Unschedule(restore);
        RestoreDefaultHeartbeat();
    }
}

void InAppPurchasesService::RestoreDefaultHeartbeat() {
    if (_backend) _backend->SetHeartbeatAutoSendTimeCallback(nullptr);
}

void InAppPurchasesService::Buy(const PaymentReferenceId& referenceId) {
    if (Quarrowe::Common::EventAggregator* bus = _mainContext.EventAggregator()) {
        // Triggered ahead of the store call so that it is handled before a purchase dialog can
        // take the focus.
        bus->Trigger(Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::
                         SetIgnoreAutoRestartOnFocusLostEvent{});
    }
    // There is no store before InitPayments or after Dispose; buying then throws.
    if (!_payments) throw System::NullReferenceException();
    _payments->Buy(std::to_string(referenceId.InAppPurchaseId()), referenceId.ToString(), "");
}

void InAppPurchasesService::ConsumePayment(const PaymentReferenceId& referenceId) {
    if (!_payments) throw System::NullReferenceException();
    _payments->ConfirmPendingPurchase(std::to_string(referenceId.InAppPurchaseId()));
}

std::unique_ptr<ProductReference> InAppPurchasesService::GetProductReference(PaymentReferenceId referenceId) {
    return std::make_unique<ProductReference>(*this, std::move(referenceId));
}

// Dispose has to come first, since it works on the current store and InitPayments replaces that
// pointer.
void InAppPurchasesService::Reinitialize() {
    Dispose();
    InitPayments();
}

// Leaves the service object usable: after Reinitialize it has a store again. Until then,
// references find no store and report Unavailable.
void InAppPurchasesService::Dispose() {
    RestoreDefaultHeartbeat();
    if (Quarrowe::Common::UpdateScheduler::Scheduler* scheduler = _mainContext.Scheduler()) {
        scheduler->Unschedule(ScheduledUpdate::Bind<&InAppPurchasesService::RestoreDefaultHeartbeat>(this));
    }
    if (_payments) _payments->RemoveAllListeners();
    _payments.reset();
}

ProductReference::ProductReference(InAppPurchasesService& purchaseService, PaymentReferenceId referenceId)
    : _purchaseService(&purchaseService), _serviceAlive(purchaseService.AliveToken()),
      _referenceId(std::move(referenceId)) {
    if (Platform::IPaymentsStore* payments = purchaseService.Payments()) {
        _store = Platform::PaymentsStore::Current();
        // Shares ownership only if the current store is the very one the service uses; otherwise
        // the reference stays without a store.
        if (_store.get() != payments) _store.reset();
    }
    if (_store) {
        // These listeners capture this without an alive check, so they rely on Dispose removing
        // them by the ids kept here.
        _listeners.push_back(_store->AddPaymentChangedListener(
            [this](const std::string&, Platform::PaymentState) { OnPaymentChanged(); }));
        _listeners.push_back(_store->AddPaymentFinishedListener(
            [this](const Platform::PaymentResult& result) { OnPaymentResult(result); }));
    }
}

ProductReference::~ProductReference() {
    *_alive = false;
    Dispose();
}

// Gives null once the service is being destroyed, so the raw pointer is not followed after that.
InAppPurchasesService* ProductReference::Service() const {
    const auto alive = _serviceAlive.lock();
    return alive && *alive ? _purchaseService : nullptr;
}

Platform::IPaymentsStore* ProductReference::Store() const {
    // The service's store only while it still has it (Dispose drops it).
    InAppPurchasesService* service = Service();
    Platform::IPaymentsStore* payments = service != nullptr ? service->Payments() : nullptr;
    return payments != nullptr && payments == _store.get() ? payments : nullptr;
}

std::string ProductReference::ProductId() const { return std::to_string(_referenceId.InAppPurchaseId()); }

void ProductReference::Buy() {
    InAppPurchasesService* service = Service();
    if (service == nullptr) {
        Log::Warning("The purchase service of this offer is gone; nothing is bought.", LogTag);
        return;
    }
    // Set before the call so that a result arriving during it is already recognised as this
    // reference's own.
    _started = true;
    service->Buy(_referenceId);
}

// The product's own pending check must precede the general one, which would also match it. With
// "42" pending, the reference for 42 is Processing and the one for 43 is Blocked.
PurchaseState ProductReference::GetPurchaseState() const {
    Platform::IPaymentsStore* store = Store();
    if (store == nullptr || !store->IsInitialized()) return PurchaseState::Unavailable;
    if (store->IsProductPending(ProductId())) return PurchaseState::Processing;
    if (store->IsAnyProductPending()) return PurchaseState::Blocked;
    return PurchaseState::Available;
}

// Two fallbacks: "Unavailable" without a log entry while the store is not ready, and "error" with
// one when a ready store lacks the product.
std::string ProductReference::GetPriceText() const {
    Platform::IPaymentsStore* store = Store();
    if (store == nullptr || !store->IsInitialized()) return "Unavailable";
    const auto product = store->GetProductData(ProductId());
    if (!product) {
        Log::Error(System::String::Format("Cannot get price for shop offer. ReferenceId = {0}\n{1}",
                                          _referenceId.ToString(), "The store has no product " + ProductId()),
                   LogTag);
        return "error";
    }
    return product->LocalizedPriceString;
}

System::Decimal ProductReference::GetPrice() const {
    Platform::IPaymentsStore* store = Store();
    const auto product = store != nullptr ? store->GetProductData(ProductId()) : std::nullopt;
    if (!product) {
        Log::Error(System::String::Format("Cannot get price for shop offer. ReferenceId = {0}\n{1}",
                                          _referenceId.ToString(), "The store has no product " + ProductId()),
                   LogTag);
        return System::Decimal(0);
    }
    return product->LocalizedPrice;
}

// Lacking a product is a normal answer here and is not logged, unlike in the price getters.
std::optional<std::string> ProductReference::GetCurrencyCode() const {
    Platform::IPaymentsStore* store = Store();
    const auto product = store != nullptr ? store->GetProductData(ProductId()) : std::nullopt;
    if (!product) return std::nullopt;
    return product->IsoCurrencyCode;
}

// Recomputes the state from the store, since the platform's payment state does not tell whether
// another product blocks this one.
void ProductReference::InvokeStateChanged() {
    const PurchaseState state = GetPurchaseState();
    StateChanged.Invoke(state);
}

void ProductReference::OnPaymentChanged() {
    // Keeps an exception from a state listener from escaping into the store's notification.
    try {
        InvokeStateChanged();
    } catch (const std::exception& ex) {
        Log::Error(System::String::Format("Error while processing OnPaymentChanged! error={0}", ex.what()), LogTag);
    }
}

// Receives results for other products too. These skip the purchase handling but still refresh the
// state, because another payment's end can turn Blocked into Available.
void ProductReference::OnPaymentResult(const Platform::PaymentResult& result) {
    try {
        if (_started && result.ProductId == ProductId()) {
            // Cleared before the listeners run, so a repeated result is not reported twice and a
            // new Buy from a listener keeps its mark.
            _started = false;
            if (result.Success) {
                // Iterates over a copy, so a listener may change the original list during the
                // loop.
                const auto listeners = PurchaseFinished;
                for (const auto& listener : listeners) {
                    if (listener) listener(true);
                }
            } else if (auto* context =
                           Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context()) {
                // The popup can outlast this reference; the token turns a late retry into a no-op.
                std::weak_ptr<bool> alive = _alive;
                context->NewPopups().Open(Game::Presentation::Popups::PaymentFailedPopupParameters{[this, alive] {
                    const auto living = alive.lock();
                    if (living && *living) Buy();
                }});
            }
        }
        InvokeStateChanged();
    } catch (const std::exception& ex) {
        Log::Error(System::String::Format("Error while processing OnPaymentResult! error={0}", ex.what()), LogTag);
    }
}

// Can be called repeatedly: the first call empties the ids and drops the store, so a later one,
// such as the destructor's, has nothing left to remove.
void ProductReference::Dispose() {
    if (_store) {
        for (const auto id : _listeners) _store->RemoveListener(id);
    }
    _listeners.clear();
    _store.reset();
    StateChanged.Clear();
}

} // namespace CV2Application::Services
