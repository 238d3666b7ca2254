/*
 * Binds the shared building-upgrade popup base to the passenger station's parameter type and adds
 * two widget references, one for rails and one for passengers. The overrides supply the popup's
 * identity and priority, while Init, OnClose and FinishUpgrade are the hooks where the station
 * differs from other buildings. Copying and remapping each treat both references alike.
 */
#pragma once
// "passenger_station_upgrade_complete": the station's old and new level, rails and passenger capacity, and the claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class PassengerStationUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<PassengerStationUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::PassengerStationUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::PassengerStationUpgradeCompletePopupParameters>;

public:
    PassengerStationUpgradeCompletePopupBehaviour() = default;
    PassengerStationUpgradeCompletePopupBehaviour(const PassengerStationUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _railsFromTo(other._railsFromTo), _passengersFromTo(other._passengersFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _railsFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _passengersFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(::Game::Presentation::Popups::PassengerStationUpgradeCompletePopupParameters::PopupId); }
    // The base call covers the references the base declares; the two below are known only to this
    // class. One left out would keep the value the copy constructor gave it, so a copied popup
    // could go on pointing at the source's widget.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railsFromTo);
        map(_passengersFromTo);
    }
    std::string TypeName() const override { return "PassengerStationUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
