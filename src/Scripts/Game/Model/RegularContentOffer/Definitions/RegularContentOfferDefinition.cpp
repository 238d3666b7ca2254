/*
 * Turns the text columns of an offer row into typed values on first use, and answers queries over
 * the offer table. A parsed value stays in a mutable optional, so a const getter can fill it and
 * return a reference into the row. The type-and-era query narrows the result of the type query,
 * and both building getters go through one helper that checks the first reward item.
 */
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "System/Exception.h"

namespace Definitions {

QUARROWE_BACKEND_JSON_DEFINE(AvailabilityData, from, to)

const Game::Model::ValueObjects::ItemCollectionVO& RegularContentOfferDefinition::Price() const {
    CachedColumns::CachedPrice(_price, PricesJson);
    return *_price;
}

const Game::Model::ValueObjects::ItemCollectionVO& RegularContentOfferDefinition::Reward() const {
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}

const AvailabilityData& RegularContentOfferDefinition::Availability() const {
    if (!_availability) {
        // Empty text and a parse that yields no value both end as a default AvailabilityData. That
        // default is stored too, so the text is not parsed again.
        _availability =
            AvailabilityRaw.empty()
                ? AvailabilityData{}
                : DefinitionUtils::DeserializeObject<AvailabilityData>(AvailabilityRaw).value_or(AvailabilityData{});
    }
    return *_availability;
}

RegularContentOfferTypeEnum RegularContentOfferDefinition::OfferType() const {
    if (!_offerType) {
        RegularContentOfferTypeEnum type{};
        // The true passed to TryParse ignores case, so "Wagon" gives wagon. A text such as "boat"
        // names no member, so the row becomes a locomotive offer and is listed by the locomotive
        // queries.
        if (!System::Enum::TryParse(OfferTypeRaw, type, true)) type = RegularContentOfferTypeEnum::locomotive;
        _offerType = type;
    }
    return *_offerType;
}

RegularContentOfferDefinitions RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitions(
    GameDefinitions& definitions, RegularContentOfferTypeEnum typeEnum) {
    RegularContentOfferDefinitions rows;
    for (const auto& row : *definitions.Get<RegularContentOfferDefinition>()) {
        if (row->OfferType() == typeEnum) rows.push_back(row);
    }
    return rows;
}

RegularContentOfferDefinitions RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitionsByTypeAndEra(
    GameDefinitions& definitions, RegularContentOfferTypeEnum typeEnum, const Game::Model::Identifiers::EraId& eraId) {
    RegularContentOfferDefinitions rows;
    for (const auto& row : GetRegularContentOfferDefinitions(definitions, typeEnum)) {
        if (row->UnlockedEra() == eraId) rows.push_back(row);
    }
    return rows;
}

bool RegularContentOfferDefinitionExtension::IsAvailable(const RegularContentOfferDefinition& offer,
                                                         System::DateTime dateTime) {
    const AvailabilityData& window = offer.Availability();
    // With a window from 1 March 00:00 to 31 March 00:00, exactly 31 March 00:00 still passes, and
    // one second later fails.
    return window.from <= dateTime && dateTime <= window.to;
}

namespace {

const Game::Model::ValueObjects::Item& FirstBuildingItem(const RegularContentOfferDefinition& offer) {
    const auto& reward = offer.Reward();
    // Emptiness is tested first because front() needs an element. Only the first item counts: a
    // building in second place is not found, and the call throws.
    if (!reward.IsEmpty()) {
        const auto& item = reward.Items()->front();
        if (item.Id == ItemCategoryEnum::residential_building || item.Id == ItemCategoryEnum::service_building)
            return item;
    }
    throw System::NotSupportedException("Method should be called only on city buildings offers");
}

} // namespace

std::string RegularContentOfferDefinitionExtension::GetBuildingDefinitionId(
    const RegularContentOfferDefinition& offer) {
    return FirstBuildingItem(offer).Value;
}

std::int32_t RegularContentOfferDefinitionExtension::GetBuildingStatCategory(
    const RegularContentOfferDefinition& offer) {
    // For a building item the amount is not a quantity: an Amount of 3 means stat category 3, not
    // three buildings.
    return FirstBuildingItem(offer).Amount;
}

} // namespace Definitions
