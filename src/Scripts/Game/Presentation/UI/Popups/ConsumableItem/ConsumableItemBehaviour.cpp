/*
 * Drives one card: Start attaches the same handler to both buttons, SetAsConsumable fills the card
 * and stores the action, and a click runs that action with the card as its argument. The card can
 * be filled again at any time, because the handler reads the stored action when the click comes.
 */
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"

#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

void ConsumableItemBehaviour::Start() {
    const Engine::Ref<ConsumableItemBehaviour> self(this);
    // The action is not told which of the two buttons was clicked.
    const auto click = [self](bool interactable) {
        if (auto* card = self.Get()) card->OnClick(interactable);
    };
    if (auto* use = _useButton.Get()) use->SetOnClickAction(click);
    if (auto* video = _videoAdButton.Get()) video->SetOnClickAction(click);
}

void ConsumableItemBehaviour::OnClick(bool interactable) {
    // The check for an empty action matters before the first SetAsConsumable, since calling an
    // empty std::function throws.
    if (!interactable || !_useAction) return;
    // A copy: the action may set a new one on this card.
    const UseAction action = _useAction;
    action(*this);
}

void ConsumableItemBehaviour::SetAsConsumable(const Game::Model::Identifiers::MaterialId& materialId,
                                              int amountInWarehouse, const std::string& backgroundState,
                                              UseAction useAction) {
    _useAction = std::move(useAction);
    // An amount of 0 selects the video-ad state, 1 or more the use state.
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(amountInWarehouse >= 1 ? _useState : _videoAdState);
    // With 3 held the text is "3x " followed by the translation of "GUI108".
    if (auto* text = _inventoryAmountText.Get())
        text->SetText(System::String::Format("{0}x {1}", amountInWarehouse,
                                             UI::Popup::PopupActions::Translate(Context(), "GUI108")));
    if (auto* tile = _materialItemComponent.Get())
        tile->SetItem(Game::Model::ValueObjects::Item(materialId, amountInWarehouse));
    SetBackgroundState(backgroundState);
}

void ConsumableItemBehaviour::SetBackgroundState(const std::string& state) {
    if (auto* colors = _colorStateManager.Get()) colors->ChangeStateTo(state);
}

void ConsumableItemBehaviour::OnDestroy() {
    _useAction = nullptr;
    if (auto* use = _useButton.Get()) use->RemoveAllListeners();
    if (auto* video = _videoAdButton.Get()) video->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
