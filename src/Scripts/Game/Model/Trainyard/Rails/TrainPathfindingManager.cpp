/*
 * Holds what path finders share whatever their graph looks like: the hashing of exact positions,
 * the timed rebuild and the edge count. RefreshPathfinding leaves the building itself to the
 * derived class's BuildGraph and only measures and reports it.
 */
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

#include <bit>
#include <chrono>
#include <cstdint>

#include "Engine/Logger.h"
#include "System/String.h"

namespace Game::Model::Trainyard {

std::size_t TrainPathfindingManager::PositionKeyHash::operator()(const PositionKey& key) const noexcept {
    // Works on the raw bits of the floats. Keys have to come from KeyOf, because -0 and +0 compare
    // equal but have different bits and would hash apart.
    std::size_t h = std::bit_cast<std::uint32_t>(key.x);
    h = h * 1000003u ^ std::bit_cast<std::uint32_t>(key.y);
    h = h * 1000003u ^ std::bit_cast<std::uint32_t>(key.z);
    return h;
}

TrainPathfindingManager::PositionKey TrainPathfindingManager::KeyOf(const Engine::Vector3& position) {
    // Adding +0 turns -0 into +0: the two zeros compare equal and are one key.
    return PositionKey{position.x + 0.0f, position.y + 0.0f, position.z + 0.0f};
}

void TrainPathfindingManager::RefreshPathfinding() {
    // A steady clock cannot jump when the system time is changed, so the difference is never
    // negative.
    const auto started = std::chrono::steady_clock::now();
    BuildGraph();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (DebugLog) {
        auto& logger = Engine::Debug::DefaultLogger();
        logger.Log(System::String::Format("BuildGraph() took {0} ms", static_cast<long long>(elapsed)));
        logger.Log(
            System::String::Format("Found Vertices:{0}, Edges:{1}", DistinctPositionCount(), DirectedEdgeCount()));
    }
}

std::size_t TrainPathfindingManager::DirectedEdgeCount() const {
    const RailGraph* graph = Graph();
    if (graph == nullptr) return 0;
    std::size_t count = 0;
    for (Train::TrainVertex* vertex : graph->VertexIterator()) count += graph->EdgeIterator(vertex).size();
    return count;
}

} // namespace Game::Model::Trainyard
