/*
 * Start attaches the click listener only when Popup is set, and the popup is opened later in the
 * click handler, which fetches the presentation context anew on each click, so no context has to
 * exist when the object starts.
 */
#include "Scripts/Utils/OpenPopupButtonBehaviour.h"

#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/Exception.h"

namespace Utils {

void OpenPopupButtonBehaviour::Start() {
    if (!Popup.HasValue()) return;
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        Engine::Ref<Engine::Button>(GetComponent<Engine::Button>()),
        System::Delegate<void()>::Bind<&OpenPopupButtonBehaviour::OnButtonClicked>(this));
}

void OpenPopupButtonBehaviour::OnButtonClicked() {
    // PopupType is dereferenced below, so Popup has to be set at click time too.
    if (!Popup.HasValue()) return;
    Game::Presentation::PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    context->NewPopups().OpenByType(*Popup.PopupType, nullptr, Quarrowe::Common::Popups::PopupOptions::None);
}

} // namespace Utils
