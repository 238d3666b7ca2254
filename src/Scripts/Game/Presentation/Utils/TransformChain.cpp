/*
 * Compares a transform and its ancestors with the links stored by the last call and overwrites
 * what differs in the same walk, so one call both answers and records.
 */
#include "Scripts/Game/Presentation/Utils/TransformChain.h"

#include <bit>
#include <cstdint>

namespace Game::Presentation::Utils {

namespace {
// Comparing bits makes a NaN equal to the same NaN, where == would report a change on every call;
// 0.0 and -0.0 count as different.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Engine::Vector3& a, const Engine::Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}
} // namespace

bool TransformChain::Unchanged(const Engine::Transform* from) {
    bool unchanged = _recorded;
    std::size_t i = 0;
    for (const Engine::Transform* t = from; t != nullptr; t = t->Parent(), ++i) {
        const Engine::Vector3 position = t->LocalPosition();
        const Engine::Quaternion rotation = t->LocalRotation();
        const Engine::Vector3 scale = t->LocalScale();
        if (i == _links.size()) {
            _links.push_back(Link{});
            unchanged = false;
        }
        // The walk goes on after a difference, since the links further up must be recorded for the
        // next call too.
        Link& link = _links[i];
        if (link.Transform != t || !Same(link.Position, position) || !Same(link.Rotation, rotation) ||
            !Same(link.Scale, scale)) {
            unchanged = false;
            link = Link{t, position, rotation, scale};
        }
    }
    // The chain got shorter: the surplus links go, or they would be taken for ancestors later. A
    // null start gives an empty chain.
    if (i != _links.size()) {
        _links.resize(i);
        unchanged = false;
    }
    _recorded = true;
    return unchanged;
}

} // namespace Game::Presentation::Utils
