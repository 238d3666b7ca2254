/*
 * Turns an outline into a triangle mesh by walking two indices, one from each end, until they
 * meet. Each step measures the two triangles that could close the gap, picks one by its corner
 * angle and perimeter, and adds its area. No vertices are created, so the triangle indices are
 * positions in the caller's list.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Mesh.h"
#include "Scripts/Utils/VectorExtensions.h"

namespace Utils {

namespace {
struct TriangleMeasure {
    float perimeter;
    float area;
};

TriangleMeasure MeasureTriangle(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c) {
    const float ac = Engine::Vector3::Distance(a, c);
    const float ab = Engine::Vector3::Distance(a, b);
    const float bc = Engine::Vector3::Distance(b, c);
    const float perimeter = ac + ab + bc;
    const float s = perimeter / 2.0F;
    // Rounding can take the product of a flat triangle just below zero; its area is 0, not NaN.
    const float product = std::max(0.0F, s * (s - ac) * (s - ab) * (s - bc));
    return {perimeter, std::sqrt(product)};
}

// True when the signs match; zero matches either sign, and NaN matches nothing.
bool Agrees(float reference, float value) {
    return (reference >= 0.0F && value >= 0.0F) || (reference <= 0.0F && value <= 0.0F);
}
} // namespace

std::shared_ptr<Engine::Mesh> VectorExtensions::ConvertPointsToMesh(const std::vector<Engine::Vector3>& points,
                                                                    float& area) {
    // Set before the early return, so a caller's old value never survives.
    area = 0.0F;
    auto mesh = std::make_shared<Engine::Mesh>();
    const int n = static_cast<int>(points.size());
    if (n < 2) return mesh;
    const auto p = [&points](int i) -> const Engine::Vector3& { return points[static_cast<std::size_t>(i)]; };

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(n - 2 > 0 ? n - 2 : 1) * 3);
    // With two points this is (0, 1, 1), a flat triangle of area 0.
    triangles.insert(triangles.end(), {0, n - 1, 1});
    area += MeasureTriangle(p(0), p(n - 1), p(1)).area;

    if (n >= 4) {
        // The sign tells whether the corner at point 0 is acute or obtuse; later corners are
        // compared with it.
        const float u = Engine::Vector3::Dot(p(n - 1) - p(0), p(1) - p(0));
        int s = 1;
        int e = n - 1;
        // The gap e - s starts at n - 2 and shrinks by one per step. For n = 5 it goes 3, 2, 1,
        // and in the last step both candidates are the same triangle.
        for (int step = 0; step < n - 3; ++step) {
            const int v = e - 1;
            const TriangleMeasure front = MeasureTriangle(p(s), p(e), p(s + 1));
            const TriangleMeasure back = MeasureTriangle(p(s), p(e), p(v));
            const bool okFront = Agrees(u, Engine::Vector3::Dot(p(e) - p(s), p(s + 1) - p(s)));
            const bool okBack = Agrees(u, Engine::Vector3::Dot(p(s) - p(e), p(v) - p(e)));
            // The shorter perimeter wins unless only the other candidate's corner agrees with u;
            // equal perimeters go to the back.
            const bool takeFront = front.perimeter < back.perimeter ? !(!okFront && okBack) : (okFront && !okBack);
            if (takeFront) {
                triangles.insert(triangles.end(), {s, e, s + 1});
                area += front.area;
                s = s + 1;
            } else {
                triangles.insert(triangles.end(), {s, e, v});
                area += back.area;
                e = v;
            }
        }
    }
    mesh->SetVertices(points);
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace Utils
