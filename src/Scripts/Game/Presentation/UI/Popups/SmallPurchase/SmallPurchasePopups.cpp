/*
 * Binds the retry button of the failed payment and unavailable purchase popups. Both pass their
 * panel to BindFirstButton in Init, keep the button it returns, and remove the panel's listeners
 * when closed. A failed payment's retry disables the button, closes the popup and only then runs
 * the caller's callback.
 */
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"

#include <functional>
#include <utility>

namespace Game::Presentation::UI::Popups {

namespace {

// The panel's first button, made interactable and bound to the action; null without one.
Quarrowe::Common::UxLibrary::UXLibButton* BindFirstButton(SharedWidgets::ModularComponent* panel,
                                                          SharedWidgets::ModularComponent::ClickAction action) {
    if (panel == nullptr || panel->Buttons.empty()) return nullptr;
    auto* button = panel->Buttons.front().Get();
    if (button == nullptr) return nullptr;
    // Needed on every showing, since a retry click leaves the button disabled and the popup may be
    // reused.
    button->SetInteractable(true);
    button->SetOnClickAction(std::move(action));
    return button;
}

} // namespace

void PaymentFailedPopupBehaviour::Init() {
    Engine::Ref<PaymentFailedPopupBehaviour> self(this);
    // The stored button is null when the panel has none, so later uses test it.
    _tryAgainButton = BindFirstButton(_modularComponent.Get(), [self](bool isEnabled) {
        if (auto* popup = self.Get()) popup->OnTryAgainClicked(isEnabled);
    });
}

void PaymentFailedPopupBehaviour::OnTryAgainClicked(bool isEnabled) {
    if (!isEnabled) return;
    // Disabled first, so a second tap during the close cannot start another retry.
    if (auto* button = _tryAgainButton.Get()) button->SetInteractable(false);
    // Taken before the close: a closed popup may serve the next opening with other parameters.
    const std::function<void()> tryAgain = Parameters().TryAgainCallback;
    CloseSelf();
    // Runs after the close; an empty callback is skipped, as calling it would throw.
    if (tryAgain) tryAgain();
}

void PaymentFailedPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

void PurchaseUnavailablePopupBehaviour::Init() {
    Engine::Ref<PurchaseUnavailablePopupBehaviour> self(this);
    _tryAgainButton = BindFirstButton(_modularComponent.Get(), [self](bool isEnabled) {
        if (auto* popup = self.Get()) popup->OnTryAgainClicked(isEnabled);
    });
}

void PurchaseUnavailablePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
