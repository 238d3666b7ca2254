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
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace WarehouseUpgrade {
namespace T = Game::Model::Trainyard;
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::WarehouseUpgradePopupParameters, Game::Model::Warehouse::IWarehouseModel,
    UI::Popup::UpgradeInputs<T::WarehouseUpgradeInput, T::WarehouseUpgradeForGemsInput, T::WarehouseSpeedUpUpgradeInput>>;
} // namespace WarehouseUpgrade

class WarehouseUpgradePopupBehaviour final
    : public Engine::Cloneable<WarehouseUpgradePopupBehaviour, WarehouseUpgrade::Base> {
    using Base = WarehouseUpgrade::Base;

public:
    WarehouseUpgradePopupBehaviour() = default;
    WarehouseUpgradePopupBehaviour(const WarehouseUpgradePopupBehaviour& other)
        : Cloneable(other), _capacityFromTo(other._capacityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _capacityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WarehouseUpgradePopupParameters::PopupId);
    }

    void OnWarehouseButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_capacityFromTo);
    }
    std::string TypeName() const override { return "WarehouseUpgradePopupBehaviour"; }

protected:
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    // Without a level row the current values read 0.
    void ShowLevels(const Level* current, const Level* next) override;
    // The warehouse's upgrade-complete popup.
    void HandBack() override;
    // At the last level the upgrade leads back to the warehouse.
    void AfterUpgradeSent() override;
    void OnUpgradeTimeReached() override { this->CloseSelf(); }
};

} // namespace Game::Presentation::UI::Popups
