#pragma once
// Keeps the city's buildings on the grid: each placed building as a visual record on its origin
// tile and a pointer on every footprint tile, registered by its reference. On every city change it
// recalculates activity and aura of the service buildings, then activity and population of the
// residential ones, and tells only the buildings whose figures, origin or rotation changed.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/City/CitySessionData.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::City {
class CityModel;
}

namespace Game::Model::City::Grid {

class CityBuildingExtension
    : public Engine::Cloneable<CityBuildingExtension, Quarrowe::Common::NuvoEngineBehavior<GameModelContext>>,
      public ::Grid::IGridExtension {
public:
    using Visual = std::shared_ptr<Data::CityBuildingVisualData>;

    std::int32_t Priority() const override { return 1; }
    // Puts every placed building on the grid, recalculates them all, counts the population and
    // starts listening to city changes and reference arrivals.
    void InitializeExtension(::Grid::GridData& gridData, float nodeSize,
                             ::Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override;

    // A placed building onto the grid: its visual on the origin tile, its pointers, its registration.
    void AddNewResidentialBuilding(const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry);
    void AddNewServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry);
    // The visual the placement flow left on the entry's tile gets its pointers and waits for its
    // reference.
    void AddShopResidentialBuilding(const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry);
    void AddShopServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry);
    // The visual on the entry's tile gets its pointers and is registered under the entry's reference.
    void AddStashResidentialBuilding(const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry);
    void AddStashServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry);
    // Only the pointers, for a moved building that is registered already.
    void AddExistingResidentialBuilding(const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry);
    void AddExistingServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry);
    // Unregisters; a building on a node leaves its pointers and its visual there.
    void RemoveResidentialBuilding(const Identifiers::ResidentialBuildingReferenceId& reference);
    void RemoveServiceBuilding(const Identifiers::ServiceBuildingReferenceId& reference);
    // A bought building moved under a temporary reference.
    void AddTemporaryShopBuilding(const Visual& visual);
    void RemoveTemporaryShopBuilding(const Visual& visual);
    void AddPointerDataForBuilding(const Data::CityBuildingVisualData& visual);
    void RemovePointerDataForBuilding(const Data::CityBuildingVisualData& visual);
    // The strengths of the distinct aura sources on the footprint's tiles, each counted once.
    std::int32_t CalculateAuraStrength(::Grid::GridPoint origin, ::Grid::GridPoint rotatedSize) const;

    void OnCityChangedRecalculateBuildings(const CityEvents::CityChangedRecalculateBuildingsEvent& evt);
    void OnResidentialBuildingAssignedReference(const CityResidentialBuildingAssignedReferenceEvent& evt);
    void OnServiceBuildingAssignedReference(const CityServiceBuildingAssignedReferenceEvent& evt);

    // Registered visuals, by reference; null when none.
    Visual GetResidentialBuilding(const std::string& reference) const;
    Visual GetServiceBuilding(const std::string& reference) const;
    std::size_t UnassignedShopBuildingCount() const noexcept {
        return _unassignedResidentialBuilding.size() + _unassignedServiceBuilding.size();
    }

private:
    ::Grid::GridData* GridData() const;
    CityModel* Model() const;
    Visual VisualOn(const GridPositionData& position) const;
    Visual MakeVisual(const CityBuildingSessionData& record, const std::string& assetName,
                      const ::Grid::GridPoint& size, bool isActive) const;
    bool PutOnGrid(const Visual& visual, const GridPositionData& position);
    using Registry = tsl::ordered_map<std::string, Visual>;
    void Register(Registry& registry, const std::string& reference, const Visual& visual);
    void Forget(const Data::CityBuildingVisualData* visual);
    // The residential and service flows in one; the kind is the registry or waiting list passed.
    void AddShopBuilding(const CityMapBuildingSessionData& entry, std::vector<Visual>& unassigned);
    void AddStashBuilding(const CityMapBuildingSessionData& entry, Registry& registry);
    void AddExistingBuilding(const CityMapBuildingSessionData& entry);
    void RemoveBuilding(Registry& registry, const std::string& reference);
    void AssignReference(const CityBuildingSessionData* record, std::vector<Visual>& unassigned, Registry& registry);
    static Visual Find(const Registry& registry, const std::string& reference);
    // The origin and rotation a building had when last recalculated; (-1, -1) and -1 before that.
    struct Placement {
        ::Grid::GridPoint Position;
        std::int32_t Rotation = -1;
        bool operator==(const Placement&) const = default;
    };
    Placement CachedPlacement(const Data::CityBuildingVisualData* visual) const;
    void CachePlacement(const Data::CityBuildingVisualData* visual, const Placement& placement);
    void RecalculateServiceBuildings();
    void RecalculateResidentialBuildings();

    Engine::Ref<::Grid::GridExtensionsManager> _gridExtensionsManager;
    float _nodeSize = 0.0f;
    Registry _residentialBuildings;
    Registry _serviceBuildings;
    std::vector<Visual> _unassignedResidentialBuilding;
    std::vector<Visual> _unassignedServiceBuilding;
    std::unordered_map<const Data::CityBuildingVisualData*, Placement> _cachedPlacements;
    // The city's building events, from the grid's set-up to the extension's destruction.
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

// Announces that the city grid is ready: queues CityInitFinishedEvent, delivered on a later tick.
class GridInitializedExtension
    : public Engine::Cloneable<GridInitializedExtension, Quarrowe::Common::NuvoEngineBehavior<GameModelContext>>,
      public ::Grid::IGridExtension {
public:
    std::int32_t Priority() const override { return 10; }
    void InitializeExtension(::Grid::GridData& gridData, float nodeSize,
                             ::Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override {}
};

} // namespace Game::Model::City::Grid
