#pragma once
// The exchange file of road splines made in the authoring tools: a JSON document of paths, each a
// name and its knots with two tangents. The importer turns each path into a spline under
// GeneratedSplineParent, its knot positions scaled by ScaleMultiplier.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

struct SplinePathPoint {
    float position_x = 0.0f;
    float position_y = 0.0f;
    float position_z = 0.0f;
    float tangent1_x = 0.0f;
    float tangent1_y = 0.0f;
    float tangent1_z = 0.0f;
    float tangent2_x = 0.0f;
    float tangent2_y = 0.0f;
    float tangent2_z = 0.0f;
};

struct SplinePath {
    std::string name;
    std::vector<SplinePathPoint> points;
};

struct SplinePaths {
    std::vector<SplinePath> paths;
};

void to_json(nlohmann::ordered_json& json, const SplinePathPoint& point);
void from_json(const nlohmann::ordered_json& json, SplinePathPoint& point);
void to_json(nlohmann::ordered_json& json, const SplinePath& path);
void from_json(const nlohmann::ordered_json& json, SplinePath& path);
void to_json(nlohmann::ordered_json& json, const SplinePaths& paths);
void from_json(const nlohmann::ordered_json& json, SplinePaths& paths);

class SplineImporter : public Engine::Cloneable<SplineImporter> {
public:
    std::shared_ptr<Engine::TextAsset> ExportJsonFile;
    Engine::Ref<Engine::Transform> GeneratedSplineParent;
    float ScaleMultiplier = 1.0f;

    // One spline object per path, named after it; the splines run straight between knots, so the
    // tangents are read and not used. System::ArgumentException for a file that is not JSON.
    void Import();

    std::string TypeName() const override { return "SplineImporter"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(GeneratedSplineParent); }
};

// A marker of the authoring tools; no fields, no behaviour.
class SplineFlowReverser : public Engine::Cloneable<SplineFlowReverser> {
public:
    std::string TypeName() const override { return "SplineFlowReverser"; }
};

} // namespace Game::Presentation::World
