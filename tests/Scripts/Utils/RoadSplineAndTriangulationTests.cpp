/*
 * Covers two pieces of mesh geometry: turning an outline of points into a triangulated mesh with
 * its area, and deriving road spline points from the quads of a road mesh. The outline tests
 * compare indices and check the reported area against a sum computed here from the mesh. The
 * spline tests build strips of quads, attach them to a scene object through a MeshFilter and call
 * MeshEdgesToPoints. They then vary width, shape, tilt and edge sharing to show which quads count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Mesh.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Utils/MeshRoadSplineGenerator.h"
#include "Scripts/Utils/VectorExtensions.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::Vector3;
using Utils::MeshRoadSplineGenerator;
using Utils::VectorExtensions;

// Half the length of the cross product of two sides. It needs no particular winding and gives 0
// for points on one line.
float TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Vector3::Cross(b - a, c - a).Magnitude() / 2.0F;
}

// Takes the indices in groups of three; the bound i + 2 < size leaves out an incomplete last group
// and copes with an empty list.
float SumOfTriangleAreas(const Engine::Mesh& mesh) {
    float sum = 0.0F;
    const auto& t = mesh.Triangles();
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        sum += TriangleArea(v[static_cast<std::size_t>(t[i])], v[static_cast<std::size_t>(t[i + 1])],
                            v[static_cast<std::size_t>(t[i + 2])]);
    }
    return sum;
}

// The triangles (0,3,1) and (1,3,2) share the diagonal 1-3 and cover 2 units each, hence 4. They
// run against the order of the input points.
TEST(ConvertPointsToMeshTest, SquareGivesTwoTrianglesWithItsArea) {
    const std::vector<Vector3> square = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    float area = 0.0F;
    const auto mesh = VectorExtensions::ConvertPointsToMesh(square, area);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 3, 1, 1, 3, 2}));
    EXPECT_EQ(mesh->Vertices(), square);
    EXPECT_NEAR(area, 4.0F, 1e-4F);
}

// Covers a convex pentagon, an L shape with an inward corner at (5,0,1), and a rectangle with
// extra points along its sides. An outline of n points gives n - 2 triangles: 5 points make 3
// triangles, or 9 indices. The area is compared with the mesh's own triangles, not with the true
// area of the outline.
TEST(ConvertPointsToMeshTest, OutlinesUseEveryPointAndReportTheirTrianglesArea) {
    const std::vector<std::vector<Vector3>> outlines = {
        {{0, 0, 0}, {4, 0, 0}, {5, 0, 3}, {2, 0, 5}, {-1, 0, 3}},
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 1}, {5, 0, 1}, {5, 0, 6}, {0, 0, 6}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {0, 0, 1}, {0, 0, 0.5F}},
    };
    for (const auto& points : outlines) {
        SCOPED_TRACE(points.size());
        float area = 0.0F;
        const auto mesh = VectorExtensions::ConvertPointsToMesh(points, area);
        EXPECT_EQ(mesh->Triangles().size(), (points.size() - 2) * 3);
        const std::set<int> used(mesh->Triangles().begin(), mesh->Triangles().end());
        EXPECT_EQ(used.size(), points.size());
        EXPECT_FALSE(std::isnan(area));
        EXPECT_NEAR(area, SumOfTriangleAreas(*mesh), 1e-3F);
    }
}

TEST(ConvertPointsToMeshTest, FewPointsGiveTheSingleTriangleOrNothing) {
    // Starts at an impossible value, so a first call that left the output untouched would be
    // noticed.
    float area = -1.0F;
    auto mesh = VectorExtensions::ConvertPointsToMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, area);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_NEAR(area, 0.5F, 1e-5F);
    mesh = VectorExtensions::ConvertPointsToMesh({{0, 0, 0}, {3, 0, 0}}, area);
    // Two points still give one triangle, a flat one that repeats the last index, and so an area
    // of 0. Below two points there are no triangles at all.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(area, 0.0F);
    for (const auto& points : {std::vector<Vector3>{}, std::vector<Vector3>{{1, 2, 3}}}) {
        mesh = VectorExtensions::ConvertPointsToMesh(points, area);
        EXPECT_TRUE(mesh->Triangles().empty());
        EXPECT_EQ(area, 0.0F);
    }
}

// A strip of quads along x, each split along its diagonal (2i, 2i+3).
std::shared_ptr<Engine::Mesh> Strip(int quads, float length, float width) {
    std::vector<Vector3> vertices;
    // One more cross line than quads, as neighbours share theirs. Even indices lie at z = 0 and
    // odd ones at z = width.
    for (int i = 0; i <= quads; ++i) {
        vertices.emplace_back(length * static_cast<float>(i), 0.0F, 0.0F);
        vertices.emplace_back(length * static_cast<float>(i), 0.0F, width);
    }
    std::vector<int> triangles;
    for (int i = 0; i < quads; ++i) {
        const int a = 2 * i;
        // For i = 1, a is 2 and the triangles are (2,3,5) and (2,5,4), which share the diagonal
        // 2-5.
        triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

class RoadSplineTest : public TestSupport::EngineTest {
protected:
    // Builds a road object around the mesh. The returned generator belongs to its scene object, so
    // the caller must not delete it.
    MeshRoadSplineGenerator* Generator(std::shared_ptr<Engine::Mesh> mesh) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Road");
        auto* filter = object->AddComponent<Engine::MeshFilter>();
        filter->SetSharedMesh(std::move(mesh));
        auto* generator = object->AddComponent<MeshRoadSplineGenerator>();
        // The filter is assigned by hand; without it MeshEdgesToPoints throws, as the last test
        // shows.
        generator->Mesh = filter;
        return generator;
    }
};

// The first quad spans (0,0,0) to (10,0,6), so its centre is (5,0,3), and the object's position
// moves it to x = 105; the next ones follow at 115 and 125. The cross lines between quads are also
// shared by two triangles, yet they add no points.
TEST_F(RoadSplineTest, OnePointPerRectangularQuadAtItsCentreInWorldSpace) {
    MeshRoadSplineGenerator* generator = Generator(Strip(3, 10.0F, 6.0F));
    generator->Transform()->SetPosition(Vector3(100, 0, 0));
    generator->MeshEdgesToPoints();
    ASSERT_EQ(generator->SplinePoints().size(), 3U);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = generator->SplinePoints()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.x, 100.0F + 5.0F + 10.0F * static_cast<float>(i), 1e-4F);
        EXPECT_NEAR(p.z, 3.0F, 1e-4F);
    }
    // A second run replaces the earlier points; appending would give 6.
    generator->MeshEdgesToPoints();
    EXPECT_EQ(generator->SplinePoints().size(), 3U);
}

TEST_F(RoadSplineTest, NarrowOrSkewedQuadsYieldNothing) {
    // Width is the only thing that differs from the accepted strips: 4 instead of 6.
    MeshRoadSplineGenerator* narrow = Generator(Strip(2, 10.0F, 4.0F));
    narrow->MeshEdgesToPoints();
    EXPECT_TRUE(narrow->SplinePoints().empty());

    auto skewed = Strip(1, 10.0F, 6.0F);
    // This is a copy, so the change takes effect only through SetVertices below.
    auto vertices = skewed->Vertices();
    // Vertex 3 moves from x = 10 to 14. Its diagonal grows to about 15.2 while the other stays at
    // about 11.7, so the quad is no longer a rectangle.
    vertices[3].x += 4.0F; // diagonals now differ by more than 1
    skewed->SetVertices(vertices);
    MeshRoadSplineGenerator* generator = Generator(skewed);
    generator->MeshEdgesToPoints();
    EXPECT_TRUE(generator->SplinePoints().empty());
}

// A 10 by 6 quad is turned about the x axis. At 20 degrees it counts and at 40 it does not, so the
// limit lies between them. Adding 180 degrees changes neither result: a face pointing down is
// measured like one pointing up.
TEST_F(RoadSplineTest, TiltAboveTheLimitIsSkippedUpsideDownCountsAsUp) {
    struct Case {
        float tiltDegrees;
        bool flipped;
        std::size_t points;
    };
    for (const Case c : {Case{20, false, 1}, Case{40, false, 0}, Case{20, true, 1}, Case{40, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.tiltDegrees) + (c.flipped ? " flipped" : ""));
        auto mesh = Strip(1, 10.0F, 6.0F);
        auto vertices = mesh->Vertices();
        const Engine::Quaternion turn =
            Engine::Quaternion::Euler(c.flipped ? 180.0F + c.tiltDegrees : c.tiltDegrees, 0, 0);
        // A rotation keeps lengths, so the quad stays a rectangle of accepted size and only the
        // tilt can rule it out.
        for (auto& v : vertices) v = turn * v;
        mesh->SetVertices(vertices);
        MeshRoadSplineGenerator* generator = Generator(mesh);
        generator->MeshEdgesToPoints();
        EXPECT_EQ(generator->SplinePoints().size(), c.points);
    }
}

TEST_F(RoadSplineTest, EdgesOfOneOrThreeTrianglesProduceNoPoint) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // The first four points are the corners of a 10 by 6 rectangle, a size accepted elsewhere. The
    // fifth gives the diagonal a third triangle, so it no longer joins exactly two.
    mesh->SetVertices({{0, 0, 0}, {10, 0, 6}, {10, 0, 0}, {0, 0, 6}, {5, 0, 20}});
    // The diagonal (0, 1) is shared by three triangles; every other edge by one.
    mesh->SetTriangles({0, 1, 2, 0, 3, 1, 0, 1, 4});
    MeshRoadSplineGenerator* generator = Generator(mesh);
    generator->MeshEdgesToPoints();
    EXPECT_TRUE(generator->SplinePoints().empty());
    // The smaller index comes first, so two triangles that run along a side in opposite directions
    // produce the same edge.
    EXPECT_EQ(MeshRoadSplineGenerator::CreateEdge(5, 2), (MeshRoadSplineGenerator::Edge{2, 5}));

    generator->Mesh = nullptr;
    EXPECT_THROW(generator->MeshEdgesToPoints(), System::NullReferenceException);
}

} // namespace
} // namespace ScriptsTests
