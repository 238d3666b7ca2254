/*
 * Turns the raw column text of lockable rows into typed ids, unlock key lists, rewards, and car or
 * wagon lists. Apart from the ids of the neighbouring eras, which are built anew per call and
 * returned by value, the getters work through a mutable optional in the row and return a reference
 * into it. The raw fields therefore have to be loaded before the first call, and the reference is
 * valid no longer than the row.
 */
#include "Scripts/Definitions/UnlockableContentDefinitions.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const EraId& EraDefinition::Id() const {
    if (!_id) _id = EraId(IdRaw);
    return *_id;
}

const std::vector<UnlockKeyId>& EraDefinition::UnlockByKeys() const {
    // The optional tells "not parsed yet" from "parsed and empty", so a row without keys is not
    // parsed again.
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

std::optional<EraId> EraDefinition::PreviousEraId() const {
    // Only NULL counts as no era here; a text that is present, even an empty one, is turned into
    // an id.
    if (!PreviousEraIdRaw) return std::nullopt;
    return EraId(*PreviousEraIdRaw);
}

std::optional<EraId> EraDefinition::NextEraId() const {
    if (!NextEraIdRaw) return std::nullopt;
    return EraId(*NextEraIdRaw);
}

const Game::Model::ValueObjects::ItemCollectionVO& EraDefinition::Reward() const {
    // The helper fills the slot, and the return below depends on that, so the two lines have to
    // stay in this order.
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}

const std::vector<CarId>& EraDefinition::Cars() const {
    if (!_cars) {
        // Filled locally and moved into the cache at the end: if parsing throws, _cars stays unset
        // and the next call tries again instead of returning a partial list.
        std::vector<CarId> cars;
        if (!CarsJson.empty()) {
            const auto json = Engine::JsonReader::Parse<Quarrowe::Common::Backend::Json>(CarsJson);
            if (!json.is_array()) throw System::FormatException("The cars of era " + IdRaw + " are not a list.");
            // A string is read without its JSON quotes, while other values use their JSON text, so
            // ["a", 12] gives the ids "a" and "12".
            for (const auto& car : json) cars.emplace_back(car.is_string() ? car.get<std::string>() : car.dump());
        }
        _cars = std::move(cars);
    }
    return *_cars;
}

const EraYearId& EraYearDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }

const EraId& EraYearDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraName); }

// The result identifies a year row, not an era, as it comes from next_id.
const EraYearId& EraYearDefinition::NextEraId() const { return CachedColumns::CachedId(_nextId, NextIdRaw); }

const MegaJobIdentifiers::LocomotiveMegaJobId& LocomotiveMegaJobDefinition::Id() const {
    if (!_id) _id = MegaJobIdentifiers::LocomotiveMegaJobId(IdRaw);
    return *_id;
}

const std::vector<UnlockKeyId>& LocomotiveMegaJobDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const EraId& LocomotiveMegaJobDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }

const Game::Model::ValueObjects::ItemCollectionVO& LocomotiveMegaJobDefinition::Rewards() const {
    CachedColumns::CachedPrice(_rewards, RewardsJson);
    return *_rewards;
}

const SpeechGroupId& LocomotiveMegaJobDefinition::SpeechGroupId() const {
    if (!_speechGroupId) {
        // NULL and empty text both give a default id. The type is written with its full namespace
        // because inside this method the plain name means the method itself.
        _speechGroupId = SpeechGroupIdRaw && !SpeechGroupIdRaw->empty()
                             ? Game::Model::Identifiers::SpeechGroupId(*SpeechGroupIdRaw)
                             : Game::Model::Identifiers::SpeechGroupId();
    }
    return *_speechGroupId;
}

const std::vector<WagonId>& LocomotiveMegaJobDefinition::WagonIds() const {
    if (!_wagonIds) {
        std::vector<WagonId> ids;
        // Wagon ids are separated by semicolons, so "a;b" gives two ids, "a" and "b".
        for (const std::string& id : DefinitionUtils::ParseStrings(WagonIdsRaw, ';')) ids.emplace_back(id);
        _wagonIds = std::move(ids);
    }
    return *_wagonIds;
}

const MaterialId& LocomotiveMegaJobDefinition::CargoAssetId() const {
    return CachedColumns::CachedId(_cargoAssetId, CargoAssetIdRaw);
}

const LocationId& LocomotiveMegaJobDefinition::LocationId() const {
    return CachedColumns::CachedId(_locationId, LocationIdRaw);
}

const CargoAutomationLineId& CargoAutomationLineDefinition::Id() const {
    if (!_id) _id = CargoAutomationLineId(IdRaw);
    return *_id;
}

const MaterialId& CargoAutomationLineDefinition::IncomeMaterial() const {
    return CachedColumns::CachedId(_incomeMaterial, IncomeMaterialRaw);
}

// Uses a different helper from the era and mega job rewards, because an empty column must read as
// an absent list here, not as an empty one.
const Game::Model::ValueObjects::ItemCollectionVO& CargoAutomationLineDefinition::FirstTimeReward() const {
    return CachedColumns::CachedOptionalItems(_firstTimeReward, FirstTimeRewardRaw);
}

const std::vector<UnlockKeyId>& CargoAutomationLineDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const PassengerAutomationLineId& PassengerAutomationLineDefinition::Id() const {
    if (!_id) _id = PassengerAutomationLineId(IdRaw);
    return *_id;
}

const RegionId& PassengerAutomationLineDefinition::RegionId() const {
    return CachedColumns::CachedId(_regionId, RegionIdRaw);
}

// Follows the same absent-list rule as the cargo line's first-time reward.
const Game::Model::ValueObjects::ItemCollectionVO& PassengerAutomationLineDefinition::FirstTimeReward() const {
    return CachedColumns::CachedOptionalItems(_firstTimeReward, FirstTimeRewardRaw);
}

const std::vector<UnlockKeyId>& PassengerAutomationLineDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const SupplyDepotId& SupplyDepotDefinition::Id() const {
    if (!_id) _id = SupplyDepotId(IdRaw);
    return *_id;
}

const std::vector<UnlockKeyId>& SupplyDepotDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

} // namespace Definitions
