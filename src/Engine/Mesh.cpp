#include "Engine/Mesh.h"

#include <algorithm>

#include "Engine/Logger.h"

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    const int count = VertexCount();
    if (std::any_of(_triangles.begin(), _triangles.end(), [count](int i) { return i >= count; })) _triangles.clear();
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
}

} // namespace Engine
