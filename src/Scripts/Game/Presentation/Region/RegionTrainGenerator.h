#pragma once
// Decides what a region's decorative train consists of. A location train shows the player's train
// on its trip: the route's locomotive with its own wagons, cut at the region's wagon count and
// filled up with its basic wagon. A filler train is drawn at random: a locomotive and one wagon
// type of the region's era (or of the running event of an event region), carrying a material of
// that wagon's category.
//
// The filler pool is filled by whichever request comes first and is never refilled. Lives as long
// as its region scene; the services and rails manager must outlive it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"

namespace Definitions {
class EventRunDefinition;
}
namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::Region {

class RegionLocationsManager;
class RegionRailsManager;
class RegionTrain;

class RegionTrainGenerator {
public:
    using VehicleList = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;
    static constexpr float DistanceFromBlockedPoint = 21.0f;
    static constexpr float AccelerationTime = 5.0f;
    static constexpr float BrakingTime = 5.0f;
    // The region of the fillers of a region without its row.
    static constexpr const char* FallbackRegionId = "r_1930_coal_mine";

    struct RandomTrain {
        std::string LocomotiveAssetName;
        std::vector<std::string> WagonAssetNames;
        std::optional<Model::Identifiers::MaterialId> MaterialId;
    };

    RegionTrainGenerator(const PresentationServices& services, RegionRailsManager& railsManager);

    void GenerateLocationTrain(RegionTrain& train, const Model::Identifiers::LocationId& locationId,
                               const Model::TrainRoute::TrainRouteData& trainRouteData,
                               Model::Trainyard::RailPoint* startRailPoint, Model::Trainyard::RailPoint* endRailPoint);
    void GenerateFillerTrain(RegionTrain& train, const std::vector<Model::Trainyard::RailPoint*>& railPoints,
                             bool isLoaded);

    // None when the route's job row or locomotive is missing.
    std::shared_ptr<Model::Train::AIConvoyData> CreateLocationConvoyData(
        const Model::TrainRoute::TrainRouteData& trainRouteData);
    // Empty when the locomotive is not the player's or has no row.
    VehicleList GetLocationsWagons(const Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const;
    // None when a pool to draw from is empty.
    std::optional<RandomTrain> GetRandomTrainForRegion(const Model::Identifiers::RegionId& regionId, int wagonCount);
    std::optional<RandomTrain> GetRandomTrainFromEra(const Model::Identifiers::EraId& eraId, int wagonCount);
    std::optional<RandomTrain> GetRandomTrainFromEvent(const ::Definitions::EventRunDefinition& eventRun,
                                                       const Model::Identifiers::EraId& eraId, int wagonCount);
    std::optional<RandomTrain> GenerateRandomTrain(
        const std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>>& locomotives,
        const std::vector<std::shared_ptr<const ::Definitions::WagonDefinition>>& wagons, int wagonCount) const;

    int MaxWagonCount() const noexcept { return _maxWagonCount; }
    bool InitializedTrainPool() const noexcept { return _initializedTrainPool; }

private:
    void SetMovementStats(Model::Train::AIConvoyData& convoy) const;

    const PresentationServices& _services;
    RegionRailsManager& _regionRailsManager;
    RegionLocationsManager* _locationsManager;
    int _maxWagonCount;
    std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> _availableLocomotives;
    std::vector<std::shared_ptr<const ::Definitions::WagonDefinition>> _availableWagons;
    std::vector<std::shared_ptr<const ::Definitions::MaterialDefinition>> _availableMaterials;
    bool _initializedTrainPool = false;
};

} // namespace Game::Presentation::Region
