#pragma once
// An authored road curve of the world scene registered in the car graph, from its first knot to its
// last, so that ambient cars drive it. Registered once, when the component starts.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::World {

class RoadCurveBehaviour
    : public Engine::Cloneable<RoadCurveBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // World units per second.
    float CarSpeed = 20.0f;
    // None: the spline of the same scene object.
    Engine::Ref<Engine::SplineContainer> _spline;

    void Init();
    // A spline of fewer than two knots is logged and not registered.
    void RegisterPointsAndCurve();

    std::string TypeName() const override { return "RoadCurveBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_spline); }

protected:
    void Start() override { Init(); }
};

} // namespace Game::Presentation::World
