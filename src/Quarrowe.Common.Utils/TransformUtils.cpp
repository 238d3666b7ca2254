/*
 * Finds the lowest shared ancestor by storing one transform's chain up to the root in a set, then
 * climbing from the other.
 */
#include "Quarrowe.Common.Utils/TransformUtils.h"

#include <unordered_set>

namespace Quarrowe::Common::Utils {

Engine::Transform* TransformUtils::GetNearestCommonParent(const Engine::Transform* a, const Engine::Transform* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    std::unordered_set<const Engine::Transform*> chainOfA;
    for (const Engine::Transform* t = a; t != nullptr; t = t->Parent()) chainOfA.insert(t);
    for (const Engine::Transform* t = b; t != nullptr; t = t->Parent()) {
        // Climbing starts at b itself, so the first hit is the nearest.
        if (chainOfA.contains(t)) return const_cast<Engine::Transform*>(t);
    }
    return nullptr;
}

} // namespace Quarrowe::Common::Utils
