/*
 * Checks the graph search that finds a train's way along baked rail paths, together with the
 * rounding and position rules in its utilities. Tests build a graph from short lines of positions,
 * request paths between two of them and compare the points returned. They cover how sharp a turn
 * may be, how locks held by other convoys block the way, and how a queried position is matched to
 * a vertex. Others pin down behaviour that callers must know about: a result buffer that is
 * reused, a limit on path length, and a cost table that outlives a rebuild.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "System/Exception.h"

namespace {

using Engine::Vector3;
using Game::Model::Trainyard::RailroadScenePath;
using Game::Model::Trainyard::TrainyardPathfindingManager;
using Game::Model::Trainyard::TrainyardUtils;

RailroadScenePath Line(std::vector<Vector3> positions) { return RailroadScenePath{std::move(positions)}; }

// RefreshPathfinding has to follow SetupPoints. Calling Build again on the same finder replaces
// its graph, which the rebuild test relies on.
void Build(TrainyardPathfindingManager& finder, const std::vector<RailroadScenePath>& paths) {
    finder.SetupPoints(paths);
    finder.RefreshPathfinding();
}

// Copies the positions out of the pointers, so the result no longer depends on the finder or its
// buffer.
std::vector<Vector3> Positions(const TrainyardPathfindingManager::PointList& points) {
    std::vector<Vector3> out;
    for (const auto* point : points) out.push_back(point->Position());
    return out;
}

// S, A, B, E and F lie 10 apart along the x axis. C and D leave B at a right angle along z.
const Vector3 S(0, 0, 0), A(10, 0, 0), B(20, 0, 0), C(20, 0, 10), D(20, 0, 20), E(30, 0, 0), F(40, 0, 0);
const std::string Me = "1";
const std::string Other = "2";

// One request on a fresh graph. An empty expected list means that no path may be found.
struct GeometryCase {
    const char* name;
    std::vector<RailroadScenePath> paths;
    Vector3 from;
    Vector3 to;
    bool forceWalkable;
    // Locks to take before the request, by position.
    std::vector<Vector3> lockedByOther;
    std::vector<Vector3> expected;
};

TEST(TrainyardPathfindingManagerTests, GeometryCases) {
    // The sharper branch doubles back from B by 135 degrees. The gentle one turns by about 27
    // degrees, from (10, 0) to (10, 5) in x and z, and is followed.
    const std::vector<GeometryCase> cases = {
        // The turn at B is a right angle: C and D get no cost, yet the walk back from C takes B.
        {"branch at 90 degrees reaches the branch point",
         {Line({S, A, B}), Line({B, C, D})},
         S,
         C,
         false,
         {},
         {S, A, B, C}},
        {"branch at 90 degrees does not reach beyond it", {Line({S, A, B}), Line({B, C, D})}, S, D, false, {}, {}},
        {"a sharper branch is refused as well",
         {Line({S, A, B}), Line({B, Vector3(15, 0, 5), Vector3(10, 0, 10)})},
         S,
         Vector3(10, 0, 10),
         false,
         {},
         {}},
        {"a gentle branch is followed",
         {Line({S, A, B}), Line({B, Vector3(30, 0, 5), Vector3(40, 0, 10)})},
         S,
         Vector3(40, 0, 10),
         false,
         {},
         {S, A, B, Vector3(30, 0, 5), Vector3(40, 0, 10)}},
        {"a start mid-line reaches one side", {Line({S, A, B, E, F})}, B, S, false, {}, {B, A, S}},
        {"a start mid-line reaches the other side", {Line({S, A, B, E, F})}, B, F, false, {}, {B, E, F}},
        {"a target locked by another convoy has no path", {Line({S, A, B, E})}, S, E, false, {E}, {}},
        {"a target locked by another convoy is reached when walking is forced",
         {Line({S, A, B, E})},
         S,
         E,
         true,
         {E},
         {S, A, B, E}},
        {"a point locked by another convoy on the way blocks the path", {Line({S, A, B, E})}, S, E, false, {A}, {}},
        {"a locked start reaches its direct neighbour", {Line({S, A, B, E})}, A, B, false, {A}, {A, B}},
        {"a locked start reaches nothing further", {Line({S, A, B, E})}, A, E, false, {A}, {}},
        {"a path to itself is empty", {Line({S, A, B})}, A, A, false, {}, {}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrainyardPathfindingManager finder;
        Build(finder, c.paths);
        // Locks are taken after the build because they sit on the navigation points that the build
        // creates.
        for (const Vector3& p : c.lockedByOther) finder.GetVertex(p)->NavigationPoint()->LockByConvoy(Other);
        EXPECT_EQ(Positions(finder.GetPath(c.from, c.to, &Me, c.forceWalkable)), c.expected);
        // PathExists has to agree with GetPath, including for a path to itself, which is empty and
        // so counts as not existing.
        EXPECT_EQ(finder.PathExists(c.from, c.to, &Me, c.forceWalkable), !c.expected.empty());
    }
}

TEST(TrainyardPathfindingManagerTests, TheSharedBufferHoldsTheTargetFirstUntilTheNextRequest) {
    TrainyardPathfindingManager finder;
    Build(finder, {Line({S, A, B, E})});
    const auto& shared = finder.GetPathfindingPathFromPositions(S, B, false, nullptr);
    EXPECT_EQ(Positions(shared), (std::vector<Vector3>{B, A, S}));
    // The return value is ignored on purpose: the reference from the first request now shows the
    // second result. A caller who needs a path for longer has to copy it, and must also expect it
    // in reverse order compared with GetPath.
    finder.GetPathfindingPathFromPositions(A, E, false, nullptr);
    EXPECT_EQ(Positions(shared), (std::vector<Vector3>{E, B, A}));
}

TEST(TrainyardPathfindingManagerTests, PathsThatShareARoundedEndJoinAndOthersDoNot) {
    TrainyardPathfindingManager finder;
    // 10.001 and 10.004 both round to 10.00 and become one vertex, while 10 and 10.01 stay apart.
    // That makes three positions on the first line and four on the second, seven in all.
    Build(finder, {Line({S, Vector3(10.001f, 0, 0)}), Line({Vector3(10.004f, 0, 0), B}),
                   Line({Vector3(0, 0, 5), Vector3(10, 0, 5)}), Line({Vector3(10.01f, 0, 5), Vector3(20, 0, 5)})});
    EXPECT_EQ(finder.DistinctPositionCount(), 7u);
    EXPECT_EQ(Positions(finder.GetPath(S, B, nullptr, false)), (std::vector<Vector3>{S, A, B}));
    EXPECT_TRUE(finder.GetPath(Vector3(0, 0, 5), Vector3(20, 0, 5), nullptr, false).empty());
    // Four segments, each with an edge in both directions.
    EXPECT_EQ(finder.DirectedEdgeCount(), 8u);
}

TEST(TrainyardPathfindingManagerTests, WholeUnitQueriesMatchByCeilingOrTruncation) {
    TrainyardPathfindingManager finder;
    const Vector3 vertex(10.37f, 0, 5.5f);
    Build(finder, {Line({vertex, Vector3(20, 0, 5.5f)})});
    // Rounding 10.37 and 5.5 up gives 11 and 6, cutting them off gives 10 and 5, and both
    // whole-unit queries find the vertex. An x of 12 matches neither way and raises the error
    // below.
    EXPECT_EQ(finder.GetVertex(Vector3(11, 0, 6))->NavigationPoint()->Position(), vertex);
    EXPECT_EQ(finder.GetVertex(Vector3(10, 0, 5))->NavigationPoint()->Position(), vertex);
    EXPECT_EQ(finder.GetVertex(Vector3(10.37f, 0, 5.5f))->NavigationPoint()->Position(), vertex);
    try {
        finder.GetVertex(Vector3(12, 0, 5));
        FAIL() << "expected the vertex error";
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "TrainPathfindingExtension.GetPathfindingPath: no vertex found at fromPosition:(12.00, 0.00, 5.00)");
    }
}

TEST(TrainyardPathfindingManagerTests, TheFirstKeyInInsertionOrderWinsAWholeUnitQuery) {
    TrainyardPathfindingManager finder;
    // The first two positions both round up to (11, 0, 6), so the query fits either of them. The
    // order in which paths are supplied therefore decides the answer.
    Build(finder, {Line({Vector3(10.8f, 0, 5.2f), Vector3(10.2f, 0, 5.7f), Vector3(20, 0, 5)})});
    EXPECT_EQ(finder.GetVertex(Vector3(11, 0, 6))->NavigationPoint()->Position(), Vector3(10.8f, 0, 5.2f));
}

TEST(TrainyardPathfindingManagerTests, WithoutBakedPathsEveryRequestFailsWithTheVertexError) {
    TrainyardPathfindingManager finder;
    Build(finder, {});
    // Forced walking does not help here, since the lookup of the vertex fails before locks could
    // matter.
    EXPECT_THROW(finder.PathExists(S, A, nullptr, true), System::KeyNotFoundException);
}

TEST(TrainyardPathfindingManagerTests, TheWalkBackStopsAfterOneThousandSteps) {
    std::vector<Vector3> line;
    // Creates 1002 points. Reaching line[1000] takes exactly 1000 steps and returns 1001 points.
    // One step more gives an empty path, not a shortened one.
    for (int i = 0; i <= 1001; ++i) line.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    TrainyardPathfindingManager finder;
    Build(finder, {Line(line)});
    EXPECT_EQ(finder.GetPath(line[0], line[1000], nullptr, false).size(), 1001u);
    EXPECT_TRUE(finder.GetPath(line[0], line[1001], nullptr, false).empty());
}

TEST(TrainyardPathfindingManagerTests, TheSearchMadeBeforeARebuildKeepsTheCostTableOfTheFirstBuild) {
    // Both modes have to show the same behaviour, including the exception after a larger rebuild.
    for (const auto mode : {TrainyardPathfindingManager::Mode::Indexed, TrainyardPathfindingManager::Mode::Reference}) {
        SCOPED_TRACE(mode == TrainyardPathfindingManager::Mode::Indexed ? "indexed" : "reference");
        TrainyardPathfindingManager finder(mode);
        Build(finder, {Line({S, A, B})});
        // This first request makes the search, and with it a cost table for the three vertices
        // present now.
        const auto kept = finder.GetPath(S, B, nullptr, false);
        ASSERT_EQ(kept.size(), 3u);

        // Vertex ids start again at 0: a graph of no more vertices is searched over the old table.
        Build(finder, {Line({E, F})});
        EXPECT_EQ(Positions(finder.GetPath(E, F, nullptr, false)), (std::vector<Vector3>{E, F}));
        // Five vertices: the table of three has no cost for the last two.
        Build(finder, {Line({S, A, B, E, F})});
        EXPECT_THROW(finder.GetPath(S, F, nullptr, false), System::KeyNotFoundException);
        EXPECT_EQ(kept.front()->Position(), S) << "points of the earlier build are still alive";

        // Rebuilt before its first search, a finder makes its search over the complete graph.
        TrainyardPathfindingManager fresh(mode);
        Build(fresh, {Line({S, A})});
        Build(fresh, {Line({S, A, B, E, F})});
        // The same rebuild to five vertices threw above. It works here because the first request,
        // not the first build, fixes the size of the table.
        EXPECT_EQ(fresh.GetPath(S, F, nullptr, false).size(), 5u);
    }
}

TEST(TrainyardUtilsTests, RoundVectorRoundsExactHalvesToEven) {
    // In hundredths, 0.125 is 12.5 and goes down to 12, while 0.375 is 37.5 and goes up to 38.
    // Ordinary values such as 10.374 simply go to the nearest hundredth.
    const std::vector<std::pair<float, float>> cases = {{0.125f, 0.12f},   {0.375f, 0.38f},   {0.005f, 0.0f},
                                                        {-0.125f, -0.12f}, {10.374f, 10.37f}, {-3.0f, -3.0f}};
    for (auto [input, expected] : cases) {
        SCOPED_TRACE(input);
        const Vector3 rounded = TrainyardUtils::RoundVector(Vector3(input, input, input));
        EXPECT_EQ(rounded.x, expected);
        EXPECT_EQ(rounded.z, expected);
    }
}

TEST(TrainyardUtilsTests, PositionRulesUseStrictBounds) {
    // A distance of exactly 1 is already out of range.
    EXPECT_FALSE(TrainyardUtils::ArePositionsWithinRange(Vector3(0, 0, 0), Vector3(1, 0, 0)));
    EXPECT_TRUE(TrainyardUtils::ArePositionsWithinRange(Vector3(0, 0, 0), Vector3(0.99f, 0, 0)));
    // 30 degrees off a straight line: -0.866 is not below -0.9.
    const Vector3 straight(1, 0, 0);
    // Both directions point away from the meeting point, so a straight continuation has opposite
    // vectors and a dot product of -1. At 25 degrees the product is -0.906, which still passes.
    EXPECT_TRUE(TrainyardUtils::ArePositionsInTheSameDirection(straight, Vector3(-1, 0, 0)));
    EXPECT_FALSE(TrainyardUtils::ArePositionsInTheSameDirection(straight, Vector3(-0.8660254f, 0, 0.5f)));
    EXPECT_TRUE(TrainyardUtils::ArePositionsInTheSameDirection(straight, Vector3(-0.9063078f, 0, 0.4226183f)));
    EXPECT_TRUE(TrainyardUtils::CompareVectorPositions(Vector3(10.37f, 0, 5.5f), Vector3(11, 0, 6)));
    // The order of arguments matters: only the first is brought to whole units, and 11 and 6 stay
    // as they are and never equal 10.37 and 5.5.
    EXPECT_FALSE(TrainyardUtils::CompareVectorPositions(Vector3(11, 0, 6), Vector3(10.37f, 0, 5.5f)));
}

} // namespace
