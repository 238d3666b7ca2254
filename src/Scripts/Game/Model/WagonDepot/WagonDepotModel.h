/*
 * Splits the depot into a query interface and the one final class that implements it over
 * WagonDepotSessionData. Simple queries read the session data directly, while the current and next
 * level rows are cached in two pointers that PostInit fills. The stock, the filled capacity and
 * the upgrade's end are all stored state, so methods that change wagons or the level have to keep
 * these values and the cached rows in step. Holders of the interface can query and claim a
 * finished upgrade; starting, speeding up and changing the stock need the class itself or the
 * reward target interface.
 */
#pragma once
// The wagon depot: the stock of advanced wagons by model, each category's basic-wagon level, the
// train-capacity arithmetic of the dispatch, and the depot's own level, upgraded on a timer that
// runs on the server clock. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Model::WagonDepot {

// The base is virtual so that a class which also receives IReadOnlyModel virtually through another
// base holds a single copy of it, and conversions to it stay unambiguous.
class IWagonDepotModel : public virtual IReadOnlyModel {
public:
    virtual std::int32_t GetOptimalAdvancedWagonsAmountByCategory(const Identifiers::WagonCategoryId& wagonCategoryId,
                                                                  const Job::JobData& jobData,
                                                                  std::int32_t power) const = 0;
    virtual std::int32_t GetAvailableAdvancedWagonsAmountByCategory(
        const Identifiers::WagonCategoryId& wagonCategoryId) const = 0;
    virtual std::int32_t GetWagonCapacityForLocomotive(std::int32_t locomotivePower,
                                                       const std::vector<WagonData>& advancedWagons,
                                                       const Identifiers::WagonCategoryId& wagonCategoryId) const = 0;
    // Entries are per model with an Amount, so the size of the list is not the number of wagons:
    // {a, 3} and {b, 2} are two entries but five wagons. The list is returned by value, so a
    // caller may reorder or cut it without touching the depot.
    virtual std::vector<WagonData> GetAdvancedWagons(std::int32_t wagonCount,
                                                     const Identifiers::WagonCategoryId& wagonCategoryId,
                                                     bool sortByCapacity) const = 0;
    virtual std::vector<WagonData> GetAllAdvancedWagonsByCategory(const Identifiers::WagonCategoryId& wagonCategoryId,
                                                                  bool sortByCapacity) const = 0;
    // 0 when the category has no basic wagon.
    virtual std::int32_t GetDefaultWagonCapacity(const Identifiers::WagonCategoryId& wagonCategoryId) const = 0;
    virtual std::int32_t GetAdvancedWagonsTotalCount(const Identifiers::WagonId& wagonId) const = 0;
    virtual std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition> GetActualDefaultWagonDefinition(
        const Identifiers::WagonCategoryId& wagonCategoryId) const = 0;
    virtual std::int32_t GetLevel() const = 0;
    virtual std::int32_t GetFilledCapacity() const = 0;
    // Can be negative, so test for <= 0 and not for == 0: a capacity of 100 with 120 filled gives
    // -20, and without a level row a filled 30 gives -30.
    virtual std::int32_t GetRemainingCapacity() const = 0;
    virtual std::int32_t GetMaxAvailableRails() const = 0;
    virtual std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> LevelDefinition() const = 0;
    // Null when there is no further level; HasAnotherLevel is exactly this test, so ask it before
    // dereferencing.
    virtual std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> NextLevelDefinition() const = 0;
    // Meaningful only while an upgrade runs. The idle values lie in the past, so a bare "has this
    // time passed" test would take an idle depot for one with a finished upgrade.
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual std::vector<Train::RailroadVehicleAssetData> GetWagonsAssetData(
        const std::vector<Identifiers::WagonId>& wagonIds) const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanFinishUpgrade() const = 0;
    // The one non-const member here, so it cannot be called through a const reference to the
    // interface.
    virtual void FinishUpgrade() = 0;
    virtual bool HasAnotherLevel() const = 0;
    virtual ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool isSOPack) const = 0;
    // The optional can be empty, so callers have to test it before using the id.
    virtual std::optional<Identifiers::WagonId> GetScaledWagonDefinition(const Identifiers::WagonTypeId& wagonType,
                                                                         const Identifiers::EraId& eraId) const = 0;
};

