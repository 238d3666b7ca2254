#pragma once
// What the grid's visualisers share: the names of the node and rail meshes, the material names
// their meshes take, four node-plane materials made on first demand, and two pieces of grid maths.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Material.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {

class VisualizerUtilities {
public:
    VisualizerUtilities() = delete;

    static constexpr const char* NODE_PLANE = "Node_Plane";
    static constexpr const char* NODE_PLANE_AREA = "Node_Plane_Area";
    static constexpr const char* NODE_PLANE_HOLE = "Node_Plane_Hole";
    static constexpr const char* NODE_PLANE_BLOCKED = "Node_Plane_Blocked";
    static constexpr const char* NODE_PLANE_CHECKPOINT = "Node_Plane_Checkpoint";
    static constexpr const char* RAIL_STRAIGHT = "rail_straight_mesh";
    static constexpr const char* RAIL_CORNER = "rail_corner_mesh";
    static constexpr const char* MaterialsPath = "Materials/";
    static constexpr const char* TreePath = "Assets/Models/Trees/";
    static constexpr const char* NodePath = "Assets/Models/Nodes/";
    static constexpr const char* RailsPath = "Assets/Models/Rails/";

    using MeshMaterials = std::map<std::string, std::string>;
    static const MeshMaterials& TreeMeshAndMaterials();
    static const MeshMaterials& NodeMeshAndMaterials();
    static const MeshMaterials& AreaMeshAndMaterials();
    static const MeshMaterials& HighlightNodeMeshes();
    static const MeshMaterials& RailroadNodeMeshAndMaterials();

    // The material name of a mesh; none for a mesh the table lacks.
    static std::optional<std::string> GetMaterialForTreeMesh(const std::string& meshName);
    static std::optional<std::string> GetMaterialForNodeMesh(const std::string& meshName);
    static std::optional<std::string> GetMaterialForAreaMesh(const std::string& meshName);
    static std::optional<std::string> GetMaterialForHighlightNodeMesh(const std::string& meshName);
    static std::optional<std::string> GetMaterialForRailMesh(const std::string& meshName);

    // The node-plane material of index 0 to 3 ("Shader Graphs/PlaneShaderGraph" showing the colour
    // at "_TextureColorPosition" (0.25 or 0.75, 0.25 or 0.75)), all four made on the first call;
    // null for any other index. The same object on every call until ResetGridNodeMaterials.
    static std::shared_ptr<Engine::Material> GetGridNodeMaterial(int index);
    // Tests: the materials are made anew on the next demand.
    static void ResetGridNodeMaterials();

    // Scale, then rotation, then translation.
    static Engine::Matrix4x4 CreateRTSMatrix(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                             const Engine::Vector3& scale) {
        return Engine::Matrix4x4::TRS(position, rotation, scale);
    }
    // ((x - ox) / size, (z - oz) / size), each quotient truncated toward zero, where the offset's x
    // and z are first truncated to whole numbers; worldPosition holds (x, z).
    static GridPoint GetGridPositionFromWorldPosition(const Engine::Vector2& worldPosition,
                                                      const Engine::Vector3& gridOffset, float gridNodeSize);
};

} // namespace Grid
