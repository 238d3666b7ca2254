#pragma once
// A vertex of a searchable graph: an id unique within its graph, the point it stands on, and the
// predecessor the last search wrote. TPoint is the point type (for the rails, NavigationPoint).
namespace Utils::Graph {

template <class TPoint>
class IVertex {
public:
    virtual ~IVertex() = default;
    virtual int Id() const = 0;
    virtual TPoint* NavigationPoint() const = 0;
    virtual void SetNavigationPoint(TPoint* point) = 0;
    virtual IVertex* CameFrom() const = 0;
    virtual void SetCameFrom(IVertex* vertex) = 0;
};

} // namespace Utils::Graph
