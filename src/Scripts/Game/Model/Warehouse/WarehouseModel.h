#pragma once
// The player's stock of every material, through which every price and reward of materials passes:
// amounts by material, the occupancy of the materials that take room against the boosted capacity,
// one change rule that announces every change, the gem price of what is missing, the money
// reduction, the scaling of rewards to the era, and the warehouse's own timed upgrade on the
// server clock. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Boost/BoostModelEvents.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseSessionData.h"

namespace Game::Model::Warehouse {

class WarehouseModel final : public ModelBase<WarehouseSessionData>,
                             public IWarehouseModel,
                             public Rewards::IWarehouseRewardTarget {
public:
    QUARROWE_TYPE_NAME(WarehouseModel, "Game.Model.Warehouse.WarehouseModel");
    static constexpr ModelAttribute Model{"warehouse"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IWarehouseModel, Rewards::IWarehouseRewardTarget>;

    // Occupancy again, the boosted capacity and the upgrade timer.
    void PostInit() override;
    void Dispose() override;

    const WarehouseSessionData& GetWarehouseData() const override { return Data(); }
    std::int32_t Occupancy() const override { return _occupancy; }
    std::int32_t Capacity() const override { return _capacity; }
    std::int32_t GetAmount(const Identifiers::MaterialId& materialId) const override;
    bool IsFull() const override { return _occupancy >= _capacity; }
    bool CanAdd(const ValueObjects::Material& material, bool isDoubled = false) const override;
    bool HasEnough(const ValueObjects::Material& material) const override;
    bool HasEnough(const std::vector<ValueObjects::Material>& materials) const override;
    bool HasEnough(const std::vector<ValueObjects::Item>& items) const override;
    std::optional<Production::MissingMaterials> GetMissingPurchasableMaterials(
        const std::vector<ValueObjects::Material>& materials) const override;
    void GetMaterials(std::vector<const MaterialData*>& result,
                      const std::function<bool(const MaterialData&)>& predicate = {}) const override;
    std::int32_t GetRemainingCapacity(const Identifiers::MaterialId& materialId) const override;
    bool IsCountedForStorageLimit(const Identifiers::MaterialId& materialId) const override;
    std::int32_t Level() const override { return _levelDefinition ? _levelDefinition->Level : 0; }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> LevelDefinition() const override {
        return _levelDefinition;
    }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> NextLevelDefinition() const override {
        return _nextLevelDefinition;
    }
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    bool CanUpgrade() const override;
    bool IsUpgrading() const override;
    bool CanFinishUpgrade() const override;
    void FinishUpgrade() override;
    std::int32_t GetMaxAvailableCapacityToFit(const ValueObjects::Material& material) const override;
    bool CanMaterialFitIntoCapacity(const ValueObjects::Material& material) const override;
    bool HasAnotherLevel() const override { return _nextLevelDefinition != nullptr; }
    std::optional<ValueObjects::ItemCollectionVO> FilterObtainableRewards(
        const ValueObjects::MaterialItems* allRewards) const override;
    ValueObjects::ItemCollectionVO FilterObtainableRewards(
        const ValueObjects::ItemCollectionVO& allRewards) const override;
    bool IsMaterialThatFillsWarehouse(const ValueObjects::Item& item) const override;
    std::int32_t GetMoneyReductionIndex() const override;
    bool IsMoneyReductionActive(bool& isMax) const override;
    std::int32_t ApplyMoneyReduction(std::int32_t moneyAmount, bool& isReduced, bool& isMaxReduction) const override;
    ValueObjects::ItemCollectionVO ScaleItems(const ValueObjects::ItemCollectionVO& allRewards,
                                              bool isSOPack) const override;
    std::vector<ValueObjects::Item> ScaleItems(const std::vector<ValueObjects::Item>& items,
                                               bool isSOPack) const override;
    ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool isSOPack) const override;
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& materialToScale,
        const Identifiers::EraId& era) const override;
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(
        const Identifiers::MaterialId& materialId, const Identifiers::EraId& era) const override;
    bool HasMaterialScaleDefinition(const Identifiers::MaterialId& materialId) const override;

    // A material with an empty id is logged ("Invalid Material id={0}", tag "Warehouse") and adds
    // nothing. No step checks capacity.
    void Add(const ValueObjects::Material& material);
    void Add(const Identifiers::MaterialId& materialId, std::int32_t amount) override;
    void Add(const std::vector<ValueObjects::Material>& materials);
    void Add(const std::vector<ValueObjects::Item>& items);
    // No step checks that enough is held: callers test HasEnough first.
    void Remove(const ValueObjects::Material& material);
    void Remove(const Identifiers::MaterialId& materialId, std::int32_t amount) override;
    // All of the material; the entry stays with 0.
    void Remove(const Identifiers::MaterialId& materialId);
    void Remove(const ValueObjects::Item& item);
    void Remove(const std::vector<ValueObjects::Item>& items);
    void Remove(const std::vector<ValueObjects::Material>& materials);
    // Deletes the entries of those materials, free and video-reward ids included.
    void Remove(const std::vector<Identifiers::MaterialId>& materials);

    std::int32_t GetMaxAvailableCapacityToFit(const Identifiers::MaterialId& materialId, std::int32_t amount) const;
    bool CanAdd(const Identifiers::MaterialId& materialId, std::int32_t amount) const;
    bool HasEnough(const Identifiers::MaterialId& materialId, std::int32_t amount) const;
    // Boosted capacity - occupancy; negative when over capacity.
    std::int32_t GetRemainingOccupancy() const;
    bool HasEnoughStorageForUnload(const Identifiers::MaterialId& materialId) const;
    void GetMissing(const std::vector<ValueObjects::Material>& materials,
                    std::vector<ValueObjects::Material>& missing) const;
    ValueObjects::Material GetMissing(const ValueObjects::Material& material) const;
    // None when the material has no entry.
    const MaterialData* GetMaterial(const Identifiers::MaterialId& materialId) const;
    ValueObjects::ItemCollectionVO ScaleConsumableItemsOnly(const ValueObjects::ItemCollectionVO& allRewards) const;

    void BeginUpgrade();
    void SpeedUpUpgrade();
    void LevelUpBuilding();

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

protected:
    void Init() override;

private:
    void Change(const std::shared_ptr<const ::Definitions::MaterialDefinition>& definition, std::int32_t amount);
    bool IsCounted(const ::Definitions::MaterialDefinition& definition) const;
    void RecalculateOccupancy();
    void RecalculateCapacity() const;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> FindNextLevel() const;
    std::vector<std::shared_ptr<const ::Definitions::MoneyReductionDefinition>> MoneyReductions() const;
    void OnBoostCategoryChanged(const Boost::BoostModelEvents::OnBoostCategoryChanged& event);
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();
    void WriteBack(const Identifiers::MaterialId& id);

    tsl::ordered_map<Identifiers::MaterialId, MaterialData> _materials;
    std::int32_t _occupancy = 0;
    // Recomputed by queries that read it anew; the level row is the only input besides the boosts.
    mutable std::int32_t _capacity = 0;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _nextLevelDefinition;
    Trainyard::UpgradableBuildingView<WarehouseModel> _buildingView{this};
    // The boost subscription, from Init to the model's end (last: it ends first).
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Model::Warehouse
