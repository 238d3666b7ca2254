/*
 * Turns the trainyard's JSON file into a TrainyardDescription and back. Load reads the whole file
 * and hands the text to Parse, which first reads every section through the small typed readers and
 * then checks that the ids used between sections belong to rail points. Every content error goes
 * through Fail, which throws, so a caller gets a complete description or none. Save writes what
 * ToJson builds, and ToJson leaves out optional values in just those cases where the readers fill
 * in the same default.
 */
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"
#include "System/Convert.h"
#include "System/Enum.h"
#include "System/Exception.h"

namespace Game::Model::Trainyard {

namespace {

using Json = nlohmann::ordered_json;

// Since this never returns, callers can use a value straight after their check without an else
// branch. Fail("RailPoints[2]", "expected an object") gives "Trainyard description: RailPoints[2]:
// expected an object".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw System::FormatException("Trainyard description: " + where + ": " + what);
}

// A key set to null counts as left out. With required set the result is never null, which is why
// callers dereference it directly; otherwise they must test it. The pointer leads into the parsed
// tree and is valid only as long as that tree is. Callers make sure that they hold an object
// before asking for a member.
const Json* Member(const Json& object, const char* key, const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return nullptr;
    }
    return &*it;
}

// Hands back the reference it was given, so a lookup and its check fit in one expression without
// copying the array.
const Json& RequireArray(const Json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, std::string("expected an array, found ") + value.type_name());
    return value;
}

// A key left out and an empty text give the same result, so a caller that needs a text has to test
// for empty, as Parse does for the rail point id.
std::string ReadText(const Json& object, const char* key, const std::string& where) {
    const Json* value = Member(object, key, where, false);
    if (value == nullptr) return {};
    if (!value->is_string()) Fail(where + "." + key, std::string("expected a text, found ") + value->type_name());
    return value->get<std::string>();
}

// Only the JSON values true and false are taken; 1 or "true" fails. A missing key means false,
// which lets ToJson write a flag only when it is set.
bool ReadBool(const Json& object, const char* key, const std::string& where) {
    const Json* value = Member(object, key, where, false);
    if (value == nullptr) return false;
    if (!value->is_boolean())
        Fail(where + "." + key, std::string("expected true or false, found ") + value->type_name());
    return value->get<bool>();
}

Engine::Vector3 ReadPosition(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) Fail(where, "expected a position [x, y, z]");
    float coordinates[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) Fail(where, "expected a position [x, y, z] of numbers");
        float f = 0.0f;
        // JSON numbers are read as double, and the description keeps float. 1e39 is a fine double
        // but lies above the largest finite float, about 3.4e38, so it is refused here instead of
        // ending up as infinity in a rail path.
        if (!System::Convert::TryToHeld(value[i].get<double>(), f) || !std::isfinite(f))
            Fail(where, "a coordinate is not a finite single-precision number");
        coordinates[i] = f;
    }
    return {coordinates[0], coordinates[1], coordinates[2]};
}

template <class E>
E ReadEnum(const Json& object, const char* key, const std::string& where) {
    const Json* value = Member(object, key, where, true);
    E result{};
    // The order matters: the text test comes first because get<std::string>() on a number would
    // throw the JSON library's own exception instead of the FormatException that Parse promises. A
    // name that parses must also be a defined enum value.
    if (!value->is_string() || !System::Enum::TryParse(value->get<std::string>(), result) ||
        !System::Enum::IsDefined(result)) {
        Fail(where + "." + key, "unknown value " + value->dump());
    }
    return result;
}

std::vector<std::string> ReadIds(const Json& object, const char* key, const std::string& where) {
    std::vector<std::string> ids;
    const Json* value = Member(object, key, where, false);
    if (value == nullptr) return ids;
    // Lists at the top level pass an empty where, so their errors read "StartPoints[2]" without a
    // leading dot, while nested ones read
    // "SemaphoreGroups[0].Semaphores[1].RailPointDependencies[0]".
    const std::string at = where.empty() ? key : where + "." + key;
    RequireArray(*value, at);
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_string()) Fail(at + "[" + std::to_string(i) + "]", "expected a rail point id");
        // Order and repeats are kept as in the file. Only the type is checked here; Parse looks
        // the ids up later.
        ids.push_back((*value)[i].get<std::string>());
    }
    return ids;
}

// A float as the shortest decimal that reads back to it, so files stay readable.
Json Number(float value) {
    // The value takes a detour through text because widening a float directly exposes its
    // rounding: 0.1f would be written as 0.10000000149011612. The shortest text for it is "0.1",
    // which read as a double prints as 0.1 again.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double d = 0.0;
    std::from_chars(buffer, result.ptr, d);
    // Guards the round trip: if the double made from the short text does not narrow to the same
    // float, the exact widened value is used, longer but without loss.
    if (static_cast<float>(d) != value) d = static_cast<double>(value);
    return Json(d);
}

