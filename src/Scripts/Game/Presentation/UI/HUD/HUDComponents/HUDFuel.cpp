/*
 * Draws the fuel station model's stored fuel against its total capacity on one progress bar. The
 * handlers carry no amounts to the bar: they decide whether a refresh is due, and UpdateFuel then
 * reads both figures anew from the model. Awake hooks the tap and the four events, and OnDestroy
 * undoes this. While fuel is being collected, material changes leave the bar alone, and the
 * collect-complete event brings it up to date.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDFuel.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDNumericButtonStrategy.h"

namespace Game::Presentation::UI::HUD {

using Game::Model::Warehouse::MaterialIds;

void HUDFuel::Awake() {
    if (auto* bar = _progressBar.Get()) {
        const Engine::Ref<HUDFuel> self(this);
        // The click action already on the bar is kept and runs first, since SetOnClickAction takes
        // a single action and would otherwise drop it.
        const auto previous = bar->OnClickAction();
        bar->SetOnClickAction([previous, self](bool interactable) {
            if (previous) previous(interactable);
            if (HUDFuel* fuel = self.Get()) fuel->OnClicked(interactable);
        });
    }
    RegisterEvent<&HUDFuel::OnMaterialChanged>();
    RegisterEvent<&HUDFuel::OnFuelStationUpgraded>();
    RegisterEvent<&HUDFuel::OnFuelCapacityChanged>();
    RegisterEvent<&HUDFuel::OnCollectComplete>();
}

void HUDFuel::OnDestroy() {
    UnregisterEvent<&HUDFuel::OnMaterialChanged>();
    UnregisterEvent<&HUDFuel::OnFuelStationUpgraded>();
    UnregisterEvent<&HUDFuel::OnFuelCapacityChanged>();
    UnregisterEvent<&HUDFuel::OnCollectComplete>();
    if (auto* bar = _progressBar.Get()) bar->RemoveAllListeners();
}

void HUDFuel::UpdateFuel() {
    PresentationContext* context = Context();
    const auto* fuel = context != nullptr ? context->Services().FuelStationModel : nullptr;
    auto* bar = _progressBar.Get();
    // Without a model or a bar the last drawn value stays; nothing is reset to zero.
    if (fuel == nullptr || bar == nullptr) return;
    bar->SetProgress(fuel->WarehouseStoredFuel(), fuel->WarehouseTotalCapacity(), true);
}

void HUDFuel::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    if (evt.MaterialId != MaterialIds::Fuel) return;
    // The warehouse already holds the new fuel at this point, but the bar waits for the animation;
    // OnCollectComplete makes the refresh skipped here.
    if (IsCollectInProgressWithConcreteMaterialId(Context(), MaterialIds::Fuel)) return;
    UpdateFuel();
}

void HUDFuel::OnFuelStationUpgraded(const Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent&) {
    UpdateFuel();
}

// A new capacity moves the bar even when the stored fuel is unchanged: 50 of 100 becomes 50 of
// 200.
void HUDFuel::OnFuelCapacityChanged(const Model::FuelStation::FuelStationEvents::FuelCapacityChangedEvent&) {
    UpdateFuel();
}

void HUDFuel::OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt) {
    if (evt.MaterialId == MaterialIds::Fuel) UpdateFuel();
}

void HUDFuel::OnClicked(bool interactable) {
    if (!interactable) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (SoundManager* sounds = context->Sounds())
        sounds->PlayAudioClip(Game::Model::ValueObjects::UISoundEffects::ui_click);
    if (auto* popups = context->Services().NewPopups) popups->Open(::Game::Presentation::Popups::FuelStationConsumablesPopupParameters{});
}

} // namespace Game::Presentation::UI::HUD
