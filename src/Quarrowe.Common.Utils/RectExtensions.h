#pragma once
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2Int.h"

namespace Quarrowe::Common::Utils {

class RectExtensions {
public:
    RectExtensions() = delete;

    // Grows the rectangle in place to reach the point: the minimum corner becomes the smaller of it
    // and the point, the size reaches the larger of the old maximum and the point. A point beyond
    // the rectangle ends on its maximum edge; a negative size is read as the span between the edges.
    static void Encapsulate(Engine::RectInt& rect, const Engine::Vector2Int& point);
};

} // namespace Quarrowe::Common::Utils
