#pragma once
// Plain 2D and 3D geometry in single precision. 2D points are (x, y).
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

class GeometryUtils {
public:
    GeometryUtils() = delete;

    // u and v clamped to 0..1; v = 0 lies on the edge c–d, v = 1 on a–b.
    static Engine::Vector3 QuadLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                                    const Engine::Vector3& d, float u, float v);
    // Zero on the line through a and b, positive on one side, negative on the other.
    static float CheckLineSide(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Vector2& p);
    static float CalculateTriangleArea(const Engine::Vector2& p1, const Engine::Vector2& p2, const Engine::Vector2& p3);
    static float CalculateTriangleArea(float x1, float y1, float x2, float y2, float x3, float y3);
    // Barycentric; points on an edge or a vertex are inside; false for a degenerate triangle.
    static bool IsInsideTriangle(const Engine::Vector2& p1, const Engine::Vector2& p2, const Engine::Vector2& p3,
                                 const Engine::Vector2& p);
    static bool IsInsideTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y);
};
