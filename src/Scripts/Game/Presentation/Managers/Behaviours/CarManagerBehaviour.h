#pragma once
// The car spawner of the city's traffic: how many cars are wanted follows the city's population
// (the "car_spawn_rate" band it falls in), which kinds appear follows the current era's car list
// and their spawn weights. Car templates load once per run from the asset catalog by asset name;
// instances come from the presentation's scene-object pool, start on a curve of the traffic graph
// and a share of them heads for a city entry. Idle until the graph announces the city's roads;
// then a periodic top-up adds at most one car per source curve of the network.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Scripts/Game/Model/Car/Definitions/CarDefinition.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"

namespace Game::Presentation::World {
class CarBehaviour;
}

namespace Game::Presentation::Managers {

class CarManager;

class CarManagerBehaviour final : public Engine::Cloneable<CarManagerBehaviour, ManagerBehaviourBase<CarManager>> {
public:
    using CarDefinitionPtr = std::shared_ptr<const ::Definitions::CarDefinition>;
    using TemplateHandle = std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>>;

    // A car waiting for its template to load.
    struct CarSpawnData {
        PathFindingManager::PathCurve Curve;
    };

    CarManagerBehaviour() = default;
    CarManagerBehaviour(const CarManagerBehaviour&) = default;

    // Seconds between two top-ups.
    float TimeBetweenSpawns = 1.0f;

    // Back to the pool under its template; the count drops by one.
    void DespawnCar(World::CarBehaviour* carToDespawn, World::CarBehaviour* templateCarBehaviour);

    void OnCityPathsInitialized(const World::CarEvents::CityPathsInitializedEvent& evt);
    void OnCityPopulationChanged(const Game::Model::City::CityEvents::CityPopulationChangedEvent& evt);
    // The periodic top-up.
    void CarSpawner();

    bool CarsInitialized() const noexcept { return _carsInitialized; }
    std::int32_t CarsToSpawn() const noexcept { return _carsToSpawn; }
    std::int32_t CarsSpawned() const noexcept { return _carsSpawned; }

    // The wanted number of cars for a population; none when no band covers it.
    std::optional<std::int32_t> GetCarsAmount(std::int32_t population) const;
    // By spawn weight: r drawn from [0, sum], the first with r <= its weight.
    static CarDefinitionPtr SelectRandomCar(const std::vector<CarDefinitionPtr>& cars);

    std::string TypeName() const override { return "CarManagerBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<CarDefinitionPtr> EraCars() const;
    std::int32_t CityPopulation() const;
    void SpawnLoadCar(const ::Definitions::CarDefinition& definition, const PathFindingManager::PathCurve& curve);
    void SpawnCar(Engine::SceneObject* carTemplate, const PathFindingManager::PathCurve& curve);
    void OnCarLoaded(Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>& handle);

    std::unordered_map<std::string, TemplateHandle> _cachedCarTemplates;
    std::unordered_map<std::string, std::vector<CarSpawnData>> _spawnOnLoad;
    bool _carsInitialized = false;
    std::int32_t _carsToSpawn = 0;
    std::int32_t _carsSpawned = 0;
    bool _spawnerScheduled = false;
};

} // namespace Game::Presentation::Managers
