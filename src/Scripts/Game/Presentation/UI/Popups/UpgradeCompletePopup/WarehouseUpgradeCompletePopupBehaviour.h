/*
 * Adapts the shared building-upgrade popup base to the warehouse by way of its parameter type. One
 * widget reference, the capacity display, is all the data it adds; the rest is the popup's
 * identity, its priority and the overridden hooks for filling, closing and claiming.
 */
#pragma once
// "warehouse_upgrade_complete": the warehouse's old and new level and capacity, and the claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class WarehouseUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<WarehouseUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<
                                   ::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters>;

public:
    WarehouseUpgradeCompletePopupBehaviour() = default;
    WarehouseUpgradeCompletePopupBehaviour(const WarehouseUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _capacityFromTo(other._capacityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _capacityFromTo;

    std::uint32_t Priority() const override { return 100; }
    // The id is read from the parameter type, so the popup and the parameters that open it cannot
    // drift apart.
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters::PopupId);
    }
    // Base references are remapped before this class's own, and dropping the base call would leave
    // the inherited ones as they were copied.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_capacityFromTo);
    }
    std::string TypeName() const override { return "WarehouseUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
