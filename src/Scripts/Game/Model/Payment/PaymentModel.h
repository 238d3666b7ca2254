#pragma once
// Completed real-money payments: each is turned into its reward list when recorded (from the
// login block or "Payment:Verify") and kept until "Payment:Claim" grants it. A transaction is
// recorded at most once per run, claimed or not; the claimed ones are not stored, so at the next
// login the backend's list decides what is still unclaimed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Payment/IPaymentModel.h"
#include "Scripts/Game/Model/Payment/PaymentSessionData.h"

namespace Game::Model::Payment {

class PaymentModel final : public ModelBase<PaymentSessionData>, public IPaymentModel {
public:
    QUARROWE_TYPE_NAME(PaymentModel, "Game.Model.Payment.PaymentModel");
    static constexpr ModelAttribute Model{"payment"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IPaymentModel>;
    static constexpr std::string_view InAppPurchasesLogTag = "InAppPurchasesService";
    static constexpr std::string_view NuvoShopStore = "nuvo_shop";

    const VerifiedPaymentData* GetNextVerifiedPayment() const override;

    // Records the login block's payments.
    void PostInit() override;
    void ProcessTransactions(const std::vector<VerifiedPaymentSessionData>& transactions);
    // Nothing for a transaction already recorded, a reference that does not parse or one without a
    // reward list.
    void UpdateVerifiedPayment(const std::string& transactionId, const std::string& referenceIdString,
                               const std::string& store);
    // The reference's reward: a current market's offer, or a special-offer pack row, with the row's
    // bonus rewards merged in when asked. None for another table, an offer no current market holds
    // or a pack without a row (each logged).
    std::optional<std::vector<ValueObjects::Item>> GetRewardFromPack(const Identifiers::PaymentReferenceId& referenceId,
                                                                     bool addBonusRewards) const;
    const VerifiedPaymentData* FindVerifiedTransaction(const std::string& transactionId) const;
    void ClaimPaymentTransaction(const std::string& transactionId);

    // Grants the unclaimed payment's reward, scaled as a special-offer pack; a special-offer pack
    // also counts as bought and may unlock an event-pass booster. False, changing nothing, for an
    // unknown or already claimed transaction.
    bool Claim(const std::string& transactionId);
    // The backend granted the purchase: the store finishes it and the player is a payer. A reference
    // that does not parse is logged and nothing happens.
    void Consume(const std::string& offerReference);

private:
    tsl::ordered_map<std::string, VerifiedPaymentData> _verifiedPayments;
    tsl::ordered_map<std::string, VerifiedPaymentData> _claimedPayments;
};

} // namespace Game::Model::Payment
