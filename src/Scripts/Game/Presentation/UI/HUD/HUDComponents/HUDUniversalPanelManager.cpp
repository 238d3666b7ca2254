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

bool HUDUniversalPanelManager::Contains(const MaterialId& materialId) const {
    return std::find(_materials.begin(), _materials.end(), materialId) != _materials.end();
}

void HUDUniversalPanelManager::SetMaterials(const std::vector<MaterialId>& materialIds) {
    Clear();
    for (const MaterialId& materialId : materialIds) {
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
    UXLibButton* button = MaterialButtons[_materials.size()].Get();
    _materials.push_back(materialId);
    if (button == nullptr) return;
    button->SetOnClickAction([](bool) {});
    if (Engine::SceneObject* object = button->SceneObject()) object->SetActive(true);
}

void HUDUniversalPanelManager::Clear() {
    _materials.clear();
    for (const auto& button : MaterialButtons) {
        if (UXLibButton* slot = button.Get())
            if (Engine::SceneObject* object = slot->SceneObject()) object->SetActive(false);
    }
    HideActionButton();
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
