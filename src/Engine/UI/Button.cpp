/*
 * Sends pointer clicks through Click, so both paths share one check before listeners run.
 */
#include "Engine/UI/Button.h"

namespace Engine {

bool Button::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return false;
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    Click();
}

} // namespace Engine
