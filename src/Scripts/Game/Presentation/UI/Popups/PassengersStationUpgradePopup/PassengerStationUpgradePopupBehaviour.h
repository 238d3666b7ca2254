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
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::PassengerStation {
class PassengerStationModel;
}

namespace Game::Presentation::UI::Popups {

class PassengerStationUpgradePopupBehaviour final
    : public Engine::Cloneable<PassengerStationUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::PassengerStationUpgradePopupParameters,
                                   ::Definitions::PassengerStationLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::PassengerStationUpgradePopupParameters,
                                                          ::Definitions::PassengerStationLevelDefinition>;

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
    void FinishUpgrade();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railsFromTo);
        map(_passengersFromTo);
    }
    std::string TypeName() const override { return "PassengerStationUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _passengerStationModel != nullptr; }
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> NextLevel() const override {
        return _nextLevelDefinition;
    }
    // The session data's finish time is later than the server time.
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    // At the last level the screen has nothing to show: it closes.
    bool RefreshBuilding() override;
    void AfterUpgradeSent() override;
    void OnUpgradeTimeReached() override { FinishUpgrade(); }

private:
    // The station's read-only view holds no level rows: the model itself is read.
    const Game::Model::PassengerStation::PassengerStationModel* _passengerStationModel = nullptr;
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> _nextLevelDefinition;
};

} // namespace Game::Presentation::UI::Popups
