/*
 * Builds convoys in two ways and hands them to a RegionTrain through CreateTrain and then
 * AddPathToTrain. For a location train, the player's stored wagon stacks become vehicle data, to
 * which cargo states and a material are added. For a filler, GetRandomTrainForRegion chooses the
 * event or the era as source, and both end in GenerateRandomTrain. The two sources share one
 * locomotive list and one initialised flag. Where needed data is missing, the work ends early and
 * the train gets neither navigation nor path.
 */
#include "Scripts/Game/Presentation/Region/RegionTrainGenerator.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"

namespace Game::Presentation::Region {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Trainyard::RailPoint;

namespace {

// The result is a plain pointer into the list, valid only while a shared pointer keeps the element
// alive. The upper bound of Range is exclusive: three entries give index 0, 1 or 2.
template <class T>
const T* Pick(const std::vector<std::shared_ptr<const T>>& list) {
    // An empty list has no valid index to draw, so callers get null and must test for it.
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

} // namespace

// The locations manager and wagon limit are read once, so the rails manager must have both ready
// before this runs; later changes to them are not seen here.
RegionTrainGenerator::RegionTrainGenerator(const PresentationServices& services, RegionRailsManager& railsManager)
    : _services(services), _regionRailsManager(railsManager), _locationsManager(railsManager.LocationsManager.Get()),
      _maxWagonCount(railsManager.MaxWagonCount()) {}

// Without definitions the top speed is 0, while the two times are still set.
void RegionTrainGenerator::SetMovementStats(AIConvoyData& convoy) const {
    const int maxSpeed =
        _services.Definitions != nullptr ? ::Definitions::DefinitionExtensions::GetTrainMaxSpeed(*_services.Definitions) : 0;
    convoy.SetConvoyMovementStats(static_cast<float>(maxSpeed), AccelerationTime, BrakingTime);
}

void RegionTrainGenerator::GenerateLocationTrain(RegionTrain& train, const Model::Identifiers::LocationId& locationId,
                                                 const Model::TrainRoute::TrainRouteData& trainRouteData,
                                                 RailPoint* startRailPoint, RailPoint* endRailPoint) {
    RegionLocationBehaviour* location =
        _locationsManager != nullptr ? _locationsManager->GetLocationBehaviourById(locationId) : nullptr;
    // An unknown location leaves the train untouched, without even its location data.
    if (location == nullptr) return;
    std::shared_ptr<AIConvoyData> convoy = CreateLocationConvoyData(trainRouteData);
    // Without wagons the train has no first cargo state: it counts as empty.
    const bool loaded = convoy && convoy->Cargo && !convoy->Cargo->empty() && convoy->Cargo->front() > 0.0f;
    // Set before the convoy check, so a train that gets no convoy can still report its location
    // and route.
    train.SetLocationData(locationId, trainRouteData, loaded);
    if (!convoy) return;
    // CreateTrain must precede AddPathToTrain, which returns at once while there is no navigation
    // manager. The loaded state was worked out earlier because the convoy is moved away here.
    train.CreateTrain(&_regionRailsManager, _regionRailsManager.PathfindingManager.Get(), std::move(convoy));
    train.AddPathToTrain({startRailPoint, location->LocationRailpoint.Get(), endRailPoint});
}

std::shared_ptr<AIConvoyData> RegionTrainGenerator::CreateLocationConvoyData(
    const Model::TrainRoute::TrainRouteData& trainRouteData) {
    if (_services.Definitions == nullptr || !trainRouteData.JobDefinitionId.HasValue()) return nullptr;
    const auto job = _services.Definitions->Find<::Definitions::JobDefinition>(trainRouteData.JobDefinitionId.Id());
    if (job == nullptr) return nullptr;
    VehicleList vehicles = GetLocationsWagons(trainRouteData.TrainReference.LocomotiveReferenceId());
    // The locomotive is added before any wagon, so an empty list means that it couldn't be
    // resolved; a locomotive without wagons still passes.
    if (vehicles.empty()) return nullptr;
    // A cargo job arrives full and any other job type empty. GenerateLocationTrain derives the
    // loaded flag from this value, so at the stop a cargo job's wagons run down to 0 and the
    // others fill to 1.
    const float state = job->JobType() == ::Definitions::JobTypeEnum::cargo ? 1.0f : 0.0f;
    // One state per wagon the region allows, not per wagon found: a limit of 5 with 3 wagons still
    // gives 5 states. The max stops a negative limit from turning into a huge size in the cast.
    auto cargo = std::make_shared<std::vector<float>>(static_cast<std::size_t>(std::max(_maxWagonCount, 0)), state);
    // Keeps its default when there is no job model or no data for the job; the convoy is made all
    // the same.
    Model::Identifiers::MaterialId material;
    if (_services.JobModel != nullptr) {
        if (const auto* data = _services.JobModel->GetJobData(trainRouteData.JobDefinitionId)) {
            material = data->MaterialProgress.DefinitionId;
        }
    }
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), std::move(cargo), material, 0.0f,
                                                 DistanceFromBlockedPoint);
    SetMovementStats(*convoy);
    return convoy;
}

