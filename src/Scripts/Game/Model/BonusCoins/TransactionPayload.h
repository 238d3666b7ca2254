#pragma once
// What a bonus-coin transaction pays for. The backend sends it as {"Category": ..., "Data": ...};
// the converter reads it as the payload class registered for its category, and only those.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/Enum.h"

namespace Game::Model::BonusCoins {

enum class TransactionPayloadCategory : int { Market = 0, SpecialOffer = 1 };
SYSTEM_ENUM(TransactionPayloadCategory, Market, SpecialOffer)

class TransactionPayload {
public:
    virtual ~TransactionPayload() = default;
};

// A market offer bought with coins.
class MarketPayload final : public TransactionPayload {
public:
    static constexpr std::string_view FullName = "Game.Model.BonusCoins.MarketPayload";
    static constexpr std::string_view Category = "market";
    Identifiers::MarketReferenceId Reference;
    std::int32_t Slot = 0;
    // Not read by the client: the market offer's own rewards are granted.
    ValueObjects::ItemCollectionVO Rewards;
};
QUARROWE_BACKEND_JSON_DECLARE(MarketPayload);

// A special-offer pack bought with coins; the client cannot consume it.
class SpecialOfferPayload final : public TransactionPayload {
public:
    static constexpr std::string_view FullName = "Game.Model.BonusCoins.SpecialOfferPayload";
    static constexpr std::string_view Category = "special_offer";
    std::int32_t DefinitionId = 0;
    std::int32_t PackDefinitionId = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(SpecialOfferPayload);

class TransactionPayloadEnvelope {
public:
    virtual ~TransactionPayloadEnvelope() = default;
    std::string Category;
    virtual std::shared_ptr<const TransactionPayload> PayloadData() const = 0;
};

template <class T>
class TypedTransactionPayloadEnvelope final : public TransactionPayloadEnvelope {
public:
    std::shared_ptr<const T> Data;
    std::shared_ptr<const TransactionPayload> PayloadData() const override { return Data; }
};

// The payload classes of the game, each with the category it is registered under (none when a
// class lacks one: RegisterContent reports it).
struct TransactionPayloadRegistry {
    struct Entry {
        std::string_view FullName;
        std::optional<std::string_view> Category;
        std::function<std::shared_ptr<TransactionPayloadEnvelope>(const Quarrowe::Common::Backend::Json& data)> Read;
    };
    std::vector<Entry> Entries;
};

const TransactionPayloadRegistry& TransactionPayloads();

// Process-wide map from category to payload reader, filled at session start.
class TransactionPayloadConverter {
public:
    TransactionPayloadConverter() = delete;
    static constexpr std::string_view LogTag = "TransactionPayloadConverter";

    using Reader = TransactionPayloadRegistry::Entry;

    // Registers every entry that has a category; logs the others.
    static void RegisterContent(const TransactionPayloadRegistry& assembly);
    // A later reader of the same category replaces the earlier; an entry without a reader is the
    // wrong kind and is only warned about.
    static void Add(std::string category, const Reader& envelope);
    // The envelope of its registered category; null, with a warning, for an unknown one.
    static std::shared_ptr<const TransactionPayloadEnvelope> Read(const Quarrowe::Common::Backend::Json& json);
    static void ResetForTests();
};

} // namespace Game::Model::BonusCoins
