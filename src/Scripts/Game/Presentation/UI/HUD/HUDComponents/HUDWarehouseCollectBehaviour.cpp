/*
 * Feeds the warehouse model's occupancy and capacity to the progress bar. Awake fetches the model
 * and hooks up the events, Start draws the first values through Refresh, and later events lead
 * back to Refresh. The full look is decided separately in SetFullLook, which also runs each time
 * the bar reports progress.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDWarehouseCollectBehaviour.h"

#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDNumericButtonStrategy.h"

namespace Game::Presentation::UI::HUD {

using Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions;

void HUDWarehouseCollectBehaviour::Awake() {
    if (auto* bar = _progressBar.Get())
        bar->OnChangeProgress += System::Action<int, int>::Handler::Bind<&HUDWarehouseCollectBehaviour::OnChangeProgress>(this);
    // The model has to be fetched before Start calls Refresh; without a context it stays null and
    // Refresh does nothing.
    PresentationContext* context = Context();
    _warehouseModel = context != nullptr ? context->Services().WarehouseModel : nullptr;
    RegisterEvent<&HUDWarehouseCollectBehaviour::OnMaterialChanged>();
    RegisterEvent<&HUDWarehouseCollectBehaviour::OnWarehouseUpgraded>();
    RegisterEvent<&HUDWarehouseCollectBehaviour::OnCollectComplete>();
}

void HUDWarehouseCollectBehaviour::OnDestroy() {
    if (auto* bar = _progressBar.Get())
        bar->OnChangeProgress -= System::Action<int, int>::Handler::Bind<&HUDWarehouseCollectBehaviour::OnChangeProgress>(this);
    UnregisterEvent<&HUDWarehouseCollectBehaviour::OnMaterialChanged>();
    UnregisterEvent<&HUDWarehouseCollectBehaviour::OnWarehouseUpgraded>();
    UnregisterEvent<&HUDWarehouseCollectBehaviour::OnCollectComplete>();
}

// The full sub-part (sub-component 0) replaces the fill and the number at the capacity.
void HUDWarehouseCollectBehaviour::SetFullLook() {
    auto* bar = _progressBar.Get();
    // The empty check guards sub-component index 0, which is passed below.
    if (bar == nullptr || _warehouseModel == nullptr || bar->SubComponents.empty()) return;
    UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, _warehouseModel->Occupancy(), _warehouseModel->Capacity(),
                                                      true, 0);
}

void HUDWarehouseCollectBehaviour::Refresh() {
    auto* bar = _progressBar.Get();
    if (bar == nullptr || _warehouseModel == nullptr) return;
    SetFullLook();
    bar->SetProgressImmediately(_warehouseModel->Occupancy(), _warehouseModel->Capacity(), true);
}

void HUDWarehouseCollectBehaviour::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    if (!IsCollectInProgress(Context())) Refresh();
}

void HUDWarehouseCollectBehaviour::OnWarehouseUpgraded(const Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent&) {
    if (!IsCollectInProgress(Context())) Refresh();
}

// Refreshes without asking whether another flight is still on its way, unlike the two handlers
// above.
void HUDWarehouseCollectBehaviour::OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent&) { Refresh(); }

// The bar's own values are ignored: the full look follows the model, not the numbers the bar
// passes through.
void HUDWarehouseCollectBehaviour::OnChangeProgress(int, int) { SetFullLook(); }

} // namespace Game::Presentation::UI::HUD
