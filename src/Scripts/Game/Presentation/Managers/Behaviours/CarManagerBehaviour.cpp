/*
 * Keeps the number of cars on the roads near a target worked out from the city's population. The
 * paths-initialised event fills the roads in one go and sets the target, a population change moves
 * just the target, and the scheduled CarSpawner makes up the difference. Both ways of adding cars
 * go through SpawnLoadCar, which spawns at once when the template is loaded and otherwise parks
 * the curve until OnCarLoaded picks it up. _carsSpawned rises when a car is requested, not when it
 * appears, and falls in DespawnCar, so cars still waiting for a template are counted.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/CarManagerBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Math/Mathf.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

using World::CarBehaviour;
using World::VehiclePathType;

namespace {

// Turns a missing context into an exception, so callers can use the reference without a test of
// their own.
PresentationContext& RequireContext() {
    PresentationContext* context = CarManagerBehaviour::Context();
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}

// The presentation's copy is set once its managers have initialised; the game model holds them
// from the start.
::Definitions::GameDefinitions& RequireDefinitions() {
    PresentationContext& context = RequireContext();
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr && context.GameModel() != nullptr) definitions = context.GameModel()->Definitions();
    if (definitions == nullptr) throw System::NullReferenceException();
    return *definitions;
}

PathFindingManager& RequireGraph() {
    PathFindingManager* graph = RequireContext().PathFindingManager();
    if (graph == nullptr) throw System::NullReferenceException();
    return *graph;
}

} // namespace

void CarManagerBehaviour::Start() {
    ManagerBehaviourBase<CarManager>::Start();
    RegisterEvent<&CarManagerBehaviour::OnCityPathsInitialized>();
    RegisterEvent<&CarManagerBehaviour::OnCityPopulationChanged>();
    Schedule(Callback<&CarManagerBehaviour::CarSpawner>(), static_cast<double>(TimeBetweenSpawns),
             static_cast<double>(TimeBetweenSpawns));
    // Remembered so that OnDestroy unschedules the spawner only if Start got as far as scheduling
    // it.
    _spawnerScheduled = true;
}

void CarManagerBehaviour::OnDestroy() {
    UnregisterEvent<&CarManagerBehaviour::OnCityPathsInitialized>();
    UnregisterEvent<&CarManagerBehaviour::OnCityPopulationChanged>();
    if (_spawnerScheduled) Unschedule(Callback<&CarManagerBehaviour::CarSpawner>());
    _spawnerScheduled = false;
}

// ---- Numbers and kinds -------------------------------------------------------------------------

std::optional<std::int32_t> CarManagerBehaviour::GetCarsAmount(std::int32_t population) const {
    // The result is empty when no band covers the population; callers then leave the target as it
    // was.
    const auto rate =
        ::Definitions::CarSpawnRateDefinitionExtension::GetCarSpawnRateForPopulation(RequireDefinitions(), population);
    if (!rate) return std::nullopt;
    // Position of the population within its band, held to 0..1 so the amount can't leave the
    // band's car range. The subtractions are done on integers and converted afterwards, so the
    // division keeps its fraction.
    const float t = Engine::Mathf::Clamp01(static_cast<float>(population - rate->PopulationFrom) /
                                           static_cast<float>(rate->PopulationTo - rate->PopulationFrom));
    // For a band of 100 to 300 people and 10 to 21 cars, a population of 200 gives t = 0.5 and 10
    // + 11 * 0.5 = 15.5, returned as 16. With 10 to 19 cars it would be 14.5, returned as 14.
    const float amount = static_cast<float>(rate->CarAmountFrom) +
                         static_cast<float>(rate->CarAmountTo - rate->CarAmountFrom) * t;
    // Half to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(amount));
}

// Walks the list, taking each weight off the draw until the rest fits. With weights 1, 3 and 6 the
// sum is 10; a draw of 3.5 passes the first car, leaves 2.5, and picks the second. An empty list
// gives null, so callers that dereference the result check the list first.
CarManagerBehaviour::CarDefinitionPtr CarManagerBehaviour::SelectRandomCar(const std::vector<CarDefinitionPtr>& cars) {
    if (cars.empty()) return nullptr;
    float sum = 0.0f;
    for (const CarDefinitionPtr& car : cars) sum += car->SpawnWeight;
    float r = Engine::Random::Range(0.0f, sum);
    for (const CarDefinitionPtr& car : cars) {
        if (r <= car->SpawnWeight) return car;
        r -= car->SpawnWeight;
    }
    // Reached when float rounding in the subtractions leaves r slightly above the last weight.
    return cars.back();
}

// An empty list stands for no era model, no current era or an era without a definition; the
// spawning methods then add nothing.
std::vector<CarManagerBehaviour::CarDefinitionPtr> CarManagerBehaviour::EraCars() const {
    std::vector<CarDefinitionPtr> cars;
    const auto* eras = RequireContext().GetModel<Game::Model::Era::IEraModel>();
    if (eras == nullptr) return cars;
    ::Definitions::GameDefinitions& definitions = RequireDefinitions();
    // An unknown current era (the era model warns of it) has no cars.
    const Game::Model::Identifiers::EraId current = eras->GetCurrentEra();
    const auto era = current ? definitions.Find<::Definitions::EraDefinition>(current.Id()) : nullptr;
    if (era == nullptr) return cars;
    for (const auto& id : era->Cars()) cars.push_back(definitions.Get<::Definitions::CarDefinition>(id.Id()));
    return cars;
}

std::int32_t CarManagerBehaviour::CityPopulation() const {
    const auto* city = RequireContext().GetModel<Game::Model::City::ICityModel>();
    // Without a city model the population counts as 0, and the band that covers 0, if there is
    // one, decides the number.
    return city != nullptr ? city->CityMapSessionData().Population : 0;
}

// ---- Spawning ----------------------------------------------------------------------------------

void CarManagerBehaviour::OnCityPathsInitialized(const World::CarEvents::CityPathsInitializedEvent&) {
    // The count restarts with the new road network, before any of the early returns below.
    _carsSpawned = 0;
    const std::vector<CarDefinitionPtr> cars = EraCars();
    if (cars.empty()) return;
    const std::optional<std::int32_t> wanted = GetCarsAmount(CityPopulation());
    if (!wanted) return;
    PathFindingManager& graph = RequireGraph();
    // The whole target is requested at once, on curves drawn one by one; nothing here keeps two
    // cars from getting the same curve.
    for (std::int32_t i = 0; i < *wanted; ++i) {
        const std::optional<PathFindingManager::PathCurve> curve = graph.GetRandomCurve(VehiclePathType::Car);
        // Idle until the next initialisation.
        if (!curve) return;
        SpawnLoadCar(*SelectRandomCar(cars), *curve);
        ++_carsSpawned;
    }
    // Set after the full fill. A target of 0 skips the loop but still gets here, so CarSpawner can
    // add cars once the population grows.
    _carsToSpawn = *wanted;
    _carsInitialized = true;
}

void CarManagerBehaviour::OnCityPopulationChanged(const Game::Model::City::CityEvents::CityPopulationChangedEvent&) {
    // Cars already there stay until they leave the road; the top-up fills a higher number.
    if (const std::optional<std::int32_t> wanted = GetCarsAmount(CityPopulation())) _carsToSpawn = *wanted;
}

void CarManagerBehaviour::CarSpawner() {
    if (!_carsInitialized) return;
    // Negative after the target has dropped below the number of cars. The test that follows also
    // protects the cast to size_t further down, where a negative number would turn into a huge
    // one.
    const std::int32_t deficit = _carsToSpawn - _carsSpawned;
    if (deficit <= 0) return;
    std::vector<PathFindingManager::PathCurve> curves = RequireGraph().GetAllStartingCurves(VehiclePathType::Car);
    // Shuffled because a deficit smaller than the number of curves uses just the front of the
    // list; otherwise the same roads would be served on each run.
    Quarrowe::Common::Utils::ListExtensions::Shuffle(curves);
    const std::vector<CarDefinitionPtr> cars = EraCars();
    if (cars.empty()) return;
    // With a deficit of 5 and 3 starting curves, 3 cars are added now and the other 2 are left to
    // the next run.
    const std::size_t count = std::min(curves.size(), static_cast<std::size_t>(deficit));
    for (std::size_t i = 0; i < count; ++i) {
        SpawnLoadCar(*SelectRandomCar(cars), curves[i]);
        // Counted even if the car still waits for its template; otherwise the next run would see
        // the same deficit and request it again.
        ++_carsSpawned;
    }
}

void CarManagerBehaviour::SpawnLoadCar(const ::Definitions::CarDefinition& definition,
                                       const PathFindingManager::PathCurve& curve) {
    const std::string& name = definition.AssetName;
    auto cached = _cachedCarTemplates.find(name);
    // An entry exists from the first request on, so later requests for the same asset name don't
    // start a second load, even while the first is under way.
    if (cached == _cachedCarTemplates.end()) {
        AssetManager* assets = RequireContext().AssetManager();
        if (assets == nullptr) throw System::NullReferenceException();
        // Cached before the load can complete, so a completion finds its waiting cars.
        cached = _cachedCarTemplates.emplace(name, TemplateHandle()).first;
        // The callback holds a Ref and tests it before use, as the load may finish after this
        // component is gone.
        const Engine::Ref<CarManagerBehaviour> self(this);
        cached->second = assets->LoadAsset<Engine::SceneObject>(
            name, [self](Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>& handle) {
                if (CarManagerBehaviour* behaviour = self.Get()) behaviour->OnCarLoaded(handle);
            });
    }
    const TemplateHandle& handle = cached->second;
    // Also covers a load that completed inside LoadAsset: its callback ran before this curve was
    // parked, so the car has to be spawned here.
    if (handle && handle->IsLoaded()) {
        SpawnCar(handle->Asset(), curve);
        return;
    }
    _spawnOnLoad[name].push_back(CarSpawnData{curve});
}

void CarManagerBehaviour::OnCarLoaded(Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>& handle) {
    // A failed load keeps its cars waiting (and counted).
    if (!handle.IsLoaded()) return;
    // The handle's key has to equal the asset name the curves were parked under, or they are not
    // found.
    const auto waiting = _spawnOnLoad.find(handle.Key());
    if (waiting == _spawnOnLoad.end()) return;
    // The list is taken out and its entry erased before the first spawn, so no curve is used twice
    // and the loop doesn't depend on the map.
    std::vector<CarSpawnData> cars = std::move(waiting->second);
    _spawnOnLoad.erase(waiting);
    // The later request first.
    for (auto car = cars.rbegin(); car != cars.rend(); ++car) SpawnCar(handle.Asset(), car->Curve);
}

void CarManagerBehaviour::SpawnCar(Engine::SceneObject* carTemplate, const PathFindingManager::PathCurve& curve) {
    PresentationContext& context = RequireContext();
    const float toCity =
        ::Definitions::DefinitionExtensions::GetSetting(RequireDefinitions(), "vehicles", "cars_going_to_city_percent")
            ->Get(0.5f);
    // The comparison below is strict: with a share of 0.25, a draw of 0.2 heads for a city entry
    // and a draw of 0.25 does not. Without an entry in the graph, the car gets just its curve
    // whatever the draw.
    const float v = Engine::Random::value();
    World::IntPosition3 entry;
    const bool hasEntry = RequireGraph().GetRandomCityEntry(entry);
    CarBehaviour* templateCar = carTemplate != nullptr ? carTemplate->GetComponent<CarBehaviour>() : nullptr;
    PoolManager* pool = context.Pool();
    if (templateCar == nullptr || pool == nullptr) throw System::NullReferenceException();
    // The instance is retrieved by its template, which Init also receives, because DespawnCar
    // needs the same template to return it.
    CarBehaviour* car = pool->GetSceneObjectPool().Retrieve(Engine::Ref<CarBehaviour>(templateCar),
                                                            Engine::Ref<Engine::Transform>(Transform()));
    if (car == nullptr) throw System::NullReferenceException();
    if (v < toCity && hasEntry) {
        car->Init(curve, templateCar, entry);
    } else {
        car->Init(curve, templateCar);
    }
}

void CarManagerBehaviour::DespawnCar(CarBehaviour* carToDespawn, CarBehaviour* templateCarBehaviour) {
    PoolManager* pool = RequireContext().Pool();
    if (pool == nullptr) throw System::NullReferenceException();
    pool->GetSceneObjectPool().Return(Engine::Ref<CarBehaviour>(carToDespawn), Engine::Ref<CarBehaviour>(templateCarBehaviour));
    // Lowered after the return to the pool. If this brings the count below the target, the next
    // CarSpawner run replaces the car.
    --_carsSpawned;
}

} // namespace Game::Presentation::Managers
