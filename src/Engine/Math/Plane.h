#pragma once
// Infinite plane: unit normal and signed distance from the origin (points p with Dot(normal, p) + distance == 0).

#include <string>

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Plane {
public:
    Plane() = default;
    Plane(const Vector3& inNormal, float d) : _normal(inNormal.Normalized()), _distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : _normal(inNormal.Normalized()), _distance(-Vector3::Dot(_normal, inPoint)) {}
    // Through three points; their winding chooses the side the normal faces.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : _normal(Vector3::Cross(b - a, c - a).Normalized()), _distance(-Vector3::Dot(_normal, a)) {}

    const Vector3& Normal() const { return _normal; }
    void SetNormal(const Vector3& value) { _normal = value; }
    float Distance() const { return _distance; }
    void SetDistance(float value) { _distance = value; }
    Plane Flipped() const { return Plane(-_normal, -_distance); }
    void Flip() {
        _normal = -_normal;
        _distance = -_distance;
    }
    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) { *this = Plane(a, b, c); }

    // Signed: positive on the side the normal faces.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(_normal, point) + _distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - _normal * GetDistanceToPoint(point); }

    // False when the ray runs parallel (enter is 0 then) or meets the plane at or behind its origin
    // (enter is that negative or zero distance then).
    bool Raycast(const Ray& ray, float& enter) const {
        float vdot = Vector3::Dot(ray.Direction(), _normal);
        float ndot = -Vector3::Dot(ray.Origin(), _normal) - _distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }

    // "(normal:(0.00, 1.00, 0.00), distance:0.00)"
    std::string ToString() const {
        return "(normal:" + _normal.ToString() + ", distance:" + FormatFixed(_distance, 2) + ")";
    }

private:
    Vector3 _normal;
    float _distance = 0.0f;
};

} // namespace Engine
