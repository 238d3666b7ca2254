/*
 * Places and names a scene object after the grid node it is given, and keeps hold of the renderer
 * of its mesh child. SetupNodeObject has to come before SetupNodeTransform and
 * GetGridNodePosition, which read the remembered node. The renderer is looked up at Start or at
 * setup, whichever comes first.
 */
#include "Grid/Scripts/Visualization/Grid/GridNodeObject.h"

#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Grid {

void GridNodeObject::Start() { FindRenderer(); }

void GridNodeObject::FindRenderer() {
    Engine::SceneObject* mesh = MeshObject.Get();
    if (mesh == nullptr) throw System::NullReferenceException();
    _renderer = Engine::Ref<Engine::MeshRenderer>(mesh->GetComponent<Engine::MeshRenderer>());
}

void GridNodeObject::SetupNodeObject(GridNode* gridNode) {
    // Null is accepted here and shows only later, when the transform or the position is asked for.
    _gridNode = gridNode;
    if (!_renderer) FindRenderer();
}

void GridNodeObject::SetupNodeTransform(float nodeWidth, float nodeHeight) {
    if (_gridNode == nullptr) throw System::NullReferenceException();
    // Node (3, 5) with width and height 2 lands at (6, 0, 10).
    Transform()->SetLocalPosition(Engine::Vector3(static_cast<float>(_gridNode->GetX()) * nodeWidth, 0.0f,
                                                  static_cast<float>(_gridNode->GetZ()) * nodeHeight));
    SceneObject()->SetName(System::String::Format("GridNode({0}, {1}) | {2}", _gridNode->GetX(), _gridNode->GetZ(),
                                                  _gridNode->GetIndex()));
}

Engine::Vector3 GridNodeObject::GetMiddleOfNode() const {
    // An offset, not a position: scale (4, 1, 2) gives (2, 0, 1), and the object's own position is
    // not added.
    const Engine::Vector3 scale = Transform()->LocalScale();
    return Engine::Vector3(scale.x / 2.0f, 0.0f, scale.z / 2.0f);
}

GridPoint GridNodeObject::GetGridNodePosition() const {
    if (_gridNode == nullptr) throw System::NullReferenceException();
    return _gridNode->Position();
}

void GridNodeObject::IsCameraCenter(bool isCenter) {
    if (!isCenter) return;
    Engine::MeshRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) throw System::NullReferenceException();
    renderer->SetMaterial(nullptr);
}

void GridNodeObject::ResetGridNodeObject() {
    Transform()->SetParent(Engine::Ref<Engine::Transform>());
    SceneObject()->SetActive(false);
}

void GridNodeObject::ResetGridNode() { ResetGridNodeObject(); }

} // namespace Grid
