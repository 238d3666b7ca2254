/*
 * Shows each placed material's warehouse amount on a slot button, keeping the placed materials in
 * an insertion-ordered map whose positions double as slot indexes. SetMaterials and TryAddMaterial
 * both test for a duplicate and for a free slot before they hand over to Place, which relies on
 * those tests. Warehouse and collect events are looked up in the same map, so a change to a
 * material that is not placed has no effect here. The action button sits beside the slots and
 * takes up none of them.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDUniversalPanelManager.h"

#include <algorithm>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "System/String.h"

namespace Game::Presentation::UI::HUD {

namespace {

void WarnFull(const Game::Model::Identifiers::MaterialId& materialId) {
    Engine::Debug::DefaultLogger().Log(
        Engine::LogType::Warning,
        System::String::Format(
            "Unable to add material {0} to HUDUniversalPanelManager. HUDUniversalPanelManager is full.",
            materialId.Id()));
}

} // namespace

// Insertion order is slot order because entries are only appended or cleared all together; erasing
// a single entry would break that match.
std::vector<HUDUniversalPanelManager::MaterialId> HUDUniversalPanelManager::Materials() const {
    std::vector<MaterialId> materials;
    materials.reserve(_universalPanelComponents.size());
    for (const auto& entry : _universalPanelComponents) materials.push_back(entry.first);
    return materials;
}

HUDNumericButtonStrategy* HUDUniversalPanelManager::StrategyOf(const MaterialId& materialId) const {
    auto found = _universalPanelComponents.find(materialId);
    return found != _universalPanelComponents.end() ? found->second.first.get() : nullptr;
}

void HUDUniversalPanelManager::Awake() {
    RegisterEvent<&HUDUniversalPanelManager::OnMaterialChanged>();
    RegisterEvent<&HUDUniversalPanelManager::OnCollectComplete>();
}

// The strategies are cleaned up while the map still shares their ownership, and only then
// released.
void HUDUniversalPanelManager::OnDestroy() {
    UnregisterEvent<&HUDUniversalPanelManager::OnMaterialChanged>();
    UnregisterEvent<&HUDUniversalPanelManager::OnCollectComplete>();
    for (auto& entry : _universalPanelComponents) entry.second.first->CleanUp();
    _universalPanelComponents.clear();
}

void HUDUniversalPanelManager::SetMaterials(const std::vector<MaterialId>& materialIds) {
    Clear();
    for (const MaterialId& materialId : materialIds) {
        // The duplicate test comes before the capacity test, so a repeated id on a full panel
        // gives no warning. With two slots, the ids A, B, A, C fill slots 0 and 1, skip the second
        // A and warn for C.
        if (Contains(materialId)) continue;
        if (!HasEmptyUniversalButton()) {
            WarnFull(materialId);
            continue;
        }
        Place(materialId);
    }
}

bool HUDUniversalPanelManager::TryAddMaterial(const MaterialId& materialId) {
    if (Contains(materialId)) return true;
    if (!HasEmptyUniversalButton()) {
        WarnFull(materialId);
        return false;
    }
    Place(materialId);
    return true;
}

void HUDUniversalPanelManager::Place(const MaterialId& materialId) {
    // Read before the insertion below, so with two materials placed the new one gets index 2. The
    // index into MaterialButtons is unchecked, hence the caller's test for a free slot.
    const std::size_t slot = _universalPanelComponents.size();
    UXLibButton* button = MaterialButtons[slot].Get();
    // There may be fewer configurations than buttons; a slot beyond their end gets an empty
    // reference.
    Engine::Ref<UXLibCollectSystemConfig> config =
        slot < MaterialCollectConfigs.size() ? MaterialCollectConfigs[slot] : Engine::Ref<UXLibCollectSystemConfig>();
    // Slot taps do nothing.
    auto strategy = std::make_shared<HUDNumericButtonStrategy>(button, materialId, Context(), [](bool) {});
    _universalPanelComponents.emplace(materialId, Component{std::move(strategy), std::move(config)});
    // The material is already in the map here, so a slot without a button still counts as taken
    // and the later slots keep their indexes.
    if (button == nullptr) return;
    if (Engine::SceneObject* object = button->SceneObject()) object->SetActive(true);
}

void HUDUniversalPanelManager::Clear() {
    _universalPanelComponents.clear();
    // Goes through all slots, not just the filled ones, so buttons left active on the scene are
    // switched off too.
    for (const auto& button : MaterialButtons) {
        if (UXLibButton* slot = button.Get())
            if (Engine::SceneObject* object = slot->SceneObject()) object->SetActive(false);
    }
    HideActionButton();
}

bool HUDUniversalPanelManager::TryGetCollectSystemConfig(const MaterialId& materialId,
                                                         UXLibCollectSystemConfig*& collectSystemConfig) const {
    // Reset first, so a false return does not leave the caller with an old pointer.
    collectSystemConfig = nullptr;
    auto found = _universalPanelComponents.find(materialId);
    if (found == _universalPanelComponents.end()) return false;
    collectSystemConfig = found->second.second.Get();
    return true;
}

// The amount counts to its new total unless that material's flight is on its way; the flight's
// end shows the warehouse amount.
void HUDUniversalPanelManager::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    HUDNumericButtonStrategy* strategy = StrategyOf(evt.MaterialId);
    if (strategy == nullptr || IsCollectInProgressWithConcreteMaterialId(Context(), evt.MaterialId)) return;
    // The event carries the change and the new total, so the start of the count is their
    // difference: a total of 120 after a change of 20 counts from 100 to 120.
    strategy->PlayChangeNumberValue(evt.TotalAmount - evt.Amount, evt.TotalAmount);
}

void HUDUniversalPanelManager::OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt) {
    if (HUDNumericButtonStrategy* strategy = StrategyOf(evt.MaterialId)) strategy->RefreshAmount();
}

void HUDUniversalPanelManager::SetActionButton(
    Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction, const std::string& buttonText,
    const std::string& buttonSpriteId) {
    UXLibButton* button = ActionButton.Get();
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->SetOnClickAction(std::move(onClickAction));
    if (button->Text) button->Text->SetText(buttonText);
    if (button->Image && Context() != nullptr && Context()->HasAssets())
        Context()->Assets().LoadSprite(button->Image.Get(), buttonSpriteId, false);
    // The button's inner layout is aligned after its text is set, and the panel's row once the
    // button is visible.
    if (auto* layout = button->Layout.Get()) layout->Align();
    button->SetIsVisible(true);
    Align();
}

void HUDUniversalPanelManager::HideActionButton() {
    UXLibButton* button = ActionButton.Get();
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->SetIsVisible(false);
}

void HUDUniversalPanelManager::Align() {
    if (auto* layout = Layout.Get()) layout->Align();
}

} // namespace Game::Presentation::UI::HUD
