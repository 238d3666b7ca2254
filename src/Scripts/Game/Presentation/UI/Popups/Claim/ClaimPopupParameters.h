#pragma once
// The parameters of the two claim popups: a list of reward items with one claim button, and the
// amount of one material to take out of the automation lines into the warehouse.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Presentation::UI::Popups {

struct ClaimPopupParameters {
    static constexpr std::string_view PopupId = "claim";
    ClaimPopupParameters(Game::Model::ValueObjects::ItemCollectionVO reward, std::function<void()> claimCallback)
        : Reward(std::move(reward)), ClaimCallback(std::move(claimCallback)) {}

    Game::Model::ValueObjects::ItemCollectionVO Reward;
    // Run after the claim; grants the goods. May be empty.
    std::function<void()> ClaimCallback;
};

struct ClaimMaterialSliderPopupParameters {
    static constexpr std::string_view PopupId = "claim_material_slider";
    ClaimMaterialSliderPopupParameters(std::function<void(std::int32_t)> confirmAmountCallback,
                                       std::int32_t amountClaimable, std::int32_t amountCapacityInWarehouse,
                                       Game::Model::Identifiers::MaterialId materialId)
        : ConfirmAmountCallback(std::move(confirmAmountCallback)), AmountClaimable(amountClaimable),
          AmountCapacityInWarehouse(amountCapacityInWarehouse), MaterialId(std::move(materialId)) {}

    // Gets the chosen amount.
    std::function<void(std::int32_t)> ConfirmAmountCallback;
    std::int32_t AmountClaimable = 0;
    // The warehouse's free space for the material.
    std::int32_t AmountCapacityInWarehouse = 0;
    Game::Model::Identifiers::MaterialId MaterialId;
};

} // namespace Game::Presentation::UI::Popups
