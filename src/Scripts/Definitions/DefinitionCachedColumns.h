#pragma once
// The first-read conversions of row columns that several row classes share: a typed id made from
// its raw text, and a price parsed from its JSON item list. Each keeps its result in the row's
// cache and returns it on later reads.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions::CachedColumns {

template <class Id>
const Id& CachedId(std::optional<Id>& cache, const std::string& raw) {
    if (!cache) cache = Id(raw);
    return *cache;
}

// None for a NULL column.
template <class Id>
const Id& CachedOptionalId(std::optional<Id>& cache, const std::optional<std::string>& raw) {
    if (!cache) cache = raw ? Id(*raw) : Id();
    return *cache;
}

// An empty column is an empty price.
inline const Game::Model::ValueObjects::IPrice& CachedPrice(
    std::optional<Game::Model::ValueObjects::ItemCollectionVO>& cache, const std::string& json) {
    if (!cache) {
        std::optional<Game::Model::ValueObjects::ItemCollectionVO> parsed;
        if (!json.empty())
            parsed = DefinitionUtils::DeserializeObject<Game::Model::ValueObjects::ItemCollectionVO>(json);
        cache = parsed ? std::move(*parsed)
                       : Game::Model::ValueObjects::ItemCollectionVO(std::vector<Game::Model::ValueObjects::Item>{});
    }
    return *cache;
}

// An empty column is an absent list (no items at all, as opposed to an empty price).
inline const Game::Model::ValueObjects::ItemCollectionVO& CachedOptionalItems(
    std::optional<Game::Model::ValueObjects::ItemCollectionVO>& cache, const std::string& json) {
    if (!cache) {
        std::optional<Game::Model::ValueObjects::ItemCollectionVO> parsed;
        if (!json.empty())
            parsed = DefinitionUtils::DeserializeObject<Game::Model::ValueObjects::ItemCollectionVO>(json);
        cache = parsed ? std::move(*parsed) : Game::Model::ValueObjects::ItemCollectionVO();
    }
    return *cache;
}

} // namespace Definitions::CachedColumns
