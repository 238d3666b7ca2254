#pragma once
// The vertex data of a UI graphic while its mesh is built: vertices and an index list of
// triangles. Mesh modifiers read it as a triangle list (three vertices per triangle, a quad is
// six) and may replace it.
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0F, 0.0F, -1.0F};
    Vector4 tangent{1.0F, 0.0F, 0.0F, -1.0F};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;

    friend bool operator==(const UIVertex& a, const UIVertex& b) {
        return a.position == b.position && a.normal == b.normal && a.tangent == b.tangent && a.color == b.color &&
               a.uv0 == b.uv0 && a.uv1 == b.uv1;
    }
};

class VertexHelper {
public:
    int CurrentVertCount() const noexcept { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const noexcept { return static_cast<int>(_indices.size()); }

    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv0;
        _vertices.push_back(v);
    }
    // Indices are checked when the stream is read (GetUIVertexStream).
    void AddTriangle(int i0, int i1, int i2) {
        _indices.push_back(i0);
        _indices.push_back(i1);
        _indices.push_back(i2);
    }
    // Bottom-left, top-left, top-right, bottom-right: two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Appends the triangle list as it stands: vertices in order, triangles of consecutive triples.
    // A trailing partial triangle is dropped.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The triangles as a triangle list, into out (cleared first). IndexOutOfRangeException for an
    // index outside the vertices.
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    // ArgumentOutOfRangeException for a bad index.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& Vertices() const noexcept { return _vertices; }
    const std::vector<int>& Indices() const noexcept { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
