/*
 * Computes screen centres, the intersection of two lines, rotation about a pivot and a
 * point-against-planes test. The functions keep no state; the screen ones read the current size at
 * each call, so their results follow a resize.
 */
#include "Scripts/CV2Application/Utils/MathUtils.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventSystem.h"

namespace Quarrowe {

// Height goes into z and y stays 0, unlike the fallback of TryGetSelectedObjectPosition, which
// puts it in y.
Engine::Vector3 MathUtils::ScreenCenter() {
    return {static_cast<float>(Engine::Screen::Width()) / 2.0F, 0.0F,
            static_cast<float>(Engine::Screen::Height()) / 2.0F};
}

Engine::Vector2 MathUtils::ScreenCenter2D() {
    return {static_cast<float>(Engine::Screen::Width()) / 2.0F, static_cast<float>(Engine::Screen::Height()) / 2.0F};
}

Engine::Vector3 MathUtils::TryGetSelectedObjectPosition() {
    if (Engine::EventSystem* eventSystem = Engine::EventSystem::Current()) {
        if (Engine::SceneObject* selected = eventSystem->CurrentSelectedGameObject()) {
            return selected->Transform()->Position();
        }
    }
    return {static_cast<float>(Engine::Screen::Width()) / 2.0F, static_cast<float>(Engine::Screen::Height()) / 2.0F,
            0.0F};
}

bool MathUtils::LineLineIntersection2D(Engine::Vector2 o0, Engine::Vector2 d0, Engine::Vector2 o1, Engine::Vector2 d1,
                                       Engine::Vector2& point, float& t0, float& t1) {
    const float cross = d0.y * d1.x - d0.x * d1.y;
    // For unit directions the cross product is the sine of the angle between them. Returning here
    // also keeps the divisions below away from zero.
    if (cross > -0.0001f && cross < 0.0001f) return false;
    // Origins (0,0) and (2,-3) with directions (1,0) and (0,1) give cross -1, t0 2, t1 3 and the
    // point (2,0). Neither parameter is tested for sign: a negative one means the crossing lies
    // behind that origin.
    t0 = (d1.x * (o1.y - o0.y) - d1.y * (o1.x - o0.x)) / cross;
    t1 = (d0.x * (o1.y - o0.y) - d0.y * (o1.x - o0.x)) / cross;
    point = o0 + d0 * t0;
    return true;
}

bool MathUtils::LineLineIntersection2D(Engine::Vector2 o0, Engine::Vector2 d0, Engine::Vector2 o1, Engine::Vector2 d1,
                                       Engine::Vector2& point) {
    float t0 = 0.0f;
    float t1 = 0.0f;
    return LineLineIntersection2D(o0, d0, o1, d1, point, t0, t1);
}

Engine::Vector3 MathUtils::RotatePointAround(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 axis,
                                             float angleDegrees) {
    return pivot + Engine::Quaternion::AngleAxis(angleDegrees, axis) * (point - pivot);
}

bool MathUtils::TestPlanesPoint(std::span<const Engine::Plane> planes, Engine::Vector3 point) {
    for (const auto& plane : planes) {
        // A point exactly on a plane fails, and so does a NaN, because the comparison is negated
        // rather than written as <=.
        if (!(Engine::Vector3::Dot(plane.Normal(), point) + plane.Distance() > 0.0f)) return false;
    }
    return true;
}

} // namespace Quarrowe
