/*
 * The scheduled step and the rest of the class share only the index of the lamp to light next;
 * each step sets every lamp anew, so no record of the lit one is needed.
 */
#include "Scripts/Game/Presentation/Lights/LightBlinkingBehaviour.h"

namespace Game::Presentation::Lights {

void LightBlinkingBehaviour::Awake() {
    for (const auto& light : Lights) {
        if (light) light->SetActive(false);
    }
    BlinkStep();
    Schedule(Callback<&LightBlinkingBehaviour::BlinkStep>(), 0.0, static_cast<double>(BlinkingIntervalSec));
    _scheduled = true;
}

void LightBlinkingBehaviour::OnDestroy() {
    if (_scheduled) Unschedule(Callback<&LightBlinkingBehaviour::BlinkStep>());
    _scheduled = false;
}

void LightBlinkingBehaviour::BlinkStep() {
    const int count = static_cast<int>(Lights.size());
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
        if (Lights[i]) Lights[i]->SetActive(i == _blinkingIndex);
    }
    // With three lamps the index runs 0, 1, 2, 0; an index left beyond a shortened list also
    // returns to 0.
    _blinkingIndex = _blinkingIndex + 1 >= count ? 0 : _blinkingIndex + 1;
}

} // namespace Game::Presentation::Lights
