/*
 * Declares a read-only view of the city: its session data, parcel and population milestones,
 * calculations for single buildings, stat definitions and the inventory in groups. The methods are
 * const and hand definitions out as pointers to const, so callers cannot change the city's
 * definitions through them. The inventory maps rely on the key structs and the shared hash
 * declared ahead of the interface.
 */
#pragma once
// What presentation code reads of the city. The calculation operations take records as arguments,
// so the placement flow can ask about the building it is moving.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Game/Model/City/CitySessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
// Forward declarations are enough for the shared pointers returned below; code that looks inside a
// definition must include its header.
class BuildingResidentialStatDefinition;
class BuildingServiceStatDefinition;
class CityParcelDefinition;
class CityPopulationMilestoneDefinition;
} // namespace Definitions

namespace Game::Model::City {

// Buildings share a group only when both ids are equal.
struct InventoryResidentialKey {
    std::string DefinitionId;
    std::string StatDefinitionId;
    friend bool operator==(const InventoryResidentialKey&, const InventoryResidentialKey&) = default;
};
// The upgrade level is part of the key, so the same building at levels 1 and 2 forms two groups.
struct InventoryServiceKey {
    std::string DefinitionId;
    std::string StatDefinitionId;
    std::int32_t UpgradeLevel = 0;
    friend bool operator==(const InventoryServiceKey&, const InventoryServiceKey&) = default;
};
// One hash type serves both maps through its overloads. Equal keys must hash equally, so a hash
// may use only fields that the key's equality compares.
struct InventoryKeyHash {
    std::size_t operator()(const InventoryResidentialKey& key) const noexcept;
    std::size_t operator()(const InventoryServiceKey& key) const noexcept;
};
// Groups in order of first appearance; each holds the references in list order (none for a
// building still without one).
using InventoryReferences = std::vector<std::optional<std::string>>;
using ResidentialInventory = tsl::ordered_map<InventoryResidentialKey, InventoryReferences, InventoryKeyHash>;
using ServiceInventory = tsl::ordered_map<InventoryServiceKey, InventoryReferences, InventoryKeyHash>;

// Virtual inheritance keeps a single IReadOnlyModel base in a class that also reaches it by
// another path that inherits it virtually.
class ICityModel : public virtual IReadOnlyModel {
public:
    // The City:: prefix is needed because the method has the same name as its return type and
    // hides it inside the class.
    virtual const City::CityMapSessionData& CityMapSessionData() const = 0;
    virtual const City::CityBuildingsSessionData& CityBuildingsSessionData() const = 0;
    virtual bool IsParcelUnlocked(const Identifiers::CityParcelId& id) const = 0;
    // Null when the last unlocked parcel has no next one.
    virtual std::shared_ptr<const ::Definitions::CityParcelDefinition> GetNextParcelDefinition() const = 0;
    // The record and the map entry must be of the same kind; mixing residential with service
    // matches neither overload.
    virtual bool CalculateIfBuildingIsActive(const CityResidentialBuildingSessionData& record,
                                             const CityMapResidentialBuildingSessionData& mapEntry) const = 0;
    virtual bool CalculateIfBuildingIsActive(const CityServiceBuildingSessionData& record,
                                             const CityMapServiceBuildingSessionData& mapEntry) const = 0;
    // Gives two figures: the return value and populationIfNoLimit, for which the caller must
    // supply a variable even if it needs only the first.
    virtual std::int32_t CalculateResidentialBuildingPopulation(const CityResidentialBuildingSessionData& record,
                                                                const CityMapResidentialBuildingSessionData& mapEntry,
                                                                std::int32_t& populationIfNoLimit) const = 0;
    // Takes no map entry, unlike the calculations above, so the arguments carry no placement.
    virtual std::int32_t CalculateServiceBuildingAuraStrength(const CityServiceBuildingSessionData& record) const = 0;
    // Without an era argument, the choice of era is left to the implementation; the overload below
    // lets the caller name one.
    virtual std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> GetBuildingServiceStatDefinition(
        const Identifiers::BuildingServiceStatCategoryId& category) const = 0;
    virtual std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> GetBuildingServiceStatDefinition(
        const Identifiers::EraId& eraId, const Identifiers::BuildingServiceStatCategoryId& category) const = 0;
    virtual std::shared_ptr<const ::Definitions::CityPopulationMilestoneDefinition>
    GetCurrentPopulationMilestoneDefinition() const = 0;
    virtual std::shared_ptr<const ::Definitions::CityPopulationMilestoneDefinition>
    GetNextPopulationMilestoneDefinition() const = 0;
    virtual std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition>
    GetBuildingResidentialStatDefinition(const Identifiers::BuildingResidentialStatCategoryId& category) const = 0;
    virtual std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition>
    GetBuildingResidentialStatDefinition(const Identifiers::EraId& eraId,
                                         const Identifiers::BuildingResidentialStatCategoryId& category) const = 0;
    // Returned by value: the caller owns the map and can change it without touching the city, but
    // should keep the result rather than call again for each lookup.
    virtual ResidentialInventory GetInventoryResidentialBuildings() const = 0;
    virtual ServiceInventory GetInventoryServiceBuildings() const = 0;
    // Looks the building up by reference text instead of taking records, so a building that has no
    // reference yet cannot be asked about here.
    virtual std::int32_t GetPopulationForBuilding(const std::string& reference) const = 0;
};

} // namespace Game::Model::City
