/*
 * Adds an authored spline to the car graph as a one-way curve, taking its end knots to world space
 * and registering them as points before the curve that joins them.
 */
#include "Scripts/Game/Presentation/World/Roads/RoadCurveBehaviour.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"

namespace Game::Presentation::World {

void RoadCurveBehaviour::Init() {
    // A spline assigned beforehand is kept.
    if (!_spline) _spline = Engine::Ref<Engine::SplineContainer>(GetComponent<Engine::SplineContainer>());
    RegisterPointsAndCurve();
}

void RoadCurveBehaviour::RegisterPointsAndCurve() {
    const Engine::SplineContainer* spline = _spline.Get();
    if (spline == nullptr || spline->Knots.size() < 2) {
        Log::Error("Road Curve " + SceneObject()->Name() + " spline has less than 2 points");
        return;
    }
    PresentationContext* context = Context();
    Managers::PathFindingManager* graph = context != nullptr ? context->PathFindingManager() : nullptr;
    if (graph == nullptr) return;
    // The node's rotation and position, not its scale.
    const Engine::Transform* node = spline->Transform();
    // Without rotation, a knot at (0, 0, 5) under a node at (10, 0, 0) lands at (10, 0, 5).
    const Engine::Vector3 first = node->Rotation() * spline->Knots.front() + node->Position();
    const Engine::Vector3 last = node->Rotation() * spline->Knots.back() + node->Position();
    const IntPosition3 start = graph->RegisterPoint(VehiclePathType::Car, first);
    const IntPosition3 end = graph->RegisterPoint(VehiclePathType::Car, last);
    // The curve is keyed by the points the graph returned, not by the raw float positions.
    graph->RegisterCurve(VehiclePathType::Car, start, end, _spline, CarSpeed);
}

} // namespace Game::Presentation::World
