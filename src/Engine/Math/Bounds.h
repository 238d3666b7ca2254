/*
 * Keeps an axis-aligned box as centre and half-size, and derives its corners and full size on
 * request. Edits to one corner and growth around points go through SetMinMax, which rebuilds both
 * fields from two corners; the containment, closest-point, overlap and ray tests start from Min
 * and Max. Nothing forces the extents to be non-negative, so callers must pass ordered corners and
 * sizes of zero or more.
 */
#pragma once
// Axis-aligned box: centre and half-size (extents).

#include <string>
#include <utility>

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : _center(center), _extents(size * 0.5f) {}

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& value) { _center = value; }
    const Vector3& Extents() const { return _extents; }
    void SetExtents(const Vector3& value) { _extents = value; }
    Vector3 Size() const { return _extents * 2.0f; }
    void SetSize(const Vector3& value) { _extents = value * 0.5f; }
    Vector3 Min() const { return _center - _extents; }
    // The opposite corner is read from the current fields before SetMinMax overwrites them, so it
    // stays put while centre and extents both change.
    void SetMin(const Vector3& value) { SetMinMax(value, Max()); }
    Vector3 Max() const { return _center + _extents; }
    void SetMax(const Vector3& value) { SetMinMax(Min(), value); }
    // Corners (1, 1, 1) and (3, 5, 7) give extents (1, 2, 3) and centre (2, 3, 4). The extents
    // must be set first because the centre is computed from them. A min above max on an axis gives
    // a negative extent there, and Contains then rejects every point.
    void SetMinMax(const Vector3& min, const Vector3& max) {
        _extents = (max - min) * 0.5f;
        _center = min + _extents;
    }

    // Grows to include the point or box.
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    // Adding two opposite corners is enough, since the rest of an axis-aligned box lies between
    // them.
    void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds._center - bounds._extents);
        Encapsulate(bounds._center + bounds._extents);
    }
    // Grows the size (not the extents) by amount on each axis.
    void Expand(float amount) {
        // Halved because extents are half the size: Expand(1) on a box of size 2 takes the extents
        // from 1 to 1.5 and the size to 3.
        amount *= 0.5f;
        _extents += Vector3(amount, amount, amount);
    }
    void Expand(const Vector3& amount) { _extents += amount * 0.5f; }

    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Zero for a point inside or on a face, because ClosestPoint then returns the point itself.
    float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    bool IntersectRay(const Ray& ray) const {
        float distance;
        return IntersectRay(ray, distance);
    }
    // distance is where the ray enters the box along its direction: negative when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)"
    std::string ToString() const { return "Center: " + _center.ToString() + ", Extents: " + _extents.ToString(); }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a._center == b._center && a._extents == b._extents;
    }

private:
    Vector3 _center;
    Vector3 _extents;
};

inline bool Bounds::Contains(const Vector3& p) const {
    Vector3 min = Min(), max = Max();
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

inline Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 min = Min(), max = Max();
    return Vector3(Mathf::Clamp(p.x, min.x, max.x), Mathf::Clamp(p.y, min.y, max.y), Mathf::Clamp(p.z, min.z, max.z));
}

inline bool Bounds::Intersects(const Bounds& o) const {
    Vector3 min = Min(), max = Max(), omin = o.Min(), omax = o.Max();
    return min.x <= omax.x && max.x >= omin.x && min.y <= omax.y && max.y >= omin.y && min.z <= omax.z &&
           max.z >= omin.z;
}

// Slab test: each axis gives the interval of ray parameters between its two faces, and the ray
// hits where all three intervals overlap. For a box from -1 to 1 on each axis, an origin of (-3,
// 0, 0) and direction (1, 0, 0), x gives 2 to 4 and the other axes set no limit, so distance is 2.
inline bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 min = Min(), max = Max();
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.Origin()[axis];
        float direction = ray.Direction()[axis];
        // A ray parallel to this pair of faces is either between them all along or never. Dividing
        // instead would give infinities, or NaN for an origin exactly on a face.
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (min[axis] - origin) / direction;
        float t2 = (max[axis] - origin) / direction;
        // A negative direction component meets the max face first, so the two are put in order
        // before narrowing the interval.
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
    }
    // No common interval means a miss; a negative tFar means the whole box lies behind the origin.
    // A miss sets distance to 0, so the return value must be checked first.
    if (tNear > tFar || tFar < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = tNear;
    return true;
}

} // namespace Engine
