/*
 * Explains a disabled button to the player: a click on it shows a translated floating text. Clicks
 * are ignored when the object has no button or the button is interactable, before the context is
 * needed.
 */
#include "Scripts/Utils/DisabledButtonCallback.h"

#include "Engine/UI/Button.h"
#include "System/Exception.h"

namespace Utils {

void DisabledButtonCallback::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    const Engine::Button* button = GetComponent<Engine::Button>();
    if (button == nullptr || button->Interactable()) return;
    Game::Presentation::PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    context->Notifications().ShowFloatingText(context->Localization().Translate(FloatingTextLocaToShow),
                                              FloatingTextDuration);
}

} // namespace Utils
