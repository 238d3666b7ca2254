#pragma once
// The trainyard description file: what the trainyard scene holds for the rail network, as JSON.
//
//   {
//     "RailroadScenePaths": [[[x, y, z], ...], ...],          baked rail paths, positions in order
//     "RailPoints": [{"Id": "cargo_start_1", "RailPointType": "Start", "RailPointCategory": "Cargo",
//                     "RailId": "1", "Position": [x, y, z], "ConnectedActionRailPoint": "other id",
//                     "UIForceDisable": false, "TrafficLight": false}, ...],
//     "StartPoints": ["id", ...], "UnloadPoints": [...], "EndPoints": [...],   the station's lists, in order
//     "LocomotiveDespawnPoint": "id",
//     "LocomotiveDepotEndRailPoints": ["id", ...],       each depot rail's inner end, in rail order
//     "WagonLocomotiveSpawnPoint": "id", "WagonLocomotiveCheckpoint": "id",   the wagon depot's gate
//     "WagonDepotRailPoints": ["id", ...], "WagonLocomotiveDespawnPoints": ["id", ...],   and its rails
//     "SemaphoreGroups": [{"Semaphores": [{"SemaphorePosition": [x, y, z],
//                                          "RailPointDependencies": ["id", ...]}]}],
//     "CratePlatforms": [{"Index": 0}, ...]
//   }
//
// Keys are exact. Only "RailroadScenePaths" and "RailPoints" are required; "RailId",
// "ConnectedActionRailPoint", "LocomotiveDespawnPoint" and the depots' points may be empty or left out. Parse fails with
// System::FormatException naming the offending entry (its JSON path and, where it has one, its id).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPointTypeEnum.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailroadScenePath.h"

namespace Game::Model::Trainyard {

struct RailPointDescription {
    std::string Id;
    RailPointTypeEnum RailPointType = RailPointTypeEnum::Start;
    RailPointCategoryEnum RailPointCategory = RailPointCategoryEnum::Cargo;
    std::string RailId;
    Engine::Vector3 Position;
    std::string ConnectedActionRailPoint;
    bool UIForceDisable = false;
    bool TrafficLight = false;
};

struct SemaphoreDescription {
    Engine::Vector3 SemaphorePosition;
    std::vector<std::string> RailPointDependencies;
};

struct SemaphoreGroupDescription {
    std::vector<SemaphoreDescription> Semaphores;
};

struct CratePlatformDescription {
    int Index = 0;
};

struct TrainyardDescription {
    std::vector<RailroadScenePath> RailroadScenePaths;
    std::vector<RailPointDescription> RailPoints;
    std::vector<std::string> StartPoints;
    std::vector<std::string> UnloadPoints;
    std::vector<std::string> EndPoints;
    std::string LocomotiveDespawnPoint;
    // The locomotive depot's rails: each rail's inner end, whose connected point is its entry.
    std::vector<std::string> LocomotiveDepotEndRailPoints;
    // The wagon depot: the gate, the point inside it that incoming wagons drive to (its connected
    // point is their last), the parking stops (each connected to its rail's entry) in rail order.
    std::string WagonLocomotiveSpawnPoint;
    std::string WagonLocomotiveCheckpoint;
    std::vector<std::string> WagonDepotRailPoints;
    std::vector<std::string> WagonLocomotiveDespawnPoints;
    std::vector<SemaphoreGroupDescription> SemaphoreGroups;
    std::vector<CratePlatformDescription> CratePlatforms;

    // Reads and checks the structure: types, enum names, unique rail point ids and that every id
    // named in a list, a dependency or a connection is a rail point.
    static TrainyardDescription Parse(std::string_view json);
    static TrainyardDescription Load(const std::filesystem::path& path);
    std::string ToJson() const;
    void Save(const std::filesystem::path& path) const;

    const RailPointDescription* FindRailPoint(std::string_view id) const;
};

} // namespace Game::Model::Trainyard
