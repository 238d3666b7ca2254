#pragma once
// What a buy button reads of one store product: its purchase state, its price text and number, its
// ids and the notification of a state change (after every payment result), and the start of its
// purchase.
// The store service's ProductReference implements it.
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"
#include "System/Decimal.h"
#include "System/Event.h"

namespace CV2Application::Services {

enum class PurchaseState : int { Unavailable = 0, Available = 1, Processing = 2, Blocked = 3 };

// Raised asynchronously once the store purchase service has initialised.
struct OnPaymentsInitialized {
    QUARROWE_VALUE_EVENT(OnPaymentsInitialized, "CV2Application.Services.OnPaymentsInitialized");
};

class IProductReference {
public:
    virtual ~IProductReference() = default;

    virtual const Game::Model::Identifiers::PaymentReferenceId& ReferenceId() const noexcept = 0;
    virtual PurchaseState GetPurchaseState() const = 0;
    // The store's localized price text.
    virtual std::string GetPriceText() const = 0;
    // The store's price as a number, in the store's currency; 0 for a product the store lacks.
    virtual System::Decimal GetPrice() const = 0;
    virtual System::Event<PurchaseState>& StateChangedEvent() = 0;
    // Starts the store purchase; the goods arrive later through the payment claim.
    virtual void Buy() = 0;
};

} // namespace CV2Application::Services
