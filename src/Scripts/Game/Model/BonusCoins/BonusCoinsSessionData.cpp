/*
 * Converts transactions and the surrounding coin block between JSON and session structs.
 * Transactions are handled by hand because the concrete payload type depends on the category,
 * which TransactionPayloadConverter resolves when reading.
 */
#include "Scripts/Game/Model/BonusCoins/BonusCoinsSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::BonusCoins {

using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

void to_json(Json& j, const TransactionSessionData& value) {
    j = Json::object();
    BackendJson::Write(j, "TransactionId", value.TransactionId);
    BackendJson::Write(j, "IsConsumable", value.IsConsumable);
    if (value.Payload != nullptr) {
        Json payload = Json::object();
        payload["Category"] = value.Payload->Category;
        // The envelope exposes only the base payload, so the concrete type is recovered by
        // casting. A new payload class needs a branch here, or its data is not written.
        if (auto data = std::dynamic_pointer_cast<const MarketPayload>(value.Payload->PayloadData())) {
            to_json(payload["Data"], *data);
        } else if (auto offer = std::dynamic_pointer_cast<const SpecialOfferPayload>(value.Payload->PayloadData())) {
            to_json(payload["Data"], *offer);
        }
        j["Payload"] = std::move(payload);
    }
}

void from_json(const Json& j, TransactionSessionData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for TransactionSessionData.");
    BackendJson::Read(j, "TransactionId", value.TransactionId);
    BackendJson::Read(j, "IsConsumable", value.IsConsumable);
    // Cleared first so that a reused target does not keep an earlier payload when this JSON has
    // none or its category is unknown.
    value.Payload.reset();
    if (const Json* payload = BackendJson::Find(j, "Payload"); payload != nullptr && payload->is_object())
        value.Payload = TransactionPayloadConverter::Read(*payload);
}

QUARROWE_BACKEND_JSON_DEFINE(BonusCoinsSessionData, BalanceAmount, HasPendingTransaction, Transactions)

} // namespace Game::Model::BonusCoins
