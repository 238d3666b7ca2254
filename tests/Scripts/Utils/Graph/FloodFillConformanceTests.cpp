// The heap-popped search against the slot-scanning reference, on random graphs made to be hard:
// integer positions (many right angles, reversals and coinciding points), small integer and zero
// costs (many ties), locks held by other convoys, and several searches per search object.
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Game/Model/Train/TrainEdge.h"
#include "Scripts/Game/Model/Train/TrainVertex.h"
#include "Scripts/Utils/Graph/FloodFill.h"

namespace {

using Game::Model::Train::NavigationPoint;
using Game::Model::Train::TrainEdge;
using Game::Model::Train::TrainVertex;
using RailGraph = Utils::Graph::Graph<TrainVertex*, std::shared_ptr<TrainEdge>>;

// Owns the points and vertices, while the graph and the vertices hold raw pointers to them. The
// unique_ptr elements keep those addresses fixed as the vectors grow, and the graph, declared
// last, is destroyed first.
struct RandomGraph {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    std::vector<std::unique_ptr<TrainVertex>> vertices;
    RailGraph graph;

    // The same seed gives the same graph, so that two searches can each mutate their own vertices.
    explicit RandomGraph(unsigned seed) {
        std::mt19937 random(seed);
        const int count = std::uniform_int_distribution<int>(2, 60)(random);
        const int span = std::uniform_int_distribution<int>(2, 8)(random);
        std::uniform_int_distribution<int> coordinate(0, span);
        for (int i = 0; i < count; ++i) {
            // The two coordinates may be drawn in either order, so the layout for a seed can
            // differ between compilers. The two graphs of one run still match, as both come from
            // this constructor.
            points.push_back(std::make_unique<NavigationPoint>(
                i,
                Engine::Vector3(static_cast<float>(coordinate(random)), 0.0f, static_cast<float>(coordinate(random)))));
            vertices.push_back(std::make_unique<TrainVertex>(i));
            vertices.back()->SetNavigationPoint(points.back().get());
            graph.AddVertex(vertices.back().get());
        }
        // A random number of draws, not a spanning tree: some vertices can stay unreachable, and
        // the searches must agree on those too.
        const int edges = std::uniform_int_distribution<int>(count - 1, count * 3)(random);
        std::uniform_int_distribution<int> pick(0, count - 1);
        // One cost model holds for the whole graph: real distances, or whole costs from 0 to 3
        // that ignore the geometry and produce ties.
        const bool euclidean = random() % 2 == 0;
        for (int e = 0; e < edges; ++e) {
            TrainVertex* a = vertices[static_cast<std::size_t>(pick(random))].get();
            TrainVertex* b = vertices[static_cast<std::size_t>(pick(random))].get();
            if (a == b) continue;
            double cost = euclidean ? static_cast<double>(Engine::Vector3::Distance(a->NavigationPoint()->Position(),
                                                                                    b->NavigationPoint()->Position()))
                                    : static_cast<double>(random() % 4);
            // A pair drawn twice gets a second edge object, which the graph accepts because these
            // edges are compared by identity, not by their ends.
            auto edge = std::make_shared<TrainEdge>(a, b, cost);
            if (random() % 5 == 0) {
                graph.AddDirectedEdge(edge);
            } else {
                graph.AddBidirectionalEdge(edge);
            }
        }
        // An upper bound on the locked points, since the same point can be picked twice.
        const int locks = std::uniform_int_distribution<int>(0, count / 4)(random);
        for (int l = 0; l < locks; ++l) points[static_cast<std::size_t>(pick(random))]->LockByConvoy("other");
    }
};

// Turns a search result into one line of text per vertex. Ids replace pointers because the two
// graphs own different vertices, and walking the vertex list keeps the order of the hash maps out
// of the comparison.
template <class Fill>
std::vector<std::string> Describe(const RandomGraph& g, const Fill& fill) {
    std::vector<std::string> lines;
    for (const auto& vertex : g.vertices) {
        std::string line = std::to_string(vertex->Id()) + " cost=" + std::to_string(fill.Costs.at(vertex->Id()));
        auto next = fill.Next.find(vertex.get());
        line += " next=" + (next == fill.Next.end() ? std::string("-") : std::to_string(next->second->Id()));
        line += " came=" + (vertex->CameFrom() ? std::to_string(vertex->CameFrom()->Id()) : std::string("-"));
        line += " prev=";
        auto prev = fill.Prev.find(vertex.get());
        // The predecessors are written in their stored order, so the same set in another order
        // counts as a difference.
        if (prev != fill.Prev.end()) {
            for (const TrainVertex* p : prev->second) line += std::to_string(p->Id()) + ",";
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(FloodFillConformanceTests, TheHeapSearchEqualsTheSlotScanOnRandomGraphs) {
    const std::string me = "me";
    for (unsigned seed = 1; seed <= 1200; ++seed) {
        SCOPED_TRACE(seed);
        // A search writes CameFrom into the vertices, so each search needs its own copy of the
        // graph or it would overwrite the other's result.
        RandomGraph fastGraph(seed);
        RandomGraph referenceGraph(seed);
        Utils::Graph::FloodFill<TrainVertex, TrainEdge> fast(fastGraph.graph);
        Utils::Graph::ReferenceFloodFill<TrainVertex, TrainEdge> reference(referenceGraph.graph);
        // The choice of searches has its own generator, so it does not depend on how many draws
        // building the graph took.
        std::mt19937 random(seed * 7919u);
        const int count = static_cast<int>(fastGraph.vertices.size());
        for (int search = 0; search < 3; ++search) {
            const int start = static_cast<int>(random() % static_cast<unsigned>(count));
            const bool force = random() % 3 == 0;
            const std::string* hash = random() % 2 == 0 ? &me : nullptr;
            // Both search objects are reused for three runs, so anything that ClearData leaves
            // behind in one of them shows up as a difference in a later run.
            fast.ClearData();
            reference.ClearData();
            fast.FloodFillFrom(fastGraph.vertices[static_cast<std::size_t>(start)].get(), force, hash);
            reference.FloodFillFrom(referenceGraph.vertices[static_cast<std::size_t>(start)].get(), force, hash);
            // The assertion ends the test at the first mismatch, and the trace adds the seed
            // needed to rebuild that graph.
            ASSERT_EQ(Describe(fastGraph, fast), Describe(referenceGraph, reference)) << "search " << search;
        }
    }
}

} // namespace
