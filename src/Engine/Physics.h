#pragma once
// Simple physics for picking: box colliders and ray queries against them. Nothing moves or
// collides; the queries answer from the colliders' boxes as their transforms place them now.
//
// Queries see the colliders that are enabled on active objects, in the order they were enabled
// (the buffered query returns its hits in that order, unsorted); triggers are hit like any other
// collider. A layer mask has bit n set for layer n.
#include <span>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    float distance = 0.0F;
    Collider* collider = nullptr;
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const noexcept { return _isTrigger; }
    void SetIsTrigger(bool trigger) noexcept { _isTrigger = trigger; }
    // The distance along the ray to its surface, when the ray meets it within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    // The world-space axis-aligned box around the volume.
    virtual Bounds WorldBounds() const = 0;
    // A sphere of the radius moved along the ray: the distance at which it first touches the
    // collider within maxDistance, and the point touched. A collider that the sphere overlaps
    // where it starts is not hit.
    virtual bool SphereCast(const Ray& ray, float radius, float maxDistance, float& distance,
                            Vector3& point) const = 0;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
};

// A box in its object's local space (rotated and scaled with it). Default centre zero, size one.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 Center() const noexcept { return _center; }
    void SetCenter(const Vector3& center) noexcept { _center = center; }
    Vector3 Size() const noexcept { return _size; }
    void SetSize(const Vector3& size) noexcept { _size = size; }
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;
    // The box around the eight transformed corners.
    Bounds WorldBounds() const override;
    // The box's edges and corners are taken as square: near one the sphere touches up to its
    // radius earlier than a swept sphere would.
    bool SphereCast(const Ray& ray, float radius, float maxDistance, float& distance, Vector3& point) const override;
    std::string TypeName() const override { return "BoxCollider"; }

private:
    Vector3 _center;
    Vector3 _size{1.0F, 1.0F, 1.0F};
};

class Physics {
public:
    static constexpr int DefaultRaycastLayers = -1;

    Physics() = delete;

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = DefaultRaycastLayers);
    // Fills the buffer with the first hits in query order (see above); returns how many.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                               int layerMask = DefaultRaycastLayers);
    // The nearest collider that a sphere moved from origin along direction touches; the hit's point
    // is where it touches and its distance how far the sphere moved.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask = DefaultRaycastLayers);
};

// The layers' names: the engine's own (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI") and those the content names. Layers run 0..31.
class LayerMask {
public:
    LayerMask() = delete;
    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // ArgumentOutOfRangeException outside 0..31.
    static void SetLayerName(int layer, const std::string& name);
};

} // namespace Engine
