#pragma once
// The city's entry point: owns the "city_map" block and reaches the "city_buildings" block of the
// buildings model; orders the parcels, computes activity, aura and population from the grid state
// the city grid extensions keep, takes building rewards in and assigns the backend's references.
// Until the city grid has set up its extensions, no building is connected and none has aura.
// Main thread only; events are raised synchronously.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/City/CityBuildingsModel.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"

namespace Game::Model::City {

namespace Grid {
class BuildingRoadConnectionExtension;
class CityBuildingExtension;
} // namespace Grid

class CityModel final : public ModelBase<City::CityMapSessionData>,
                        public ICityModel,
                        public Rewards::ICityRewardTarget,
                        public RollingStock::ICityPassengerSupply {
public:
    QUARROWE_TYPE_NAME(CityModel, "Game.Model.City.CityModel");
    static constexpr ModelAttribute Model{"city_map"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<ICityModel, Rewards::ICityRewardTarget, RollingStock::ICityPassengerSupply>;

    // Set by the city grid's extensions when they initialise; empty before.
    Engine::Ref<Grid::BuildingRoadConnectionExtension> BuildingRoadConnectionExtension;
    Engine::Ref<Grid::CityBuildingExtension> CityBuildingExtension;

    void PostInit() override;

    City::CityMapSessionData& CityMapSessionData() const override { return Data(); }
    // NullReferenceException before PostInit found the buildings model.
    City::CityBuildingsSessionData& CityBuildingsSessionData() const override;
    const std::shared_ptr<CityBuildingSessionData>& LastAddedCityBuildingSessionData() const noexcept {
        return _lastAddedCityBuildingSessionData;
    }

    // Parcels.
    std::shared_ptr<const ::Definitions::CityParcelDefinition> GetLastParcelDefinition() const;
    std::shared_ptr<const ::Definitions::CityParcelDefinition> GetNextParcelDefinition() const override;
    // Appends the next parcel and raises CityParcelUnlocked; nothing when there is none.
    void UnlockNextParcel();
    bool IsParcelUnlocked(const Identifiers::CityParcelId& id) const override;
    const std::vector<std::shared_ptr<const ::Definitions::CityParcelDefinition>>& SortedParcelDefinitions() const {
        return _sortedParcelDefinitions;
    }

    // Activity, aura, population.
    bool CalculateIfBuildingIsActive(const CityResidentialBuildingSessionData& record,
                                     const CityMapResidentialBuildingSessionData& mapEntry) const override;
    bool CalculateIfBuildingIsActive(const CityServiceBuildingSessionData& record,
                                     const CityMapServiceBuildingSessionData& mapEntry) const override;
    // False when the reference has no record or no map entry.
    bool CalculateIfBuildingIsActive(const Identifiers::ResidentialBuildingReferenceId& reference) const;
    bool CalculateIfBuildingIsActive(const Identifiers::ServiceBuildingReferenceId& reference) const;
    std::int32_t CalculateServiceBuildingAuraStrength(const CityServiceBuildingSessionData& record) const override;
    // 0 when the reference has no record.
    std::int32_t CalculateServiceBuildingAuraStrength(const Identifiers::ServiceBuildingReferenceId& reference) const;
    std::int32_t CalculateResidentialBuildingPopulation(const CityResidentialBuildingSessionData& record,
                                                        const CityMapResidentialBuildingSessionData& mapEntry,
                                                        std::int32_t& populationIfNoLimit) const override;
    // 0 and 0 when the reference has no record or no map entry.
    std::int32_t CalculateResidentialBuildingPopulation(const Identifiers::ResidentialBuildingReferenceId& reference,
                                                        std::int32_t& populationIfNoLimit) const;
    // Stores the sum of the residential entries; when it changed, the passenger automation
    // re-evaluates its lines and CityPopulationChangedEvent is raised.
    void CalculatePopulation();
    std::int32_t GetPopulationForBuilding(const std::string& reference) const override;
    std::shared_ptr<const ::Definitions::CityPopulationMilestoneDefinition> GetCurrentPopulationMilestoneDefinition()
        const override;
    std::shared_ptr<const ::Definitions::CityPopulationMilestoneDefinition> GetNextPopulationMilestoneDefinition()
        const override;
    std::int32_t GetCurrentPassengersPerHour() const override;

    // Stat rows: the era given (the current one by default), then each earlier era.
    std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> GetBuildingResidentialStatDefinition(
        const Identifiers::BuildingResidentialStatCategoryId& category) const override;
    std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> GetBuildingResidentialStatDefinition(
        const Identifiers::EraId& eraId, const Identifiers::BuildingResidentialStatCategoryId& category) const override;
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> GetBuildingServiceStatDefinition(
        const Identifiers::BuildingServiceStatCategoryId& category) const override;
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> GetBuildingServiceStatDefinition(
        const Identifiers::EraId& eraId, const Identifiers::BuildingServiceStatCategoryId& category) const override;

    // Rewards and references.
    void AddResidentialBuildingReward(const Identifiers::BuildingResidentialId& buildingId,
                                      const Identifiers::BuildingResidentialStatCategoryId& statCategory) override;
    void AddServiceBuildingReward(const Identifiers::BuildingServiceId& buildingId,
                                  const Identifiers::BuildingServiceStatCategoryId& statCategory) override;
    void AddMapResidentialBuildingRewardWithoutReference(
        const std::shared_ptr<CityResidentialBuildingSessionData>& record,
        const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry);
    void AddMapServiceBuildingRewardWithoutReference(
        const std::shared_ptr<CityServiceBuildingSessionData>& record,
        const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry);
    void AssignResidentialBuildingReference(const Identifiers::BuildingResidentialId& definitionId,
                                            const Identifiers::ResidentialBuildingReferenceId& reference,
                                            const Identifiers::BuildingResidentialStatId& statId);
    void AssignServiceBuildingReference(const Identifiers::BuildingServiceId& definitionId,
                                        const Identifiers::ServiceBuildingReferenceId& reference,
                                        const Identifiers::BuildingServiceStatId& statId);

    // Inventory: owned buildings without a map entry.
    ResidentialInventory GetInventoryResidentialBuildings() const override;
    ServiceInventory GetInventoryServiceBuildings() const override;

    // Lookups by reference, first match in list order; null when none.
    std::shared_ptr<CityResidentialBuildingSessionData> FindResidentialBuilding(const std::string& reference) const;
    std::shared_ptr<CityServiceBuildingSessionData> FindServiceBuilding(const std::string& reference) const;
    std::shared_ptr<CityMapResidentialBuildingSessionData> FindMapResidentialBuilding(
        const std::string& reference) const;
    std::shared_ptr<CityMapServiceBuildingSessionData> FindMapServiceBuilding(const std::string& reference) const;

    std::size_t UnassignedResidentialBuildingCount() const noexcept { return _unassignedResidentialBuildings.size(); }
    std::size_t UnassignedServiceBuildingCount() const noexcept { return _unassignedServiceBuildings.size(); }

private:
    void SortParcelDefinitions();
    bool IsConnected(const std::optional<GridPositionData>& position, const ::Grid::GridPoint& rotatedSize) const;
    std::vector<Identifiers::EraId> ErasFrom(const Identifiers::EraId& eraId) const;
    Identifiers::EraId CurrentEra() const;

    CityBuildingsModel* _cityBuildingsModel = nullptr;
    std::shared_ptr<CityBuildingSessionData> _lastAddedCityBuildingSessionData;
    std::vector<std::shared_ptr<CityResidentialBuildingSessionData>> _unassignedResidentialBuildings;
    std::vector<std::shared_ptr<CityServiceBuildingSessionData>> _unassignedServiceBuildings;
    std::vector<std::shared_ptr<CityMapBuildingSessionData>> _unassignedMapResidentialBuildings;
    std::vector<std::shared_ptr<CityMapBuildingSessionData>> _unassignedMapServiceBuildings;
    std::vector<std::shared_ptr<const ::Definitions::CityPopulationMilestoneDefinition>> _milestoneDefinitions;
    std::vector<std::shared_ptr<const ::Definitions::CityParcelDefinition>> _sortedParcelDefinitions;
};

} // namespace Game::Model::City
