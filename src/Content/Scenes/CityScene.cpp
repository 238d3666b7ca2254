/*
 * Fills the world with a city spawner and moving traffic: two road curves for cars, a bus route
 * and a ferry line. The traffic shares one pattern, a spline of knots on an object and components
 * that follow or register it. The spawner, the road curves, the bus route and the ferry are
 * created inactive, filled and then activated, because settings added after activation would come
 * too late for whatever is read at that moment.
 */
#include "Content/Scenes/CityScene.h"

#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/CityCars.h"
#include "Content/Templates/CityTemplates.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/City/CitySpawner.h"
#include "Scripts/Game/Presentation/World/Roads/CarHelper.h"
#include "Scripts/Game/Presentation/World/Roads/RoadCurveBehaviour.h"
#include "Scripts/Game/Presentation/World/Roads/SplineDelayLooper.h"
#include "Scripts/Game/Presentation/World/Roads/SplineOffsetStopper.h"

namespace Content::Scenes {

namespace World = Game::Presentation::World;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// The component belongs to the object it is added to, and callers only refer to it. Left open, the
// spline ends at its last knot; closed, it runs on from there to the first.
Engine::SplineContainer* Spline(SceneObject& object, std::vector<Vector3> knots, bool closed = false) {
    auto* spline = object.AddComponent<Engine::SplineContainer>();
    spline->Knots = std::move(knots);
    spline->Closed = closed;
    return spline;
}

void AddRoadCurve(SceneObject& parent, const std::string& name, std::vector<Vector3> knots, float speed) {
    // Inactive while it is set up, so that it registers its spline when it starts.
    SceneObject* object = SceneObject::Create(name, Ref<Engine::Transform>(parent.Transform()));
    object->SetActive(false);
    Spline(*object, std::move(knots));
    object->AddComponent<World::RoadCurveBehaviour>()->CarSpeed = speed;
    object->SetActive(true);
}

} // namespace

// The city root template must be registered beforehand, as it is looked up here and not when the
// spawner starts.
void AddCity() {
    SceneObject* object = SceneObject::Create("CitySpawner");
    object->SetActive(false);
    object->AddComponent<Game::Presentation::City::CitySpawner>()->CityTemplate =
        Ref<SceneObject>(Engine::Templates::Get(Templates::CityRootKey));
    object->SetActive(true);
}

void AddAmbientRoads() {
    SceneObject* roads = SceneObject::Create("AmbientRoads");
    // The station road south of the yard, one lane each way, its two ends joined so that a car
    // keeps wandering it.
    AddRoadCurve(*roads, "StationRoadEast", {{-150.0f, 0.0f, -40.0f}, {150.0f, 0.0f, -40.0f}}, 20.0f);
    // Starts where the eastbound curve ends, at x 150 and z -40, crosses 6 units to z -34, runs
    // back west and crosses again to end at x -150 and z -40, the eastbound start. Moving one of
    // these ends alone would break the loop.
    AddRoadCurve(*roads, "StationRoadWest",
                 {{150.0f, 0.0f, -40.0f}, {150.0f, 0.0f, -34.0f}, {-150.0f, 0.0f, -34.0f}, {-150.0f, 0.0f, -40.0f}}, 15.0f);
    roads->AddComponent<World::CarHelper>()->CarTemplate = Ref<SceneObject>(Engine::Templates::Get(Templates::SedanCarKey));

    // The bus: a round past the station with two stops, a bus and its trailer 8 behind.
    SceneObject* route = SceneObject::Create("BusRoute", Ref<Engine::Transform>(roads->Transform()));
    route->SetActive(false);
    // Closing joins the last knot, at z -70, to the first, at z -50, so four knots make a full
    // round of 280 by 20.
    auto* spline = Spline(*route, {{-140.0f, 0.0f, -50.0f}, {140.0f, 0.0f, -50.0f}, {140.0f, 0.0f, -70.0f}, {-140.0f, 0.0f, -70.0f}},
                          true);
    auto* bus = route->AddComponent<World::SplineOffsetStopper>();
    bus->Spline = Ref<Engine::SplineContainer>(spline);
    bus->StoppingPoints = {{0.25f, 4.0f}, {0.75f, 4.0f}};
    bus->MaxSpeed = 12.0f;
    bus->AccelerateTime = 2.0f;
    bus->DecelerateTime = 2.0f;
    bus->Delay = 5.0f;
    for (const auto& [name, offset] : {std::pair{"Bus", 0.0f}, std::pair{"BusTrailer", -8.0f}}) {
        SceneObject* vehicle = SceneObject::Create(name, Ref<Engine::Transform>(route->Transform()));
        bus->Vehicles.push_back({Ref<Engine::Transform>(vehicle->Transform()), offset});
    }
    route->SetActive(true);

    // The ferry over the river west of the yard: 40 s across, then 10 s at the quay.
    SceneObject* line = SceneObject::Create("FerryLine", Ref<Engine::Transform>(roads->Transform()));
    // The path is 200 units long, so 40 s across averages 5 units a second. It sits on the parent
    // object, so that moving the ferry does not drag its own path along.
    auto* ferryPath = Spline(*line, {{-220.0f, 0.0f, -100.0f}, {-220.0f, 0.0f, 100.0f}});
    SceneObject* ferry = SceneObject::Create("Ferry", Ref<Engine::Transform>(line->Transform()));
    ferry->SetActive(false);
    auto* animation = ferry->AddComponent<Engine::SplineAnimate>();
    animation->Container = Ref<Engine::SplineContainer>(ferryPath);
    animation->Duration = 40.0f;
    ferry->AddComponent<World::SplineDelayLooper>()->Delay = 10.0f;
    ferry->SetActive(true);
}

} // namespace Content::Scenes
