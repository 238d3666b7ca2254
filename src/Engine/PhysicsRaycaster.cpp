/*
 * Turns the physics hits under a pointer into event-system results: the camera on the same object
 * gives the ray, Physics fills a fixed buffer on the stack, and each hit is appended to the
 * caller's list, which is not cleared here.
 */
#include "Engine/PhysicsRaycaster.h"

#include <array>

#include "Engine/Camera.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"

namespace Engine {

Camera* PhysicsRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    // A pointer outside the camera's part of the screen sees nothing of its world.
    if (!camera->PixelRect().Contains(eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position.x, eventData.position.y, 0.0F));
    // The search distance is the depth between the clip planes: near 0.5 and far 100 give 99.5.
    const float reach = camera->FarClipPlane() - camera->NearClipPlane();
    std::array<RaycastHit, MaxHits> hits{};
    const int count = Physics::RaycastNonAlloc(ray, hits, reach, _eventMask);
    for (int i = 0; i < count; ++i) {
        const Collider* collider = hits[static_cast<std::size_t>(i)].collider;
        if (collider == nullptr) continue;
        RaycastResult result;
        result.gameObject = collider->SceneObject();
        result.distance = hits[static_cast<std::size_t>(i)].distance;
        // Sorting order and depth are the same for each hit, so distance is what tells world hits
        // apart.
        result.sortingOrder = WorldSortingOrder;
        result.depth = 0;
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

} // namespace Engine
