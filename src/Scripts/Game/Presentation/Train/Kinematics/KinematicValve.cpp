/*
 * Ties one joint's slide along x to another's. Setup records where both joints stand and derives
 * two x ranges from that; Move then reads the followed joint, maps its x between those ranges and
 * eases the driven joint toward the result. Move relies on the stored ranges, so Setup must run
 * first, with both joints present.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicValve.h"

#include "Engine/Math/Mathf.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"

namespace Game::Presentation::Train::Kinematics {

// With the default limits and joints at x 0, a followed x of 0.35 gives -0.5 + 1.05 * 1.0 / 1.4 =
// 0.25. The input range must have a width, since it is the divisor.
float KinematicValve::Remap(float value, float minValue, float maxValue, float minOutput, float maxOutput) {
    return minOutput + (value - minValue) * (maxOutput - minOutput) / (maxValue - minValue);
}

void KinematicValve::Setup() {
    _kinematicTrain = GetComponentInParent<KinematicTrain>(true);
    KinematicConnection* connection = Connection.Get();
    KinematicConnection* follow = Follow.Get();
    if (connection == nullptr || follow == nullptr) return;
    _connectionOriginalLocalPosition = connection->LocalPosition();
    _followOriginalLocalPosition = follow->LocalPosition();
    const float c = _connectionOriginalLocalPosition.x;
    const float f = _followOriginalLocalPosition.x;
    _limitMinX = c - Limit + ValveOffset;
    _limitMaxX = c + Limit + ValveOffset;
    _followMinX = f - FollowLimit + FollowOffset;
    _followMaxX = f + FollowLimit + FollowOffset;
}

void KinematicValve::Move(float deltaTime) {
    KinematicConnection* connection = Connection.Get();
    KinematicConnection* follow = Follow.Get();
    if (connection == nullptr || follow == nullptr || !IsActiveAndEnabled()) return;
    const KinematicTrain* train = _kinematicTrain.Get();
    const float speed = train != nullptr ? train->Speed : 0.0f;
    const float target = Remap(follow->LocalPosition().x, _followMinX, _followMaxX, _limitMinX, _limitMaxX);
    // OffsetLerp 0.8 at speed 2 over 0.1 s closes 0.16 of the gap. The clamp prevents overshooting
    // on long steps; without a rig the speed is 0 and the joint stays.
    const float factor = Engine::Mathf::Clamp01(OffsetLerp * speed * deltaTime);
    Engine::Vector2 position = connection->LocalPosition();
    position.x += factor * (target - position.x);
    connection->SetLocalPosition(position);
}

void KinematicValve::RemapReferences(const Engine::ReferenceMap& map) {
    map(Connection);
    map(Follow);
    map(_kinematicTrain);
}

} // namespace Game::Presentation::Train::Kinematics
