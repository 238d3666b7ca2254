/*
 * Declares a component that holds two scene references and no fuel figures of its own, so there is
 * no cached amount to keep in step with the model. Start draws the first value, and from then on
 * the private handlers call UpdateFuel when an event concerns fuel or its capacity.
 */
#pragma once
// The HUD's fuel bar: the fuel held in the warehouse out of the fuel station's warehouse limit.
// A tap opens the fuel station's consumables.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::HUD {

class HUDFuel final : public Engine::Cloneable<HUDFuel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::Image> _fuelImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;

    void UpdateFuel();

    // A Ref field added to this class needs its own line here, or the map never sees it.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_fuelImage);
        map(_progressBar);
    }
    std::string TypeName() const override { return "HUDFuel"; }

protected:
    void Awake() override;
    // The events report only later changes, so the starting value has to be drawn once here.
    void Start() override { UpdateFuel(); }
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnFuelStationUpgraded(const Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent& evt);
    void OnFuelCapacityChanged(const Model::FuelStation::FuelStationEvents::FuelCapacityChangedEvent& evt);
    void OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt);
    void OnClicked(bool interactable);
};

} // namespace Game::Presentation::UI::HUD
