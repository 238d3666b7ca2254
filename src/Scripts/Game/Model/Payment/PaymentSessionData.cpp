/*
 * Maps the payment block and each verified payment in it to and from JSON by their listed fields.
 */
#include "Scripts/Game/Model/Payment/PaymentSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Payment {

QUARROWE_BACKEND_JSON_DEFINE(VerifiedPaymentSessionData, ProductId, TransactionId, ReferenceId, Store)
QUARROWE_BACKEND_JSON_DEFINE(PaymentSessionData, PendingCount, ValidUntil, Verified)

} // namespace Game::Model::Payment
