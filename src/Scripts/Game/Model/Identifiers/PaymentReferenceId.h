#pragma once
// The purchase reference of an offer pack: "v1|{table}|{offer}|{pack}|{in-app purchase}". Any
// version word is read; "v1" is always written.
#include <cstdint>
#include <string>
#include <string_view>

#include "Scripts/Utils/StronglyTypedId.h"

namespace Game::Model::Identifiers {

class PaymentReferenceId final : public ::Utils::StronglyTypedId<std::string, PaymentReferenceId> {
public:
    // Absent.
    PaymentReferenceId() = default;
    // ArgumentException "referenceId is not valid!" for a text that does not decode.
    explicit PaymentReferenceId(std::string referenceId);
    PaymentReferenceId(std::string tableName, std::string offerId, std::int32_t packId, std::int32_t inAppPurchaseId);

    const std::string& TableName() const noexcept { return _tableName; }
    const std::string& OfferId() const noexcept { return _offerId; }
    std::int32_t PackId() const noexcept { return _packId; }
    std::int32_t InAppPurchaseId() const noexcept { return _inAppPurchaseId; }

    static std::string EncodeReferenceId(std::string_view tableName, std::string_view offerId, std::int32_t packId,
                                         std::int32_t inAppPurchaseId);
    // Exactly five "|"-separated parts, the last two whole numbers; on false the outputs are empty
    // and 0.
    static bool DecodeReferenceId(std::string_view referenceId, std::string& tableName, std::string& offerId,
                                  std::int32_t& packId, std::int32_t& inAppPurchaseId);
    // The identifier, or absent for a text that does not decode; never throws.
    static PaymentReferenceId ToReferenceId(std::string_view referenceId);

    // Encoded again from the four parts (so always "v1"); NullReferenceException when absent.
    std::string ToString() const;

private:
    std::string _tableName;
    std::string _offerId;
    std::int32_t _packId = 0;
    std::int32_t _inAppPurchaseId = 0;
};

} // namespace Game::Model::Identifiers
