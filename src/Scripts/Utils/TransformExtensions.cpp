/*
 * Walks a transform's children to list them, search them by name or switch them on and off.
 */
#include "Scripts/Utils/TransformExtensions.h"

#include "Engine/SceneObject.h"
#include "Scripts/Utils/SceneObjectExtensions.h"
#include "System/Exception.h"

namespace Utils {

void TransformExtensions::GetFirstChildren(const Engine::Transform* transform, std::vector<Engine::Transform*>& list) {
    if (transform == nullptr) throw System::NullReferenceException();
    // The list is not cleared first, so entries the caller already had stay in front.
    for (int i = 0; i < transform->ChildCount(); ++i) list.push_back(transform->GetChild(i));
}

Engine::Transform* TransformExtensions::FindRecursive(const Engine::Transform* transform, const std::string& name) {
    return SceneObjectExtensions::FindInChildren(transform, name);
}

void TransformExtensions::SetActiveRecursive(Engine::Transform* transform, bool active) {
    if (transform == nullptr) throw System::NullReferenceException();
    transform->SceneObject()->SetActive(active);
    // Each descendant's own flag is written, not just the root's. After a call with false,
    // switching only the root back on leaves its descendants inactive.
    for (int i = 0; i < transform->ChildCount(); ++i) SetActiveRecursive(transform->GetChild(i), active);
}

} // namespace Utils
