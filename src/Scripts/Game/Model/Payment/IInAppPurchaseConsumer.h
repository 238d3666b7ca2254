#pragma once
// What the payment model asks of the store once the backend has granted a purchase: to finish the
// pending store purchase of the reference's product. The session's purchase service provides it.
#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"

namespace Game::Model::Payment {

class IInAppPurchaseConsumer {
public:
    virtual ~IInAppPurchaseConsumer() = default;
    virtual void ConsumePayment(const Identifiers::PaymentReferenceId& referenceId) = 0;
};

} // namespace Game::Model::Payment
