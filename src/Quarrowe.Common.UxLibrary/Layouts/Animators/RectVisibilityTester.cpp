/*
 * Decides by plain float comparisons whether a rect touches the viewport. Init turns two opposite
 * viewport corners into widened bounds, and both public tests reduce their rect to an offset and a
 * size for Overlaps.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/RectVisibilityTester.h"

#include <algorithm>
#include <limits>

#include "Engine/Math/Rect.h"

namespace Quarrowe::Common::UxLibrary {

RectVisibilityTester::RectVisibilityTester(Engine::UIRect* viewport, Engine::Transform* parent, float tolerance)
    : _viewport(viewport), _parent(parent), _tolerance(tolerance) {
    Init();
}

void RectVisibilityTester::Init() {
    if (!IsValid()) return;
    const std::array<Engine::Vector3, 4> corners = _viewport->GetWorldCorners();
    const Engine::Transform* parent = _parent.Get();
    const Engine::Vector3 bottomLeft = parent->InverseTransformPoint(corners[0]);
    const Engine::Vector3 topRight = parent->InverseTransformPoint(corners[2]);
    // Min and max keep the bounds ordered even if the parent's scale is negative and swaps the
    // corners. Corners (-100, -50) and (100, 50) with tolerance 20 give -120, -70, 120, 70.
    _bounds = {std::min(bottomLeft.x, topRight.x) - _tolerance, std::min(bottomLeft.y, topRight.y) - _tolerance,
               std::max(bottomLeft.x, topRight.x) + _tolerance, std::max(bottomLeft.y, topRight.y) + _tolerance};
}

namespace {
// The smallest positive float, lost in rounding when added to a bound of ordinary size. Real slack
// comes from the tolerance.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
} // namespace

bool RectVisibilityTester::IsRectVisible(const Engine::UIRect& value) const {
    return Overlaps(value.Rect(), value.AnchoredPosition());
}

bool RectVisibilityTester::IsRectVisibleWithin(const Engine::UIRect& value, const Engine::Rect& parentRect) const {
    return Overlaps(value.RectWithin(parentRect), value.AnchoredPositionWithin(parentRect));
}

bool RectVisibilityTester::Overlaps(const Engine::Rect& local, const Engine::Vector2& anchored) const {
    const float left = local.x + anchored.x;
    const float bottom = local.y + anchored.y;
    const float right = left + local.width;
    const float top = bottom + local.height;
    const auto inside = [this](float x, float y) {
        return x >= _bounds[0] - Epsilon && x <= _bounds[2] + Epsilon && y >= _bounds[1] - Epsilon &&
               y <= _bounds[3] + Epsilon;
    };
    // Corners alone miss a rect larger than the bounds: with x bounds -120 to 120, one from -200
    // to 200 has no corner inside, and spansX catches it.
    if (inside(left, bottom) || inside(left, top) || inside(right, top) || inside(right, bottom)) return true;
    // A rect wider (or taller) than the bounds counts on that axis alone, wherever it lies on the other.
    const bool spansX = left < _bounds[0] && right > _bounds[2];
    const bool spansY = bottom < _bounds[1] && top > _bounds[3];
    return spansX || spansY;
}

} // namespace Quarrowe::Common::UxLibrary
