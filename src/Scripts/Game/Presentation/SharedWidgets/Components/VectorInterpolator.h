#pragma once
// A second-order spring that smooths a 3D value towards a moving target: frequency f (Hz),
// damping and initial response. A long frame is split into sub-steps below 0.8 of the spring's
// critical step, so no frame length makes it unstable; an update allocates nothing.
#include <optional>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::SharedWidgets {

class VectorInterpolator {
public:
    VectorInterpolator(const Engine::Vector3& startingPosition, float frequency, float dampen, float response);

    void Reset(const Engine::Vector3& position);
    // One update towards position (its velocity taken from the last target when not given);
    // the smoothed position, or its velocity.
    Engine::Vector3 InterpolatePosition(float deltaTime, const Engine::Vector3& position,
                                        std::optional<Engine::Vector3> velocity = std::nullopt);
    Engine::Vector3 InterpolateVelocity(float deltaTime, const Engine::Vector3& position,
                                        std::optional<Engine::Vector3> velocity = std::nullopt);

    float k1 = 0.0F;
    float k2 = 0.0F;
    float k3 = 0.0F;
    float dtMax = 0.0F;
    // The number of sub-steps of the last update.
    int LastSubSteps() const noexcept { return _lastSubSteps; }

private:
    void Update(float deltaTime, const Engine::Vector3& position, std::optional<Engine::Vector3> velocity);

    Engine::Vector3 _lastVelocity;
    Engine::Vector3 _lastPosition;
    Engine::Vector3 _lastInputPosition;
    int _lastSubSteps = 0;
};

} // namespace Game::Presentation::SharedWidgets
