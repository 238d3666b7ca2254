/*
 * Flip stores the mirror flags and calls SetDirty; ModifyVertices later reflects each vertex by
 * those flags.
 */
#include "Quarrowe.Common.Utils/Flipper.h"

#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Utils {

void Flipper::Flip(FlipOptions options) {
    const int bits = static_cast<int>(options);
    Flip((bits & 2) != 0, (bits & 1) != 0);
}

void Flipper::Flip(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    SetDirty();
}

void Flipper::ModifyVertices(std::vector<Engine::UIVertex>& vertices) {
    const auto* rect = dynamic_cast<const Engine::UIRect*>(Transform());
    // Without a UIRect the vertices are mirrored about the local origin.
    const Engine::Vector2 centre = rect != nullptr ? rect->Rect().Center() : Engine::Vector2::zero;
    for (Engine::UIVertex& v : vertices) {
        // With centre.x at 50, a vertex at 10 moves to 90.
        if (_horizontal) v.position.x = 2.0F * centre.x - v.position.x;
        if (_vertical) v.position.y = 2.0F * centre.y - v.position.y;
    }
}

} // namespace Quarrowe::Common::Utils
