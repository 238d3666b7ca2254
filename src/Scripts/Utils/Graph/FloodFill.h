#pragma once
// Spreads path costs from one start vertex over a graph, for one convoy, then records for every
// vertex the neighbour that leads back towards the start (Next) and the vertices that reach it
// (Prev). Rules that decide which routes exist:
// - the open set is scanned in slot order (SlotSet) and the first of equal lowest costs is expanded;
// - each vertex has one cost and one predecessor (CameFrom, written on the vertex itself);
// - a vertex may be left only when passable (forceWalkable, or its point lets the convoy pass and
//   is not locked by location), and it is the vertex being left that is tested;
// - a route never turns at a vertex by a right angle or more (strict dot product < 0);
// - improvements are strict, in edge-list order.
//
// A search object serves only the vertices present when it was made (they alone have a cost), and
// one search at a time may use a graph: callers run ClearData() then FloodFillFrom() per search.
//
// TVertex derives from IVertex<TPoint>; the graph holds TVertex* and shared_ptr<TEdge>. TPoint
// provides Position(), ConvoyCanPass(const std::string*) and IsLockedByLocation().
//
// The open set is popped through a heap ordered by (cost, slot), which gives the same vertex as a
// scan of the slots: a vertex keeps its slot while it stays in the set, and a heap entry counts only
// while its vertex is still open in that slot at that cost. ReferenceFloodFill scans the slots at
// every pop, as the rule is written; tests and benchmarks hold the two against each other.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Utils/Graph/Graph.h"
#include "Scripts/Utils/Graph/SlotSet.h"
#include "System/Exception.h"

namespace Utils::Graph {

template <class TVertex, class TEdge, bool ScanOpenSet = false>
class FloodFill {
public:
    using GraphType = ::Utils::Graph::Graph<TVertex*, std::shared_ptr<TEdge>>;
    static constexpr std::size_t InitialCapacity = 12037;
    static constexpr double Infinity = std::numeric_limits<double>::infinity();

    explicit FloodFill(const GraphType& graph) : Graph(&graph), Open(InitialCapacity) {
        Costs.reserve(InitialCapacity);
        Next.reserve(InitialCapacity);
        Prev.reserve(InitialCapacity);
        Used.reserve(InitialCapacity);
        for (TVertex* vertex : graph.VertexIterator()) Costs[vertex->Id()] = Infinity;
    }

    const GraphType* Graph;
    std::unordered_map<int, double> Costs;
    std::unordered_map<TVertex*, TVertex*> Next;
    std::unordered_map<TVertex*, std::vector<TVertex*>> Prev;
    SlotSet<TVertex*> Open;
    std::unordered_set<TVertex*> Used;

    // convoyHash: the convoy the path is for; null stands for a convoy that holds no lock.
    void FloodFillFrom(TVertex* startVertex, bool forceWalkable, const std::string* convoyHash) {
        CostRef(startVertex) = 0.0;
        Open.Add(startVertex);
        if constexpr (!ScanOpenSet) PushOpen(startVertex, 0.0);
        while (!Open.Empty()) {
            TVertex* current = PopShortestRemaining(Open);
            Used.insert(current);
            const double c = CostRef(current);
            for (const auto& edge : Graph->EdgeIterator(current)) {
                if (!IsPassable(current, forceWalkable, convoyHash)) continue;
                TVertex* next = edge->End();
                if (!VertexesAreInSameDirection(current->CameFrom(), current, next)) continue;
                const double candidate = c + edge->Cost();
                double& nextCost = CostRef(next);
                if (candidate < nextCost) {
                    nextCost = candidate;
                    Open.Add(next);
                    if constexpr (!ScanOpenSet) PushOpen(next, candidate);
                    next->SetCameFrom(current);
                }
            }
        }
        for (TVertex* v : Graph->VertexIterator()) {
            TVertex* best = v;
            double bestCost = Infinity;
            for (const auto& edge : Graph->EdgeIterator(v)) {
                if (!IsPassable(v, forceWalkable, convoyHash)) continue;
                TVertex* w = edge->End();
                const double cost = CostRef(w);
                if (cost < bestCost) {
                    best = w;
                    bestCost = cost;
                }
                auto [it, inserted] = Prev.try_emplace(w);
                if (inserted) it->second.reserve(2);
                it->second.push_back(v);
            }
            Next[v] = best;
        }
    }

