#pragma once
// A prototype of laying track along splines, kept as data for the scenes that carry it: the tool
// component itself, the knots it ties to crossings and the gizmo settings of a knot. None of it
// acts; the prototype's drawing and editing lived in the authoring tools. The client has no
// authoring mode, so running also outside play changes nothing here.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::Sandbox {

// How the gizmo of one knot is drawn.
struct SandboxKnotGizmo {
    int Index = 0;
    float Scale = 0.0f;
    bool Visualize = false;
};

// A knot of a spline tied to a crossing object, with the length of its tangents.
struct SandboxSplineKnot {
    SandboxSplineKnot() = default;
    SandboxSplineKnot(int splineIndex, int splineKnotIndex, Engine::Ref<Engine::SceneObject> crossing,
                      float tangentLength)
        : SplineIndex(splineIndex), SplineKnotIndex(splineKnotIndex), Crossing(crossing),
          TangentLength(tangentLength) {}

    int SplineIndex = 0;
    int SplineKnotIndex = 0;
    Engine::Ref<Engine::SceneObject> Crossing;
    float TangentLength = 0.0f;
};

class SandboxSplineTool final : public Engine::Cloneable<SandboxSplineTool> {
public:
    std::string TypeName() const override { return "SandboxSplineTool"; }
};

} // namespace Game::Presentation::Sandbox
