#pragma once
// Neutral answers to the warehouse view's questions that a test stand-in does not ask about: an
// empty stock at level 1 with unlimited room, no money reduction and no scaling. A stand-in
// derives from it and overrides what its tests need.
#include <cstdint>
#include <limits>

#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseSessionData.h"

namespace Game::Model::Testing {

class WarehouseViewDefaults : public Warehouse::IWarehouseModel {
public:
    const WarehouseSessionData& GetWarehouseData() const override {
        // Static because a reference is returned; all instances share this one constant object.
        static const WarehouseSessionData empty;
        return empty;
    }
    std::int32_t Occupancy() const override { return 0; }
    // Already the largest value, so code that adds to it would overflow.
    std::int32_t Capacity() const override { return std::numeric_limits<std::int32_t>::max(); }
    bool IsFull() const override { return false; }
    bool HasEnough(const ValueObjects::Material& material) const override = 0;
    bool HasEnough(const std::vector<ValueObjects::Item>& items) const override = 0;
    bool HasEnough(const std::vector<ValueObjects::Material>& materials) const override {
        for (const auto& material : materials) {
            if (!HasEnough(material)) return false;
        }
        return true;
    }
    std::optional<Production::MissingMaterials> GetMissingPurchasableMaterials(
        const std::vector<ValueObjects::Material>&) const override {
        return std::nullopt;
    }
    // Leaves the caller's vector as it was, without clearing it, and never calls the filter.
    void GetMaterials(std::vector<const MaterialData*>&,
                      const std::function<bool(const MaterialData&)>&) const override {}
    std::int32_t GetRemainingCapacity(const Identifiers::MaterialId&) const override {
        return std::numeric_limits<std::int32_t>::max();
    }
    bool IsCountedForStorageLimit(const Identifiers::MaterialId&) const override { return false; }
    std::int32_t Level() const override { return 1; }
    // Code that dereferences a level definition needs an override here.
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> LevelDefinition() const override { return nullptr; }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> NextLevelDefinition() const override {
        return nullptr;
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    std::int32_t GetMaxAvailableCapacityToFit(const ValueObjects::Material& material) const override {
        // The full amount fits, in line with the unlimited capacity: 50 in, 50 out.
        return material.Amount;
    }
    bool CanMaterialFitIntoCapacity(const ValueObjects::Material&) const override { return true; }
    bool HasAnotherLevel() const override { return false; }
    // Ignores its argument and gives no collection, whereas the overload below returns what it was
    // given.
    std::optional<ValueObjects::ItemCollectionVO> FilterObtainableRewards(
        const ValueObjects::MaterialItems*) const override {
        return std::nullopt;
    }
    ValueObjects::ItemCollectionVO FilterObtainableRewards(
        const ValueObjects::ItemCollectionVO& rewards) const override {
        return rewards;
    }
    bool IsMaterialThatFillsWarehouse(const ValueObjects::Item&) const override { return false; }
    std::int32_t GetMoneyReductionIndex() const override { return 0; }
    bool IsMoneyReductionActive(bool& isMax) const override {
        // Has to be written in any case, since the caller may pass an uninitialised variable.
        isMax = false;
        return false;
    }
    // Copies of this collection share their list, so Remove on the result also reaches rewards.
    // The vector overload below returns an independent copy.
    ValueObjects::ItemCollectionVO ScaleItems(const ValueObjects::ItemCollectionVO& rewards, bool) const override {
        return rewards;
    }
    std::vector<ValueObjects::Item> ScaleItems(const std::vector<ValueObjects::Item>& items, bool) const override {
        return items;
    }
    ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool) const override { return item; }
};

} // namespace Game::Model::Testing
