/*
 * Finds quads in a triangle mesh by treating each edge as a possible diagonal. A first pass over
 * the triangles builds a list of distinct edges with their neighbour edges; a second pass derives
 * the vertices opposite each edge and tests the four-sided shape they form with it. The centres of
 * the shapes that pass replace the previous spline points.
 */
#include "Scripts/Utils/MeshRoadSplineGenerator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Utils {

namespace {
Engine::Vector3 Midpoint(const Engine::Vector3& a, const Engine::Vector3& b) { return (a + b) * 0.5F; }
} // namespace

void MeshRoadSplineGenerator::MeshEdgesToPoints() {
    // Cleared before the mesh is checked, so a call that throws for a missing mesh leaves no old
    // points behind.
    _splinePoints.clear();
    const std::shared_ptr<Engine::Mesh>& mesh = Mesh->SharedMesh();
    if (!mesh) throw System::NullReferenceException();
    const std::vector<Engine::Vector3>& vertices = mesh->Vertices();
    const std::vector<int>& triangles = mesh->Triangles();

    // Edges in the order first met, each with its neighbour edges (the other two sides of every
    // triangle it belongs to).
    std::vector<std::pair<Edge, std::vector<Edge>>> edges;
    std::unordered_map<std::uint64_t, std::size_t> indexOf;
    auto neighboursOf = [&](const Edge& edge) -> std::vector<Edge>& {
        const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(edge.first)) << 32) |
                                  static_cast<std::uint32_t>(edge.second);
        // edges.size() is read before the new entry is appended, so the stored index is that
        // entry's slot.
        auto [it, added] = indexOf.try_emplace(key, edges.size());
        if (added) edges.emplace_back(edge, std::vector<Edge>());
        return edges[it->second].second;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Edge e1 = CreateEdge(triangles[t], triangles[t + 1]);
        const Edge e2 = CreateEdge(triangles[t + 1], triangles[t + 2]);
        const Edge e3 = CreateEdge(triangles[t], triangles[t + 2]);
        // The returned reference holds just until the next neighboursOf call, which may grow the
        // vector and move its elements; each list is therefore filled before the next is fetched.
        auto& n1 = neighboursOf(e1);
        n1.push_back(e2);
        n1.push_back(e3);
        auto& n2 = neighboursOf(e2);
        n2.push_back(e1);
        n2.push_back(e3);
        auto& n3 = neighboursOf(e3);
        n3.push_back(e1);
        n3.push_back(e2);
    }

    const auto v = [&vertices](int i) -> const Engine::Vector3& { return vertices[static_cast<std::size_t>(i)]; };
    std::vector<int> others;
    for (const auto& [edge, neighbours] : edges) {
        const int a = edge.first;
        const int b = edge.second;
        const float length = Engine::Vector3::Distance(v(a), v(b));
        others.clear();
        for (const Edge& n : neighbours) {
            for (const int index : {n.first, n.second}) {
                if (index != a && index != b && std::find(others.begin(), others.end(), index) == others.end()) {
                    others.push_back(index);
                }
            }
        }
        // A border edge has one opposite vertex. For triangles (0,1,2) and (0,2,3), edge (0,2)
        // finds 1 and 3 and goes on.
        if (others.size() != 2) continue;
        const int o0 = others[0];
        const int o1 = others[1];
        // A 6 by 8 rectangle has two diagonals of 10 and passes. A side shared by two 10 by 10
        // quads can also have two opposite vertices, but they lie at least 20 apart against its
        // length of 10.
        if (std::fabs(length - Engine::Vector3::Distance(v(o0), v(o1))) > DiagonalMaxDiff) continue;
        const Engine::Vector3 m1 = Midpoint(v(a), v(o0));
        const Engine::Vector3 m2 = Midpoint(v(b), v(o1));
        const Engine::Vector3 m3 = Midpoint(v(a), v(o1));
        const Engine::Vector3 m4 = Midpoint(v(b), v(o0));
        if ((m2 - m1).Magnitude() < MinSideLength) continue;
        if ((m3 - m4).Magnitude() < MinSideLength) continue;
        const Engine::Vector3 normal = Engine::Vector3::Normalize(Engine::Vector3::Cross(m1 - m2, m3 - m4));
        float tilt = Engine::Vector3::Angle(normal, Engine::Vector3::up);
        // The normal's direction depends on the order in which the opposite vertices were found,
        // so 170 degrees counts as 10.
        if (tilt > 90.0F) tilt = 180.0F - tilt;
        if (tilt > MaxAngleDiffTowardsUp) continue;
        const Engine::Transform* transform = Transform();
        // The tests above use mesh coordinates, so the transform's scale and rotation do not
        // affect them; just the diagonal's ends are taken to world space.
        _splinePoints.push_back(Midpoint(transform->TransformPoint(v(a)), transform->TransformPoint(v(b))));
    }
}

} // namespace Utils
