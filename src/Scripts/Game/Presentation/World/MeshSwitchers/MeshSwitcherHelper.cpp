/*
 * Takes a snapshot of two neighbouring variants and writes it back on request. SaveMeshes adds to
 * the two record lists; ResetMeshes restores and empties them, but does nothing and keeps the
 * records unless SetInAnimation(true) came first.
 */
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherHelper.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::World {

// Keeps one record per node: after saving index 0 and then 1, the shared variant 1 holds its later
// values.
template <class V>
void MeshSwitcherHelper::Record(std::vector<std::pair<Engine::Ref<Engine::Transform>, V>>& records,
                                Engine::Transform* node, V value) {
    for (auto& [recorded, old] : records) {
        if (recorded.Get() == node) {
            old = value;
            return;
        }
    }
    records.emplace_back(Engine::Ref<Engine::Transform>(node), value);
}

void MeshSwitcherHelper::SaveMeshes(int usedIndex) {
    const MeshSwitcherBehaviour* switcher = GetComponent<MeshSwitcherBehaviour>();
    if (switcher == nullptr) throw System::NullReferenceException();
    const auto count = static_cast<int>(switcher->Meshes.size());
    // With three variants, 0 and 1 pass, while 2 throws because it has no neighbour.
    if (usedIndex < 0 || usedIndex + 1 >= count) throw System::ArgumentOutOfRangeException("usedIndex");
    // Nodes are collected before anything is recorded, so an empty entry throws with the records
    // unchanged.
    std::vector<Engine::Transform*> nodes;
    for (int index : {usedIndex, usedIndex + 1}) {
        const Engine::Ref<Engine::SceneObject>& variant = switcher->Meshes[static_cast<std::size_t>(index)];
        if (!variant) throw System::NullReferenceException();
        Engine::Transform* root = variant->Transform();
        nodes.push_back(root);
        for (int i = 0; i < root->ChildCount(); ++i) nodes.push_back(root->GetChild(i));
    }
    for (Engine::Transform* node : nodes) Record(_animPositions, node, node->Position());
    for (Engine::Transform* node : nodes) Record(_animStates, node, node->SceneObject()->ActiveSelf());
}

void MeshSwitcherHelper::ResetMeshes() {
    if (!_inAnimation) return;
    // Each root is recorded ahead of its parts. Moving a root carries its children along, so their
    // world positions must be written after it.
    for (const auto& [node, position] : _animPositions) {
        if (node) node->SetPosition(position);
    }
    for (const auto& [node, active] : _animStates) {
        if (node) node->SceneObject()->SetActive(active);
    }
    _animPositions.clear();
    _animStates.clear();
}

} // namespace Game::Presentation::World
