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
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::UI::Popups {

class WarehouseUpgradePopupBehaviour final
    : public Engine::Cloneable<WarehouseUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::WarehouseUpgradePopupParameters,
                                   ::Definitions::WarehouseLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::WarehouseUpgradePopupParameters,
                                                          ::Definitions::WarehouseLevelDefinition>;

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
    void ClaimUpgrade();
    void OnWarehouseButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_capacityFromTo);
    }
    std::string TypeName() const override { return "WarehouseUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _warehouseModel != nullptr; }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> NextLevel() const override { return _nextLevelDefinition; }
    // The warehouse's finish time is later than the server time.
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    // At the last level the upgrade leads back to the warehouse.
    void AfterUpgradeSent() override;
    void OnUpgradeTimeReached() override { this->CloseSelf(); }

private:
    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> _nextLevelDefinition;
    std::string _playerEraYear;
};

} // namespace Game::Presentation::UI::Popups