Json Position(const Engine::Vector3& p) { return Json::array({Number(p.x), Number(p.y), Number(p.z)}); }

} // namespace

// Works in two passes, first reading all sections and then checking references. The first fault
// found ends the call, so a file with several faults reports them one at a time.
TrainyardDescription TrainyardDescription::Parse(std::string_view json) {
    Json root;
    try {
        // Nesting beyond the reader's limit is refused as malformed: the value is copied and
        // dumped recursively later.
        root = Engine::JsonReader::Parse<Json>(json);
    } catch (const nlohmann::json::exception& e) {
        // Translates the JSON library's exception, so callers have one exception type to handle
        // for malformed text and for wrong content.
        Fail("file", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Fail("file", "expected an object at the top");
    TrainyardDescription description;

    // Required means that the key must be there and not null; an empty array is accepted, both
    // here and for RailPoints.
    const Json& paths = RequireArray(*Member(root, "RailroadScenePaths", "file", true), "RailroadScenePaths");
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const std::string where = "RailroadScenePaths[" + std::to_string(p) + "]";
        const Json& path = RequireArray(paths[p], where);
        RailroadScenePath scenePath;
        for (std::size_t i = 0; i < path.size(); ++i) {
            scenePath.RailroadPath.push_back(ReadPosition(path[i], where + "[" + std::to_string(i) + "]"));
        }
        description.RailroadScenePaths.push_back(std::move(scenePath));
    }

    const Json& points = RequireArray(*Member(root, "RailPoints", "file", true), "RailPoints");
    // Serves twice: it catches repeated ids while the points are read, and it is the list of known
    // ids for the reference checks at the end.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::string where = "RailPoints[" + std::to_string(i) + "]";
        const Json& entry = points[i];
        if (!entry.is_object()) Fail(where, "expected an object");
        RailPointDescription point;
        // The id is read before the other fields so that their errors can name it as well as the
        // index, as in "RailPoints[3] 'cargo_start_1'.Position".
        point.Id = ReadText(entry, "Id", where);
        if (point.Id.empty()) Fail(where, "a rail point needs a non-empty \"Id\"");
        where += " '" + point.Id + "'";
        // Lists, dependencies and connections refer to a point by id alone, and FindRailPoint
        // stops at the first match, so a second point with the same id could never be reached.
        if (!ids.insert(point.Id).second) Fail(where, "the id is used twice");
        point.RailPointType = ReadEnum<RailPointTypeEnum>(entry, "RailPointType", where);
        point.RailPointCategory = ReadEnum<RailPointCategoryEnum>(entry, "RailPointCategory", where);
        point.RailId = ReadText(entry, "RailId", where);
        point.Position = ReadPosition(*Member(entry, "Position", where, true), where + ".Position");
        point.ConnectedActionRailPoint = ReadText(entry, "ConnectedActionRailPoint", where);
        point.UIForceDisable = ReadBool(entry, "UIForceDisable", where);
        point.TrafficLight = ReadBool(entry, "TrafficLight", where);
        description.RailPoints.push_back(std::move(point));
    }

    // From here on a missing key gives an empty list or text, not an error.
    description.StartPoints = ReadIds(root, "StartPoints", "");
    description.UnloadPoints = ReadIds(root, "UnloadPoints", "");
    description.EndPoints = ReadIds(root, "EndPoints", "");
    description.LocomotiveDespawnPoint = ReadText(root, "LocomotiveDespawnPoint", "file");
    description.LocomotiveDepotEndRailPoints = ReadIds(root, "LocomotiveDepotEndRailPoints", "");
    description.WagonLocomotiveSpawnPoint = ReadText(root, "WagonLocomotiveSpawnPoint", "file");
    description.WagonLocomotiveCheckpoint = ReadText(root, "WagonLocomotiveCheckpoint", "file");
    description.WagonDepotRailPoints = ReadIds(root, "WagonDepotRailPoints", "");
    description.WagonLocomotiveDespawnPoints = ReadIds(root, "WagonLocomotiveDespawnPoints", "");

    if (const Json* groups = Member(root, "SemaphoreGroups", "file", false)) {
        RequireArray(*groups, "SemaphoreGroups");
        for (std::size_t g = 0; g < groups->size(); ++g) {
            const std::string where = "SemaphoreGroups[" + std::to_string(g) + "]";
            const Json& group = (*groups)[g];
            if (!group.is_object()) Fail(where, "expected an object");
            SemaphoreGroupDescription groupDescription;
            if (const Json* semaphores = Member(group, "Semaphores", where, false)) {
                RequireArray(*semaphores, where + ".Semaphores");
                for (std::size_t s = 0; s < semaphores->size(); ++s) {
                    const std::string at = where + ".Semaphores[" + std::to_string(s) + "]";
                    const Json& semaphore = (*semaphores)[s];
                    if (!semaphore.is_object()) Fail(at, "expected an object");
                    SemaphoreDescription semaphoreDescription;
                    semaphoreDescription.SemaphorePosition =
                        ReadPosition(*Member(semaphore, "SemaphorePosition", at, true), at + ".SemaphorePosition");
                    semaphoreDescription.RailPointDependencies = ReadIds(semaphore, "RailPointDependencies", at);
                    groupDescription.Semaphores.push_back(std::move(semaphoreDescription));
                }
            }
            // A group without semaphores is still added, so group indexes in the description match
            // those in the file and in the error messages.
            description.SemaphoreGroups.push_back(std::move(groupDescription));
        }
    }

    if (const Json* platforms = Member(root, "CratePlatforms", "file", false)) {
        RequireArray(*platforms, "CratePlatforms");
        for (std::size_t i = 0; i < platforms->size(); ++i) {
            const std::string where = "CratePlatforms[" + std::to_string(i) + "]";
            const Json* index = (*platforms)[i].is_object() ? Member((*platforms)[i], "Index", where, true) : nullptr;
            int number = 0;
            // 2.0 is refused because it is not stored as an integer, and 3000000000 because it
            // does not fit an int. The signed and unsigned cases are read apart since a huge
            // unsigned value read as signed would wrap: 18446744073709551615 would turn into -1
            // and pass.
            if (index == nullptr || !index->is_number_integer() ||
                !(index->is_number_unsigned() ? System::Convert::TryToHeld(index->get<std::uint64_t>(), number)
                                              : System::Convert::TryToHeld(index->get<std::int64_t>(), number)))
                Fail(where, "expected {\"Index\": a whole number}");
            description.CratePlatforms.push_back(CratePlatformDescription{number});
        }
    }

    // Must run after all points are read, because a point may connect to one that stands later in
    // the file. An empty id means "not set" and passes, as ReadText returns one for a key left
    // out.
    auto requireKnown = [&](const std::string& id, const std::string& where) {
        if (!id.empty() && !ids.contains(id)) Fail(where, "names no rail point: '" + id + "'");
    };
    // The table holds pointers into the local description, so the lists are checked where they
    // are, and the name beside each is used for the error text. A new top-level id list needs a
    // row here, or its ids go unchecked.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"StartPoints", &description.StartPoints},
        {"UnloadPoints", &description.UnloadPoints},
        {"EndPoints", &description.EndPoints},
        {"LocomotiveDepotEndRailPoints", &description.LocomotiveDepotEndRailPoints},
        {"WagonDepotRailPoints", &description.WagonDepotRailPoints},
        {"WagonLocomotiveDespawnPoints", &description.WagonLocomotiveDespawnPoints}};
    for (const auto& [list, entries] : lists) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            requireKnown((*entries)[i], std::string(list) + "[" + std::to_string(i) + "]");
        }
    }
    requireKnown(description.LocomotiveDespawnPoint, "LocomotiveDespawnPoint");
    requireKnown(description.WagonLocomotiveSpawnPoint, "WagonLocomotiveSpawnPoint");
    requireKnown(description.WagonLocomotiveCheckpoint, "WagonLocomotiveCheckpoint");
    for (const RailPointDescription& point : description.RailPoints) {
        requireKnown(point.ConnectedActionRailPoint, "RailPoints '" + point.Id + "'.ConnectedActionRailPoint");
    }
    for (std::size_t g = 0; g < description.SemaphoreGroups.size(); ++g) {
        const auto& semaphores = description.SemaphoreGroups[g].Semaphores;
        for (std::size_t s = 0; s < semaphores.size(); ++s) {
            for (const std::string& id : semaphores[s].RailPointDependencies) {
                requireKnown(id, "SemaphoreGroups[" + std::to_string(g) + "].Semaphores[" + std::to_string(s) +
                                     "].RailPointDependencies");
            }
        }
    }
    return description;
}

