#pragma once
// The raycasters the event system asks for the objects under a pointer. Each enabled raycaster on
// an active object takes part, in the order they were enabled; the event system sorts what they
// find front first.
//
// GraphicRaycaster sits on a canvas and finds the graphics of that canvas that are raycast
// targets, active and enabled, whose rect holds the point, and that no canvas group on or above
// them stops from blocking raycasts. Overlay canvases only: the units are screen pixels, distance
// is 0, the depth is the graphic's place in the canvas's hierarchy (later is in front).
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    std::string TypeName() const override { return "GraphicRaycaster"; }
};

// The raycasters taking part now, in enable order.
std::vector<BaseRaycaster*> ActiveRaycasters();

} // namespace Engine