    void ClearData() {
        for (auto& entry : Costs) entry.second = Infinity;
        for (TVertex* vertex : Used) vertex->SetCameFrom(nullptr);
        Used.clear();
        Next.clear();
        Open.Clear();
        _heap.clear();
        for (auto& entry : Prev) entry.second.clear();
    }

    // The scratch of the direction test: the last two unit vectors computed.
    const Engine::Vector3& DirectionCheckFirst() const { return _directionCheckFirst; }
    const Engine::Vector3& DirectionCheckSecond() const { return _directionCheckSecond; }

private:
    double& CostRef(TVertex* vertex) {
        auto it = Costs.find(vertex->Id());
        if (it == Costs.end()) {
            throw System::KeyNotFoundException("The vertex was added to the graph after its search was made.");
        }
        return it->second;
    }

    static bool IsPassable(TVertex* vertex, bool forceWalkable, const std::string* convoyHash) {
        if (forceWalkable) return true;
        const auto* point = vertex->NavigationPoint();
        return point->ConvoyCanPass(convoyHash) && !point->IsLockedByLocation();
    }

    template <class TPrevious>
    bool VertexesAreInSameDirection(TPrevious* previousVertex, TVertex* currentVertex, TVertex* nextVertex) {
        if (previousVertex == nullptr) return true;
        const Engine::Vector3 current = currentVertex->NavigationPoint()->Position();
        _directionCheckFirst = Engine::Vector3::Normalize(previousVertex->NavigationPoint()->Position() - current);
        _directionCheckSecond = Engine::Vector3::Normalize(nextVertex->NavigationPoint()->Position() - current);
        return Engine::Vector3::Dot(_directionCheckFirst, _directionCheckSecond) < 0.0f;
    }

    struct HeapEntry {
        double cost;
        int slot;
        TVertex* vertex;
    };
    // A min-heap on (cost, slot) through std::push_heap's max-heap order.
    static bool HeapAfter(const HeapEntry& a, const HeapEntry& b) {
        return a.cost > b.cost || (a.cost == b.cost && a.slot > b.slot);
    }

    void PushOpen(TVertex* vertex, double cost) {
        _heap.push_back(HeapEntry{cost, Open.SlotOf(vertex), vertex});
        std::push_heap(_heap.begin(), _heap.end(), HeapAfter);
    }

    // First of the equal lowest costs in slot order.
    TVertex* PopShortestRemaining(SlotSet<TVertex*>& vertices) {
        if constexpr (!ScanOpenSet) {
            while (!_heap.empty()) {
                std::pop_heap(_heap.begin(), _heap.end(), HeapAfter);
                const HeapEntry top = _heap.back();
                _heap.pop_back();
                if (vertices.SlotOf(top.vertex) == top.slot && CostRef(top.vertex) == top.cost) {
                    vertices.RemoveSlot(top.slot);
                    return top.vertex;
                }
            }
            throw System::InvalidOperationException("The open set has no entry to expand.");
        }
        int keptSlot = -1;
        double keptCost = 0.0;
        for (std::size_t slot = 0; slot < vertices.SlotCount(); ++slot) {
            if (!vertices.SlotUsed(slot)) continue;
            const double cost = CostRef(vertices.SlotValue(slot));
            if (keptSlot < 0 || cost < keptCost) {
                keptSlot = static_cast<int>(slot);
                keptCost = cost;
            }
        }
        TVertex* kept = vertices.SlotValue(static_cast<std::size_t>(keptSlot));
        vertices.RemoveSlot(keptSlot);
        return kept;
    }

    Engine::Vector3 _directionCheckFirst;
    Engine::Vector3 _directionCheckSecond;
    std::vector<HeapEntry> _heap;
};

// The search as its rule is written: a full scan of the open set's slots at every pop.
template <class TVertex, class TEdge>
using ReferenceFloodFill = FloodFill<TVertex, TEdge, true>;

} // namespace Utils::Graph
