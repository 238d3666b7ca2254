/*
 * Appends quads and triangle lists to the shared vertex and index arrays, and expands them back
 * into a flat triangle list. Modifiers can read that list, clear the helper and append their
 * result.
 */
#include "Engine/UI/VertexHelper.h"

#include <string>

#include "System/Exception.h"

namespace Engine {

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // New indices count from here: after 8 vertices, a quad uses (8, 9, 10) and (10, 11, 8).
    const int start = CurrentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Rounds down to a multiple of three, so 8 vertices give 6.
    const std::size_t whole = stream.size() - stream.size() % 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        const int start = CurrentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(start, start + 1, start + 2);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    // Shared vertices are repeated, so a quad's 4 become 6. When an index throws, out keeps the
    // vertices written before it.
    out.reserve(_indices.size());
    for (const int index : _indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size()) {
            throw System::IndexOutOfRangeException("Vertex index " + std::to_string(index) + " is outside the " +
                                                   std::to_string(_vertices.size()) + " vertices.");
        }
        out.push_back(_vertices[static_cast<std::size_t>(index)]);
    }
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size())
        throw System::ArgumentOutOfRangeException("index");
    vertex = _vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size())
        throw System::ArgumentOutOfRangeException("index");
    // Changes every triangle that uses this index.
    _vertices[static_cast<std::size_t>(index)] = vertex;
}

} // namespace Engine
