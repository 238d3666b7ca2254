#pragma once
// A scene object standing for one grid node, its mesh carried by the child MeshObject. Nothing in
// the grid creates these; a scene that wants one object per node does. The node belongs to its
// grid's data, which must outlive the object. Operations that need the node, the mesh object or
// its renderer before they are there fail with NullReferenceException.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {

class GridNode;

class GridNodeObject : public Engine::Cloneable<GridNodeObject> {
public:
    // The child that carries the mesh (set in the scene).
    Engine::Ref<Engine::SceneObject> MeshObject;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MeshObject);
        map(_renderer);
    }
    // Finds the mesh object's renderer.
    void Start() override;
    void Update() override { SetNodeOccupationMaterial(); }

    // Remembers the node; finds the renderer when there is none yet.
    void SetupNodeObject(GridNode* gridNode);
    // At (x · nodeWidth, 0, z · nodeHeight) under its parent, named "GridNode(x, z) | index".
    void SetupNodeTransform(float nodeWidth, float nodeHeight);
    // Half the local scale along x and z, 0 along y.
    Engine::Vector3 GetMiddleOfNode() const;
    GridPoint GetGridNodePosition() const;
    // True takes the material off the renderer; false does nothing.
    void IsCameraCenter(bool isCenter);
    // Both detach the object from its parent and deactivate it.
    void ResetGridNodeObject();
    void ResetGridNode();
    // Does nothing, every frame too.
    void SetNodeOccupationMaterial() {}

    Engine::MeshRenderer* Renderer() const noexcept { return _renderer.Get(); }
    GridNode* Node() const noexcept { return _gridNode; }

    std::string TypeName() const override { return "GridNodeObject"; }

private:
    void FindRenderer();

    Engine::Ref<Engine::MeshRenderer> _renderer;
    GridNode* _gridNode = nullptr;
};

} // namespace Grid
