#include "Engine/HierarchyVersion.h"

namespace Engine {

namespace {
std::uint64_t version = 0;
} // namespace

std::uint64_t HierarchyVersion() noexcept { return version; }

void Detail::BumpHierarchyVersion() noexcept { ++version; }

} // namespace Engine
