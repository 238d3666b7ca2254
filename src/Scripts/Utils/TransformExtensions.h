#pragma once
#include <string>
#include <vector>

#include "Engine/Transform.h"

namespace Utils {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Appends every direct child. A missing transform is a NullReferenceException.
    static void GetFirstChildren(const Engine::Transform* transform, std::vector<Engine::Transform*>& list);
    // As SceneObjectExtensions::FindInChildren.
    static Engine::Transform* FindRecursive(const Engine::Transform* transform, const std::string& name);
    // The object's own flag, then each descendant's, depth first.
    static void SetActiveRecursive(Engine::Transform* transform, bool active);
};

} // namespace Utils
