/*
 * Routes button clicks to backend addresses. OpenUrlButtonBehaviour binds its handler in Awake and
 * opens the key set on the template; OpenPrivacySettings binds in Start and tries the consent
 * settings before the privacy page. Both need a presentation context at the time of the click and
 * do nothing without one.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/OpenUrlButtonBehaviour.h"

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/BackendUrlOpener.h"

namespace Game::Presentation::UI::Popups {

void OpenUrlButtonBehaviour::Awake() {
    if (auto* button = SceneObject()->GetComponent<Engine::Button>()) {
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            Engine::Ref<Engine::Button>(button), System::Delegate<void()>::Bind<&OpenUrlButtonBehaviour::OnButtonClicked>(this));
    }
}

void OpenUrlButtonBehaviour::OnButtonClicked() {
    if (PresentationContext* context = Context()) BackendUrlOpener::OpenWithLanguage(context->Services(), _backendUrlKey);
}

void OpenPrivacySettings::Start() {
    _button = Engine::Ref<Engine::Button>(SceneObject()->GetComponent<Engine::Button>());
    if (_button) {
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            _button, System::Delegate<void()>::Bind<&OpenPrivacySettings::OnClick>(this));
    }
}

void OpenPrivacySettings::OnClick() {
    PresentationContext* context = Context();
    // A true result from ShowConsentSettings ends the click, so the page opens only on false.
    if (context == nullptr || BackendUrlOpener::ShowConsentSettings()) return;
    BackendUrlOpener::OpenWithLanguage(context->Services(), PrivacyUrlKey);
}

} // namespace Game::Presentation::UI::Popups
