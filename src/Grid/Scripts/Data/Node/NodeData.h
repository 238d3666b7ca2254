#pragma once
// The typed records a grid node holds, at most one per kind. A kind is the class named when the
// record is added; each kind declares its printable name with GRID_NODE_DATA_KIND.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"

// Inside a node-data class: its printable full name, used in log lines about the kind.
#define GRID_NODE_DATA_KIND(FullName) static constexpr std::string_view KindName = FullName

namespace Grid {

class GridNode;

class NodeData {
public:
    GRID_NODE_DATA_KIND("Grid.Data.Node.NodeData");

    NodeData() = default;
    NodeData(const NodeData&) = default;
    NodeData& operator=(const NodeData&) = default;
    virtual ~NodeData() = default;

    // The node holding the record: set by the typed add, cleared by the remove; null otherwise.
    // The grid clears it when the node goes, so it never outlives its node.
    Grid::GridNode* GridNode() const noexcept { return _gridNode; }
    void SetGridNode(Grid::GridNode* node) noexcept { _gridNode = node; }

private:
    Grid::GridNode* _gridNode = nullptr;
};

// A record drawn as instanced meshes: per mesh name, the matrices of its instances.
class RenderNodeData : public NodeData {
public:
    GRID_NODE_DATA_KIND("Grid.Data.Node.RenderNodeData");
    std::map<std::string, std::vector<Engine::Matrix4x4>> MeshesAndMatrices;
};

// The basic tile extension's record: one matrix per tile mesh, placing the mesh on its node.
class TileBasicNodeData : public RenderNodeData {
public:
    GRID_NODE_DATA_KIND("Grid.Data.Node.TileBasicNodeData");

    void InitializeTileMesh(const std::string& tileMeshName, float nodeSize, const Engine::Vector3& gridOffset,
                            float scale) {
        AddToMeshData(tileMeshName, nodeSize, gridOffset, scale);
    }
    // Adds a one-matrix array for a new name, then writes the node's matrix into it. Without a node
    // the record has no place and nothing is written.
    void AddToMeshData(const std::string& tileMeshName, float nodeSize, const Engine::Vector3& gridOffset, float scale);
    void CreateMeshData(const std::string& tileMeshName) {
        MeshesAndMatrices.emplace(tileMeshName, std::vector<Engine::Matrix4x4>(1, Engine::Matrix4x4::identity));
    }
    // Translation to the node's corner (offset x + x * size, offset y, offset z + z * size), no
    // rotation, uniform scale size * scale.
    Engine::Matrix4x4 CreateNodeMeshRTSMatrix(float nodeSize, const Engine::Vector3& gridOffset, float scale) const;
};

// Asks for a named scene template on the node.
class TemplateData : public NodeData {
public:
    GRID_NODE_DATA_KIND("Grid.Data.Node.TemplateData");

    std::string TemplateName;
    Engine::Vector3 PositionOffset{0.0f, 0.0f, 0.0f};
    // Euler angles in degrees.
    Engine::Vector3 Rotation{0.0f, 0.0f, 0.0f};
    Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    bool IsStaticBatchingEnabled = true;
    bool IsIgnoredByGlobalBakingVisualizer = false;
};

} // namespace Grid
