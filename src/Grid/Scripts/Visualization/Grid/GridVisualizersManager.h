#pragma once
// Owns the visualisers of one grid and decides which nodes they show. The simple form treats every
// node as visible and does no per-frame work.
#include <cstdint>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"

namespace Grid {

class GridExtensionsManager;
class GridData;
class GridNode;

class GridVisualizersManager : public Engine::Behaviour {
public:
    // The visualisers to register, as the scene sets them.
    std::vector<Engine::Ref<BaseVisualizer>> VisualizersExtensions;
    bool ForceRenderAllNextFrame = false;
    std::unordered_set<GridNode*> ForceRenderNodes;

    // An empty list means the scene's main camera.
    virtual void RegisterCameras(const std::vector<Engine::Ref<Engine::Camera>>& cameras) = 0;
    virtual void RegisterCamera(Engine::Camera* camera) = 0;
    virtual GridExtensionsManager* GetGridExtensionsManager() const = 0;
    virtual void AssignGridExtensionsManager(GridExtensionsManager* gridExtensionsManager) = 0;
    virtual Engine::Vector3 GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const = 0;
    virtual GridPoint GetGridNodePositionFromWorldPosition(const Engine::Vector3& worldPosition) const = 0;
    // Registers each visualiser under its exact class and assigns this manager to it.
    virtual void InitializeVisualizer() = 0;
    // True for a manager that culls by node collections: its grid is built with them.
    virtual bool CullsByNodeCollections() const { return false; }
    // For developer views: the visible nodes (none by default) and the grid (none by default).
    virtual std::vector<GridNode*> GetVisibleNodes_DEBUG() const { return {}; }
    virtual GridData* GetGridData_DEBUG() const { return nullptr; }

    // Registers (replacing, with a warning) under exactly T.
    template <class T>
    void AddVisualizerExtension(T* visualizer) {
        AddVisualizer(typeid(T), visualizer);
    }
    template <class T>
    T* GetVisualizerExtension() const {
        const auto found = _gridVisualizerExtensions.find(typeid(T));
        return found == _gridVisualizerExtensions.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    template <class T>
    void RemoveVisualizerExtension() {
        RemoveVisualizer(typeid(T));
    }

    void SetNodeSize(float nodeSize) noexcept { _nodeSize = nodeSize; }
    float GetNodeSize() const noexcept { return _nodeSize; }
    float NodeSize() const noexcept { return _nodeSize; }
    void AddForceRenderNodeNextFrame(GridNode* gridNode) {
        if (gridNode != nullptr) ForceRenderNodes.insert(gridNode);
    }
    void AddForceRenderNodesNextFrame(const std::vector<GridNode*>& gridNodes) {
        for (GridNode* node : gridNodes) AddForceRenderNodeNextFrame(node);
    }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(VisualizersExtensions); }

protected:
    GridVisualizersManager() = default;
    GridVisualizersManager(const GridVisualizersManager&) = default;

    // Collects the visualisers on this object and its active descendants.
    void Awake() override;
    // The extensions shut down first, then the visualisers.
    void OnDestroy() override;
    // Every visualiser registered when it starts hears it, in registration order. The list is a
    // kept one, so a frame's broadcasts allocate nothing; a broadcast made from inside another
    // takes a list of its own.
    template <class F>
    void Broadcast(F&& call) const {
        BroadcastList list(*this);
        for (BaseVisualizer* visualizer : list.Items) call(*visualizer);
    }

    void AddVisualizer(std::type_index kind, BaseVisualizer* visualizer);
    void RemoveVisualizer(std::type_index kind);
    // Every registered visualiser, in registration order (alive ones only), into list (cleared).
    void CollectVisualizers(std::vector<BaseVisualizer*>& list) const;

    tsl::ordered_map<std::type_index, Engine::Ref<BaseVisualizer>> _gridVisualizerExtensions;
    Engine::Ref<GridExtensionsManager> _gridExtensionManager;

private:
    // Borrows the kept list while no other broadcast holds it, and gives it back emptied.
    struct BroadcastList {
        explicit BroadcastList(const GridVisualizersManager& manager)
            : Manager(manager), Borrowed(!manager._broadcastScratch.Busy) {
            if (Borrowed) {
                Items.swap(manager._broadcastScratch.List);
                manager._broadcastScratch.Busy = true;
            }
            manager.CollectVisualizers(Items);
        }
        ~BroadcastList() {
            if (!Borrowed) return;
            Items.clear();
            Items.swap(Manager._broadcastScratch.List);
            Manager._broadcastScratch.Busy = false;
        }
        BroadcastList(const BroadcastList&) = delete;
        BroadcastList& operator=(const BroadcastList&) = delete;

        const GridVisualizersManager& Manager;
        const bool Borrowed;
        std::vector<BaseVisualizer*> Items;
    };

    float _nodeSize = 6.0f;
    // A copy starts with a list of its own.
    struct Scratch {
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
        std::vector<BaseVisualizer*> List;
        bool Busy = false;
    };
    mutable Scratch _broadcastScratch;
};

// Every node visible from the start; nothing culled, nothing done per frame.
class SimpleGridVisualizersManager : public Engine::Cloneable<SimpleGridVisualizersManager, GridVisualizersManager> {
public:
    void RegisterCameras(const std::vector<Engine::Ref<Engine::Camera>>&) override {}
    void RegisterCamera(Engine::Camera*) override {}
    GridExtensionsManager* GetGridExtensionsManager() const override { return _gridExtensionManager.Get(); }
    void AssignGridExtensionsManager(GridExtensionsManager* gridExtensionsManager) override;
    // The node's corner: offset + (x, 0, y) * size.
    Engine::Vector3 GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const override;
    // Offset subtracted, divided by the size and rounded down.
    GridPoint GetGridNodePositionFromWorldPosition(const Engine::Vector3& worldPosition) const override;
    // Registers them all first, then assigns this manager to each in list order.
    void InitializeVisualizer() override;
    // Every node of the grid, row by row; read anew from the grid, so never one that has gone.
    std::vector<GridNode*> GetVisibleNodes() const;
    std::vector<GridNode*> GetVisibleNodes_DEBUG() const override { return GetVisibleNodes(); }
    GridData* GetGridData_DEBUG() const override;
};

} // namespace Grid
