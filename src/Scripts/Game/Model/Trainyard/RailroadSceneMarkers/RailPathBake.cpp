/*
 * Checks a JSON file of markers, builds the markers in memory, runs the manager's sweep over them
 * and joins the resulting paths with the parsed "Trainyard" section. The markers are owned by a
 * local vector, while the name map, the manager and the markers' own connections hold raw pointers
 * to them. That vector must therefore outlive the sweep. The description gets its own copy of the
 * paths, so it does not depend on the markers after the return.
 */
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailPathBake.h"

#include <cmath>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarkerManager.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "System/Convert.h"
#include "System/Exception.h"

namespace Game::Model::Trainyard {

namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it can close a branch with no return after it. A repeated name in the third
// entry reads "Rail markers: Markers[2] 's1': the name is used twice".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw System::FormatException("Rail markers: " + where + ": " + what);
}

// [x, y, z] of finite single-precision numbers.
Engine::Vector3 ReadTriple(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) Fail(where, "expected [x, y, z]");
    float coordinates[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) Fail(where, "expected [x, y, z]");
        // The number is read as a double first so that one too large for a float can be told
        // apart: 1e39 fits a double, but the largest float is about 3.4e38. The isfinite test also
        // stops a conversion that ends in infinity.
        if (!System::Convert::TryToHeld(value[i].get<double>(), coordinates[i]) || !std::isfinite(coordinates[i]))
            Fail(where, "a coordinate is not a finite single-precision number");
    }
    return {coordinates[0], coordinates[1], coordinates[2]};
}

// Only a missing key gives the fallback. A key that is present with null or another wrong value
// fails in ReadTriple.
Engine::Vector3 ReadVector(const Json& object, const char* key, const std::string& where, Engine::Vector3 fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return ReadTriple(*it, where + "." + key);
}

} // namespace

TrainyardDescription RailPathBake::Bake(std::string_view markersJson) {
    Json root;
    try {
        root = Engine::JsonReader::Parse<Json>(markersJson);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, nesting too deep, or a number beyond a double ("1e400").
        Fail("file", std::string("not valid JSON (") + e.what() + ")");
    }
    // The tests rely on short-circuit order: operator[] on a non-const JSON object would insert a
    // missing key, so contains has to come first, and is_object before both.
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
        // Names must be unique because "StartRails" refers to markers by name.
        if (byName.contains(marker->Name)) Fail(where, "the name is used twice");
        // Parsing alone is not enough: the value must also be one of the declared types, because
        // the sweep's switch throws a different exception on any other.
        if (!entry.contains("Type") || !entry["Type"].is_string() ||
            !System::Enum::TryParse(entry["Type"].get<std::string>(), marker->RailroadSceneMarkerType) ||
            !System::Enum::IsDefined(marker->RailroadSceneMarkerType)) {
            Fail(where, "expected a \"Type\" of STRAIGHT, TURN or DIAGONAL");
        }
        const Engine::Vector3 position = ReadVector(entry, "Position", where, Engine::Vector3::zero);
        const Engine::Vector3 rotation = ReadVector(entry, "Rotation", where, Engine::Vector3::zero);
        const Engine::Vector3 scale = ReadVector(entry, "Scale", where, Engine::Vector3::one);
        // TRS applies scale first, then rotation, then position. With Position [10, 0, 0], Scale
        // [2, 1, 1] and no rotation, the local point (1, 0, 0) lands at (12, 0, 0).
        marker->LocalToWorld = Engine::Matrix4x4::TRS(position, Engine::Quaternion::Euler(rotation), scale);
        // An empty or one-point list passes here and sets the trajectory; InitializeData then logs
        // an error and the sweep leaves the marker out, without failing the bake.
        if (auto it = entry.find("Trajectory"); it != entry.end()) {
            if (!it->is_array()) Fail(where + ".Trajectory", "expected a list of [x, y, z]");
            std::vector<Engine::Vector3> trajectory;
            for (std::size_t p = 0; p < it->size(); ++p) {
                trajectory.push_back(ReadTriple((*it)[p], where + ".Trajectory[" + std::to_string(p) + "]"));
            }
            marker->TrajectoryMesh = std::move(trajectory);
        }
        // The raw pointer has to be taken before the move on the next line empties the unique_ptr.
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
            // A name listed twice is kept twice and traced twice. A start marker without a usable
            // trajectory has no edge entries and adds no path.
            manager.StartRails.push_back(byName.at(name.get<std::string>()));
        }
    }
    manager.DoFullSweep();

    TrainyardDescription description;
    if (auto it = root.find("Trainyard"); it != root.end()) {
        Json trainyard = *it;
        if (!trainyard.is_object()) Fail("Trainyard", "expected a trainyard description");
        // Rail paths given in the section are replaced by an empty array, and absent rail points
        // by another, so the parser finds both keys. The baked paths are put in after parsing.
        // Without the section, the description keeps its defaults apart from the paths.
        trainyard["RailroadScenePaths"] = Json::array();
        if (!trainyard.contains("RailPoints")) trainyard["RailPoints"] = Json::array();
        description = TrainyardDescription::Parse(trainyard.dump());
    }
    description.RailroadScenePaths = manager.RailroadScenePaths;
    return description;
}

} // namespace Game::Model::Trainyard
