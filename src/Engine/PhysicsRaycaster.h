#pragma once
// The raycaster of the world: it sits on a camera and finds the colliders that the ray from the
// camera through the pointer meets, so that the UI event system sends pointer events to world
// objects (a building, a train) as it does to graphics.
//
// Its hits sort behind every canvas's graphics (their sorting order is the lowest there is), so a
// control over the world takes the pointer first; among themselves the nearest is in front. A hit
// is reported on the collider's own object; the event system walks up from there to a handler.
#include <climits>
#include <string>
#include <vector>

#include "Engine/UI/BaseRaycaster.h"

namespace Engine {

class Camera;

class PhysicsRaycaster : public Cloneable<PhysicsRaycaster, BaseRaycaster> {
public:
    static constexpr int WorldSortingOrder = INT_MIN;
    static constexpr int MaxHits = 16;

    // The layers it sees (bit n for layer n); every layer by default.
    int EventMask() const noexcept { return _eventMask; }
    void SetEventMask(int mask) noexcept { _eventMask = mask; }
    // The camera on its own object; nothing is found without one.
    Camera* EventCamera() const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    std::string TypeName() const override { return "PhysicsRaycaster"; }

private:
    int _eventMask = -1;
};

} // namespace Engine
