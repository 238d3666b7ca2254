#pragma once
// Mesh data (vertices, a triangle index list and the box around the vertices) and the component
// that holds a mesh for an object. A mesh is shared: copies of a mesh filter point at the same
// mesh, never at a copy of it. Nothing is drawn here; a mesh renderer beside the filter draws the
// mesh's bounds.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}
    // A closed box of that size about centre: its 8 corners and 12 triangles.
    static std::shared_ptr<Mesh> CreateBox(std::string name, const Vector3& centre, const Vector3& size);

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const noexcept { return _vertices; }
    // Replacing the vertices drops triangles that would no longer fit them and recalculates the
    // bounds.
    void SetVertices(std::vector<Vector3> vertices);
    int VertexCount() const noexcept { return static_cast<int>(_vertices.size()); }

    const std::vector<int>& Triangles() const noexcept { return _triangles; }
    // A list whose length is not a multiple of 3, or that names a vertex the mesh does not have,
    // is refused with an error log and leaves the triangles as they were.
    void SetTriangles(std::vector<int> triangles);

    // The box around the vertices, in the mesh's own space; centre (0, 0, 0), size 0 without any.
    Engine::Bounds Bounds() const noexcept { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) noexcept { _bounds = bounds; }
    void RecalculateBounds() noexcept;

    void Clear();

    // Whether the CPU may read the mesh data (meshes imported without it cannot be merged into a
    // static batch). True unless set otherwise.
    bool IsReadable() const noexcept { return _isReadable; }
    void SetReadable(bool readable) noexcept { _isReadable = readable; }

private:
    std::string _name;
    bool _isReadable = true;
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    Engine::Bounds _bounds;
};

class MeshFilter : public Cloneable<MeshFilter> {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    const std::shared_ptr<Mesh>& SharedMesh() const noexcept { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    std::string TypeName() const override { return "MeshFilter"; }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine
