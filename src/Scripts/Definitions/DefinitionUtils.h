#pragma once
// Parsing of list and JSON columns for row classes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/Exception.h"

namespace Game::Model::ValueObjects {
class IPrice;
class ItemCollectionVO;
} // namespace Game::Model::ValueObjects

namespace Definitions {

class DefinitionUtils {
public:
    DefinitionUtils() = delete;

    // Empty for empty text (a NULL column reads as empty text); empty entries are kept.
    static std::vector<std::string> ParseStrings(std::string_view source, char separator);
    // Every entry a whole number, else "Parsing ints failed! Source: [" + source + "]." (an empty
    // entry fails the whole list).
    static std::vector<std::int32_t> ParseInts(std::string_view source, char separator);
    // One id per entry, empty entries giving ids of empty text.
    static std::vector<Game::Model::Identifiers::MaterialId> ParseMaterialIds(std::string_view source, char separator);
    // The ";"-separated key list of a lockable row ("unlock_by_keys", "lock_by_keys").
    static std::vector<Game::Model::Identifiers::UnlockKeyId> ParseUnlockKeys(std::string_view source);
    static std::vector<Game::Model::Identifiers::MaterialId> ParseMaterialIdsList(std::string_view source,
                                                                                  char separator) {
        return ParseMaterialIds(source, separator);
    }
    // The i-th id with the i-th amount; IndexOutOfRangeException when there are fewer amounts.
    static std::vector<Game::Model::ValueObjects::Material> ParseMaterials(
        const std::vector<Game::Model::Identifiers::MaterialId>& materialIds,
        const std::vector<std::int32_t>& materialAmounts);

    // None for a NULL column; otherwise the JSON text read into T (FormatException or the JSON
    // reader's error when it does not fit). A boolean member may be written as the text of a number
    // ("1" true, "0" false) where T's reader goes through ReadBoolean.
    template <class T>
    static std::optional<T> DeserializeObject(const std::optional<std::string>& value) {
        if (!value) return std::nullopt;
        const auto json = Engine::JsonReader::Parse<Quarrowe::Common::Backend::Json>(*value);
        T result{};
        from_json(json, result);
        return result;
    }

    // The price a JSON item-list column holds, read into cache on the first call and kept there:
    // empty text (a NULL column) is the price without items.
    static const Game::Model::ValueObjects::IPrice& ParsePrice(
        std::optional<Game::Model::ValueObjects::ItemCollectionVO>& cache, const std::string& json);

    // The definitions' boolean rule: a JSON boolean or number directly (0 false, anything else
    // true), a JSON string converted to a number first; FormatException otherwise.
    static bool ReadBoolean(const Quarrowe::Common::Backend::Json& value);
};

// The same list parsing for the auxiliary database package, with its own message.
class SQLiteTable {
public:
    SQLiteTable() = delete;
    static std::vector<std::string> ParseStrings(std::string_view source, char separator) {
        return DefinitionUtils::ParseStrings(source, separator);
    }
    // "Parsing IDs failed! Source: [" + source + "]."
    static std::vector<std::int32_t> ParseInts(std::string_view source, char separator);
};

} // namespace Definitions
