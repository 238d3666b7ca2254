#pragma once
// Static batching: merging the meshes below a root object into few draw batches. Nothing is drawn
// headless, so a combine is recorded (per root, how often it ran) for whoever checks it.
#include <cstddef>

namespace Engine {

class SceneObject;

class StaticBatchingUtility {
public:
    StaticBatchingUtility() = delete;

    // Combines the meshes of root and all its descendants; nothing for a null root.
    static void Combine(const SceneObject* root);
    // How many combines have run on root since the engine started (or was reset).
    static std::size_t CombineCount(const SceneObject* root);
};

} // namespace Engine
