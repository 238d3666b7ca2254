#pragma once
// A general-purpose value edge: equal to any edge with equal ends, ordered by Start then End.
// TVertex is a value type with equality, ordering and a hash.
#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "Scripts/Utils/Graph/GraphText.h"
#include "Scripts/Utils/Graph/IEdge.h"

namespace Utils::Graph {

template <class TVertex>
class Edge : public IEdge<TVertex, Edge<TVertex>> {
public:
    Edge() = default;
    Edge(TVertex first, TVertex second) : _start(std::move(first)), _end(std::move(second)) {}
    Edge(const Edge&) = default;
    Edge& operator=(const Edge&) = default;

    TVertex Start() const override { return _start; }
    TVertex End() const override { return _end; }
    Edge Reversed() const override { return Edge(_end, _start); }

    bool Equals(const Edge& other) const { return _start == other._start && _end == other._end; }
    // Null stands for "none": false.
    bool Equals(const Edge* other) const { return other != nullptr && Equals(*other); }
    friend bool operator==(const Edge& a, const Edge& b) { return a.Equals(b); }

    std::size_t GetHashCode() const { return std::hash<TVertex>{}(_start) ^ std::hash<TVertex>{}(_end); }

    // 1 for none; else Start against Start, then End against End.
    int CompareTo(const Edge* other) const {
        if (other == nullptr) return 1;
        int byStart = Compare(_start, other->_start);
        return byStart != 0 ? byStart : Compare(_end, other->_end);
    }
    int CompareTo(const Edge& other) const { return CompareTo(&other); }

    std::string ToString() const { return Detail::TextOf(_start) + "->" + Detail::TextOf(_end); }

private:
    static int Compare(const TVertex& a, const TVertex& b) {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }

    TVertex _start{};
    TVertex _end{};
};

} // namespace Utils::Graph

template <class TVertex>
struct std::hash<Utils::Graph::Edge<TVertex>> {
    std::size_t operator()(const Utils::Graph::Edge<TVertex>& edge) const { return edge.GetHashCode(); }
};
