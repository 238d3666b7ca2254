/*
 * Converts a purchase reference between its single text and its four parts. Both public
 * constructors with arguments end in DecodeReferenceId, so the parts are always read back out of a
 * text, even when the caller supplied them separately. ToReferenceId runs the same decoding first
 * to turn a bad text into an absent identifier instead of an exception.
 */
#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"

#include <vector>

#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Game::Model::Identifiers {

// The base keeps the text as it came, so Id() of a reference starting with "v2" still says "v2"
// while ToString() writes "v1".
PaymentReferenceId::PaymentReferenceId(std::string referenceId) : StronglyTypedId(referenceId) {
    if (!DecodeReferenceId(referenceId, _tableName, _offerId, _packId, _inAppPurchaseId)) {
        throw System::ArgumentException("referenceId is not valid!");
    }
}

// Because the parts are encoded and decoded again, a '|' inside tableName or offerId raises
// ArgumentException: table "a|b" makes six parts instead of five.
PaymentReferenceId::PaymentReferenceId(std::string tableName, std::string offerId, std::int32_t packId,
                                       std::int32_t inAppPurchaseId)
    : PaymentReferenceId(EncodeReferenceId(tableName, offerId, packId, inAppPurchaseId)) {}

// Table "offers", offer "7", pack 2 and purchase 15 give "v1|offers|7|2|15".
std::string PaymentReferenceId::EncodeReferenceId(std::string_view tableName, std::string_view offerId,
                                                  std::int32_t packId, std::int32_t inAppPurchaseId) {
    std::string text = "v1|";
    text += tableName;
    text += '|';
    text += offerId;
    text += '|';
    text += System::ToString(packId);
    text += '|';
    text += System::ToString(inAppPurchaseId);
    return text;
}

bool PaymentReferenceId::DecodeReferenceId(std::string_view referenceId, std::string& tableName, std::string& offerId,
                                           std::int32_t& packId, std::int32_t& inAppPurchaseId) {
    tableName.clear();
    offerId.clear();
    packId = 0;
    inAppPurchaseId = 0;

    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept, so "v1||7|2|15" still counts five; a text without a bar gives one
    // part.
    while (true) {
        const auto bar = referenceId.find('|', start);
        parts.push_back(
            referenceId.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() != 5) return false;

    std::int32_t pack = 0;
    std::int32_t purchase = 0;
    // Parsed into locals so that one bad number leaves both numeric outputs at 0, as with "5"
    // followed by "x".
    const bool valid = System::Int32::TryParse(parts[3], pack) && System::Int32::TryParse(parts[4], purchase);
    tableName = std::string(parts[1]);
    offerId = std::string(parts[2]);
    if (!valid) return false;
    packId = pack;
    inAppPurchaseId = purchase;
    return true;
}

PaymentReferenceId PaymentReferenceId::ToReferenceId(std::string_view referenceId) {
    std::string tableName;
    std::string offerId;
    std::int32_t packId = 0;
    std::int32_t inAppPurchaseId = 0;
    if (!DecodeReferenceId(referenceId, tableName, offerId, packId, inAppPurchaseId)) return {};
    return PaymentReferenceId(std::string(referenceId));
}

std::string PaymentReferenceId::ToString() const {
    // Called only for its exception on an absent identifier, which would otherwise encode as
    // "v1|||0|0".
    Id();
    return EncodeReferenceId(_tableName, _offerId, _packId, _inAppPurchaseId);
}

} // namespace Game::Model::Identifiers
