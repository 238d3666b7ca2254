/*
 * Shows one material on a card by handing it to the item component, and sets the background
 * through a state manager. SetMaterial also keeps a debug text, which the handler of the debug
 * toggle event later passes through the context and adds to the amount.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/MaterialItemCardVisualBehaviour.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation::UI::Cards {

void MaterialItemCardVisualBehaviour::Awake() {
    if (Context() == nullptr) return;
    RegisterEvent<&MaterialItemCardVisualBehaviour::OnDebugTextsToggled>();
    _subscribed = true;
}

void MaterialItemCardVisualBehaviour::OnDestroy() {
    // Awake without a context registers nothing, so there is nothing to undo.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&MaterialItemCardVisualBehaviour::OnDebugTextsToggled>();
}

void MaterialItemCardVisualBehaviour::SetMaterial(const Game::Model::ValueObjects::Material& material,
                                                  const std::string& overrideImage, const std::string& debugText) {
    // Stored even when there is no item component, since the toggle handler reads it later.
    _debugText = debugText;
    auto* item = _materialItemComponentBehaviour.Get();
    if (item == nullptr) return;
    if (overrideImage.empty()) {
        item->SetItem(Game::Model::ValueObjects::Item(material));
    } else {
        item->SetItem(Game::Model::ValueObjects::Item(material), overrideImage);
    }
    // An amount of 1 or less shows no number; 2 is the first that does.
    if (auto* amount = item->AmountText()) amount->SceneObject()->SetActive(material.Amount > 1);
}

void MaterialItemCardVisualBehaviour::SetBackgroundState(const std::string& backgroundColorState) {
    if (auto* states = _colorStateManager.Get()) states->ChangeStateTo(backgroundColorState);
}

void MaterialItemCardVisualBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    auto* item = _materialItemComponentBehaviour.Get();
    auto* amount = item != nullptr ? item->AmountText() : nullptr;
    PresentationContext* context = Context();
    if (amount == nullptr || context == nullptr) return;
    amount->SetText(amount->Text() + context->AddDebugText(_debugText, true));
}

} // namespace Game::Presentation::UI::Cards
