#pragma once
// The player's unlocked regions, and the locations of them whose keys are all owned.
#include <unordered_map>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Region/RegionSessionData.h"

namespace Game::Model::Region {

struct RegionIdHash {
    std::size_t operator()(const Identifiers::RegionId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};

using UnlockableLocations =
    std::unordered_map<Identifiers::RegionId, std::vector<Identifiers::LocationId>, RegionIdHash>;

class IRegionModel : public virtual IReadOnlyModel {
public:
    virtual bool IsRegionUnlocked(const Identifiers::RegionId& regionId) const = 0;
    virtual const RegionSessionData& GetData() const = 0;
    // Only regions with at least one location ready to unlock appear.
    virtual UnlockableLocations GetUnlockableLocationIds() const = 0;
    // The region's locations, in table order, that have keys and whose keys are all owned.
    virtual std::vector<Identifiers::LocationId> GetUnlockableLocationIdsByRegionId(
        const Identifiers::RegionId& regionId) const = 0;
    // The first entry of the region; null when it is not unlocked.
    virtual const RegionData* GetRegionData(const Identifiers::RegionId& regionId) const = 0;
};

} // namespace Game::Model::Region
