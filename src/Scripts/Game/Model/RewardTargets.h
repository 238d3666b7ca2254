#pragma once
// What reward application and era scaling need of the models that own reward items, one narrow
// interface per owning model. Each owner implements its interface and lists it among its
// RegistryBases, so the context finds it by GetReadOnly like a read-only view.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Rewards {

// The coefficients of one material_scale_coefficient row.
struct MaterialScaleCoefficient {
    float Coefficient = 1.0f;
    float PackCoefficient = 1.0f;
};

// Warehouse model.
class IWarehouseRewardTarget : public virtual IReadOnlyModel {
public:
    // An invalid (empty) id is logged by the warehouse and adds nothing.
    virtual void Add(const Identifiers::MaterialId& materialId, std::int32_t amount) = 0;
    // The stock goes down by the amount, with the same event and level check as Add.
    virtual void Remove(const Identifiers::MaterialId& materialId, std::int32_t amount) = 0;
    // The first material of the table with the same scale type and the era, trying each previous
    // era in turn; the material itself when no era yields one.
    virtual std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& materialToScale,
        const Identifiers::EraId& era) const = 0;
    // The coefficient row of the material and era; none when the table has none.
    virtual std::optional<MaterialScaleCoefficient> GetMaterialScaleDefinition(
        const Identifiers::MaterialId& materialId, const Identifiers::EraId& era) const = 0;
    // The material has a coefficient row of its own, for any era.
    virtual bool HasMaterialScaleDefinition(const Identifiers::MaterialId& materialId) const = 0;
};

// Boost model.
class IBoostRewardTarget : public virtual IReadOnlyModel {
public:
    // Starts (or restarts) the boost for that many seconds; an unknown boost fails as a definitions
    // Get does, before anything changes.
    virtual void Add(const Identifiers::BoostId& definitionId, std::int32_t durationInSeconds) = 0;
};

// Era model.
class IEraRewardTarget : public virtual IReadOnlyModel {
public:
    virtual Identifiers::EraId GetCurrentEra() const = 0;
    virtual void ProceedToNextEraYear() = 0;
};

// Company model.
class ICompanyRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void AddCompanyEraValuePoints(std::int32_t addPoints) = 0;
    virtual void AddCompanyBonusValuePoints(std::int32_t addPoints) = 0;
};

// Locomotive model.
class ILocomotiveRewardTarget : public virtual IReadOnlyModel {
public:
    // One new unassigned locomotive at the stats of the current era and that stat category.
    virtual void CreateLocomotiveFromReward(const Identifiers::LocomotiveId& locomotiveDefinitionId,
                                            std::int32_t statCategory) = 0;
};

// Passenger train model.
class IPassengerTrainRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void CreatePassengerTrainFromReward(const Identifiers::PassengerTrainId& passengerTrainDefinitionId,
                                                std::int32_t statCategory) = 0;
};

// One wagon record handed to the depot.
struct WagonData {
    Identifiers::WagonId DefinitionId;
    std::int32_t Amount = 0;
    friend bool operator==(const WagonData&, const WagonData&) = default;
};

// Wagon depot model.
class IWagonDepotRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void AddWagonsToDepot(const std::vector<WagonData>& wagonsToAdd, bool isBuyNewOnes,
                                  bool addToFilledCapacity) = 0;
    // The first wagon of the table with that type and era; none when there is none.
    virtual std::optional<Identifiers::WagonId> GetScaledWagonDefinition(const Identifiers::WagonTypeId& wagonType,
                                                                         const Identifiers::EraId& eraId) const = 0;
};

// City model.
class ICityRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void AddResidentialBuildingReward(const Identifiers::BuildingResidentialId& buildingId,
                                              const Identifiers::BuildingResidentialStatCategoryId& statCategory) = 0;
    virtual void AddServiceBuildingReward(const Identifiers::BuildingServiceId& buildingId,
                                          const Identifiers::BuildingServiceStatCategoryId& statCategory) = 0;
};

// Location visual upgrade model.
class ILocationVisualUpgradeRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void IncrementVisualUpgrade(const Identifiers::LocationId& locationId) = 0;
};

// Event pass model; the row lookup fails as a definitions Get does for a missing row.
class IEventPassRewardTarget : public virtual IReadOnlyModel {
public:
    virtual Identifiers::EventPassId GetEventPassOfRow(const Identifiers::EventPassRowId& rowId) const = 0;
    virtual void UnlockPremiumPass(const Identifiers::EventPassId& eventPassId,
                                   const Identifiers::EventPassRowId& rowId) = 0;
};

// Era pass model; the row lookup fails as a definitions Get does for a missing row.
class IEraPassRewardTarget : public virtual IReadOnlyModel {
public:
    virtual Identifiers::EraPassId GetEraPassOfRow(const Identifiers::EraPassRowId& rowId) const = 0;
    virtual void UnlockPremiumPass(const Identifiers::EraPassId& eraPassId, const Identifiers::EraPassRowId& rowId) = 0;
};

// One granted key.
struct UnlockKeyData {
    Identifiers::UnlockKeyId DefinitionId;
    System::DateTime ValidFrom;
};

// What an unlock-key reward looks up of the first location its key unlocks.
struct LocationUnlockInfo {
    Identifiers::LocationId Id;
    std::vector<Identifiers::UnlockKeyId> UnlockByKeys;
    bool UnlockOnTap = false;
};

// Unlock key model.
class IUnlockKeyRewardTarget : public virtual IReadOnlyModel {
public:
    virtual void AddKey(const UnlockKeyData& key) = 0;
    // The first row of the location table whose unlock keys contain the key; none when none does.
    virtual std::optional<LocationUnlockInfo> GetLocationDefinitionsByUnlockKey(
        const Identifiers::UnlockKeyId& key) const = 0;
};

} // namespace Game::Model::Rewards
