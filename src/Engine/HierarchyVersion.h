#pragma once
// A counter of changes to scene hierarchies, in any scene: it moves whenever a component is created
// (added, copied or instantiated) and whenever an object is linked under a parent or a scene, or
// unlinked. A cache of the components below an object stays valid while the value is unchanged,
// except for destroyed components, which the cache drops through their references. Main thread.
#include <cstdint>

namespace Engine {

std::uint64_t HierarchyVersion() noexcept;

namespace Detail {
void BumpHierarchyVersion() noexcept;
// Moves with the hierarchy version and with every change of an object's own active flag: an
// object's active-in-hierarchy answer stays valid while it is unchanged. Never 0.
std::uint64_t ActivationVersion() noexcept;
void BumpActivationVersion() noexcept;
} // namespace Detail

} // namespace Engine
