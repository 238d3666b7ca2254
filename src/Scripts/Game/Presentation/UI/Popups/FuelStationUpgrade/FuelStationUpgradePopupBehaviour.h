#pragma once
// "fuel_station_upgrade": the fuel station's level, fuel capacity and delivery now and at the next
// level, the price with its era-year requirement and the duration, the upgrade for materials or
// gems and, while it runs, its speed-up. A finished upgrade closes every popup and reopens the
// station.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace FuelStationUpgrade {
namespace T = Game::Model::Trainyard;
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::FuelStationUpgradePopupParameters, Game::Model::FuelStation::IFuelStationModel,
    UI::Popup::UpgradeInputs<T::FuelStationUpgradeInput, T::FuelStationUpgradeForGemsInput, T::FuelStationSpeedUpUpgradeInput>>;
} // namespace FuelStationUpgrade

class FuelStationUpgradePopupBehaviour final
    : public Engine::Cloneable<FuelStationUpgradePopupBehaviour, FuelStationUpgrade::Base> {
    using Base = FuelStationUpgrade::Base;

public:
    FuelStationUpgradePopupBehaviour() = default;
    FuelStationUpgradePopupBehaviour(const FuelStationUpgradePopupBehaviour& other)
        : Cloneable(other), _fuelDeliveryFromTo(other._fuelDeliveryFromTo), _fuelCapacityFromTo(other._fuelCapacityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelDeliveryFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelCapacityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FuelStationUpgradePopupParameters::PopupId);
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_fuelDeliveryFromTo);
        map(_fuelCapacityFromTo);
    }
    std::string TypeName() const override { return "FuelStationUpgradePopupBehaviour"; }

protected:
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    void ShowLevels(const Level* current, const Level* next) override;
    void HandBack() override;
    FirstRefresh FirstRefreshAt() const override { return FirstRefresh::AtOnce; }
    // The next level as the station has it now.
    std::shared_ptr<const Level> NextLevel() const override {
        return _model != nullptr ? _model->NextLevelDefinition() : nullptr;
    }
};

} // namespace Game::Presentation::UI::Popups
