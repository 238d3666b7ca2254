#include "Content/Scenes/CityTraffic.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"

namespace Content::Scenes {

namespace {

// Tiles are 12 units wide; relative to the tile centre a car enters through the Down side's entry
// lane at (2.5, -6) heading +Z, and the lanes of the other sides lie 2.5 from their centre lines.
constexpr float HalfTile = 6.0f;
constexpr float Lane = 2.5f;
constexpr int ArcSteps = 8;

std::vector<Engine::Vector3> Arc(Engine::Vector3 centre, float radius, float fromDegrees, float toDegrees) {
    std::vector<Engine::Vector3> knots;
    for (int i = 0; i <= ArcSteps; ++i) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / ArcSteps;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        knots.emplace_back(centre.x + radius * std::cos(radians), 0.0f, centre.z + radius * std::sin(radians));
    }
    return knots;
}

Engine::Ref<Engine::SplineContainer> Template(Engine::SceneObject* parent, std::string name,
                                              std::vector<Engine::Vector3> knots) {
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name), parent->Transform());
    auto* spline = object->AddComponent<Engine::SplineContainer>();
    spline->Knots = std::move(knots);
    return Engine::Ref<Engine::SplineContainer>(spline);
}

} // namespace

void AddPathFindingManagerBehaviour() {
    Engine::SceneObject* object = Engine::SceneObject::Create("PathFindingManagerBehaviour");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Game::Presentation::Managers::PathFindingManagerBehaviour>();
    behaviour->StraightRoad = Template(object, "StraightRoad", {{Lane, 0.0f, -HalfTile}, {Lane, 0.0f, HalfTile}});
    // To the Left side's exit lane (-6, 2.5) round the tile's (-6, -6) corner.
    behaviour->LeftTurnRoad = Template(object, "LeftTurnRoad", Arc({-HalfTile, 0.0f, -HalfTile}, HalfTile + Lane, 0.0f, 90.0f));
    // To the Right side's exit lane (6, -2.5) round the (6, -6) corner.
    behaviour->RightTurnRoad =
        Template(object, "RightTurnRoad", Arc({HalfTile, 0.0f, -HalfTile}, HalfTile - Lane, 180.0f, 90.0f));
    // Back to the Down side's exit lane (-2.5, -6), turning inside the tile.
    std::vector<Engine::Vector3> uTurn{{Lane, 0.0f, -HalfTile}};
    for (const Engine::Vector3& knot : Arc({0.0f, 0.0f, -Lane}, Lane, 0.0f, 180.0f)) uTurn.push_back(knot);
    uTurn.emplace_back(-Lane, 0.0f, -HalfTile);
    behaviour->UTurnRoad = Template(object, "UTurnRoad", std::move(uTurn));
    // Steady, a little hesitant, and a slow start that picks up.
    behaviour->SpeedCurves = {Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
                              Engine::AnimationCurve::EaseInOut(0.0f, 0.85f, 1.0f, 1.0f),
                              Engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}})};
    object->SetActive(true);
}

void AddCarManagerBehaviour() {
    Engine::SceneObject* object = Engine::SceneObject::Create("CarManagerBehaviour");
    object->SetActive(false);
    object->AddComponent<Game::Presentation::Managers::CarManagerBehaviour>()->TimeBetweenSpawns = 1.0f;
    object->SetActive(true);
}

} // namespace Content::Scenes
