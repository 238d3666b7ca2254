/*
 * Keeps two counters: a hierarchy bump moves both, an activation bump only the second, so
 * activation caches notice either change.
 */
#include "Engine/HierarchyVersion.h"

namespace Engine {

namespace {
std::uint64_t version = 0;
std::uint64_t activation = 1;
} // namespace

std::uint64_t HierarchyVersion() noexcept { return version; }

void Detail::BumpHierarchyVersion() noexcept {
    ++version;
    ++activation;
}

std::uint64_t Detail::ActivationVersion() noexcept { return activation; }

void Detail::BumpActivationVersion() noexcept { ++activation; }

} // namespace Engine
