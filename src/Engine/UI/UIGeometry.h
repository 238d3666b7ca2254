#pragma once
// Counts the changes of any UI rect's geometry (size, anchors, pivot, parent): while it stays the
// same, every UI rect keeps its size.
#include <cstdint>

namespace Engine {

std::uint64_t UIGeometryRevision() noexcept;

} // namespace Engine
