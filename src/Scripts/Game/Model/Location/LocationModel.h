#pragma once
// The player's unlocked locations. A location not in the list is locked; the list may hold a
// location twice (an unlock does not look for an earlier record), and every lookup takes the first.
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Location/LocationSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Location {

class ILocationModel : public virtual IReadOnlyModel {
public:
    // New list, in list order; onlyEnabled leaves disabled records out.
    virtual std::vector<LocationData> GetLocationsInRegion(const Identifiers::RegionId& regionId,
                                                           bool onlyEnabled) const = 0;
    // Null while the location is locked.
    virtual const LocationData* GetLocation(const Identifiers::LocationId& locationId) const = 0;
};

class LocationModel final : public ModelBase<LocationSessionData>, public ILocationModel {
public:
    QUARROWE_TYPE_NAME(LocationModel, "Game.Model.Location.LocationModel");
    static constexpr ModelAttribute Model{"location"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ILocationModel>;

    std::vector<LocationData> GetLocationsInRegion(const Identifiers::RegionId& regionId,
                                                   bool onlyEnabled) const override;
    const LocationData* GetLocation(const Identifiers::LocationId& locationId) const override;

    void UnlockLocation(const Identifiers::LocationId& locationId);
    // Disabling a location that is not in the list is logged and changes nothing.
    void LockLocation(const Identifiers::LocationId& locationId);
    void IncrementVisualUpgrade(const Identifiers::LocationId& locationId);

private:
    LocationData* Find(const Identifiers::LocationId& locationId);
};

} // namespace Game::Model::Location
