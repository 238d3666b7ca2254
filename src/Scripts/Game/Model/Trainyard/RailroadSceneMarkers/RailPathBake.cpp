#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailPathBake.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarkerManager.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "System/Exception.h"

namespace Game::Model::Trainyard {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw System::FormatException("Rail markers: " + where + ": " + what);
}

Engine::Vector3 ReadVector(const Json& object, const char* key, const std::string& where, Engine::Vector3 fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
        Fail(where + "." + key, "expected [x, y, z]");
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

} // namespace

TrainyardDescription RailPathBake::Bake(std::string_view markersJson) {
    Json root;
    try {
        root = Json::parse(markersJson);
    } catch (const nlohmann::json::parse_error& e) {
        Fail("file", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object() || !root.contains("Markers") || !root["Markers"].is_array()) {
        Fail("file", "expected an object with a \"Markers\" array");
    }
    std::vector<std::unique_ptr<RailroadSceneMarker>> markers;
    std::map<std::string, RailroadSceneMarker*> byName;
    for (std::size_t i = 0; i < root["Markers"].size(); ++i) {
        const Json& entry = root["Markers"][i];
        std::string where = "Markers[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string())
            Fail(where, "expected a \"Name\"");
        auto marker = std::make_unique<RailroadSceneMarker>();
        marker->Name = entry["Name"].get<std::string>();
        where += " '" + marker->Name + "'";
        if (byName.contains(marker->Name)) Fail(where, "the name is used twice");
        if (!entry.contains("Type") || !entry["Type"].is_string() ||
            !System::Enum::TryParse(entry["Type"].get<std::string>(), marker->RailroadSceneMarkerType) ||
            !System::Enum::IsDefined(marker->RailroadSceneMarkerType)) {
            Fail(where, "expected a \"Type\" of STRAIGHT, TURN or DIAGONAL");
        }
        const Engine::Vector3 position = ReadVector(entry, "Position", where, Engine::Vector3::zero);
        const Engine::Vector3 rotation = ReadVector(entry, "Rotation", where, Engine::Vector3::zero);
        const Engine::Vector3 scale = ReadVector(entry, "Scale", where, Engine::Vector3::one);
        marker->LocalToWorld = Engine::Matrix4x4::TRS(position, Engine::Quaternion::Euler(rotation), scale);
        if (auto it = entry.find("Trajectory"); it != entry.end()) {
            if (!it->is_array()) Fail(where + ".Trajectory", "expected a list of [x, y, z]");
            std::vector<Engine::Vector3> trajectory;
            for (std::size_t p = 0; p < it->size(); ++p) {
                const Json& point = (*it)[p];
                if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
                    !point[2].is_number()) {
                    Fail(where + ".Trajectory[" + std::to_string(p) + "]", "expected [x, y, z]");
                }
                trajectory.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
            }
            marker->TrajectoryMesh = std::move(trajectory);
        }
        byName.emplace(marker->Name, marker.get());
        markers.push_back(std::move(marker));
    }

    // A fresh path finder: the sweep builds its graph once, from these paths alone.
    TrainyardPathfindingManager pathfinding;
    RailroadSceneMarkerManager manager;
    manager.PathfindingManager = &pathfinding;
    for (const auto& marker : markers) manager.Markers.push_back(marker.get());
    if (auto it = root.find("StartRails"); it != root.end()) {
        if (!it->is_array()) Fail("StartRails", "expected a list of marker names");
        for (const Json& name : *it) {
            if (!name.is_string() || !byName.contains(name.get<std::string>())) {
                Fail("StartRails", "names no marker: " + name.dump());
            }
            manager.StartRails.push_back(byName.at(name.get<std::string>()));
        }
    }
    manager.DoFullSweep();

    TrainyardDescription description;
    if (auto it = root.find("Trainyard"); it != root.end()) {
        Json trainyard = *it;
        if (!trainyard.is_object()) Fail("Trainyard", "expected a trainyard description");
        trainyard["RailroadScenePaths"] = Json::array();
        if (!trainyard.contains("RailPoints")) trainyard["RailPoints"] = Json::array();
        description = TrainyardDescription::Parse(trainyard.dump());
    }
    description.RailroadScenePaths = manager.RailroadScenePaths;
    return description;
}

} // namespace Game::Model::Trainyard
