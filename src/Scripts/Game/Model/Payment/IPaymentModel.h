#pragma once
// The completed real-money payments waiting for the player's claim.
#include <string>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Model::Payment {

// One completed payment, keyed by its store transaction.
struct VerifiedPaymentData {
    std::string TransactionId;
    Identifiers::PaymentReferenceId ReferenceId;
    // What the claim grants before scaling; also what the claim popup shows.
    std::vector<ValueObjects::Item> Reward;
    // Where it was paid; "nuvo_shop" is the maker's own shop.
    std::string Store;
};

class IPaymentModel : public virtual IReadOnlyModel {
public:
    // The first unclaimed payment in the order they were recorded; null when there is none.
    virtual const VerifiedPaymentData* GetNextVerifiedPayment() const = 0;
};

} // namespace Game::Model::Payment
