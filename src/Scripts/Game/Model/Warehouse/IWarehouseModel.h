#pragma once
// The read-only view of the player's stock of materials: what is held, the room left, what is
// missing and its gem price, the money reduction, the scaling of rewards, and the warehouse's own
// upgrade. The warehouse model implements it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Production/MissingMaterials.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/DateTime.h"

namespace Definitions {
class WarehouseLevelDefinition;
}

namespace Game::Model {
class MaterialData;
struct WarehouseSessionData;
} // namespace Game::Model

namespace Game::Model::Warehouse {

class IWarehouseModel : public virtual IReadOnlyModel {
public:
    virtual const WarehouseSessionData& GetWarehouseData() const = 0;
    // The summed amounts of the materials counted against the storage limit.
    virtual std::int32_t Occupancy() const = 0;
    // The level's capacity after boosts, as last computed.
    virtual std::int32_t Capacity() const = 0;
    // 0 when the player has none.
    virtual std::int32_t GetAmount(const Identifiers::MaterialId& materialId) const = 0;
    virtual bool IsFull() const = 0;
    // The remaining capacity for the material is at least the amount (twice it when doubled).
    virtual bool CanAdd(const ValueObjects::Material& material, bool isDoubled = false) const = 0;
    // True for amount 0, the free and video-reward materials, or a stock of at least the amount.
    virtual bool HasEnough(const ValueObjects::Material& material) const = 0;
    virtual bool HasEnough(const std::vector<ValueObjects::Material>& materials) const = 0;
    // Every material item passes the single test; items of other categories are ignored.
    virtual bool HasEnough(const std::vector<ValueObjects::Item>& items) const = 0;
    // What is short and its gem price; an empty, invalid result when a short material cannot be
    // bought with gems; none when nothing is short.
    virtual std::optional<Production::MissingMaterials> GetMissingPurchasableMaterials(
        const std::vector<ValueObjects::Material>& materials) const = 0;
    // Appends the held entries the predicate accepts (all without one), in the stock's order.
    virtual void GetMaterials(std::vector<const MaterialData*>& result,
                              const std::function<bool(const MaterialData&)>& predicate = {}) const = 0;
    // The int maximum for a material that takes no room; else max(0, boosted capacity - occupancy),
    // the boosted capacity computed anew.
    virtual std::int32_t GetRemainingCapacity(const Identifiers::MaterialId& materialId) const = 0;
    virtual bool IsCountedForStorageLimit(const Identifiers::MaterialId& materialId) const = 0;
    virtual std::int32_t Level() const = 0;
    virtual std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> LevelDefinition() const = 0;
    // None at the last level.
    virtual std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> NextLevelDefinition() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanFinishUpgrade() const = 0;
    // Claims the finished upgrade through "Warehouse:FinishUpgrade".
    virtual void FinishUpgrade() = 0;
    virtual std::int32_t GetMaxAvailableCapacityToFit(const ValueObjects::Material& material) const = 0;
    virtual bool CanMaterialFitIntoCapacity(const ValueObjects::Material& material) const = 0;
    virtual bool HasAnotherLevel() const = 0;
    // None for no rewards.
    virtual std::optional<ValueObjects::ItemCollectionVO> FilterObtainableRewards(
        const ValueObjects::MaterialItems* allRewards) const = 0;
    // Currencies pass whole, other materials as far as the room goes; other categories are left out.
    virtual ValueObjects::ItemCollectionVO FilterObtainableRewards(
        const ValueObjects::ItemCollectionVO& allRewards) const = 0;
    virtual bool IsMaterialThatFillsWarehouse(const ValueObjects::Item& item) const = 0;
    // The 1-based position of the last money-reduction row of the era that the money reaches; 0 for none.
    virtual std::int32_t GetMoneyReductionIndex() const = 0;
    virtual bool IsMoneyReductionActive(bool& isMax) const = 0;
    // The amount cut by the money reduction of the last milestone of the current era that the
    // player's money reaches; unchanged, both flags false, below the first.
    virtual std::int32_t ApplyMoneyReduction(std::int32_t moneyAmount, bool& isReduced, bool& isMaxReduction) const = 0;
    // Rewards scaled to the current era.
    virtual ValueObjects::ItemCollectionVO ScaleItems(const ValueObjects::ItemCollectionVO& allRewards,
                                                      bool isSOPack) const = 0;
    virtual std::vector<ValueObjects::Item> ScaleItems(const std::vector<ValueObjects::Item>& items,
                                                       bool isSOPack) const = 0;
    virtual ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool isSOPack) const = 0;
};

} // namespace Game::Model::Warehouse