// The text is read in binary mode, so Parse sees the file's bytes unchanged. An empty file opens
// normally and then fails in Parse, as an empty text is not valid JSON.
TrainyardDescription TrainyardDescription::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw System::FileNotFoundException("Trainyard description not found: " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Keys come out in the order they are set below, because the JSON type keeps insertion order;
// moving a line here reorders every saved file. Nothing is validated on the way out, so a
// description changed in code is only checked when it is parsed again.
std::string TrainyardDescription::ToJson() const {
    Json root = Json::object();
    Json paths = Json::array();
    for (const RailroadScenePath& path : RailroadScenePaths) {
        Json positions = Json::array();
        for (const Engine::Vector3& p : path.RailroadPath) positions.push_back(Position(p));
        paths.push_back(std::move(positions));
    }
    root["RailroadScenePaths"] = std::move(paths);
    Json points = Json::array();
    for (const RailPointDescription& point : RailPoints) {
        Json entry = Json::object();
        entry["Id"] = point.Id;
        entry["RailPointType"] = System::Enum::ToString(point.RailPointType);
        entry["RailPointCategory"] = System::Enum::ToString(point.RailPointCategory);
        if (!point.RailId.empty()) entry["RailId"] = point.RailId;
        entry["Position"] = Position(point.Position);
        if (!point.ConnectedActionRailPoint.empty()) entry["ConnectedActionRailPoint"] = point.ConnectedActionRailPoint;
        if (point.UIForceDisable) entry["UIForceDisable"] = true;
        if (point.TrafficLight) entry["TrafficLight"] = true;
        points.push_back(std::move(entry));
    }
    root["RailPoints"] = std::move(points);
    // These three lists, the semaphore groups and the crate platforms are written even when empty,
    // unlike the depot entries below.
    root["StartPoints"] = StartPoints;
    root["UnloadPoints"] = UnloadPoints;
    root["EndPoints"] = EndPoints;
    if (!LocomotiveDespawnPoint.empty()) root["LocomotiveDespawnPoint"] = LocomotiveDespawnPoint;
    if (!LocomotiveDepotEndRailPoints.empty()) root["LocomotiveDepotEndRailPoints"] = LocomotiveDepotEndRailPoints;
    if (!WagonLocomotiveSpawnPoint.empty()) root["WagonLocomotiveSpawnPoint"] = WagonLocomotiveSpawnPoint;
    if (!WagonLocomotiveCheckpoint.empty()) root["WagonLocomotiveCheckpoint"] = WagonLocomotiveCheckpoint;
    if (!WagonDepotRailPoints.empty()) root["WagonDepotRailPoints"] = WagonDepotRailPoints;
    if (!WagonLocomotiveDespawnPoints.empty()) root["WagonLocomotiveDespawnPoints"] = WagonLocomotiveDespawnPoints;
    Json groups = Json::array();
    for (const SemaphoreGroupDescription& group : SemaphoreGroups) {
        Json semaphores = Json::array();
        for (const SemaphoreDescription& semaphore : group.Semaphores) {
            // The JSON library turns a braced list of pairs that all start with a text into an
            // object, so these braces give an object with two keys, not nested arrays.
            semaphores.push_back(Json{{"SemaphorePosition", Position(semaphore.SemaphorePosition)},
                                      {"RailPointDependencies", semaphore.RailPointDependencies}});
        }
        groups.push_back(Json{{"Semaphores", std::move(semaphores)}});
    }
    root["SemaphoreGroups"] = std::move(groups);
    Json platforms = Json::array();
    for (const CratePlatformDescription& platform : CratePlatforms)
        platforms.push_back(Json{{"Index", platform.Index}});
    root["CratePlatforms"] = std::move(platforms);
    // Positions on one line each: [x, y, z].
    static const std::regex position(
        R"(\[\s+(-?[0-9][0-9.eE+-]*),\s+(-?[0-9][0-9.eE+-]*),\s+(-?[0-9][0-9.eE+-]*)\s+\])");
    // dump(2) puts each array element on its own line, which would spread a position over five
    // lines. The pattern joins arrays of exactly three numbers into one line, such as [1.5, 0.0,
    // 2.0]; id lists hold quoted texts and stay as they are.
    return std::regex_replace(root.dump(2), position, "[$1, $2, $3]") + "\n";
}

// Binary mode keeps line ends as ToJson wrote them on every platform. The stream is tested after
// opening and again after writing, since a file that opens can still refuse the data.
void TrainyardDescription::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw System::IOException("Cannot write the trainyard description: " + path.string());
    out << ToJson();
    if (!out) throw System::IOException("Cannot write the trainyard description: " + path.string());
}

// Searches from front to back, so the cost grows with the number of points. The pointer leads into
// RailPoints and must not be kept once that vector changes or the description is gone. In a parsed
// description no point has an empty id, so looking up an unset one gives null.
const RailPointDescription* TrainyardDescription::FindRailPoint(std::string_view id) const {
    for (const RailPointDescription& point : RailPoints) {
        if (point.Id == id) return &point;
    }
    return nullptr;
}

} // namespace Game::Model::Trainyard