RegionTrainGenerator::VehicleList RegionTrainGenerator::GetLocationsWagons(
    const Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const {
    VehicleList vehicles;
    if (_services.LocomotiveModel == nullptr || _services.Definitions == nullptr) return vehicles;
    ::Definitions::GameDefinitions& definitions = *_services.Definitions;
    const auto* data = _services.LocomotiveModel->GetLocomotiveData(locomotiveReferenceId);
    if (data == nullptr || !data->DefinitionId.HasValue()) return vehicles;
    const auto locomotive = definitions.Find<::Definitions::LocomotiveDefinition>(data->DefinitionId.Id());
    if (locomotive == nullptr) return vehicles;
    // The locomotive goes first and doesn't count against the wagon limit.
    vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(locomotive->Id().Id(), RailroadVehicleTypeEnum::Locomotive,
                                                                  locomotive->AssetName));
    // Room left for wagons. With a limit of 5 and stacks of 3 and 4, the first stack takes 3, the
    // second is cut to 2, and the loop stops at 0.
    int remaining = _maxWagonCount;
    for (const auto& stack : data->Wagons) {
        if (remaining <= 0) break;
        const auto wagon = stack.DefinitionId.HasValue()
                               ? definitions.Find<::Definitions::WagonDefinition>(stack.DefinitionId.Id())
                               : nullptr;
        const int count = std::min(stack.Amount, remaining);
        // An unknown wagon or an empty stack uses up no room, which leaves it to later stacks or
        // the basic wagon.
        if (wagon == nullptr || count <= 0) continue;
        // Each wagon gets its own data object, even within one stack.
        for (int i = 0; i < count; ++i) {
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(wagon->Id().Id(), RailroadVehicleTypeEnum::CargoWagon,
                                                                          wagon->AssetName));
        }
        remaining -= count;
    }
    // Fills the rest with the basic wagon: a limit of 5 and one stack of 3 add 2 of them. If the
    // level or its wagon can't be found, the train simply stays shorter.
    if (remaining > 0 && data->BasicWagonLevelDefinitionId.HasValue()) {
        const auto level =
            definitions.Find<::Definitions::WagonDefaultLevelDefinition>(data->BasicWagonLevelDefinitionId.Id());
        const auto wagon = level != nullptr && level->WagonId().HasValue()
                               ? definitions.Find<::Definitions::WagonDefinition>(level->WagonId().Id())
                               : nullptr;
        if (wagon != nullptr) {
            for (int i = 0; i < remaining; ++i) {
                vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(
                    wagon->Id().Id(), RailroadVehicleTypeEnum::CargoWagon, wagon->AssetName));
            }
        }
    }
    return vehicles;
}

void RegionTrainGenerator::GenerateFillerTrain(RegionTrain& train, const std::vector<RailPoint*>& railPoints,
                                               bool isLoaded) {
    // The load comes from the caller, as a filler has no job. The same limit goes into the random
    // draw below, so there are as many states as wagon names.
    auto cargo = std::make_shared<std::vector<float>>(static_cast<std::size_t>(std::max(_maxWagonCount, 0)),
                                                      isLoaded ? 1.0f : 0.0f);
    const Model::Identifiers::RegionId regionId =
        _locationsManager != nullptr ? _locationsManager->RegionId() : Model::Identifiers::RegionId();
    const std::optional<RandomTrain> random = GetRandomTrainForRegion(regionId, _maxWagonCount);
    if (!random) return;
    VehicleList vehicles = Managers::TrainBuilderManager::CreateTrainAssetData(
        random->LocomotiveAssetName, RailroadVehicleTypeEnum::CargoWagon, random->WagonAssetNames);
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), std::move(cargo),
                                                 random->MaterialId.value_or(Model::Identifiers::MaterialId()), 0.0f,
                                                 DistanceFromBlockedPoint);
    SetMovementStats(*convoy);
    // SetLocationData is not called for a filler, so its location id and route data keep their
    // defaults.
    train.CreateTrain(&_regionRailsManager, _regionRailsManager.PathfindingManager.Get(), std::move(convoy));
    train.AddPathToTrain(railPoints, nullptr);
}

