#pragma once
// Component-wise helpers on the engine's vectors. Division by zero follows IEEE arithmetic
// (infinity or NaN in that component), never an error.
#include <memory>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Mesh;
}

namespace Utils {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    static Engine::Vector3 WithX(const Engine::Vector3& v, float x) { return Engine::Vector3(x, v.y, v.z); }
    static Engine::Vector3 WithY(const Engine::Vector3& v, float y) { return Engine::Vector3(v.x, y, v.z); }
    static Engine::Vector3 WithZ(const Engine::Vector3& v, float z) { return Engine::Vector3(v.x, v.y, z); }
    static float Sum(const Engine::Vector3& v) { return v.x + v.y + v.z; }
    static Engine::Vector3 Abs(const Engine::Vector3& v);
    // The remainder of truncating division, with the dividend's sign; a zero divisor gives NaN.
    static Engine::Vector3 Modulo(const Engine::Vector3& v, const Engine::Vector3& divisor);
    static Engine::Vector3 Modulo(const Engine::Vector3& v, float divisor);
    // 1 where v's component is greater than w's, else 0.
    static Engine::Vector3 IsLarger(const Engine::Vector3& v, const Engine::Vector3& w);
    static Engine::Vector3 ScaleReturnNew(const Engine::Vector3& v, const Engine::Vector3& w) {
        return Engine::Vector3(v.x * w.x, v.y * w.y, v.z * w.z);
    }
    static Engine::Vector3 Divide(const Engine::Vector3& v, const Engine::Vector3& w) {
        return Engine::Vector3(v.x / w.x, v.y / w.y, v.z / w.z);
    }
    static Engine::Vector3 Invert(const Engine::Vector3& v) {
        return Engine::Vector3(1.0F / v.x, 1.0F / v.y, 1.0F / v.z);
    }
    static bool IsNan(const Engine::Vector2& v);
    static bool IsNan(const Engine::Vector3& v);
    // point + rotation(euler degrees) applied to (v - point).
    static Engine::Vector3 RotateAroundPoint(const Engine::Vector3& v, const Engine::Vector3& point,
                                             const Engine::Vector3& eulerAngles);

    // A triangle mesh over a closed outline (the last point is not a repeat of the first): the
    // points in order are its vertices, and n - 2 triangles close in from both ends towards the
    // middle, each keeping the winding of the first, (0, n - 1, 1). area is the sum of the
    // triangles' areas (Heron's formula). Two or three points give that single triangle; fewer
    // than two give an empty mesh and area 0.
    static std::shared_ptr<Engine::Mesh> ConvertPointsToMesh(const std::vector<Engine::Vector3>& points, float& area);
};

// WithX, WithY and WithZ for a general-purpose three-float vector (any type with x, y and z).
class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    template <class V>
    requires requires(V v) { v.x = v.y = v.z; }
    static V WithX(V v, float x) {
        v.x = x;
        return v;
    }
    template <class V>
    requires requires(V v) { v.x = v.y = v.z; }
    static V WithY(V v, float y) {
        v.y = y;
        return v;
    }
    template <class V>
    requires requires(V v) { v.x = v.y = v.z; }
    static V WithZ(V v, float z) {
        v.z = z;
        return v;
    }
};

} // namespace Utils
