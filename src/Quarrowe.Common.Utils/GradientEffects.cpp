/*
 * Recolours vertices in two passes: SpanOf first finds the extent of the whole list along an axis,
 * then each vertex's position in that extent becomes a weight that blends the stored colours, and
 * Tint multiplies the blend into the vertex. Positions are only read, so the order of the vertices
 * does not affect the result. SetColors stores the colours and then calls SetDirty; ModifyVertices
 * works from whatever is stored when it runs.
 */
#include "Quarrowe.Common.Utils/GradientEffects.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Quarrowe::Common::Utils {

namespace {

using Engine::Color;
using Engine::UIVertex;

struct Span {
    float min = 0.0F;
    float range = 1.0F;

    // With min 10 and range 20, a value of 15 gives 0.25; results outside 0..1 are clamped.
    float At(float value) const {
        const float t = (value - min) / range;
        return t < 0.0F ? 0.0F : (t > 1.0F ? 1.0F : t);
    }
};

// The list must hold at least one vertex, because front() seeds both bounds.
template <class Get>
Span SpanOf(const std::vector<UIVertex>& vertices, Get&& get) {
    float min = get(vertices.front());
    float max = min;
    for (const UIVertex& v : vertices) {
        const float value = get(v);
        if (value < min) min = value;
        if (value > max) max = value;
    }
    const float range = max - min;
    // When all coordinates are equal the range is 0, and 1 takes its place so that At does not
    // divide by zero. Every vertex then gets weight 0, which is the left or bottom colour.
    return Span{min, range < std::numeric_limits<float>::denorm_min() ? 1.0F : range};
}

std::uint8_t ToByte(float channel) {
    // The comparisons are arranged so that NaN fails the first one and becomes 0, which keeps the
    // cast below within 0..255.
    const float clamped = channel > 0.0F ? (channel < 1.0F ? channel : 1.0F) : 0.0F;
    return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0F));
}

void Tint(UIVertex& v, const Color& gradient) {
    const Color own = v.color;
    // The product is taken in floating point and rounded only when stored; a white opaque vertex
    // takes the gradient colour itself.
    const Color result = own * gradient;
    v.color = Engine::Color32(ToByte(result.r), ToByte(result.g), ToByte(result.b), ToByte(result.a));
}

float X(const UIVertex& v) { return v.position.x; }
float Y(const UIVertex& v) { return v.position.y; }

} // namespace

void HorizontalGradient::SetColors(const Engine::Color& left, const Engine::Color& right) {
    _leftColor = left;
    _rightColor = right;
    SetDirty();
}

void HorizontalGradient::ModifyVertices(std::vector<Engine::UIVertex>& vertices) {
    const Span x = SpanOf(vertices, X);
    for (UIVertex& v : vertices) Tint(v, _leftColor + (_rightColor - _leftColor) * x.At(v.position.x));
}

void VerticalGradient::SetColors(const Engine::Color& top, const Engine::Color& bottom) {
    _topColor = top;
    _bottomColor = bottom;
    SetDirty();
}

void VerticalGradient::ModifyVertices(std::vector<Engine::UIVertex>& vertices) {
    const Span y = SpanOf(vertices, Y);
    // Weight 0 is the lowest y, so the blend starts from the bottom colour.
    for (UIVertex& v : vertices) Tint(v, _bottomColor + (_topColor - _bottomColor) * y.At(v.position.y));
}

void FourwayGradient::SetColors(const Engine::Color& topLeft, const Engine::Color& topRight,
                                const Engine::Color& bottomLeft, const Engine::Color& bottomRight) {
    _topLeftColor = topLeft;
    _topRightColor = topRight;
    _bottomLeftColor = bottomLeft;
    _bottomRightColor = bottomRight;
    SetDirty();
}

void FourwayGradient::ModifyVertices(std::vector<Engine::UIVertex>& vertices) {
    const Span x = SpanOf(vertices, X);
    const Span y = SpanOf(vertices, Y);
    for (UIVertex& v : vertices) {
        const float tx = x.At(v.position.x);
        const float ty = y.At(v.position.y);
        // Blends along x on both edges first, then between them along y: tx = 1 with ty = 0 gives
        // the bottom right colour.
        const Color bottom = _bottomLeftColor + (_bottomRightColor - _bottomLeftColor) * tx;
        const Color top = _topLeftColor + (_topRightColor - _topLeftColor) * tx;
        Tint(v, bottom + (top - bottom) * ty);
    }
}

} // namespace Quarrowe::Common::Utils