std::optional<RegionTrainGenerator::RandomTrain> RegionTrainGenerator::GetRandomTrainForRegion(
    const Model::Identifiers::RegionId& regionId, int wagonCount) {
    if (_services.Definitions == nullptr) return std::nullopt;
    ::Definitions::GameDefinitions& definitions = *_services.Definitions;
    const auto eventRun = regionId.HasValue()
                              ? Model::Event::EventRunExtension::GetEventRunDefinitionByRegionId(definitions, regionId)
                              : nullptr;
    auto region = regionId.HasValue() ? definitions.Find<::Definitions::RegionDefinition>(regionId.Id()) : nullptr;
    // A region with no id or no row borrows the fallback region, so fillers can still be drawn. If
    // that row is missing too, region stays null and is caught after the event branch.
    if (region == nullptr) region = definitions.Find<::Definitions::RegionDefinition>(std::string(FallbackRegionId));
    const auto* events =
        _services.GameModel != nullptr ? _services.GameModel->GetReadOnly<Model::Event::IEventModel>() : nullptr;
    // The event is the source only while it is running; otherwise its region is treated like any
    // other. A non-null events pointer also proves that GameModel is set, so the branch uses it
    // unchecked.
    if (eventRun != nullptr && events != nullptr && events->IsEventRunning(eventRun->Id())) {
        const auto* eras = _services.GameModel->GetReadOnly<Model::Era::IEraModel>();
        const Model::Identifiers::EraId era = eras != nullptr ? eras->GetCurrentEra() : Model::Identifiers::EraId();
        return GetRandomTrainFromEvent(*eventRun, era, wagonCount);
    }
    // Tested only now because an event train needs no region row.
    if (region == nullptr) return std::nullopt;
    return GetRandomTrainFromEra(region->EraId(), wagonCount);
}

std::optional<RegionTrainGenerator::RandomTrain> RegionTrainGenerator::GetRandomTrainFromEra(
    const Model::Identifiers::EraId& eraId, int wagonCount) {
    if (_services.Definitions == nullptr) return std::nullopt;
    if (!_initializedTrainPool) {
        // Set before the lookups, so a pool that comes back empty also counts as initialised and
        // is not searched for again.
        _initializedTrainPool = true;
        _availableLocomotives =
            ::Definitions::LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(*_services.Definitions, eraId, false);
        _availableWagons = ::Definitions::WagonDefinitionExtension::GetWagonDefinitionsByEra(*_services.Definitions, eraId);
    }
    // Once the pool is filled, eraId no longer affects the draw.
    return GenerateRandomTrain(_availableLocomotives, _availableWagons, wagonCount);
}

std::optional<RegionTrainGenerator::RandomTrain> RegionTrainGenerator::GetRandomTrainFromEvent(
    const ::Definitions::EventRunDefinition& eventRun, const Model::Identifiers::EraId& eraId, int wagonCount) {
    if (_services.Definitions == nullptr) return std::nullopt;
    ::Definitions::GameDefinitions& definitions = *_services.Definitions;
    // The flag is shared with GetRandomTrainFromEra. Only locomotives and materials are pooled
    // here; the wagons are looked up on each call, since they depend on the material drawn.
    if (!_initializedTrainPool) {
        _initializedTrainPool = true;
        _availableLocomotives = Model::Event::EventRunExtension::GetLocomotiveDefinitionsFromEvent(definitions, eventRun);
        _availableMaterials = ::Definitions::MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
            definitions, eventRun.EventId(), ::Definitions::MaterialTypeEnum::resource);
    }
    const auto* picked = Pick(_availableMaterials);
    // With no material to draw from, coal stands in, so that a wagon category can still be looked
    // up.
    const Model::Identifiers::MaterialId material = picked != nullptr ? picked->Id() : Model::Identifiers::MaterialId("coal");
    const auto category = ::Definitions::WagonCategoryDefinitionExtension::GetWagonCategoryByMaterial(definitions, material);
    if (category == nullptr) return std::nullopt;
    // The local list keeps the wagon definitions alive while GenerateRandomTrain works with plain
    // pointers to them.
    const auto wagons =
        ::Definitions::WagonCategoryDefinitionExtension::GetWagonCategoryWagons(definitions, category->Id(), eraId);
    return GenerateRandomTrain(_availableLocomotives, wagons, wagonCount);
}

std::optional<RegionTrainGenerator::RandomTrain> RegionTrainGenerator::GenerateRandomTrain(
    const std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>>& locomotives,
    const std::vector<std::shared_ptr<const ::Definitions::WagonDefinition>>& wagons, int wagonCount) const {
    const auto* locomotive = Pick(locomotives);
    const auto* wagon = Pick(wagons);
    if (locomotive == nullptr || wagon == nullptr || _services.Definitions == nullptr) return std::nullopt;
    RandomTrain train;
    train.LocomotiveAssetName = locomotive->AssetName;
    // One wagon type is repeated for the whole train: a count of 4 gives four equal names, and a
    // negative count gives none.
    train.WagonAssetNames.assign(static_cast<std::size_t>(std::max(wagonCount, 0)), wagon->AssetName);
    // Drawn from the wagon's category and the locomotive's era. The material picked in
    // GetRandomTrainFromEvent served only to find the category and isn't carried over.
    train.MaterialId = ::Definitions::WagonCategoryDefinitionExtension::GetRandomWagonCategoryMaterialFromEra(
        *_services.Definitions, wagon->CategoryId(), locomotive->EraId());
    return train;
}

} // namespace Game::Presentation::Region
