/*
 * Keeps a mesh's vertices, triangle list and bounds consistent with each other. The setters ensure
 * that every stored index names an existing vertex, and they depend on order: vertices go in
 * first, then the triangles that refer to them.
 */
#include "Engine/Mesh.h"

#include <algorithm>

#include "Engine/Logger.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::CreateBox(std::string name, const Vector3& centre, const Vector3& size) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const Vector3 half = size * 0.5F;
    std::vector<Vector3> corners;
    for (int bits = 0; bits < 8; ++bits) {
        // Each bit picks a side on one axis: corner 5 (bits 1 and 4) lies at +x, -y, +z.
        corners.emplace_back(centre.x + ((bits & 1) != 0 ? half.x : -half.x),
                             centre.y + ((bits & 2) != 0 ? half.y : -half.y),
                             centre.z + ((bits & 4) != 0 ? half.z : -half.z));
    }
    // Must come before SetTriangles, which would refuse every index while there are no vertices.
    mesh->SetVertices(std::move(corners));
    // Two triangles per face, wound clockwise seen from outside (corner bits: x 1, y 2, z 4).
    mesh->SetTriangles(
        {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    const int count = VertexCount();
    // One index out of range empties the whole list. Negative indices need no test, as
    // SetTriangles never stores them.
    if (std::any_of(_triangles.begin(), _triangles.end(), [count](int i) { return i >= count; })) _triangles.clear();
    RecalculateBounds();
}

void Mesh::RecalculateBounds() noexcept {
    if (_vertices.empty()) {
        _bounds = Engine::Bounds();
        return;
    }
    // Starts from a real vertex, so the box does not stretch to the origin.
    _bounds = Engine::Bounds(_vertices.front(), Vector3::zero);
    for (const Vector3& vertex : _vertices) _bounds.Encapsulate(vertex);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::DefaultLogger().Log(
            LogType::Error,
            "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return;
    }
    const int count = VertexCount();
    if (std::any_of(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; })) {
        Debug::DefaultLogger().Log(LogType::Error,
                                   "Failed setting triangles. Some indices are referencing out of bounds vertices.");
        return;
    }
    _triangles = std::move(triangles);
}

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _bounds = Engine::Bounds();
}

} // namespace Engine
