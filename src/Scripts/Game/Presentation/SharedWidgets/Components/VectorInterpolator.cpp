/*
 * Moves a position after a target like a damped spring, keeping position, velocity and the last
 * target between calls. Both Interpolate methods run the same update and differ only in what they
 * return, so calling both in one frame advances the spring twice.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/VectorInterpolator.h"

#include <cmath>
#include <numbers>

namespace Game::Presentation::SharedWidgets {

VectorInterpolator::VectorInterpolator(const Engine::Vector3& startingPosition, float frequency, float dampen,
                                       float response) {
    const float pi = std::numbers::pi_v<float>;
    k1 = dampen / (pi * frequency);
    k2 = 1.0F / ((2.0F * pi * frequency) * (2.0F * pi * frequency));
    k3 = response * dampen / (2.0F * pi * frequency);
    // With frequency 1 and dampen 1, k1 is about 0.318 and k2 about 0.0253, which gives a dtMax of
    // about 0.105 s.
    dtMax = 0.8F * (std::sqrt(k1 * k1 + 4.0F * k2) - k1);
    Reset(startingPosition);
}

void VectorInterpolator::Reset(const Engine::Vector3& position) {
    _lastPosition = position;
    _lastInputPosition = position;
    _lastVelocity = Engine::Vector3(0.0F, 0.0F, 0.0F);
}

void VectorInterpolator::Update(float deltaTime, const Engine::Vector3& position, std::optional<Engine::Vector3> velocity) {
    _lastSubSteps = 0;
    const Engine::Vector3 targetVelocity =
        velocity ? *velocity
                 : (deltaTime != 0.0F ? (position - _lastInputPosition) / deltaTime : Engine::Vector3(0.0F, 0.0F, 0.0F));
    _lastInputPosition = position;
    // The negated comparisons also catch NaN, which must not reach the cast to int below. The
    // target has already been remembered by then.
    if (!(deltaTime > 0.0F) || !(dtMax > 0.0F)) return;
    // A frame of 0.25 s with a dtMax of 0.105 s gives 3 steps of about 0.083 s.
    const int steps = static_cast<int>(std::ceil(deltaTime / dtMax));
    if (steps < 1) return;
    const float h = deltaTime / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // The position moves first and the velocity then uses the new position; dtMax is the limit
        // for this order.
        _lastPosition = _lastPosition + _lastVelocity * h;
        _lastVelocity = _lastVelocity + (position + targetVelocity * k3 - _lastPosition - _lastVelocity * k1) * (h / k2);
    }
    _lastSubSteps = steps;
}

Engine::Vector3 VectorInterpolator::InterpolatePosition(float deltaTime, const Engine::Vector3& position,
                                                        std::optional<Engine::Vector3> velocity) {
    Update(deltaTime, position, velocity);
    return _lastPosition;
}

Engine::Vector3 VectorInterpolator::InterpolateVelocity(float deltaTime, const Engine::Vector3& position,
                                                        std::optional<Engine::Vector3> velocity) {
    Update(deltaTime, position, velocity);
    return _lastVelocity;
}

} // namespace Game::Presentation::SharedWidgets
