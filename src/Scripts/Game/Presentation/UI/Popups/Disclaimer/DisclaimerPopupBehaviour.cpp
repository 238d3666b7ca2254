/*
 * Binds three buttons when the popup awakes: two open an address looked up by key, and the third
 * closes the popup, by way of the tracking manager when there is one. The accept path raises no
 * event itself; the confirmation is left to the closing hook.
 */
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "System/Delegate.h"

namespace Game::Presentation::UI::Popups {

using Quarrowe::Common::Utils::SceneObjectUtils;

void DisclaimerPopupBehaviour::Awake() {
    Base::Awake();
    // A button left unset on the template is skipped, and the others still get their listeners.
    const auto bind = [](const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action) {
        if (button) SceneObjectUtils::SetOnClickListener(button, std::move(action));
    };
    bind(_acceptButton, System::Delegate<void()>::Bind<&DisclaimerPopupBehaviour::OnAccept>(this));
    bind(_termsOfServiceButton, System::Delegate<void()>::Bind<&DisclaimerPopupBehaviour::OnTermsOfService>(this));
    bind(_privacyNoticeButton, System::Delegate<void()>::Bind<&DisclaimerPopupBehaviour::OnPrivacyNotice>(this));
}

void DisclaimerPopupBehaviour::OnAccept() {
    // The Ref is resolved only when the callback runs, so an answer arriving after the popup is
    // gone closes nothing.
    Engine::Ref<DisclaimerPopupBehaviour> self(this);
    auto close = [self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    PresentationContext* context = Base::Context();
    Managers::TrackingAuthorizationManager* tracking = context != nullptr ? context->TrackingAuthorization() : nullptr;
    // With no manager to call back, the popup closes at once instead of waiting for an answer.
    if (tracking == nullptr) {
        close();
        return;
    }
    tracking->CheckTrackingAuthorization(close);
}

void DisclaimerPopupBehaviour::OpenUrl(const char* key) const {
    PresentationContext* context = Base::Context();
    // The address comes from the backend's endpoints; without a session there is none.
    if (context == nullptr || context->Services().Backend == nullptr) return;
    PresentationExtensions::OpenUrl(context->Services(), key);
}

void DisclaimerPopupBehaviour::OnClosed() {
    Base::OnClosed();
    TriggerEvent(OnDisclaimerConfirmedEvent{});
}

} // namespace Game::Presentation::UI::Popups
