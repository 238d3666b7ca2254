#pragma once
// An edge of the rail graph, compared by identity; its cost is the length between its vertices.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Train/TrainVertex.h"
#include "Scripts/Utils/Graph/IEdge.h"

namespace Game::Model::Train {

class TrainEdge final : public Utils::Graph::IEdge<TrainVertex*, std::shared_ptr<TrainEdge>>,
                        public Utils::Graph::IEdgeCost,
                        public Utils::Graph::IEdgeWalkable {
public:
    TrainEdge(TrainVertex* start, TrainVertex* end, double cost) : _start(start), _end(end), _cost(cost) {}

    TrainVertex* Start() const override { return _start; }
    TrainVertex* End() const override { return _end; }
    // A new edge from End to Start with the same cost, walkable, with the points reversed.
    std::shared_ptr<TrainEdge> Reversed() const override;
    double Cost() const override { return _cost; }
    void SetCost(double cost) { _cost = cost; }
    bool IsWalkable() const override { return _isWalkable; }
    void SetIsWalkable(bool walkable) { _isWalkable = walkable; }

    // Optional points along the edge; nothing fills them yet.
    std::optional<std::vector<Engine::Vector3>> TrainPathPoints;

    std::string ToString() const { return "TrainEdge"; }

private:
    TrainVertex* _start;
    TrainVertex* _end;
    double _cost;
    bool _isWalkable = true;
};

inline std::shared_ptr<TrainEdge> TrainEdge::Reversed() const {
    auto twin = std::make_shared<TrainEdge>(_end, _start, _cost);
    if (TrainPathPoints) twin->TrainPathPoints.emplace(TrainPathPoints->rbegin(), TrainPathPoints->rend());
    return twin;
}

} // namespace Game::Model::Train
