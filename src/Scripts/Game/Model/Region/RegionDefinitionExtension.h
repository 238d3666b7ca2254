#pragma once
// Queries over the cached region table. Each returns a new list, safe to change.
#include <memory>
#include <unordered_set>
#include <vector>

#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Model::Region {

struct LocationIdHash {
    std::size_t operator()(const Identifiers::LocationId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};

using RegionDefinitions = std::vector<std::shared_ptr<const ::Definitions::RegionDefinition>>;

class RegionDefinitionExtension {
public:
    RegionDefinitionExtension() = delete;

    static RegionDefinitions GetRegionDefinitions(::Definitions::GameDefinitions& definitions);
    // In table order.
    static RegionDefinitions GetRegionDefinitionsByEra(::Definitions::GameDefinitions& definitions,
                                                       const Identifiers::EraId& eraId);
    // The regions open from the start: an empty unlock_by_keys list.
    static RegionDefinitions GetRegionDefinitionsWithAutoUnlock(::Definitions::GameDefinitions& definitions);
    // Whether one of the locations lies in a region with graphics; false for an empty set. A
    // location or region with no row throws DefinitionNotFoundException.
    static bool HasRegionGraphics(::Definitions::GameDefinitions& definitions,
                                  const std::unordered_set<Identifiers::LocationId, LocationIdHash>& locationIds);
};

} // namespace Game::Model::Region
