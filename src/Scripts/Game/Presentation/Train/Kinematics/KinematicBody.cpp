/*
 * Aligns a rod with its two joints. MeasureAngleOffset stores the angle from A to B at rest, and
 * Move applies only the change since then, so the joints must be in their rest pose when it is
 * measured. Both read the joints through LocalPosition, in the plane of the body parent.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicBody.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"
#include "System/String.h"

namespace Game::Presentation::Train::Kinematics {

namespace {

// The along-track difference first: 0 degrees points up.
float AngleDegrees(const Engine::Vector2& from, const Engine::Vector2& to) {
    // From (0, 0) to (1, 0) gives 90 degrees, to (0, -1) gives 180.
    return std::atan2(to.x - from.x, to.y - from.y) * Engine::Mathf::Rad2Deg;
}

} // namespace

// Brings an angle into -180 to 180 by whole turns: 190 becomes -170. Both ends of the range stay
// as they are.
float KinematicBody::NormalizeAngle(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

void KinematicBody::MeasureAngleOffset() {
    KinematicConnection* a = A.Get();
    KinematicConnection* b = B.Get();
    if (a == nullptr || b == nullptr) return;
    const Engine::Vector2 pa = a->LocalPosition();
    const Engine::Vector2 pb = b->LocalPosition();
    _angleOffset = AngleDegrees(pa, pb);
    if (DebugLog) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Log, System::String::Format("setup dir:{0}, angle:{1}", (pb - pa).ToString(), _angleOffset));
    }
}

void KinematicBody::Move() {
    KinematicConnection* a = A.Get();
    if (a == nullptr) return;
    // Done before B is checked, so a rod without B still follows A but keeps its rotation.
    Transform()->SetPosition(a->Transform()->Position());
    KinematicConnection* b = B.Get();
    if (b == nullptr) return;
    const Engine::Vector2 pa = a->LocalPosition();
    const Engine::Vector2 pb = b->LocalPosition();
    // The difference can leave the range: a rest angle of 170 and a present one of -170 give -340,
    // which becomes 20.
    const float angle = NormalizeAngle(AngleDegrees(pa, pb) - _angleOffset);
    if (DebugLog) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Log,
                                           System::String::Format("dir:{0}, angle:{1}", (pb - pa).ToString(), angle));
    }
    // Set outright, not added to the last rotation, so no error builds up over frames; local y and
    // z rotation become zero.
    Transform()->SetLocalRotation(Engine::Quaternion::Euler(angle, 0.0f, 0.0f));
}

void KinematicBody::RotateAround(float angle) {
    KinematicConnection* a = A.Get();
    KinematicConnection* b = B.Get();
    if (a == nullptr || b == nullptr) return;
    const Engine::Vector3 middle = (a->Transform()->Position() + b->Transform()->Position()) / 2.0f;
    Transform()->RotateAround(middle, Transform()->Right(), angle);
}

void KinematicBody::RemapReferences(const Engine::ReferenceMap& map) {
    map(A);
    map(B);
}

} // namespace Game::Presentation::Train::Kinematics
