/*
 * Filters the region table by walking it from start to end, and joins locations to their regions
 * to answer whether graphics exist. The lists hold shared pointers to the table's rows, so a
 * caller may reorder or trim a list while the const rows stay shared. No result is kept here, so a
 * repeated query does its work again.
 */
#include "Scripts/Game/Model/Region/RegionDefinitionExtension.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"

namespace Game::Model::Region {

using ::Definitions::GameDefinitions;
using ::Definitions::LocationDefinition;
using ::Definitions::RegionDefinition;

RegionDefinitions RegionDefinitionExtension::GetRegionDefinitions(GameDefinitions& definitions) {
    return *definitions.Get<RegionDefinition>();
}

RegionDefinitions RegionDefinitionExtension::GetRegionDefinitionsByEra(GameDefinitions& definitions,
                                                                       const Identifiers::EraId& eraId) {
    RegionDefinitions result;
    for (const auto& region : *definitions.Get<RegionDefinition>()) {
        if (region->EraId() == eraId) result.push_back(region);
    }
    return result;
}

RegionDefinitions RegionDefinitionExtension::GetRegionDefinitionsWithAutoUnlock(GameDefinitions& definitions) {
    RegionDefinitions result;
    for (const auto& region : *definitions.Get<RegionDefinition>()) {
        if (region->UnlockByKeys().empty()) result.push_back(region);
    }
    return result;
}

bool RegionDefinitionExtension::HasRegionGraphics(
    GameDefinitions& definitions, const std::unordered_set<Identifiers::LocationId, LocationIdHash>& locationIds) {
    for (const Identifiers::LocationId& locationId : locationIds) {
        const auto location = definitions.Get<LocationDefinition>(locationId.Id());
        // Stops at the first hit, so a location without a row throws only if it is visited before
        // one with graphics; the set's order is unspecified.
        if (definitions.Get<RegionDefinition>(location->RegionIdRaw)->HasGraphics()) return true;
    }
    return false;
}

} // namespace Game::Model::Region
