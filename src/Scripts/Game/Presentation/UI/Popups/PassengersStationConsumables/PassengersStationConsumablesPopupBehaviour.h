#pragma once
// "passengers_station_consumables": the consumables that bring passengers to the passenger
// station. Each card uses one for passengers in the warehouse; a consumable the player holds none
// of, and which is the latest of its family, is offered from a consumables market and used once
// bought. Above the cards: the station's bar, the time to the next passenger and the passengers per
// hour; a tester may send every passenger away.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Game::Model::PassengerStation {
class PassengerStationModel;
}

namespace Game::Presentation::UI::Popups {

struct PassengersStationConsumablesPopupParameters {
    static constexpr std::string_view PopupId = "passengers_station_consumables";
};

class PassengersStationConsumablesPopupBehaviour final
    : public Engine::Cloneable<PassengersStationConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupOf<PassengersStationConsumablesPopupParameters, ::Definitions::WarehouseMaterialConsumableDefinition>> {
    using Base = UI::Popup::ConsumablesPopupOf<PassengersStationConsumablesPopupParameters, ::Definitions::WarehouseMaterialConsumableDefinition>;
    using Row = Base::Row;

public:
    PassengersStationConsumablesPopupBehaviour() = default;
    PassengersStationConsumablesPopupBehaviour(const PassengersStationConsumablesPopupBehaviour& other)
        : Cloneable(other), _nextIncomeTimeText(other._nextIncomeTimeText),
          _amountNewPassengersPerTimeText(other._amountNewPassengersPerTimeText), _shopItemTemplate(other._shopItemTemplate),
          _deleteAllPassangersButton(other._deleteAllPassangersButton) {}

    Engine::Ref<Engine::TextComponent> _nextIncomeTimeText;
    Engine::Ref<Engine::TextComponent> _amountNewPassengersPerTimeText;
    Engine::Ref<ShopItemBehaviour> _shopItemTemplate;
    // Testers only.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteAllPassangersButton;

    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond() override;
    void RefreshDeliveryText();
    void RefreshProgressBar() override;
    void OnDeleteAllClicked(bool isEnabled);
    // The passengers held reach the station's capacity.
    bool IsFull() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_nextIncomeTimeText);
        map(_amountNewPassengersPerTimeText);
        map(_shopItemTemplate);
        map(_deleteAllPassangersButton);
    }
    std::string TypeName() const override { return "PassengersStationConsumablesPopupBehaviour"; }

protected:
    void OnDestroy() override;
    void Init() override;
    void OnClosed() override;

private:
    const Game::Model::PassengerStation::PassengerStationModel* Station() const;
    void UseConsumable(const Row& row) override;
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::PassengerBackgroundState; }
    const Engine::Ref<ShopItemBehaviour>& ShopCardTemplate() const override { return _shopItemTemplate; }
    bool IsListed(const Row& row) const override;
    const char* FullTextKey() const override { return "GUI168"; }

};

} // namespace Game::Presentation::UI::Popups
