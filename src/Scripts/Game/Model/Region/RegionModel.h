#pragma once
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Model/Region/RegionSessionData.h"

namespace Game::Model::Region {

class RegionModel final : public ModelBase<RegionSessionData>, public IRegionModel {
public:
    QUARROWE_TYPE_NAME(RegionModel, "Game.Model.Region.RegionModel");
    static constexpr ModelAttribute Model{"region"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IRegionModel>;

    bool IsRegionUnlocked(const Identifiers::RegionId& regionId) const override;
    const RegionSessionData& GetData() const override { return Data(); }
    UnlockableLocations GetUnlockableLocationIds() const override;
    std::vector<Identifiers::LocationId> GetUnlockableLocationIdsByRegionId(
        const Identifiers::RegionId& regionId) const override;
    const RegionData* GetRegionData(const Identifiers::RegionId& regionId) const override;
    // The job commands count into the entry this returns; null when the region is not unlocked.
    RegionData* GetRegionData(const Identifiers::RegionId& regionId);

    // Appends the region with the server time and raises RegionChangedEvent.
    void UnlockRegion(const Identifiers::RegionId& regionId);
};

} // namespace Game::Model::Region
