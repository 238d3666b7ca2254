#pragma once
// A directed graph of vertices with their outgoing edges. Vertices enumerate in the order they were
// added and each vertex's edges in the order they were added; both orders decide search results.
//
// TVertex is the vertex handle used as the key (a pointer for vertex types compared by identity, a
// value for types with value equality); TEdge is the edge handle (a shared pointer for edge types
// compared by identity, a value for value edges). The graph owns its lists, not the vertices or
// edges behind handles.
#include <algorithm>
#include <ranges>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Utils/Graph/GraphExceptions.h"
#include "Scripts/Utils/Graph/GraphText.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Utils::Graph {

template <class TVertex, class TEdge>
class Graph {
public:
    using EdgeList = std::vector<TEdge>;

    Graph() = default;

    void AddVertex(const TVertex& vertex) {
        if (_vertexEdgeDictionary.contains(vertex)) {
            throw DuplicateVertexException(
                System::String::Format("Tried to add vertex '{0}' to the graph twice", Detail::TextOf(vertex)));
        }
        _vertexEdgeDictionary.emplace(vertex, EdgeList{});
    }

    void AddDirectedEdge(const TEdge& edge) {
        CheckEdge(edge);
        ListOf(Detail::Deref(edge).Start()).push_back(edge);
    }

    // Both directions or neither: the twin is made first, then the edge and the twin are validated.
    void AddBidirectionalEdge(const TEdge& edge) {
        TEdge twin = Detail::Deref(edge).Reversed();
        CheckEdge(edge);
        CheckEdge(twin);
        ListOf(Detail::Deref(edge).Start()).push_back(edge);
        ListOf(Detail::Deref(edge).End()).push_back(twin);
    }

    // Removes the vertex and its list, then at most one edge touching it from every other list.
    void RemoveVertex(const TVertex& vertexToRemove) {
        _vertexEdgeDictionary.erase(vertexToRemove);
        for (auto it = _vertexEdgeDictionary.begin(); it != _vertexEdgeDictionary.end(); ++it) {
            EdgeList& edges = it.value();
            int index = FindEdgeContainingVertex(vertexToRemove, edges);
            if (index >= 0) edges.erase(edges.begin() + index);
        }
    }

    static int FindEdgeContainingVertex(const TVertex& vertex, const EdgeList& edges) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const auto& e = Detail::Deref(edges[i]);
            if (e.Start() == vertex || e.End() == vertex) return static_cast<int>(i);
        }
        return -1;
    }

    void RemoveEdge(const TEdge& edge) {
        const TVertex start = Detail::Deref(edge).Start();
        auto it = _vertexEdgeDictionary.find(start);
        if (it == _vertexEdgeDictionary.end()) {
            throw VertexNotFoundException(System::String::Format("Can't find vertex '{0}' while removing edge '{1}'",
                                                                 Detail::TextOf(start), Detail::TextOf(edge)));
        }
        EdgeList& edges = it.value();
        auto found = std::find(edges.begin(), edges.end(), edge);
        if (found == edges.end()) {
            throw EdgeNotFoundException(System::String::Format("Vertex '{0}' has no edge '{1}' to remove",
                                                               Detail::TextOf(start), Detail::TextOf(edge)));
        }
        edges.erase(found);
    }

    // For edge types compared by identity the twin is never found: only the edge itself goes.
    void RemoveBidirectionalEdge(const TEdge& edge) {
        const TVertex start = Detail::Deref(edge).Start();
        const TVertex end = Detail::Deref(edge).End();
        for (const TVertex& v : {start, end}) {
            if (!_vertexEdgeDictionary.contains(v)) {
                throw VertexNotFoundException(
                    System::String::Format("Can't find vertex '{0}' while trying to remove bidirectional edge '{1}'",
                                           Detail::TextOf(v), Detail::TextOf(edge)));
            }
        }
        RemoveFirstEqual(ListOf(start), edge);
        RemoveFirstEqual(ListOf(end), Detail::Deref(edge).Reversed());
    }

    void Clear() { _vertexEdgeDictionary.clear(); }

    bool ContainsVertex(const TVertex& vertex) const { return _vertexEdgeDictionary.contains(vertex); }

    bool ContainsEdge(const TEdge& edge) const {
        auto it = _vertexEdgeDictionary.find(Detail::Deref(edge).Start());
        if (it == _vertexEdgeDictionary.end()) return false;
        return std::find(it->second.begin(), it->second.end(), edge) != it->second.end();
    }

    // The vertices in the order they were added (a view over the graph; adding or removing
    // vertices while walking it is not allowed).
    auto VertexIterator() const { return _vertexEdgeDictionary | std::views::keys; }

    // The vertex's outgoing edges in the order they were added; the vertex must be in the graph.
    const EdgeList& EdgeIterator(const TVertex& vertex) const {
        auto it = _vertexEdgeDictionary.find(vertex);
        if (it == _vertexEdgeDictionary.end()) {
            throw System::KeyNotFoundException(System::String::Format(
                "The given key '{0}' was not present in the dictionary.", Detail::TextOf(vertex)));
        }
        return it->second;
    }

    // Every edge: vertices in order, each vertex's edges in order (a two-way link counts twice).
    auto AllEdgeIterator() const { return _vertexEdgeDictionary | std::views::values | std::views::join; }

    // The first edge from start whose End is end; start must be in the graph.
    bool GetEdgeBetween(const TVertex& start, const TVertex& end, TEdge& edge) const {
        for (const TEdge& candidate : EdgeIterator(start)) {
            if (Detail::Deref(candidate).End() == end) {
                edge = candidate;
                return true;
            }
        }
        edge = TEdge{};
        return false;
    }

    std::size_t VertexCount() const { return _vertexEdgeDictionary.size(); }

private:
    EdgeList& ListOf(const TVertex& vertex) { return _vertexEdgeDictionary.find(vertex).value(); }

    static void RemoveFirstEqual(EdgeList& edges, const TEdge& edge) {
        auto found = std::find(edges.begin(), edges.end(), edge);
        if (found != edges.end()) edges.erase(found);
    }

    void CheckEdge(const TEdge& edge) const {
        if (ContainsEdge(edge)) {
            throw DuplicateEdgeException(
                System::String::Format("Tried to add edge '{0}' to the graph twice", Detail::TextOf(edge)));
        }
        const auto& e = Detail::Deref(edge);
        if (!ContainsVertex(e.Start())) {
            throw VertexNotFoundException(
                System::String::Format("Tried to add edge to non-existent vertex '{0}'", Detail::TextOf(e.Start())));
        }
        if (!ContainsVertex(e.End())) {
            throw VertexNotFoundException(
                System::String::Format("Tried to add edge to non-existent vertex '{0}'", Detail::TextOf(e.End())));
        }
    }

    tsl::ordered_map<TVertex, EdgeList> _vertexEdgeDictionary;
};

} // namespace Utils::Graph
