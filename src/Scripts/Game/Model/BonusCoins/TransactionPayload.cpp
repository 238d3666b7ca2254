/*
 * Turns a category name and its JSON data into a typed payload envelope. TransactionPayloads lists
 * the known classes, RegisterContent puts their readers into one process-wide map, and Read looks
 * the category up there, so registration has to come before session data is parsed.
 */
#include "Scripts/Game/Model/BonusCoins/TransactionPayload.h"

#include <unordered_map>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Game::Model::BonusCoins {

using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

QUARROWE_BACKEND_JSON_DEFINE(MarketPayload, Reference, Slot, Rewards)
QUARROWE_BACKEND_JSON_DEFINE(SpecialOfferPayload, DefinitionId, PackDefinitionId)

namespace {

// A function-local static is built on first use, so the map exists whenever registration or
// reading begins.
std::unordered_map<std::string, TransactionPayloadConverter::Reader>& Map() {
    static std::unordered_map<std::string, TransactionPayloadConverter::Reader> map;
    return map;
}

// Builds the registry entry for a payload class from its static names and a reader that captures
// nothing.
template <class T>
TransactionPayloadRegistry::Entry EntryOf() {
    return {T::FullName, T::Category, [](const Json& data) -> std::shared_ptr<TransactionPayloadEnvelope> {
                auto envelope = std::make_shared<TypedTransactionPayloadEnvelope<T>>();
                envelope->Category = std::string(T::Category);
                // Null data still gives an envelope with its category, but its PayloadData() is
                // null.
                if (!data.is_null()) {
                    auto payload = std::make_shared<T>();
                    from_json(data, *payload);
                    envelope->Data = std::move(payload);
                }
                return envelope;
            }};
}

} // namespace

const TransactionPayloadRegistry& TransactionPayloads() {
    static const TransactionPayloadRegistry registry{{EntryOf<MarketPayload>(), EntryOf<SpecialOfferPayload>()}};
    return registry;
}

void TransactionPayloadConverter::RegisterContent(const TransactionPayloadRegistry& assembly) {
    for (const auto& entry : assembly.Entries) {
        if (!entry.Category) {
            Log::Error(System::String::Format("Transaction payload envelope '{0}' is missing {1}!",
                                              std::string(entry.FullName), "TransactionPayloadAttribute"),
                       LogTag);
            continue;
        }
        Add(std::string(*entry.Category), entry);
    }
}

void TransactionPayloadConverter::Add(std::string category, const Reader& envelope) {
    if (!envelope.Read) {
        Log::Warning("Trying to add wrong type! " + std::string(envelope.FullName), LogTag);
        return;
    }
    // The stored entry holds string views, so the text behind them must outlive the map; the
    // static constants of the payload classes do.
    Map().insert_or_assign(std::move(category), envelope);
}

std::shared_ptr<const TransactionPayloadEnvelope> TransactionPayloadConverter::Read(const Json& json) {
    const Json* category = BackendJson::Find(json, "Category");
    const std::string name = category != nullptr && category->is_string() ? category->get<std::string>() : "";
    const auto found = Map().find(name);
    if (found == Map().end()) {
        Log::Warning("Unknown transaction payload category '" + name + "'", LogTag);
        // Returning null instead of throwing lets the rest of the session load: the transaction
        // keeps its id and flags and just has no payload.
        return nullptr;
    }
    const Json* data = BackendJson::Find(json, "Data");
    // A missing "Data" is passed on as null JSON, so {"Category": "market"} gives a market
    // envelope without a payload.
    return found->second.Read(data != nullptr ? *data : Json());
}

void TransactionPayloadConverter::ResetForTests() { Map().clear(); }

} // namespace Game::Model::BonusCoins
