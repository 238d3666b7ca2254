#pragma once
// Edges of a graph: two ends and a reversed twin; optional cost and walkability facets.
// TEdgeHandle is how the graph holds an edge of this type (a shared pointer for identity edges).
namespace Utils::Graph {

template <class TVertexHandle, class TEdgeHandle>
class IEdge {
public:
    virtual ~IEdge() = default;
    virtual TVertexHandle Start() const = 0;
    virtual TVertexHandle End() const = 0;
    // A new edge of the same type from End to Start.
    virtual TEdgeHandle Reversed() const = 0;
};

class IEdgeCost {
public:
    virtual ~IEdgeCost() = default;
    virtual double Cost() const = 0;
};

class IEdgeWalkable {
public:
    virtual ~IEdgeWalkable() = default;
    virtual bool IsWalkable() const = 0;
};

} // namespace Utils::Graph
