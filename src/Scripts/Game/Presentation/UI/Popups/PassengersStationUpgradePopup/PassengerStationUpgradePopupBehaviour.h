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
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace PassengerStationUpgrade {
namespace S = Game::Model::PassengerStation;
// The station's read-only view holds no level rows: the model itself is read.
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::PassengerStationUpgradePopupParameters, S::PassengerStationModel,
    UI::Popup::UpgradeInputs<S::PassengerStationUpgradeInput, S::PassengerStationUpgradeForGemsInput,
                             S::PassengerStationSpeedUpUpgradeInput>>;
} // namespace PassengerStationUpgrade

class PassengerStationUpgradePopupBehaviour final
    : public Engine::Cloneable<PassengerStationUpgradePopupBehaviour, PassengerStationUpgrade::Base> {
    using Base = PassengerStationUpgrade::Base;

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

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railsFromTo);
        map(_passengersFromTo);
    }
    std::string TypeName() const override { return "PassengerStationUpgradePopupBehaviour"; }

protected:
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    void ShowLevels(const Level* current, const Level* next) override;
    // The station with the job it was opened for.
    void HandBack() override;
    FirstRefresh FirstRefreshAt() const override { return FirstRefresh::AtOnce; }
    // At the last level the screen has nothing to show: it closes.
    bool RefreshBuilding() override;
    void AfterUpgradeSent() override;
};

} // namespace Game::Presentation::UI::Popups
