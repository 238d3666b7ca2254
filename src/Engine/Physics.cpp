/*
 * Answers ray and sphere queries against box colliders by testing each one in turn, and keeps the
 * table of layer names. Colliders enter and leave a per-runtime list as they are enabled and
 * disabled. A query takes a filtered copy of that list, drops colliders outside the layer mask and
 * asks the rest for a distance. Boxes do the test in their own local space, where they are axis
 * aligned, so rotation and scale need no special handling in the slab test.
 */
#include "Engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Engine {

// Enabled colliders in enable order; a collider leaves in OnDisable, which also runs before it is
// destroyed.
struct PhysicsWorld {
    // Plain pointers that own nothing; a collider left here after its destruction would be read by
    // the next query.
    std::vector<Collider*> colliders;
    // The index is the layer number. Entries not listed are empty strings, which means unnamed.
    std::array<std::string, 32> layerNames{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

template <>
RuntimeModule<PhysicsWorld> CreateRuntimeModule<PhysicsWorld>() {
    // The deleter is paired with the pointer here, where the type is complete, so the holder can
    // free the world without knowing its members.
    return {new PhysicsWorld, [](PhysicsWorld* world) { delete world; }};
}

void Collider::OnEnable() {
    std::vector<Collider*>& list = Runtime::Get().Physics().colliders;
    // A collider listed twice would fill two results of RaycastNonAlloc.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Collider::OnDisable() {
    Runtime* runtime = Runtime::Current();
    // Nothing is left to unregister from when the runtime is already gone, so this must not fail
    // as components shut down.
    if (runtime == nullptr) return;
    std::vector<Collider*>& list = runtime->Physics().colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

namespace {

// Where the line origin + t * direction (t >= 0) enters the box [low, high], by the slab test;
// false when it misses the box or enters beyond maxDistance.
bool EnterBox(const Vector3& origin, const Vector3& direction, const Vector3& low, const Vector3& high,
              float maxDistance, float& enter) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    // Starting at 0 rather than minus infinity makes an origin inside the box enter at 0, and
    // makes a box behind the origin fail, because its exit is negative.
    enter = 0.0F;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to this pair of faces never crosses them, so it can only hit if it
        // already runs between them. This also avoids dividing by zero.
        if (std::fabs(d[axis]) < 1e-12F) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        // With a negative direction the high face is met first. From 5 along -1 into [-1, 1], the
        // values 6 and 4 are swapped to enter at 4 and exit at 6.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        // The line must be between all three pairs of faces at once. Equal values still count, so
        // grazing an edge is a hit.
        if (enter > exit) return false;
    }
    if (enter > maxDistance) return false;
    return true;
}

} // namespace

Bounds BoxCollider::WorldBounds() const {
    const Engine::Transform* transform = Transform();
    const Vector3 half = _size * 0.5F;
    // Starts from the first corner, not from an empty box, which would wrongly pull the world
    // origin into the bounds.
    Bounds box(transform->TransformPoint(_center - half), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of the number picks a side on one axis: 5 is binary 101, giving +x, -y, +z. All
        // eight corners are needed because rotation can make any of them the extreme one.
        const Vector3 offset((corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                             (corner & 4) != 0 ? half.z : -half.z);
        box.Encapsulate(transform->TransformPoint(_center + offset));
    }
    return box;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Engine::Transform* transform = Transform();
    // The ray in the box's local space keeps its parameter: t is still the world distance.
    const Vector3 origin = transform->InverseTransformPoint(ray.Origin());
    // The direction must not be normalized here. With a scale of 2 and a unit box 5 away, the
    // local origin is -2.5 and the direction 0.5, so the near face at -0.5 is entered at 4, the
    // true world distance.
    const Vector3 direction = transform->InverseTransformVector(ray.Direction());
    const Vector3 half = _size * 0.5F;
    float enter = 0.0F;
    if (!EnterBox(origin, direction, _center - half, _center + half, maxDistance, enter)) return false;
    distance = enter;
    return true;
}

bool BoxCollider::SphereCast(const Ray& ray, float radius, float maxDistance, float& distance, Vector3& point) const {
    const Engine::Transform* transform = Transform();
    const Vector3 origin = transform->InverseTransformPoint(ray.Origin());
    const Vector3 direction = transform->InverseTransformVector(ray.Direction());
    const Vector3 scale = transform->LossyScale();
    // Converts the world radius to local units per axis: radius 1 at scale 2 becomes 0.5. An axis
    // scaled to nothing gets 0 instead of a division by zero.
    auto local = [radius](float s) { return std::fabs(s) > 1e-12F ? radius / std::fabs(s) : 0.0F; };
    const Vector3 half = _size * 0.5F;
    // Sweeping a sphere against the box is treated as casting its centre against a box grown by
    // the radius. The grown box keeps square corners.
    const Vector3 grown = half + Vector3(local(scale.x), local(scale.y), local(scale.z));
    const Vector3 low = _center - grown;
    const Vector3 high = _center + grown;
    const bool inside = origin.x >= low.x && origin.x <= high.x && origin.y >= low.y && origin.y <= high.y &&
                        origin.z >= low.z && origin.z <= high.z;
    // A sphere that already touches the box at the start reports no hit, unlike Raycast, which
    // reports distance 0 from inside.
    if (inside) return false;
    float enter = 0.0F;
    if (!EnterBox(origin, direction, low, high, maxDistance, enter)) return false;
    distance = enter;
    const Vector3 centre = origin + direction * enter;
    const Vector3 boxLow = _center - half;
    const Vector3 boxHigh = _center + half;
    // Clamping the centre to the box that was not grown gives the contact point. For half size 0.5
    // and radius 0.5, a centre at (-1, 0.2, 0) yields (-0.5, 0.2, 0), then moved to world space.
    point = transform->TransformPoint(Vector3::Min(Vector3::Max(centre, boxLow), boxHigh));
    return true;
}

namespace {

bool InMask(const Collider& collider, int layerMask) {
    const int layer = collider.SceneObject()->Layer();
    // Unsigned arithmetic keeps the shift well defined for layer 31. Layer 5 tests the bit worth
    // 32, and a mask of -1 accepts every layer from 0 to 31.
    return (static_cast<unsigned>(layerMask) & (1U << static_cast<unsigned>(layer))) != 0U;
}

std::vector<Collider*> LiveColliders() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return {};
    // Queries loop over this copy, so a change to the registered list does not disturb their
    // iteration. The order of enabling is kept.
    std::vector<Collider*> live;
    for (Collider* collider : runtime->Physics().colliders) {
        if (collider->IsActiveAndEnabled()) live.push_back(collider);
    }
    return live;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    for (Collider* collider : LiveColliders()) {
        float distance = 0.0F;
        if (!InMask(*collider, layerMask) || !collider->Raycast(ray, maxDistance, distance)) continue;
        // The strict comparison lets the collider enabled first win a tie. When nothing is found,
        // hit keeps whatever the caller had in it.
        if (!found || distance < hit.distance) {
            hit = {ray.GetPoint(distance), distance, collider};
            found = true;
        }
    }
    return found;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
    std::size_t count = 0;
    for (Collider* collider : LiveColliders()) {
        // Results come in enable order, not by distance, so a full span may lack the nearest hit.
        // An empty span returns 0.
        if (count == results.size()) break;
        float distance = 0.0F;
        if (!InMask(*collider, layerMask) || !collider->Raycast(ray, maxDistance, distance)) continue;
        results[count++] = {ray.GetPoint(distance), distance, collider};
    }
    return static_cast<int>(count);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    const Ray ray(origin, direction);
    bool found = false;
    for (Collider* collider : LiveColliders()) {
        float distance = 0.0F;
        Vector3 point;
        if (!InMask(*collider, layerMask) || !collider->SphereCast(ray, radius, maxDistance, distance, point)) continue;
        if (!found || distance < hit.distance) {
            // The point is the contact on the collider, while the distance is how far the sphere's
            // centre has travelled.
            hit = {point, distance, collider};
            found = true;
        }
    }
    return found;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed layer, which is 3 in the
    // initial table.
    if (name.empty()) return -1;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return -1;
    const auto& names = runtime->Physics().layerNames;
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        // If two layers share a name, the lower number is returned.
        if (names[layer] == name) return static_cast<int>(layer);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    Runtime* runtime = Runtime::Current();
    // Reading a layer out of range gives an empty string, the same as an unnamed layer, whereas
    // naming one throws.
    if (runtime == nullptr || layer < 0 || layer >= 32) return {};
    return runtime->Physics().layerNames[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) throw System::ArgumentOutOfRangeException("A layer runs 0..31.");
    // The name lives in the current runtime's world and is lost with it.
    Runtime::Get().Physics().layerNames[static_cast<std::size_t>(layer)] = name;
}

} // namespace Engine
