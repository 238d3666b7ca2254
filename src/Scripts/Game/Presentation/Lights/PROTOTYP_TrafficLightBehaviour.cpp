/*
 * Switches between steady green and a red step that the scheduler repeats. The scheduled flag
 * tells whether that step is registered, so that green and destruction withdraw it only when it
 * is.
 */
#include "Scripts/Game/Presentation/Lights/PROTOTYP_TrafficLightBehaviour.h"

namespace Game::Presentation::Lights {

void PROTOTYP_TrafficLightBehaviour::SetAll(const std::vector<Engine::Ref<Engine::SceneObject>>& lamps, bool active) {
    for (const auto& lamp : lamps) {
        if (lamp) lamp->SetActive(active);
    }
}

// Green leaves the index alone: if red ended after lighting lamp 0 of three, the next red begins
// with lamp 1.
void PROTOTYP_TrafficLightBehaviour::SetLights(bool isGreen) {
    _isGreen = isGreen;
    if (isGreen) {
        // The step has to be withdrawn, or its next run would light a red lamp beside the green
        // ones.
        if (_scheduled) Unschedule(Callback<&PROTOTYP_TrafficLightBehaviour::BlinkingRedLights>());
        _scheduled = false;
        SetAll(RedLights, false);
        SetAll(GreenLights, true);
        return;
    }
    SetAll(GreenLights, false);
    BlinkingRedLights();
    // Scheduling the same step again replaces the earlier entry: a repeated red restarts the cycle.
    Schedule(Callback<&PROTOTYP_TrafficLightBehaviour::BlinkingRedLights>(), 0.0, 1.0);
    _scheduled = true;
}

void PROTOTYP_TrafficLightBehaviour::BlinkingRedLights() {
    const int count = static_cast<int>(RedLights.size());
    for (int i = 0; i < count; ++i) {
        if (RedLights[static_cast<std::size_t>(i)])
            RedLights[static_cast<std::size_t>(i)]->SetActive(i == _blinkingIndex);
    }
    // An empty list keeps the index at 0, since 1 < 0 is false.
    _blinkingIndex = _blinkingIndex + 1 < count ? _blinkingIndex + 1 : 0;
}

void PROTOTYP_TrafficLightBehaviour::OnDestroy() {
    if (_scheduled) Unschedule(Callback<&PROTOTYP_TrafficLightBehaviour::BlinkingRedLights>());
    _scheduled = false;
}

} // namespace Game::Presentation::Lights
