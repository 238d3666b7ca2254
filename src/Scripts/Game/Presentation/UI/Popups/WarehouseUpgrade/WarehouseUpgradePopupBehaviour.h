#pragma once
// "warehouse_upgrade": the warehouse's level and capacity now and at the next level, the price with
// its era-year requirement and the duration, and the three ways forward: upgrade for materials,
// upgrade for gems, and while the upgrade runs, finish it at once for gems. Opened once the upgrade
// can be finished, it hands over to the warehouse's upgrade-complete popup.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::UI::Popups {

class WarehouseUpgradePopupBehaviour final
    : public Engine::Cloneable<WarehouseUpgradePopupBehaviour,
                               UI::Popup::UpgradeableBuildingPopupBehaviour<
                                   ::Game::Presentation::Popups::WarehouseUpgradePopupParameters>> {
    using Base = UI::Popup::UpgradeableBuildingPopupBehaviour<::Game::Presentation::Popups::WarehouseUpgradePopupParameters>;

public:
    WarehouseUpgradePopupBehaviour() = default;
    WarehouseUpgradePopupBehaviour(const WarehouseUpgradePopupBehaviour& other)
        : Cloneable(other), _capacityFromTo(other._capacityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _capacityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WarehouseUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    void SetupRequirements();
    void SetupPremiumUpgradeButton() override;
    void Refresh();
    void SetPopupState();
    bool IsWarehouseUpgrading() const;
    void OnUpgradeClicked(bool isEnabled) override;
    void OnUpgradeWithGems() override;
    void OnSpeedUpUpgradeClicked() override;
    void ClaimUpgrade();
    void OnWarehouseButtonClicked(bool isEnabled);
    bool CanAffordGemUpgrade() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_capacityFromTo);
    }
    std::string TypeName() const override { return "WarehouseUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _nextLevelDefinition;
    std::string _playerEraYear;
};

} // namespace Game::Presentation::UI::Popups
