/*
 * Collects tile matrices by mesh name and draws each non-empty list with one instanced call.
 * Assigning the manager finds the tile extension and fills the mesh and material maps from it;
 * ProcessNode and ProcessNodeCollection then append matrices, and RenderMeshes joins the three
 * maps by name. Processing only ever appends, so ClearMeshMatrices must run before the same nodes
 * are processed again, or their tiles are drawn twice. Rendering leaves the lists as they are, so
 * they can be drawn again without being refilled.
 */
#include "Grid/Scripts/Visualization/Grid/TileBasicVisualizer.h"

#include "Engine/Graphics.h"
#include "Grid/Scripts/Data/Grid/GridNodeCollection.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/TileBasicExtension.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "System/Exception.h"

namespace Grid {

namespace {
// Matrices each list reserves room for up front. Filling a list up to this size does not
// reallocate; beyond it the vector grows as usual.
constexpr std::size_t MatrixRoom = 9601;
}

void TileBasicVisualizer::AssignGridVisualizerManager(GridVisualizersManager* gridVisualizersManager) {
    BaseVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    TileBasicExtension* tiles = nullptr;
    // A null manager, a manager without extensions and a grid without the tile extension all end
    // here. The base's assignment has already been done by then.
    if (extensions == nullptr || !extensions->GetGridExtension(tiles))
        throw System::InvalidOperationException("The tile visualizer needs a TileBasicExtension on its grid.");
    _tileBasicExtension = Engine::Ref<TileBasicExtension>(tiles);
    AddMeshesAndMaterials();
}

void TileBasicVisualizer::AddMeshesAndMaterials() {
    // AddMeshToLoad refuses a name it already holds, so the maps must be emptied for this method
    // to run a second time. Matrices already collected are not touched.
    LoadedMeshes.clear();
    LoadedRenderParams.clear();
    TileBasicExtension* tiles = _tileBasicExtension.Get();
    if (tiles == nullptr) return;
    for (const auto& mesh : tiles->Meshes) AddMeshToLoad(mesh.Name, mesh.Mesh);
    for (const auto& material : tiles->Materials) AddMaterialToLoad(material.Name, material.Material.Get());
}

void TileBasicVisualizer::AddMeshToLoad(const std::string& meshName,
                                        const std::shared_ptr<Engine::Mesh>& meshResource) {
    // Meshes are no resources of the engine's store: without one given there is nothing to load.
    if (!meshResource) throw System::InvalidOperationException("No mesh at " + GetPathToMesh(meshName) + ".");
    if (LoadedMeshes.contains(meshName))
        throw System::ArgumentException("A mesh named " + meshName + " is loaded already.");
    // SetName on the shared mesh would rename it for the extension too, so the name goes on a
    // copy.
    auto copy = std::make_shared<Engine::Mesh>(*meshResource);
    copy->SetName(meshName);
    LoadedMeshes.emplace(meshName, std::move(copy));
    // Indexing creates the list if the name is new; matrices already collected under it are kept.
    MeshesAndPositions[meshName].reserve(MatrixRoom);
}

void TileBasicVisualizer::AddMaterialToLoad(const std::string& meshName, Engine::Material* material) {
    // The first material of a name wins and later ones are ignored, whereas a repeated mesh name
    // throws.
    if (LoadedRenderParams.contains(meshName)) return;
    LoadedRenderParams.emplace(meshName, RenderParams{Engine::Ref<Engine::Material>(material)});
}

std::shared_ptr<Engine::Mesh> TileBasicVisualizer::GetMesh(const std::string& meshName) {
    const auto found = LoadedMeshes.find(meshName);
    return found != LoadedMeshes.end() ? found->second : nullptr;
}

const RenderParams& TileBasicVisualizer::GetMeshesRenderParams(const std::string& meshName) {
    // A name without parameters gets a default entry, so there is always something to refer to,
    // and a later AddMaterialToLoad for that name then has no effect.
    return LoadedRenderParams.try_emplace(meshName).first->second;
}

void TileBasicVisualizer::AddMeshAndPositions(const std::string& meshName,
                                              const std::vector<Engine::Matrix4x4>& positions) {
    auto& list = MeshesAndPositions[meshName];
    // The list may be created here, for a name no mesh was loaded under, and so may have no room
    // reserved yet.
    if (list.capacity() < MatrixRoom) list.reserve(MatrixRoom);
    list.insert(list.end(), positions.begin(), positions.end());
}

void TileBasicVisualizer::ProcessNode(GridNode* gridNode) {
    if (!IsActive || !IsInitialized || gridNode == nullptr) return;
    const auto tile = gridNode->GetNodeData<TileBasicNodeData>();
    if (!tile) return;
    // One tile can add to several lists, one for each mesh name it carries.
    for (const auto& [name, matrices] : tile->MeshesAndMatrices) AddMeshAndPositions(name, matrices);
}

void TileBasicVisualizer::ProcessNodeCollection(GridNodeCollection* gridNodeCollection) {
    if (!IsActive || !IsInitialized || gridNodeCollection == nullptr) return;
    if (!gridNodeCollection->HasMeshesForNodeType(typeid(TileBasicNodeData))) return;
    // The collection already holds its matrices grouped by mesh, so its nodes are not visited one
    // by one.
    for (const auto& [name, matrices] : gridNodeCollection->GetMeshesForNodeDataType(typeid(TileBasicNodeData)))
        AddMeshAndPositions(name, matrices);
}

void TileBasicVisualizer::ClearMeshMatrices() {
    for (auto& [name, list] : MeshesAndPositions) list.clear();
}

void TileBasicVisualizer::RenderMeshes() {
    if (!IsActive || !IsInitialized) return;
    for (const auto& [name, list] : MeshesAndPositions) {
        if (list.empty()) continue;
        const auto mesh = GetMesh(name);
        // Matrices under a name with no loaded mesh are passed over without an error.
        if (!mesh) continue;
        // GetMeshesRenderParams may insert an entry, but into LoadedRenderParams, not into the map
        // being walked here. A name without a material passes whatever the default parameters
        // hold.
        Engine::Graphics::DrawMeshInstanced(*mesh, 0, GetMeshesRenderParams(name).Material.Get(), list);
    }
}

} // namespace Grid
