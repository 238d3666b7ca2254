/*
 * Reads speech bubble rows: ids are wrapped on first use and kept in the row, and a group's
 * bubbles are collected by a table scan, then put in order by id.
 */
#include "Scripts/Definitions/LocationSpeechDefinition.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocationSpeechId& LocationSpeechDefinition::Id() const {
    if (!_id) _id = LocationSpeechId(IdRaw);
    return *_id;
}

const SpeechGroupId& LocationSpeechDefinition::GroupId() const {
    if (!_groupId) _groupId = SpeechGroupId(GroupIdRaw);
    return *_groupId;
}

const CharacterId& LocationSpeechDefinition::CharacterId() const {
    if (!_characterId) _characterId = Game::Model::Identifiers::CharacterId(CharacterIdRaw);
    return *_characterId;
}

std::vector<std::shared_ptr<const LocationSpeechDefinition>>
LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(GameDefinitions& definitions,
                                                                const SpeechGroupId& groupId) {
    std::vector<std::shared_ptr<const LocationSpeechDefinition>> result;
    const auto rows = definitions.Get<LocationSpeechDefinition>();
    // A missing table gives an empty list, the same answer as a group without bubbles.
    if (rows == nullptr) return result;
    for (const auto& row : *rows) {
        if (row->GroupId() == groupId) result.push_back(row);
    }
    // Compares ids as text, not as numbers: "b10" comes before "b2", so ids need equal digit
    // widths to play in numeric order.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->IdRaw < b->IdRaw; });
    return result;
}

} // namespace Definitions
