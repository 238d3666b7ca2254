/*
 * Fills the upgrade popup from its parameters and runs the caller's action when confirm is tapped.
 * Init moves the action into _onConfirm for this opening, and OnConfirmClicked empties it again.
 */
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

void PremiumUpgradePopupBehaviour::Init() {
    const PremiumUpgradePopupParameters& parameters = Parameters();
    if (auto* header = _headerText.Get()) header->SetText(parameters.Title);
    if (auto* info = _infoText.Get()) info->SetText(parameters.Description);
    _onConfirm = parameters.OnConfirm;
    if (auto* item = _upgradeItem.Get()) item->Init(parameters.IconName, parameters.FromLevel, parameters.ToLevel);
    auto* button = _confirmButton.Get();
    if (button == nullptr) return;
    button->SetOnClickAction([self = Engine::Ref<PremiumUpgradePopupBehaviour>(this)](bool isEnabled) {
        if (auto* popup = self.Get()) popup->OnConfirmClicked(isEnabled);
    });
    // The click action is already attached, so a button without a price part still confirms.
    if (button->SubComponents.empty()) return;
    auto& price = button->SubComponents.front();
    // A cost of 0 hides the icon and shows the translated free text; a cost of 250 shows the icon
    // and the formatted number.
    const bool free = parameters.Cost == 0;
    if (auto* icon = price.Image.Get()) icon->SceneObject()->SetActive(!free);
    if (auto* text = price.Text.Get())
        text->SetText(free ? UI::Popup::PopupActions::Translate(Base::Context(), FreeKey)
                           : ::Utils::NumberExtensions::ToCV3Format(parameters.Cost));
    if (auto* layout = button->Layout.Get()) layout->Align();
}

void PremiumUpgradePopupBehaviour::OnConfirmClicked(bool) {
    // Taken first: the close may hand this instance to the next opening.
    const std::function<void()> confirm = std::move(_onConfirm);
    // A moved-from function has no guaranteed state, so it is emptied explicitly and a second tap
    // finds nothing to run.
    _onConfirm = nullptr;
    if (confirm) confirm();
    CloseSelf();
}

} // namespace Game::Presentation::UI::Popups
