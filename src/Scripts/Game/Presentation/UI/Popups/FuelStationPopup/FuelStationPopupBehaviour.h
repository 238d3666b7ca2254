/*
 * Declares the fuel station popup as a cloneable component whose widgets are references set from
 * outside and whose data comes from a model looked up at run time. A clone takes over the widget
 * references through the copy constructor and has them translated by RemapReferences, then Init
 * connects it to the station model. From there Refresh and RefreshTimer write the model's values
 * into the widgets until OnClosed.
 */
#pragma once
// "fuel_station": the fuel station's level, what a delivery brings and how often, how much fuel the
// player can store (the boosted part set off in colour), the time to the next delivery and the
// shared upgrade button, which leads to the fuel station upgrade popup.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Model::FuelStation {
// A forward declaration is enough, since this header only holds a pointer to the model.
class IFuelStationModel;
}

namespace Game::Presentation::UI::Popups {

class FuelStationPopupBehaviour final
    : public Engine::Cloneable<FuelStationPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::FuelStationPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::FuelStationPopupParameters>;

public:
    FuelStationPopupBehaviour() = default;
    // Copies the widget references and leaves the model pointer null, so a clone shows station
    // data only after its own Init has run.
    FuelStationPopupBehaviour(const FuelStationPopupBehaviour& other)
        : Cloneable(other), _headerLayout(other._headerLayout), _currentLevel(other._currentLevel),
          _fuelDeliveryItem(other._fuelDeliveryItem), _upgradeButton(other._upgradeButton),
          _deliveryTimeText(other._deliveryTimeText), _capacityText(other._capacityText) {}

    // A widget reference added to this group also has to be added to the copy constructor and to
    // RemapReferences; otherwise clones lose it or keep the source's target.
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _headerLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _currentLevel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelDeliveryItem;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<Engine::TextComponent> _deliveryTimeText;
    Engine::Ref<Engine::TextComponent> _capacityText;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FuelStationPopupParameters::PopupId);
    }

    void Refresh();
    // The time-dependent part of Refresh, kept apart so that a tick does not rebuild the level,
    // delivery and capacity texts.
    void RefreshTimer();
    void OnUpgradeClicked(bool isEnabled);
    bool IsFuelStationUpgrading() const;

    // Copied references still name the same targets as the source's. Each is passed through the
    // map, the base class's first, so that it can be replaced by its counterpart in the clone.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerLayout);
        map(_currentLevel);
        map(_fuelDeliveryItem);
        map(_upgradeButton);
        map(_deliveryTimeText);
        map(_capacityText);
    }
    std::string TypeName() const override { return "FuelStationPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void OnFuelStationUpgraded(const Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent& evt);

    // Not owned. It stays null until Init finds the model, and the methods that read it test for
    // that.
    const Game::Model::FuelStation::IFuelStationModel* _fuelStationModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
