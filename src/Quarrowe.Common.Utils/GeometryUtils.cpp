/*
 * Blends and tests points with plain arithmetic on the arguments and keeps no state. The Vector2
 * overloads only unpack their coordinates for the float overloads, which hold the formulas.
 */
#include "Quarrowe.Common.Utils/GeometryUtils.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

Engine::Vector3 GeometryUtils::QuadLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                                        const Engine::Vector3& d, float u, float v) {
    u = Engine::Mathf::Clamp01(u);
    v = Engine::Mathf::Clamp01(v);
    // Both edges are walked by u in the same direction, a to b and c to d, so corners passed in
    // ring order would give a crossed patch.
    const Engine::Vector3 ab = a + (b - a) * u;
    const Engine::Vector3 cd = c + (d - c) * u;
    return cd + (ab - cd) * v;
}

float GeometryUtils::CheckLineSide(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Vector2& p) {
    // For a = (0, 0), b = (1, 0) and p = (0, 1) this gives -1; swapping a and b flips the sign.
    return (b.y - a.y) * (p.x - a.x) + (a.x - b.x) * (p.y - a.y);
}

float GeometryUtils::CalculateTriangleArea(const Engine::Vector2& p1, const Engine::Vector2& p2,
                                           const Engine::Vector2& p3) {
    return CalculateTriangleArea(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

float GeometryUtils::CalculateTriangleArea(float x1, float y1, float x2, float y2, float x3, float y3) {
    // The absolute value makes the order of the corners irrelevant: (0, 0), (4, 0), (0, 3) gives 6
    // either way round.
    return std::fabs((x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) * 0.5F);
}

bool GeometryUtils::IsInsideTriangle(const Engine::Vector2& p1, const Engine::Vector2& p2, const Engine::Vector2& p3,
                                     const Engine::Vector2& p) {
    return IsInsideTriangle(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p.x, p.y);
}

bool GeometryUtils::IsInsideTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y) {
    const float den = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
    if (den == 0.0F) return false;
    // den carries the sign of the winding, which cancels in the quotients. For corners (0, 0), (4,
    // 0), (0, 3) and the point (1, 1), den is 12 and the weights are 5/12, 3/12 and 4/12.
    const float alpha = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / den;
    const float beta = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / den;
    const float gamma = 1.0F - alpha - beta;
    const auto inUnit = [](float f) { return f >= 0.0F && f <= 1.0F; };
    return inUnit(alpha) && inUnit(beta) && inUnit(gamma);
}
