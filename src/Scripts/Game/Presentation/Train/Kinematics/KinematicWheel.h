#pragma once
// A wheel of a locomotive's linkage or of a wagon, turned about its local x axis by the distance
// travelled. The turn is 0.3 of the true rolling angle (a calmer look at speed). A disabled wheel
// keeps no node and does not turn.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Game::Presentation::Train::Kinematics {

class KinematicTrain;

class KinematicWheel : public Engine::Cloneable<KinematicWheel> {
public:
    static constexpr float RotationFactor = 0.3f;
    static constexpr float RadiansToDegrees = 57.29578f;

    float Radius = 0.5f;
    Engine::Color GizmoColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);

    void RotateByCurrentSpeed(float speed, float deltaTime) { RotateByDistanceMoved(speed * deltaTime); }
    void RotateByDistanceMoved(float distance);
    // Turns by 0.3 x angleDegrees.
    void Rotate(float angleDegrees);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_transform); }
    std::string TypeName() const override { return "KinematicWheel"; }

protected:
    void OnEnable() override { _transform = Transform(); }
    void OnDisable() override { _transform.Reset(); }

private:
    void TurnBy(float angleDegrees);

    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Game::Presentation::Train::Kinematics
