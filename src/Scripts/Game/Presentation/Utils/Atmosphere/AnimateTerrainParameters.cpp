/*
 * Runs one stepped blend pass as a routine, whose handle is kept so that a new start replaces the
 * running pass.
 */
#include "Scripts/Game/Presentation/Utils/Atmosphere/AnimateTerrainParameters.h"

#include <utility>

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Utils {

void AnimateTerrainParameters::Start() {
    if (playOnStart) StartAnimation();
}

void AnimateTerrainParameters::StartAnimation() {
    if (_animationRoutine) Engine::StopRoutine(_animationRoutine);
    _animationRoutine = Engine::StartRoutine(this, AnimateRoutine());
}

void AnimateTerrainParameters::StopAnimation() {
    if (_animationRoutine) Engine::StopRoutine(_animationRoutine);
    _animationRoutine = Engine::RoutineHandle();
}

void AnimateTerrainParameters::ReverseAnimation() {
    isReversing = !isReversing;
    std::swap(startValue, endValue);
    // The new pass begins at the swapped start value, not at the current blend: reversing the
    // defaults halfway, at 6.695, jumps to 10 and heads for 3.39.
    StartAnimation();
}

// A ping-pong turns round inside the one routine, as ReverseAnimation would, without starting another.
Engine::Routine AnimateTerrainParameters::AnimateRoutine() {
    for (;;) {
        // Copied per pass, so edits to the range wait for the next pass, while duration, interval
        // and speed are read afresh at each step.
        const float start = startValue;
        const float end = endValue;
        float elapsed = 0.0F;
        while (elapsed < animationDuration) {
            if (targetMaterial != nullptr) {
                targetMaterial->SetFloat(HeightBlendProperty,
                                         start + Engine::Mathf::Clamp01(elapsed / animationDuration) * (end - start));
            }
            elapsed += updateInterval * speedMultiplier;
            co_await Engine::WaitForSeconds{updateInterval};
        }
        // The loop's last sample falls short of the end, so the exact end value is written here.
        if (targetMaterial != nullptr) targetMaterial->SetFloat(HeightBlendProperty, end);
        if (!pingPong) co_return;
        isReversing = !isReversing;
        std::swap(startValue, endValue);
    }
}

} // namespace Game::Presentation::Utils
