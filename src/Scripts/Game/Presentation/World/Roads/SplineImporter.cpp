/*
 * Converts road spline paths to and from JSON and builds scene objects from them. Import parses
 * the whole text into SplinePaths, where the from_json overloads call each other from paths to
 * points, and then creates one object with a spline for each path.
 */
#include "Scripts/Game/Presentation/World/Roads/SplineImporter.h"

#include "Engine/JsonUtility.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"

namespace Game::Presentation::World {

namespace {

using Json = nlohmann::ordered_json;

// Keys equal the field names; a missing or null one keeps the default.
template <class T>
void Read(const Json& json, const char* key, T& value) {
    if (!json.is_object()) return;
    const auto found = json.find(key);
    // A value of the wrong type is not skipped: get_to throws for it.
    if (found != json.end() && !found->is_null()) found->get_to(value);
}

} // namespace

void to_json(Json& json, const SplinePathPoint& point) {
    // These keys must stay the same as those in from_json, or a written point would read back as
    // defaults.
    json = Json{{"position_x", point.position_x}, {"position_y", point.position_y}, {"position_z", point.position_z},
                {"tangent1_x", point.tangent1_x}, {"tangent1_y", point.tangent1_y}, {"tangent1_z", point.tangent1_z},
                {"tangent2_x", point.tangent2_x}, {"tangent2_y", point.tangent2_y}, {"tangent2_z", point.tangent2_z}};
}

void from_json(const Json& json, SplinePathPoint& point) {
    Read(json, "position_x", point.position_x);
    Read(json, "position_y", point.position_y);
    Read(json, "position_z", point.position_z);
    Read(json, "tangent1_x", point.tangent1_x);
    Read(json, "tangent1_y", point.tangent1_y);
    Read(json, "tangent1_z", point.tangent1_z);
    Read(json, "tangent2_x", point.tangent2_x);
    Read(json, "tangent2_y", point.tangent2_y);
    Read(json, "tangent2_z", point.tangent2_z);
}

void to_json(Json& json, const SplinePath& path) { json = Json{{"name", path.name}, {"points", path.points}}; }

void from_json(const Json& json, SplinePath& path) {
    Read(json, "name", path.name);
    // The vector conversion calls the point overload for each element and keeps the file's order.
    Read(json, "points", path.points);
}

void to_json(Json& json, const SplinePaths& paths) { json = Json{{"paths", paths.paths}}; }

void from_json(const Json& json, SplinePaths& paths) { Read(json, "paths", paths.paths); }

void SplineImporter::Import() {
    if (!ExportJsonFile) return;
    const auto paths = Engine::JsonUtility::FromJson<SplinePaths>(ExportJsonFile->Text());
    // Without an assigned parent the splines go under this component's own transform.
    Engine::Transform* parent = GeneratedSplineParent ? GeneratedSplineParent.Get() : Transform();
    for (const SplinePath& path : paths.paths) {
        // Nothing from an earlier run is looked up or removed, so importing twice creates a second
        // set.
        Engine::SceneObject* object = Engine::SceneObject::Create(path.name, Engine::Ref<Engine::Transform>(parent));
        auto* spline = object->AddComponent<Engine::SplineContainer>();
        // Knots keep the order of the points; a coordinate of 4 with a multiplier of 0.5 becomes
        // 2. A path without points still gets its object, with no knots.
        for (const SplinePathPoint& point : path.points)
            spline->Knots.emplace_back(point.position_x * ScaleMultiplier, point.position_y * ScaleMultiplier,
                                       point.position_z * ScaleMultiplier);
    }
}

} // namespace Game::Presentation::World
