/*
 * Ties a navigation point to an id and to a settable link to another vertex, for use as a node of
 * the graph. The point and the link start null and are set after construction; both are plain
 * pointers that this class does not delete.
 */
#pragma once
// A vertex of the rail graph: one navigation point, compared by identity, ordered by id.
#include <string>

#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Utils/Graph/IVertex.h"

namespace Game::Model::Train {

class TrainVertex final : public Utils::Graph::IVertex<NavigationPoint> {
public:
    using IVertex = Utils::Graph::IVertex<Game::Model::Train::NavigationPoint>;

    explicit TrainVertex(int id) : _id(id) {}

    int Id() const override { return _id; }
    Train::NavigationPoint* NavigationPoint() const override { return _navigationPoint; }
    void SetNavigationPoint(Train::NavigationPoint* point) override { _navigationPoint = point; }
    IVertex* CameFrom() const override { return _cameFrom; }
    void SetCameFrom(IVertex* vertex) override { _cameFrom = vertex; }

    // Compares rather than subtracts, so distant ids cannot overflow: 2000000000 against
    // -2000000000 gives 1.
    int CompareTo(const TrainVertex& other) const { return _id < other._id ? -1 : (_id > other._id ? 1 : 0); }
    std::string ToString() const { return "TrainVertex"; }

private:
    int _id;
    Train::NavigationPoint* _navigationPoint = nullptr;
    IVertex* _cameFrom = nullptr;
};

} // namespace Game::Model::Train
