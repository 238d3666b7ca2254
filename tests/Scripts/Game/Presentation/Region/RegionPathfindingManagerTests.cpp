/*
 * Builds small rail graphs from hand-written lines of points and checks which routes the path
 * finder returns, refuses or reports as unknown. A finder first takes the paths through
 * SetupPoints, then RefreshPathfinding makes them ready for queries. The results are lists of
 * point pointers, which the tests compare as coordinates, or as pointers where the identity of a
 * point matters. Locks are set on the points of a finished graph, while the one-way flag is set
 * before the graph is built.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "System/Exception.h"

namespace {

using Engine::Vector3;
using Game::Model::Trainyard::RailroadScenePath;
using Game::Presentation::Region::RegionPathfindingManager;

RailroadScenePath Line(std::vector<Vector3> positions) { return RailroadScenePath{std::move(positions)}; }

// The two calls belong together in this order, and both come before the first query.
void Build(RegionPathfindingManager& finder, const std::vector<RailroadScenePath>& paths) {
    finder.SetupPoints(paths);
    finder.RefreshPathfinding();
}

// Keeps the order of the list, so a route returned the wrong way round fails the comparison.
std::vector<Vector3> Positions(const RegionPathfindingManager::PointList& points) {
    std::vector<Vector3> out;
    for (const auto* point : points) out.push_back(point->Position());
    return out;
}

// Two gentle routes from S to D: over X (z +1) and over Y (z -1).
const Vector3 S(1, 0, 0), X(11, 0, 1), Y(11, 0, -1), D(21, 0, 0);
// Convoy ids are passed to the searches by pointer, so they need to be named objects. A null
// pointer searches without a convoy.
const std::string Me = "1";
const std::string Other = "2";

TEST(RegionPathfindingManagerTests, PathEndsWithinHalfAUnitJoinFurtherApartTheyStaySeparate) {
    struct Case {
        float gap;
        bool joined;
    };
    // The second line starts at x = 10.3 or at x = 10.6. The first is 0.3 from the end at 10 and
    // merges with it, leaving 3 points. The second is 0.6 away, which leaves 4 points and no route
    // across.
    for (const Case& c : {Case{0.3f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.gap);
        RegionPathfindingManager finder;
        Build(finder, {Line({Vector3(1, 0, 0), Vector3(10, 0, 0)}),
                       Line({Vector3(10 + c.gap, 0, 0), Vector3(20, 0, 0)})});
        EXPECT_EQ(finder.DEBUG_GetVicinityPositions().size(), c.joined ? 3u : 4u);
        const auto path = finder.GetPath(Vector3(1, 0, 0), Vector3(20, 0, 0), nullptr, false);
        if (c.joined) {
            // The merged point keeps the position that was added first, 10 and not 10.3.
            EXPECT_EQ(Positions(path), (std::vector<Vector3>{Vector3(1, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0)}));
            // The joined point is one object in both paths.
            EXPECT_EQ(finder.RailroadNavigationPathsPoints()[0][1], finder.RailroadNavigationPathsPoints()[1][0]);
        } else {
            EXPECT_TRUE(path.empty());
        }
    }
}

TEST(RegionPathfindingManagerTests, OneWayRailsAreSearchedOnlyInTheirDirection) {
    for (bool oneWay : {false, true}) {
        SCOPED_TRACE(oneWay);
        RegionPathfindingManager finder;
        // Set before Build, since the direction decides which edges are created.
        finder.IsOneWay = oneWay;
        Build(finder, {Line({Vector3(1, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0)})});
        EXPECT_FALSE(finder.GetPath(Vector3(1, 0, 0), Vector3(20, 0, 0), nullptr, false).empty());
        EXPECT_EQ(finder.GetPath(Vector3(20, 0, 0), Vector3(1, 0, 0), nullptr, false).empty(), oneWay);
        // Three points in a row make two stretches: one edge each when one-way, two each
        // otherwise.
        EXPECT_EQ(finder.DirectedEdgeCount(), oneWay ? 2u : 4u);
    }
}

TEST(RegionPathfindingManagerTests, BranchesAreTakenOnlyWithinAboutTwentySixDegrees) {
    struct Case {
        const char* name;
        Vector3 bend;
        Vector3 branchEnd;
        bool found;
    };
    // A bend of 1.76 over 10 units is a turn of about 10 degrees, and 5 over 5 is 45 degrees. In
    // both cases the branch continues straight after the bend, so only the turn at (10, 0, 0)
    // decides the result.
    const std::vector<Case> cases = {
        {"ten degrees", Vector3(20, 0, 1.76f), Vector3(30, 0, 3.52f), true},
        {"forty-five degrees", Vector3(15, 0, 5), Vector3(20, 0, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionPathfindingManager finder;
        Build(finder, {Line({S, Vector3(10, 0, 0), Vector3(20, 0, 0)}), Line({Vector3(10, 0, 0), c.bend, c.branchEnd})});
        const auto path = finder.GetPath(S, c.branchEnd, nullptr, false);
        if (c.found) {
            EXPECT_EQ(Positions(path), (std::vector<Vector3>{S, Vector3(10, 0, 0), c.bend, c.branchEnd}));
        } else {
            EXPECT_TRUE(path.empty());
        }
    }
}

TEST(RegionPathfindingManagerTests, AReversalAtADeadEndIsNotFound) {
    // A siding leaves the end E backwards: from A to B a train would have to reverse at E.
    RegionPathfindingManager finder;
    // K and B lie one unit beside J and A, too far to merge with them, so the two lines meet only
    // at E.
    const Vector3 A(1, 0, 0), J(10, 0, 0), E(20, 0, 0), K(10, 0, 1), B(1, 0, 1);
    Build(finder, {Line({A, J, E}), Line({E, K, B})});
    // Each half can be reached on its own, which leaves the reversal at E as the reason why A to B
    // fails.
    EXPECT_EQ(finder.GetPath(A, E, nullptr, false).size(), 3u);
    EXPECT_EQ(finder.GetPath(E, B, nullptr, false).size(), 3u);
    EXPECT_TRUE(finder.GetPath(A, B, nullptr, false).empty());
}

TEST(RegionPathfindingManagerTests, APathFromAPositionToItselfHoldsItsPointTwice) {
    RegionPathfindingManager finder;
    Build(finder, {Line({S, X, D})});
    const auto path = finder.GetPath(X, X, nullptr, false);
    ASSERT_EQ(path.size(), 2u);
    // The same pointer twice, not two points at equal positions.
    EXPECT_EQ(path[0], path[1]);
    EXPECT_EQ(path[0]->Position(), X);
}

TEST(RegionPathfindingManagerTests, TheFirstPredecessorThatLeadsToTheStartGivesThePath) {
    RegionPathfindingManager finder;
    // Both routes have the same length, about 10.05 per stretch, so length cannot decide between
    // them. At X and at Y the heading changes by about 11 degrees, well within the limit for a
    // branch.
    Build(finder, {Line({S, X, D}), Line({S, Y, D})});
    EXPECT_EQ(Positions(finder.GetPath(S, D, nullptr, false)), (std::vector<Vector3>{S, X, D}));
    // Destination first from the search itself.
    const auto raw = finder.GetPathfindingPathFromPositions(S, D, false, nullptr, nullptr);
    ASSERT_TRUE(raw.has_value());
    // GetPath returns the same route with the start first. Code that calls the search directly has
    // to expect the reverse order.
    EXPECT_EQ(Positions(*raw), (std::vector<Vector3>{D, X, S}));
}

TEST(RegionPathfindingManagerTests, APathThroughABlockedPositionIsRefusedEvenWithAnotherWayAround) {
    RegionPathfindingManager finder;
    Build(finder, {Line({S, X, D}), Line({S, Y, D})});
    const std::vector<Vector3> blockedX = {X};
    // The route over Y is free, yet the result is empty. An empty result therefore does not prove
    // that no other way exists.
    EXPECT_FALSE(finder.GetPathfindingPathFromPositions(S, D, false, nullptr, &blockedX).has_value());
    const std::vector<Vector3> blockedElsewhere = {Vector3(50, 0, 50)};
    EXPECT_TRUE(finder.GetPathfindingPathFromPositions(S, D, false, nullptr, &blockedElsewhere).has_value());
    const std::vector<Vector3> none;
    // An empty list of blocked positions restricts nothing, just like a null pointer.
    EXPECT_TRUE(finder.GetPathfindingPathFromPositions(S, D, false, nullptr, &none).has_value());
}

TEST(RegionPathfindingManagerTests, LockedPointsLeadNowhereUnlessWalkabilityIsForced) {
    struct Case {
        const char* name;
        bool byLocation;
    };
    for (const Case& c : {Case{"locked by location", true}, Case{"held by another convoy", false}}) {
        SCOPED_TRACE(c.name);
        RegionPathfindingManager finder;
        Build(finder, {Line({S, X, D})});
        // The lock is set on a point of the finished graph and counts from the next query on,
        // without another refresh.
        auto* x = finder.GetVertex(X)->NavigationPoint();
        if (c.byLocation) {
            x->SetLockedByLocation(true);
        } else {
            x->LockByConvoy(Other);
        }
        EXPECT_TRUE(finder.GetPath(S, D, &Me, false).empty());
        EXPECT_FALSE(finder.PathExists(S, D, &Me, false));
        // The last argument forces walkability, and the route then passes both kinds of lock.
        EXPECT_EQ(Positions(finder.GetPath(S, D, &Me, true)), (std::vector<Vector3>{S, X, D}));
        if (!c.byLocation) {
            // The convoy that holds the lock passes.
            EXPECT_EQ(finder.GetPath(S, D, &Other, false).size(), 3u);
        }
    }
}

TEST(RegionPathfindingManagerTests, AnUnknownPositionFailsNamingIt) {
    RegionPathfindingManager finder;
    Build(finder, {Line({S, X, D})});
    try {
        finder.GetPath(S, Vector3(99, 0, 0), nullptr, false);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "expected a failure";
    } catch (const System::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.Message()).find("no vertex found at fromPosition:"), std::string::npos);
    }
}

TEST(RegionPathfindingManagerTests, APointOnSeveralPathsHasAVertexPerOccurrenceTheFirstFound) {
    RegionPathfindingManager finder;
    Build(finder, {Line({S, X, D}), Line({X, Vector3(21, 0, 2)})});
    const auto lists = finder.DEBUG_GetVertices();
    // The four lists stand for S, X, D and (21, 0, 2), which is two units from D and stays
    // separate. X is second and lies on both lines, so its list holds two vertices.
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[1].size(), 2u);
    EXPECT_EQ(finder.GetVertex(X), lists[1].front());
    // A query matches a key's rounding, not the other way round.
    EXPECT_EQ(finder.GetVertex(Vector3(11, 0, 1)), lists[1].front());
    // Looking up a vertex is far stricter than merging path ends: 0.001 off is already a miss,
    // where merging accepts 0.3.
    EXPECT_THROW(finder.GetVertex(Vector3(11.001f, 0, 1)), System::KeyNotFoundException);
}

TEST(RegionPathfindingManagerTests, APointAtTheOriginJoinsNothingAndBuildsNoEdge) {
    RegionPathfindingManager finder;
    Build(finder, {Line({Vector3(0, 0, 0), X, D}), Line({Vector3(0.2f, 0, 0), Y})});
    // The origin reads as "no anchor": each origin-near position gets its own point, and none of
    // them a vertex.
    EXPECT_EQ(finder.DistinctPositionCount(), 3u);
    // The rest of the line stays usable without its first point.
    EXPECT_EQ(finder.GetPath(X, D, nullptr, false).size(), 2u);
    EXPECT_THROW(finder.GetVertex(Vector3(0, 0, 0)), System::KeyNotFoundException);
}

TEST(RegionPathfindingManagerTests, ACopyBuildsItsOwnGraph) {
    RegionPathfindingManager finder;
    finder.IsOneWay = true;
    Build(finder, {Line({S, X, D})});
    RegionPathfindingManager copy(finder);
    EXPECT_TRUE(copy.IsOneWay);
    // The copy answers without a Build call of its own.
    EXPECT_EQ(copy.GetPath(S, D, nullptr, false).size(), 3u);
    // Vertex pointers belong to the finder that returned them and do not match those of a copy.
    EXPECT_NE(copy.GetVertex(X), finder.GetVertex(X));
}

} // namespace
