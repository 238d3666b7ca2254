#pragma once
// "passengers_station_upgrade": the passenger station's level, unload rails and passenger capacity
// now and at the next level, the price with its era-year requirement and the duration, the upgrade
// for materials or gems and, while it runs, its speed-up. A finished upgrade closes every popup and
// reopens the station with the job it was opened for.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"

namespace Game::Model::PassengerStation {
class PassengerStationModel;
}

namespace Game::Presentation::UI::Popups {

class PassengerStationUpgradePopupBehaviour final
    : public Engine::Cloneable<PassengerStationUpgradePopupBehaviour,
                               UI::Popup::UpgradeableBuildingPopupBehaviour<
                                   ::Game::Presentation::Popups::PassengerStationUpgradePopupParameters>> {
    using Base =
        UI::Popup::UpgradeableBuildingPopupBehaviour<::Game::Presentation::Popups::PassengerStationUpgradePopupParameters>;

public:
    PassengerStationUpgradePopupBehaviour() = default;
    PassengerStationUpgradePopupBehaviour(const PassengerStationUpgradePopupBehaviour& other)
        : Cloneable(other), _railsFromTo(other._railsFromTo), _passengersFromTo(other._passengersFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _railsFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _passengersFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::PassengerStationUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    void SetupRequirements();
    void SetupPremiumUpgradeButton() override;
    void Refresh();
    void SetPopupState();
    void OnUpgradeClicked(bool isEnabled) override;
    void OnUpgradeWithGems() override;
    void OnSpeedUpUpgradeClicked() override;
    void FinishUpgrade();
    bool CanAffordGemUpgrade() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railsFromTo);
        map(_passengersFromTo);
    }
    std::string TypeName() const override { return "PassengerStationUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    bool IsUpgrading() const;

    // The station's read-only view holds no level rows: the model itself is read.
    const Game::Model::PassengerStation::PassengerStationModel* _passengerStationModel = nullptr;
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> _nextLevelDefinition;
};

} // namespace Game::Presentation::UI::Popups
