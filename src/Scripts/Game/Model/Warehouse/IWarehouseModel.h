#pragma once
// The read-only view of the player's stock of materials, as far as prices and rewards test it.
// The production economy's warehouse model implements it.
#include <cstdint>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::Warehouse {

class IWarehouseModel : public virtual IReadOnlyModel {
public:
    // The remaining capacity for the material is at least the amount (twice it when doubled).
    virtual bool CanAdd(const ValueObjects::Material& material, bool isDoubled = false) const = 0;
    // True for amount 0, the free and video-reward materials, or a stock of at least the amount.
    virtual bool HasEnough(const ValueObjects::Material& material) const = 0;
    // Every material item passes the single test.
    virtual bool HasEnough(const std::vector<ValueObjects::Item>& items) const = 0;
    // 0 when the player has none.
    virtual std::int32_t GetAmount(const Identifiers::MaterialId& materialId) const = 0;
    // The amount cut by the money reduction of the last milestone of the current era that the
    // player's money reaches; unchanged, both flags false, below the first.
    virtual std::int32_t ApplyMoneyReduction(std::int32_t moneyAmount, bool& isReduced, bool& isMaxReduction) const = 0;
};

} // namespace Game::Model::Warehouse
