#pragma once
// The pools of the objects that the UI animation graphs spawn and let go again (flying icons,
// floating texts): a let-go object is parked, inactive, under one parking object by pool id and
// taken out for the next spawn, so a graph that spawns every frame makes its objects once.
// Parked objects that died with their scene are dropped when they come up. The pools live with
// the engine runtime. Main thread.
#include <string>

#include "Engine/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::UIGraph {

class GraphObjectPools {
public:
    GraphObjectPools() = delete;

    // A parked object of the pool, moved under parent and still inactive; null when none is parked.
    static SceneObject* Take(const std::string& poolId, const Ref<Transform>& parent);
    // Deactivates the object and parks it on the pool's stack.
    static void Return(const std::string& poolId, SceneObject& object);
    // Parked objects of the pool, dead ones included.
    static int Count(const std::string& poolId) noexcept;
    // Destroys every parked object and empties every pool.
    static void Clear();
};

} // namespace Engine::UIGraph
