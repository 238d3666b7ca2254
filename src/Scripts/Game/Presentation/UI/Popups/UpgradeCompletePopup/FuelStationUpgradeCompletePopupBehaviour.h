/*
 * Declares the popup that presents a finished fuel station upgrade. Init fills the two rows and
 * binds the button, the inherited claim calls FinishUpgrade and closes the popup when that returns
 * true, and OnClosed then releases the button.
 */
#pragma once
// "fuel_station_upgrade_complete": the station's old and new level, delivery and capacity, and the
// claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FuelStationUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<FuelStationUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<
                                   ::Game::Presentation::Popups::FuelStationUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::FuelStationUpgradeCompletePopupParameters>;

public:
    FuelStationUpgradeCompletePopupBehaviour() = default;
    // Only the two row Refs are added to the base's copy; nothing about a running claim is passed
    // on.
    FuelStationUpgradeCompletePopupBehaviour(const FuelStationUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _fuelDeliveryFromTo(other._fuelDeliveryFromTo), _fuelCapacityFromTo(other._fuelCapacityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelDeliveryFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelCapacityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FuelStationUpgradeCompletePopupParameters::PopupId);
    }
    // The base must be called as well, since it has references of its own to remap, the claim
    // button's Ref being used through it.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_fuelDeliveryFromTo);
        map(_fuelCapacityFromTo);
    }
    std::string TypeName() const override { return "FuelStationUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    // Overrides OnClosed, not OnClose, so the listener stays bound until the later hook.
    void OnClosed() override;
    // Returning false makes the inherited claim skip the event, the sound and the close.
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
