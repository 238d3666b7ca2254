#pragma once
// "fuel_station_consumables": the consumables that turn into fuel. Each card uses one for fuel in
// the warehouse's fuel store; a consumable the player holds none of, and which is the latest of its
// family, is offered from a consumables market and used once bought. Above the cards: the fuel
// station's level with its upgrade button, the store's bar and the time to the next refuel; a
// tester may empty the store. A station whose upgrade can be finished finishes it and closes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FuelStationConsumablesPopupBehaviour final
    : public Engine::Cloneable<FuelStationConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::FuelStationConsumablesPopupParameters, ::Definitions::WarehouseMaterialConsumableDefinition>> {
    using Base = UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::FuelStationConsumablesPopupParameters, ::Definitions::WarehouseMaterialConsumableDefinition>;
    using Row = Base::Row;

public:
    FuelStationConsumablesPopupBehaviour() = default;
    FuelStationConsumablesPopupBehaviour(const FuelStationConsumablesPopupBehaviour& other)
        : Cloneable(other), _fuelStationLevelText(other._fuelStationLevelText),
          _deliveryInfoText(other._deliveryInfoText), _upgradeButton(other._upgradeButton),
          _itemSmallTemplate(other._itemSmallTemplate), _deleteAllButton(other._deleteAllButton) {}

    Engine::Ref<Engine::TextComponent> _fuelStationLevelText;
    Engine::Ref<Engine::TextComponent> _deliveryInfoText;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<ShopItemBehaviour> _itemSmallTemplate;
    // Testers only.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteAllButton;

    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond() override;
    void RefreshUpgradeButton();
    void RefreshProgressBar() override;
    void OnUpgradeClicked(bool isEnabled);
    void OnDeleteAllClicked(bool isEnabled);
    // The stored fuel reaches the store's boosted limit.
    bool IsFull() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_fuelStationLevelText);
        map(_deliveryInfoText);
        map(_upgradeButton);
        map(_itemSmallTemplate);
        map(_deleteAllButton);
    }
    std::string TypeName() const override { return "FuelStationConsumablesPopupBehaviour"; }

protected:
    void OnDestroy() override;
    void Init() override;
    void OnClosed() override;

private:
    void UseConsumable(const Row& row) override;
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::FuelBackgroundState; }
    const Engine::Ref<ShopItemBehaviour>& ShopCardTemplate() const override { return _itemSmallTemplate; }
    bool IsListed(const Row& row) const override;
    const char* FullTextKey() const override { return "GUI209"; }
    void OnFuelStationUpgraded(const Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent& evt);

};

} // namespace Game::Presentation::UI::Popups
