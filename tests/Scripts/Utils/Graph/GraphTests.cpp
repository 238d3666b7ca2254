#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Game/Model/Train/TrainEdge.h"
#include "Scripts/Game/Model/Train/TrainVertex.h"
#include "Scripts/Utils/Graph/Edge.h"
#include "Scripts/Utils/Graph/FloodFill.h"
#include "Scripts/Utils/Graph/Graph.h"
#include "Scripts/Utils/Graph/SlotSet.h"

namespace {

using Game::Model::Train::NavigationPoint;
using Game::Model::Train::TrainEdge;
using Game::Model::Train::TrainVertex;
using RailGraph = Utils::Graph::Graph<TrainVertex*, std::shared_ptr<TrainEdge>>;
using RailFloodFill = Utils::Graph::FloodFill<TrainVertex, TrainEdge>;

// Vertices on points at given positions, built by hand so that edge costs can differ from lengths.
struct HandGraph {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    std::vector<std::unique_ptr<TrainVertex>> vertices;
    RailGraph graph;

    TrainVertex* Add(float x, float z) {
        const int id = static_cast<int>(vertices.size());
        points.push_back(std::make_unique<NavigationPoint>(id, Engine::Vector3(x, 0.0f, z)));
        vertices.push_back(std::make_unique<TrainVertex>(id));
        vertices.back()->SetNavigationPoint(points.back().get());
        graph.AddVertex(vertices.back().get());
        return vertices.back().get();
    }
    void Link(TrainVertex* a, TrainVertex* b, double cost) {
        graph.AddBidirectionalEdge(std::make_shared<TrainEdge>(a, b, cost));
    }
};

// The walk back from target through Next, as the path graph does it (at most 1000 steps).
std::vector<TrainVertex*> WalkBack(const RailFloodFill& fill, TrainVertex* start, TrainVertex* target) {
    std::vector<TrainVertex*> path{target};
    if (start == target) return {};
    TrainVertex* current = target;
    for (int step = 0; step < 1000; ++step) {
        auto it = fill.Next.find(current);
        if (it == fill.Next.end()) break;
        path.push_back(it->second);
        if (it->second == start) return path;
        current = it->second;
    }
    return {};
}

TEST(GraphTests, AddingAVertexTwiceNamesItsTypeInTheMessage) {
    HandGraph g;
    TrainVertex* a = g.Add(0, 0);
    try {
        g.graph.AddVertex(a);
        FAIL() << "expected DuplicateVertexException";
    } catch (const Utils::Graph::DuplicateVertexException& e) {
        EXPECT_EQ(e.Message(), "Tried to add vertex 'TrainVertex' to the graph twice");
    }
}

TEST(GraphTests, BidirectionalEdgeToAMissingVertexAddsNeitherDirection) {
    HandGraph g;
    TrainVertex* a = g.Add(0, 0);
    TrainVertex outside(99);
    try {
        g.graph.AddBidirectionalEdge(std::make_shared<TrainEdge>(a, &outside, 1.0));
        FAIL() << "expected VertexNotFoundException";
    } catch (const Utils::Graph::VertexNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Tried to add edge to non-existent vertex 'TrainVertex'");
    }
    EXPECT_TRUE(g.graph.EdgeIterator(a).empty());
    EXPECT_THROW(g.graph.AddBidirectionalEdge(std::make_shared<TrainEdge>(&outside, a, 1.0)),
                 Utils::Graph::VertexNotFoundException);
    EXPECT_TRUE(g.graph.EdgeIterator(a).empty());
}

TEST(GraphTests, TwoEdgesWithTheSameEndsAreDifferentEdges) {
    HandGraph g;
    TrainVertex* a = g.Add(0, 0);
    TrainVertex* b = g.Add(1, 0);
    auto first = std::make_shared<TrainEdge>(a, b, 1.0);
    auto second = std::make_shared<TrainEdge>(a, b, 2.0);
    g.graph.AddBidirectionalEdge(first);
    g.graph.AddBidirectionalEdge(second);
    std::size_t count = 0;
    for (const auto& edge : g.graph.AllEdgeIterator()) {
        (void)edge;
        ++count;
    }
    EXPECT_EQ(count, 4u);
    std::shared_ptr<TrainEdge> found;
    ASSERT_TRUE(g.graph.GetEdgeBetween(a, b, found));
    EXPECT_EQ(found, first);
    // The identity twin is never found by a reversed copy: only the edge itself goes.
    g.graph.RemoveBidirectionalEdge(first);
    EXPECT_EQ(g.graph.EdgeIterator(a).size(), 1u);
    EXPECT_EQ(g.graph.EdgeIterator(b).size(), 2u);
    EXPECT_THROW(g.graph.AddDirectedEdge(second), Utils::Graph::DuplicateEdgeException);
}

TEST(GraphTests, RemovingAVertexDropsOneTouchingEdgePerList) {
    HandGraph g;
    TrainVertex* a = g.Add(0, 0);
    TrainVertex* b = g.Add(1, 0);
    TrainVertex* c = g.Add(2, 0);
    g.Link(a, b, 1.0);
    g.Link(a, b, 1.0);
    g.Link(b, c, 1.0);
    g.graph.RemoveVertex(b);
    EXPECT_FALSE(g.graph.ContainsVertex(b));
    EXPECT_EQ(g.graph.EdgeIterator(a).size(), 1u); // two edges to b, one removed
    EXPECT_TRUE(g.graph.EdgeIterator(c).empty());
}

TEST(GraphTests, ValueEdgesCompareByTheirEnds) {
    using IntEdge = Utils::Graph::Edge<int>;
    IntEdge ab(1, 2);
    IntEdge other(1, 2);
    EXPECT_TRUE(ab.Equals(other));
    EXPECT_EQ(std::hash<IntEdge>{}(ab), std::hash<IntEdge>{}(other));
    EXPECT_FALSE(ab.Equals(static_cast<const IntEdge*>(nullptr)));
    EXPECT_EQ(ab.CompareTo(nullptr), 1);
    EXPECT_LT(ab.CompareTo(IntEdge(1, 3)), 0);
    EXPECT_GT(ab.CompareTo(IntEdge(0, 9)), 0);
    EXPECT_EQ(ab.ToString(), "1->2");
    EXPECT_EQ(ab.Reversed(), IntEdge(2, 1));

    Utils::Graph::Graph<int, IntEdge> graph;
    graph.AddVertex(1);
    graph.AddVertex(2);
    graph.AddBidirectionalEdge(ab);
    EXPECT_THROW(graph.AddDirectedEdge(IntEdge(1, 2)), Utils::Graph::DuplicateEdgeException);
    // Value twins are found again: both directions go.
    graph.RemoveBidirectionalEdge(IntEdge(1, 2));
    EXPECT_TRUE(graph.EdgeIterator(1).empty());
    EXPECT_TRUE(graph.EdgeIterator(2).empty());
    EXPECT_THROW(graph.RemoveEdge(IntEdge(3, 1)), Utils::Graph::VertexNotFoundException);
    EXPECT_THROW(graph.RemoveEdge(IntEdge(1, 2)), Utils::Graph::EdgeNotFoundException);
}

TEST(SlotSetTests, ANewMemberTakesTheMostRecentlyVacatedSlotAndAnEmptySetStartsAgain) {
    Utils::Graph::SlotSet<int> set;
    set.Add(10);
    set.Add(11);
    set.Add(12);
    set.Add(13);
    set.Remove(11);
    set.Remove(12);
    set.Add(20); // slot 2, vacated last
    set.Add(21); // slot 1
    EXPECT_EQ(set.SlotOf(20), 2);
    EXPECT_EQ(set.SlotOf(21), 1);
    std::vector<int> order;
    set.ForEach([&](int value, int) { order.push_back(value); });
    EXPECT_EQ(order, (std::vector<int>{10, 21, 20, 13}));
    for (int v : {10, 21, 20, 13}) set.Remove(v);
    set.Add(30);
    EXPECT_EQ(set.SlotOf(30), 0);
}

// Y is expanded first (cheapest); its successor W then takes Y's vacated slot, ahead of Z which
// was added before W with the same cost. W reaches M first, and only an arrival from W lets the
// route turn on to T, so U (beyond T) has a path only under the slot rule. Expanding equal costs
// in insertion order (a stable queue) would expand Z first and leave U unreachable.
TEST(FloodFillTests, EqualCostsAreExpandedInSlotOrder) {
    HandGraph g;
    TrainVertex* s = g.Add(0, 0);
    TrainVertex* x = g.Add(-5, 0);
    TrainVertex* y = g.Add(1, 0);
    TrainVertex* z = g.Add(2, -0.5f);
    TrainVertex* w = g.Add(2, 0);
    TrainVertex* m = g.Add(3, 1);
    TrainVertex* t = g.Add(5, -0.5f);
    TrainVertex* u = g.Add(7, -2);
    g.Link(s, x, 5.0);
    g.Link(s, y, 1.0);
    g.Link(s, z, 3.0);
    g.Link(y, w, 2.0);
    g.Link(w, m, 1.0);
    g.Link(z, m, 1.0);
    g.Link(m, t, 1.0);
    g.Link(t, u, 1.0);

    RailFloodFill fill(g.graph);
    fill.ClearData();
    fill.FloodFillFrom(s, false, nullptr);
    EXPECT_EQ(m->CameFrom(), w);
    EXPECT_EQ(fill.Costs.at(t->Id()), 5.0);
    EXPECT_EQ(fill.Costs.at(u->Id()), 6.0);
    EXPECT_EQ(WalkBack(fill, s, u), (std::vector<TrainVertex*>{u, t, m, w, y, s}));
    // Prev lists every vertex with an allowed edge into the key, in the graph's vertex order.
    EXPECT_EQ(fill.Prev.at(m), (std::vector<TrainVertex*>{z, w, t}));
    EXPECT_EQ(fill.Next.at(s), y); // the start's Next is its cheapest neighbour

    fill.ClearData();
    for (const auto& [id, cost] : fill.Costs) EXPECT_EQ(cost, RailFloodFill::Infinity) << id;
    for (const auto& vertex : g.vertices) EXPECT_EQ(vertex->CameFrom(), nullptr);
    EXPECT_TRUE(fill.Next.empty());
    for (const auto& [vertex, list] : fill.Prev) EXPECT_TRUE(list.empty());
}

TEST(FloodFillTests, TheFirstOfEqualCheapestNeighboursIsNext) {
    HandGraph g;
    TrainVertex* s = g.Add(0, 0);
    TrainVertex* a = g.Add(1, 1);
    TrainVertex* b = g.Add(1, -1);
    TrainVertex* c = g.Add(3, 0);
    g.Link(s, a, 1.0);
    g.Link(s, b, 1.0);
    g.Link(c, b, 1.0); // c lists b first
    g.Link(c, a, 1.0);
    RailFloodFill fill(g.graph);
    fill.FloodFillFrom(s, true, nullptr);
    EXPECT_EQ(fill.Costs.at(c->Id()), 2.0);
    EXPECT_EQ(fill.Next.at(c), b);
}

TEST(FloodFillTests, AVertexAddedAfterTheSearchWasMadeIsRefused) {
    HandGraph g;
    TrainVertex* s = g.Add(0, 0);
    RailFloodFill fill(g.graph);
    TrainVertex* late = g.Add(1, 0);
    g.Link(s, late, 1.0);
    EXPECT_THROW(fill.FloodFillFrom(s, true, nullptr), System::KeyNotFoundException);
}

} // namespace
