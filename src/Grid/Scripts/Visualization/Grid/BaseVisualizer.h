#pragma once
// Base of the scene components that draw one kind of picture of a grid. The manager assigns
// itself, tells the visualiser which nodes show and hide, and asks it to rebuild and draw its
// instance matrices; every base body does nothing beyond what its line says.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"

namespace Grid {

class GridNode;
class GridNodeCollection;
class GridVisualizersManager;

// What a mesh is drawn with.
struct RenderParams {
    Engine::Ref<Engine::Material> Material;
};

class BaseVisualizer : public Engine::Behaviour {
public:
    bool StartActivated = true;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> LoadedMeshes;
    std::map<std::string, RenderParams> LoadedRenderParams;
    // Per mesh name, the matrices of the instances to draw this frame.
    std::map<std::string, std::vector<Engine::Matrix4x4>> MeshesAndPositions;
    bool IsInitialized = false;
    bool IsActive = true;

    // Stores the manager and takes the start activation; derived visualisers call it first.
    virtual void AssignGridVisualizerManager(GridVisualizersManager* gridVisualizersManager);
    virtual void ProcessNode(GridNode* gridNode) { (void)gridNode; }
    virtual void ProcessNodeCollection(GridNodeCollection* gridNodeCollection) { (void)gridNodeCollection; }
    virtual void ClearMeshMatrices() {}
    virtual void RenderMeshes() {}
    virtual void OnDestroyVisualizer() {}
    virtual void OnNodeShow(GridNode* nodeToShow) { (void)nodeToShow; }
    virtual void OnNodeHide(GridNode* nodeToHide) { (void)nodeToHide; }

    GridVisualizersManager* GetGridVisualizersManager() const { return _gridVisualizersManager.Get(); }
    void ActivateVisualizer() {
        ClearMeshMatrices();
        IsActive = true;
    }
    void DeactivateVisualizer() { IsActive = false; }

protected:
    BaseVisualizer() = default;
    BaseVisualizer(const BaseVisualizer&) = default;

private:
    Engine::Ref<GridVisualizersManager> _gridVisualizersManager;
};

} // namespace Grid
