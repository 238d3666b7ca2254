#pragma once
// The "payment" block: the completed payments the backend lists at login that are not yet claimed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "System/DateTime.h"

namespace Game::Model::Payment {

struct VerifiedPaymentSessionData {
    std::string ProductId;
    std::string TransactionId;
    std::string ReferenceId;
    std::string Store;
};

QUARROWE_BACKEND_JSON_DECLARE(VerifiedPaymentSessionData);

struct PaymentSessionData {
    std::int32_t PendingCount = 0;
    System::DateTime ValidUntil;
    // Absent when the backend sent none.
    std::optional<std::vector<VerifiedPaymentSessionData>> Verified;
};

QUARROWE_BACKEND_JSON_DECLARE(PaymentSessionData);

} // namespace Game::Model::Payment
