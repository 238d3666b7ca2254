#pragma once
// Geometry helpers of the application layer.
#include <span>

#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Quarrowe {

class MathUtils {
public:
    MathUtils() = delete;

    // (screen width / 2, 0, screen height / 2).
    static Engine::Vector3 ScreenCenter();
    // (screen width / 2, screen height / 2).
    static Engine::Vector2 ScreenCenter2D();
    // The world position of the object the current UI event system holds as selected;
    // (screen width / 2, screen height / 2, 0) when there is no event system or no selection.
    static Engine::Vector3 TryGetSelectedObjectPosition();

    // Intersection of two 2D rays (origin, unit direction). Rays whose cross product is within
    // 0.0001 of zero count as parallel: false, and the outputs are left as they were.
    static bool LineLineIntersection2D(Engine::Vector2 origin0, Engine::Vector2 direction0, Engine::Vector2 origin1,
                                       Engine::Vector2 direction1, Engine::Vector2& point, float& t0, float& t1);
    static bool LineLineIntersection2D(Engine::Vector2 origin0, Engine::Vector2 direction0, Engine::Vector2 origin1,
                                       Engine::Vector2 direction1, Engine::Vector2& point);

    // pivot + rotation(angle about axis) * (point - pivot).
    static Engine::Vector3 RotatePointAround(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 axis,
                                             float angleDegrees);

    // True when normal . point + distance > 0 for every plane (also for no planes).
    static bool TestPlanesPoint(std::span<const Engine::Plane> planes, Engine::Vector3 point);
};

} // namespace Quarrowe
