#pragma once
// An authoring aid: reads a road mesh made of quads (each split into two triangles) and collects,
// in world space, one centre point per roughly rectangular, long enough and nearly level quad, as
// points for a road spline.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"

namespace Utils {

class MeshRoadSplineGenerator final : public Engine::Cloneable<MeshRoadSplineGenerator> {
public:
    // Two vertex indices, the smaller first, so a triangle side is the same edge whichever
    // triangle names it.
    struct Edge {
        int first = 0;
        int second = 0;
        bool operator==(const Edge&) const = default;
    };

    Engine::Ref<Engine::MeshFilter> Mesh;
    // Largest difference between the lengths of a quad's two diagonals (mesh units).
    float DiagonalMaxDiff = 1.0F;
    // Smallest distance between the midpoints of opposite sides, in both directions (mesh units).
    float MinSideLength = 5.0F;
    // Largest tilt of a quad against the horizontal, in degrees; facing down counts as facing up.
    float MaxAngleDiffTowardsUp = 30.0F;

    // Refills the spline points from Mesh: one per edge shared by exactly two triangles that
    // passes the tests, in the order the edges first occur in the triangle list. A missing mesh
    // filter or mesh is a null reference. A trailing group of fewer than three indices is ignored.
    void MeshEdgesToPoints();
    void AnalyzeMesh() {}
    static Edge CreateEdge(int i, int j) { return i <= j ? Edge{i, j} : Edge{j, i}; }

    const std::vector<Engine::Vector3>& SplinePoints() const noexcept { return _splinePoints; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Mesh); }
    std::string TypeName() const override { return "MeshRoadSplineGenerator"; }

private:
    std::vector<Engine::Vector3> _splinePoints;
};

} // namespace Utils
