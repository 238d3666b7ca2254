/*
 * Turns the text of definition columns into lists, ids, materials, prices and booleans.
 * ParseStrings does the splitting for the number, material id and unlock key parsers, so an empty
 * entry reaches them as empty text. Both ParseInts methods share one helper and differ only in the
 * message they pass. ParsePrice stores its result in the caller's optional; the other functions
 * keep nothing between calls.
 */
#include "Scripts/Definitions/DefinitionUtils.h"

#include <utility>

#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/NumberFormat.h"

namespace Definitions {

namespace {

// The message has to end with an opening bracket, because the source and "]." are appended to it:
// a bad entry in "3;x" ends the text with "[3;x].". The first bad entry throws, so a caller gets
// no partial list.
std::vector<std::int32_t> ParseIntsWith(std::string_view source, char separator, std::string_view message) {
    std::vector<std::int32_t> result;
    for (const std::string& part : DefinitionUtils::ParseStrings(source, separator)) {
        std::int32_t value = 0;
        if (!System::Int32::TryParse(part, value)) {
            throw System::Exception(std::string(message) + std::string(source) + "].");
        }
        result.push_back(value);
    }
    return result;
}

} // namespace

std::vector<std::string> DefinitionUtils::ParseStrings(std::string_view source, char separator) {
    std::vector<std::string> parts;
    if (source.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const auto cut = source.find(separator, start);
        // With ';', "a;;b;" gives "a", "", "b" and "". After a trailing separator start equals the
        // text's length, which substr accepts and answers with empty text.
        parts.emplace_back(source.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts;
}

std::vector<std::int32_t> DefinitionUtils::ParseInts(std::string_view source, char separator) {
    return ParseIntsWith(source, separator, "Parsing ints failed! Source: [");
}

std::vector<Game::Model::Identifiers::MaterialId> DefinitionUtils::ParseMaterialIds(std::string_view source,
                                                                                    char separator) {
    std::vector<Game::Model::Identifiers::MaterialId> ids;
    for (std::string& part : ParseStrings(source, separator)) ids.emplace_back(std::move(part));
    return ids;
}

std::vector<Game::Model::Identifiers::UnlockKeyId> DefinitionUtils::ParseUnlockKeys(std::string_view source) {
    std::vector<Game::Model::Identifiers::UnlockKeyId> keys;
    for (std::string& part : ParseStrings(source, ';')) keys.emplace_back(std::move(part));
    return keys;
}

std::vector<Game::Model::ValueObjects::Material> DefinitionUtils::ParseMaterials(
    const std::vector<Game::Model::Identifiers::MaterialId>& materialIds,
    const std::vector<std::int32_t>& materialAmounts) {
    // Surplus amounts are ignored: two ids with three amounts give two materials. Too few amounts
    // throw before any material is built.
    if (materialAmounts.size() < materialIds.size()) throw System::IndexOutOfRangeException();
    std::vector<Game::Model::ValueObjects::Material> materials;
    materials.reserve(materialIds.size());
    for (std::size_t i = 0; i < materialIds.size(); ++i) materials.emplace_back(materialIds[i], materialAmounts[i]);
    return materials;
}

const Game::Model::ValueObjects::IPrice& DefinitionUtils::ParsePrice(
    std::optional<Game::Model::ValueObjects::ItemCollectionVO>& cache, const std::string& json) {
    using Game::Model::ValueObjects::ItemCollectionVO;
    // Once the cache is filled, json is no longer looked at, so each cache must serve a single
    // column. A parse error leaves the cache empty, and the next call parses again.
    if (!cache) {
        std::optional<ItemCollectionVO> parsed;
        if (!json.empty()) parsed = DeserializeObject<ItemCollectionVO>(json);
        cache = parsed ? std::move(*parsed) : ItemCollectionVO(std::vector<Game::Model::ValueObjects::Item>{});
    }
    return *cache;
}

bool DefinitionUtils::ReadBoolean(const Quarrowe::Common::Backend::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>() != 0;
    if (value.is_number_float()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        double number = 0;
        // "0.0" gives false and "2" gives true. Text that is not a number, such as "yes", falls
        // through to the exception, as do null, arrays and objects.
        if (System::Double::TryParse(value.get_ref<const std::string&>(), number)) return number != 0.0;
    }
    throw System::FormatException("Could not convert " + value.dump() + " to a boolean.");
}

std::vector<std::int32_t> SQLiteTable::ParseInts(std::string_view source, char separator) {
    return ParseIntsWith(source, separator, "Parsing IDs failed! Source: [");
}

} // namespace Definitions
