/*
 * Looks up the look stages of a location. Every query starts from the same table scan filtered by
 * location id; the first, second and nth lookups then sort that list by visual index and pick a
 * position, while the last lookup finds the highest index in one pass without sorting.
 */
#include "Scripts/Definitions/LocationVisualDefinition.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocationVisualId& LocationVisualDefinition::Id() const {
    if (!_id) _id = LocationVisualId(IdRaw);
    return *_id;
}

const LocationId& LocationVisualDefinition::LocationId() const {
    if (!_locationId) _locationId = Game::Model::Identifiers::LocationId(LocationIdRaw);
    return *_locationId;
}

const SpeechGroupId& LocationVisualDefinition::SpeechGroupId() const {
    // Null and empty text both end as a default-built id, and that result is cached too, so the
    // column is examined only once per row.
    if (!_speechGroupId) {
        _speechGroupId = SpeechGroupIdRaw && !SpeechGroupIdRaw->empty()
                             ? Game::Model::Identifiers::SpeechGroupId(*SpeechGroupIdRaw)
                             : Game::Model::Identifiers::SpeechGroupId();
    }
    return *_speechGroupId;
}

namespace {

using Row = LocationVisualDefinitionExtension::Row;

std::vector<Row> SortedByVisualIndex(GameDefinitions& definitions, const LocationId& locationId) {
    auto rows = LocationVisualDefinitionExtension::GetLocationVisualDefinitions(definitions, locationId);
    // Stability keeps table order among equal indices: rows A(1), B(0), C(1) always come out as B,
    // A, C.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a->VisualIndex < b->VisualIndex; });
    return rows;
}

} // namespace

std::vector<Row> LocationVisualDefinitionExtension::GetLocationVisualDefinitions(GameDefinitions& definitions,
                                                                                 const LocationId& locationId) {
    std::vector<Row> result;
    const auto rows = definitions.Get<LocationVisualDefinition>();
    // With no table the list is empty, so the single-row lookups built on it return null.
    if (rows == nullptr) return result;
    for (const auto& row : *rows) {
        if (row->LocationId() == locationId) result.push_back(row);
    }
    return result;
}

Row LocationVisualDefinitionExtension::GetFirstLocationVisualDefinition(GameDefinitions& definitions,
                                                                        const LocationId& locationId) {
    return GetNthLocationVisualDefinition(definitions, locationId, 0);
}

Row LocationVisualDefinitionExtension::GetSecondLocationVisualDefinition(GameDefinitions& definitions,
                                                                         const LocationId& locationId) {
    return GetNthLocationVisualDefinition(definitions, locationId, 1);
}

Row LocationVisualDefinitionExtension::GetLastLocationVisualDefinition(GameDefinitions& definitions,
                                                                       const LocationId& locationId) {
    // The first of the rows that share the highest index, in table order.
    Row last;
    for (const auto& row : GetLocationVisualDefinitions(definitions, locationId)) {
        // The strict comparison keeps the earlier row on a tie. With indices 0, 2, 2 this returns
        // the second row, whereas the nth lookup at position 2 returns the third.
        if (last == nullptr || row->VisualIndex > last->VisualIndex) last = row;
    }
    return last;
}

Row LocationVisualDefinitionExtension::GetNthLocationVisualDefinition(GameDefinitions& definitions,
                                                                      const LocationId& locationId, int index) {
    const auto rows = SortedByVisualIndex(definitions, locationId);
    // Clamped before the cast, since -1 turned into an unsigned size would be huge and give null
    // instead of the first stage.
    const auto position = static_cast<std::size_t>(std::max(index, 0));
    // The index is a position in the sorted list, not a VisualIndex value: for stages with indices
    // 5 and 9, position 1 gives the stage with index 9 and position 2 gives null.
    return position < rows.size() ? rows[position] : nullptr;
}

} // namespace Definitions
