#pragma once
// Slides a driven joint along x in step with another joint: the followed joint's x, taken within
// its follow range, is mapped onto the valve's limits (not clamped), and the joint moves toward it
// by a share OffsetLerp x Speed x time step (at most all the way) each step. Limits and ranges are
// measured around the joints' positions when the valve starts.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Game::Presentation::Train::Kinematics {

class KinematicConnection;
class KinematicTrain;

class KinematicValve : public Engine::Cloneable<KinematicValve> {
public:
    Engine::Ref<KinematicConnection> Connection;
    float Limit = 0.5f;
    Engine::Color GizmoColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    float ValveOffset = 0.0f;
    Engine::Ref<KinematicConnection> Follow;
    float FollowLimit = 0.7f;
    Engine::Color FollowGizmoColor = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    float FollowOffset = 0.0f;
    float OffsetLerp = 0.8f;

    // Measures the limits from where the joints are now (done when the valve starts).
    void Setup();
    void Move(float deltaTime);
    static float Remap(float value, float minValue, float maxValue, float minOutput, float maxOutput);

    float LimitMinX() const noexcept { return _limitMinX; }
    float LimitMaxX() const noexcept { return _limitMaxX; }
    float FollowMinX() const noexcept { return _followMinX; }
    float FollowMaxX() const noexcept { return _followMaxX; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "KinematicValve"; }

protected:
    void Start() override { Setup(); }

private:
    float _limitMinX = 0.0f;
    float _limitMaxX = 0.0f;
    float _followMinX = 0.0f;
    float _followMaxX = 0.0f;
    Engine::Vector2 _followOriginalLocalPosition;
    Engine::Vector2 _connectionOriginalLocalPosition;
    Engine::Ref<KinematicTrain> _kinematicTrain;
};

} // namespace Game::Presentation::Train::Kinematics
