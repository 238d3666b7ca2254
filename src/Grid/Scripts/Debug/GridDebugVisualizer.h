#pragma once
// A developer's view of a grid's contents: per node-data class, the records the whole grid holds
// and the visible cells holding one, and a stack of small cubes over every visible cell, one per
// selected kind. Headless, the developer view's drawing is a list of cubes (DrawnCubes).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Utils/GridUtilities.h"

namespace Grid {

class GridVisualizersManager;

struct NodeDataInfoItem {
    std::string Name;
    std::int32_t CountAll = 0;
    std::int32_t CountVisible = 0;
    Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool IsEnabled = true;
};

class GridDebugVisualizer : public Engine::Cloneable<GridDebugVisualizer> {
public:
    static constexpr float GizmoSize = 0.2f;

    struct Cube {
        Engine::Vector3 Center;
        float Size = 0.0f;
        Engine::Color Color;
    };

    bool IsEnabled = true;
    bool DrawNodePositions = false;
    Engine::Color NodePositionsGizmoColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool DrawWorldPositions = false;
    Engine::Color WorldPositionGizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    bool ForceAllVisible = false;
    bool AutoUpdate = false;
    float AutoUpdateDelay = 1.0f;
    // Always listed, with 0 when absent.
    std::vector<std::string> NodeDataTypes;
    std::vector<NodeDataInfoItem> NodeDataInfoItems;

    void RefreshNodesCount() {
        GetNodeTypeCount();
        RefreshNodeDataInfos();
    }
    // Recounts the records of the whole grid and of its visible cells, by short class name.
    void GetNodeTypeCount();
    void RefreshNodeDataInfos();
    std::int32_t GetAllCountOfType(const std::string& nodeDataTypeName) const;
    std::int32_t GetVisibleCountOfType(const std::string& nodeDataTypeName) const;
    const tsl::ordered_map<std::string, GridUtilities::PositionSet>& GetVisibleNodeDataTypeCounts() const {
        return _visibleNodeDataTypeCounts;
    }
    GridVisualizersManager* GetGridVisualizersManager() const { return _gridVisualizersManager.Get(); }

    // What the developer view calls when it draws: the cubes of the enabled items' visible cells.
    void DrawGizmos();
    void DrawNodeGizmosAt(const GridUtilities::PositionSet& positions, const Engine::Color& color,
                          std::unordered_map<GridPoint, std::int32_t, GridPointHash>& dataCount);
    const std::vector<Cube>& DrawnCubes() const noexcept { return _drawn; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<GridVisualizersManager> _gridVisualizersManager;
    tsl::ordered_map<std::string, std::int32_t> _allNodeDataTypeCounts;
    tsl::ordered_map<std::string, GridUtilities::PositionSet> _visibleNodeDataTypeCounts;
    std::unordered_map<GridPoint, std::int32_t, GridPointHash> _nodeDataOnPositionCount;
    float _autoUpdateDelayLeft = 0.0f;
    std::vector<Cube> _drawn;
};

} // namespace Grid