class WagonDepotModel final : public ModelBase<WagonDepotSessionData>,
                              public IWagonDepotModel,
                              public Rewards::IWagonDepotRewardTarget {
public:
    QUARROWE_TYPE_NAME(WagonDepotModel, "Game.Model.WagonDepot.WagonDepotModel");
    // The key of the session block this model is bound to; it has to match the "wagon_depot" name
    // under which the data arrives.
    static constexpr ModelAttribute Model{"wagon_depot"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IWagonDepotModel, Rewards::IWagonDepotRewardTarget>;

    // Takes the level rows, sorts the stock and schedules a running upgrade's end again.
    void PostInit() override;
    void Dispose() override;

    std::int32_t GetOptimalAdvancedWagonsAmountByCategory(const Identifiers::WagonCategoryId& wagonCategoryId,
                                                          const Job::JobData& jobData,
                                                          std::int32_t power) const override;
    std::int32_t GetAvailableAdvancedWagonsAmountByCategory(
        const Identifiers::WagonCategoryId& wagonCategoryId) const override;
    std::int32_t GetWagonCapacityForLocomotive(std::int32_t locomotivePower,
                                               const std::vector<WagonData>& advancedWagons,
                                               const Identifiers::WagonCategoryId& wagonCategoryId) const override;
    std::vector<WagonData> GetAdvancedWagons(std::int32_t wagonCount,
                                             const Identifiers::WagonCategoryId& wagonCategoryId,
                                             bool sortByCapacity) const override;
    std::vector<WagonData> GetAllAdvancedWagonsByCategory(const Identifiers::WagonCategoryId& wagonCategoryId,
                                                          bool sortByCapacity) const override;
    // A caller that divides a load by this capacity has to rule out 0 first.
    std::int32_t GetDefaultWagonCapacity(const Identifiers::WagonCategoryId& wagonCategoryId) const override;
    std::int32_t GetAdvancedWagonsTotalCount(const Identifiers::WagonId& wagonId) const override;
    std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition> GetActualDefaultWagonDefinition(
        const Identifiers::WagonCategoryId& wagonCategoryId) const override;
    std::int32_t GetLevel() const override { return Data().Level; }
    // Read as stored, not summed from Wagons, so a stock change that leaves it alone also leaves
    // GetRemainingCapacity unchanged.
    std::int32_t GetFilledCapacity() const override { return Data().FilledCapacity; }
    // No lower bound; 0 capacity without a level row.
    std::int32_t GetRemainingCapacity() const override;
    std::int32_t GetMaxAvailableRails() const override;
    // Returns shared ownership: a caller that keeps the pointer keeps that row alive, but it goes
    // on describing the old level after the depot moves to the next.
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> LevelDefinition() const override {
        return _levelDefinition;
    }
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> NextLevelDefinition() const override {
        return _nextLevelDefinition;
    }
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    std::vector<Train::RailroadVehicleAssetData> GetWagonsAssetData(
        const std::vector<Identifiers::WagonId>& wagonIds) const override;
    bool CanUpgrade() const override;
    bool IsUpgrading() const override;
    bool CanFinishUpgrade() const override;
    void FinishUpgrade() override;
    bool HasAnotherLevel() const override { return _nextLevelDefinition != nullptr; }
    ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool isSOPack) const override;
    std::optional<Identifiers::WagonId> GetScaledWagonDefinition(const Identifiers::WagonTypeId& wagonType,
                                                                 const Identifiers::EraId& eraId) const override;

    // A reference to the live data, not a copy: values read through it change with the model.
    const WagonDepotSessionData& GetData() const { return Data(); }
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> GetDepotDefinition() const;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> GetNextDepotLevelDefinition() const;
    std::int32_t GetCapacityFromWagons(const std::vector<WagonData>& wagonsData) const;
    // The two flags are adjacent bools, so swapping them at a call still compiles; the order is
    // isBuyNewOnes, then addToFilledCapacity.
    void AddWagonsToDepot(const std::vector<WagonData>& wagonsToAdd, bool isBuyNewOnes,
                          bool addToFilledCapacity) override;
    // A missing or short entry is logged and skipped; the others are still removed.
    void RemoveWagonsToDepot(const std::vector<WagonData>& wagonsToRemove);
    // This and the following mutators return nothing, so a caller that needs a yes or no has to
    // ask CanUpgrade, IsUpgrading or CanFinishUpgrade beforehand.
    void BeginUpgrade();
    void SpeedUpUpgrade();
    void LevelUpBuilding();
    void UpgradeBasicWagons();

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

private:
    // Receives this while the model is still being constructed, and the level pointers declared
    // below do not exist yet at that point, so its constructor must not read them.
    Trainyard::UpgradableBuildingView<WagonDepotModel> _buildingView{this};
    // Idle is stored in two ways, zero ticks or 1970-01-01, and a test for only one of them would
    // take the other for a real end time.
    static bool IsNoUpgradeTime(System::DateTime time);
    std::int32_t WagonCapacity(const Identifiers::WagonId& wagonId) const;
    // Returns a pointer and not a reference, so absence can be expressed; check it before
    // dereferencing.
    const Identifiers::WagonCategoryId* CategoryOf(const Identifiers::WagonId& wagonId) const;
    void SortWagons();
    // The session data keeps the end time but no timer, so after a load the pending call has to be
    // scheduled again from UpgradeFinishedAt.
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();

    // Both rows are null until they are taken in PostInit, and they do not follow Data().Level by
    // themselves: if the level goes from 3 to 4 and they are not taken again, LevelDefinition
    // still returns the row of 3.
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _nextLevelDefinition;
};

} // namespace Game::Model::WagonDepot
