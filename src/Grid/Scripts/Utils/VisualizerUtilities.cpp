/*
 * Answers which material a grid mesh is drawn with, and turns world positions into grid cells.
 * Five fixed tables pair mesh names with material names; each is built on its first use and read
 * through one common lookup. Apart from them stands one process-wide list of four materials, which
 * the first request fills and a reset empties. The position conversion touches none of this state.
 */
#include "Grid/Scripts/Utils/VisualizerUtilities.h"

#include <utility>

#include "System/Convert.h"

namespace Grid {

namespace {

// Uses find rather than operator[], which would not compile on a const table. The name is returned
// as a copy, so the caller may change it without touching the table.
std::optional<std::string> Lookup(const VisualizerUtilities::MeshMaterials& table, const std::string& meshName) {
    const auto found = table.find(meshName);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The list is handed out by reference, so that GetGridNodeMaterial and ResetGridNodeMaterials work
// on the same one. As a local static it is made on the first call.
std::vector<std::shared_ptr<Engine::Material>>& GridNodesMaterials() {
    static std::vector<std::shared_ptr<Engine::Material>> materials;
    return materials;
}

} // namespace

const VisualizerUtilities::MeshMaterials& VisualizerUtilities::TreeMeshAndMaterials() {
    static const MeshMaterials table{{"palm", "palm"}};
    return table;
}

const VisualizerUtilities::MeshMaterials& VisualizerUtilities::NodeMeshAndMaterials() {
    static const MeshMaterials table{{NODE_PLANE, "GridNodeDefault"}};
    return table;
}

const VisualizerUtilities::MeshMaterials& VisualizerUtilities::AreaMeshAndMaterials() {
    static const MeshMaterials table{{NODE_PLANE_AREA, "GridNodeArea"}};
    return table;
}

const VisualizerUtilities::MeshMaterials& VisualizerUtilities::HighlightNodeMeshes() {
    // NODE_PLANE is a key in the node table too: here it gives GridNodeBuildingMode, there
    // GridNodeDefault. The table asked decides the material, not the mesh alone.
    static const MeshMaterials table{{NODE_PLANE, "GridNodeBuildingMode"},
                                     {NODE_PLANE_BLOCKED, "GridNodeBlocked"},
                                     {NODE_PLANE_CHECKPOINT, "GridNodeCheckpoint"}};
    return table;
}

const VisualizerUtilities::MeshMaterials& VisualizerUtilities::RailroadNodeMeshAndMaterials() {
    static const MeshMaterials table{{RAIL_STRAIGHT, "RailMaterial"}, {RAIL_CORNER, "RailMaterial"}};
    return table;
}

std::optional<std::string> VisualizerUtilities::GetMaterialForTreeMesh(const std::string& meshName) {
    return Lookup(TreeMeshAndMaterials(), meshName);
}

std::optional<std::string> VisualizerUtilities::GetMaterialForNodeMesh(const std::string& meshName) {
    return Lookup(NodeMeshAndMaterials(), meshName);
}

std::optional<std::string> VisualizerUtilities::GetMaterialForAreaMesh(const std::string& meshName) {
    return Lookup(AreaMeshAndMaterials(), meshName);
}

std::optional<std::string> VisualizerUtilities::GetMaterialForHighlightNodeMesh(const std::string& meshName) {
    return Lookup(HighlightNodeMeshes(), meshName);
}

std::optional<std::string> VisualizerUtilities::GetMaterialForRailMesh(const std::string& meshName) {
    return Lookup(RailroadNodeMeshAndMaterials(), meshName);
}

std::shared_ptr<Engine::Material> VisualizerUtilities::GetGridNodeMaterial(int index) {
    auto& materials = GridNodesMaterials();
    // An empty list is the sole sign that the materials have to be made. The index is checked
    // afterwards, so even a call with a bad index makes all four.
    if (materials.empty()) {
        const Engine::Shader shader("Shader Graphs/PlaneShaderGraph",
                                    {{"_TextureColorPosition", Engine::ShaderPropertyType::Vector}});
        // The order of the pairs fixes what an index means: u changes every second entry and v
        // every entry, so index 1 is (0.25, 0.75) and index 2 is (0.75, 0.25).
        for (const auto& [u, v] : {std::pair{0.25f, 0.25f}, std::pair{0.25f, 0.75f}, std::pair{0.75f, 0.25f},
                                   std::pair{0.75f, 0.75f}}) {
            auto material = std::make_shared<Engine::Material>(shader);
            material->SetVector("_TextureColorPosition", Engine::Vector4(u, v, 0.0f, 0.0f));
            materials.push_back(std::move(material));
        }
    }
    // The negative test must come before the cast below, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
    return materials[static_cast<std::size_t>(index)];
}

// Only the list's own shares are dropped; a caller still holding a material keeps it alive, but it
// is no longer the object that later calls return.
void VisualizerUtilities::ResetGridNodeMaterials() { GridNodesMaterials().clear(); }

GridPoint VisualizerUtilities::GetGridPositionFromWorldPosition(const Engine::Vector2& worldPosition,
                                                                const Engine::Vector3& gridOffset, float gridNodeSize) {
    // Truncating the offset first can change the cell: with offset 2.7, position 5.5 and size 1,
    // the result is (5.5 - 2) / 1 = 3.5, so cell 3, where the full offset would give 2.8 and cell
    // 2.
    const float ox = static_cast<float>(System::Convert::CastToInt32(gridOffset.x));
    const float oz = static_cast<float>(System::Convert::CastToInt32(gridOffset.z));
    return GridPoint(System::Convert::CastToInt32((worldPosition.x - ox) / gridNodeSize),
                     System::Convert::CastToInt32((worldPosition.y - oz) / gridNodeSize));
}

} // namespace Grid
