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
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::FuelStation {
class IFuelStationModel;
}

namespace Game::Presentation::UI::Popups {

class FuelStationUpgradePopupBehaviour final
    : public Engine::Cloneable<FuelStationUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::FuelStationUpgradePopupParameters,
                                   ::Definitions::FuelStationLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::FuelStationUpgradePopupParameters,
                                                          ::Definitions::FuelStationLevelDefinition>;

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

    void SetupPopupData();
    void FinishUpgrade();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_fuelDeliveryFromTo);
        map(_fuelCapacityFromTo);
    }
    std::string TypeName() const override { return "FuelStationUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _fuelStationModel != nullptr; }
    std::shared_ptr<const ::Definitions::FuelStationLevelDefinition> NextLevel() const override;
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    void OnUpgradeTimeReached() override { FinishUpgrade(); }

private:

    const Game::Model::FuelStation::IFuelStationModel* _fuelStationModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
