/*
 * Builds the typed getters from raw column text. Each one passes its own mutable slot and the
 * matching raw field to a shared caching helper, for ids or for prices. A slot must stay paired
 * with one column: if NextId() shared _id, it could return the parcel's own id.
 */
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

const CityParcelId& CityMapDefinition::ParcelId() const { return CachedId(_parcelId, ParcelIdRaw); }

const CityParcelId& CityParcelDefinition::Id() const { return CachedId(_id, IdRaw); }
const CityParcelId& CityParcelDefinition::NextId() const { return CachedId(_nextId, NextIdRaw); }
const EraYearId& CityParcelDefinition::RequiredEraYearId() const { return CachedId(_requiredEraYear, RequiredEraYear); }
const EraYearId& CityParcelDefinition::GemRequiredEraYearId() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYear);
}
const IPrice& CityParcelDefinition::Price() const { return CachedPrice(_price, PriceRaw); }
const IPrice& CityParcelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPriceRaw); }

} // namespace Definitions
