/*
 * Turns the raw text columns of a location row into typed ids and key lists, and answers queries
 * by scanning the whole location table. The accessors parse on first call and keep the result in
 * the row, so later calls return a reference to the same object. The queries go through these
 * accessors, which means that a scan also fills the caches of the rows it visits.
 */
#include "Scripts/Definitions/LocationDefinition.h"

#include <algorithm>

#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocationId& LocationDefinition::Id() const {
    if (!_id) _id = LocationId(IdRaw);
    return *_id;
}

const RegionId& LocationDefinition::RegionId() const {
    // The full name is needed because inside this class a bare RegionId means this method, not the
    // identifier type.
    if (!_regionId) _regionId = Game::Model::Identifiers::RegionId(RegionIdRaw);
    return *_regionId;
}

const std::vector<UnlockKeyId>& LocationDefinition::UnlockByKeys() const {
    // Parsed once per row; a later change to UnlockByKeysRaw would not reach the cached list.
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const std::vector<UnlockKeyId>& LocationDefinition::LockByKeys() const {
    if (!_lockByKeys) _lockByKeys = DefinitionUtils::ParseUnlockKeys(LockByKeysRaw);
    return *_lockByKeys;
}

std::vector<std::shared_ptr<const LocationDefinition>> LocationDefinitionExtension::GetLocationDefinitionsByRegion(
    GameDefinitions& definitions, const RegionId& regionId) {
    std::vector<std::shared_ptr<const LocationDefinition>> result;
    for (const auto& row : *definitions.Get<LocationDefinition>()) {
        if (row->RegionId() == regionId) result.push_back(row);
    }
    return result;
}

std::vector<std::shared_ptr<const LocationDefinition>>
LocationDefinitionExtension::GetLocationDefinitionsWithAutoUnlock(GameDefinitions& definitions) {
    std::vector<std::shared_ptr<const LocationDefinition>> result;
    for (const auto& row : *definitions.Get<LocationDefinition>()) {
        // No unlock key means nothing has to be earned first, so the row counts as unlocking by
        // itself; lock_by_keys is not looked at here.
        if (row->UnlockByKeys().empty()) result.push_back(row);
    }
    return result;
}

std::shared_ptr<const LocationDefinition> LocationDefinitionExtension::GetLocationDefinitionsByUnlockKey(
    GameDefinitions& definitions, const UnlockKeyId& key) {
    for (const auto& row : *definitions.Get<LocationDefinition>()) {
        const auto& keys = row->UnlockByKeys();
        // Stops at the first row in table order, so if two locations list the same key, the later
        // one is never returned.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return row;
    }
    return nullptr;
}

} // namespace Definitions

namespace Definitions {

const Game::Model::Identifiers::SpeechGroupId& LocationDefinition::SpeechGroupId() const {
    if (!_speechGroupId) {
        _speechGroupId = SpeechGroupIdRaw && !SpeechGroupIdRaw->empty()
                             ? Game::Model::Identifiers::SpeechGroupId(*SpeechGroupIdRaw)
                             : Game::Model::Identifiers::SpeechGroupId();
    }
    return *_speechGroupId;
}

} // namespace Definitions
