/*
 * Collects the usable markers, connects those whose ends meet, and follows the connections from
 * the start rails to produce lists of points for the path finder. DoFullSweep runs the steps in
 * the order they depend on each other: connections need initialized markers, tracing needs
 * connections, and the graph is refreshed after the paths are handed over. OnSceneStart does no
 * tracing and feeds the paths already stored to the path finder.
 */
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarkerManager.h"

#include <algorithm>
#include <chrono>

#include "Engine/Logger.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::Trainyard {

namespace {

// The steady clock cannot jump when the system time is changed; the cast drops fractions of a
// millisecond.
long long MillisecondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
}

// Compares with Equals, not with the range test used for joints.
bool ContainsExactly(const std::vector<Engine::Vector3>& path, const Engine::Vector3& position) {
    return std::any_of(path.begin(), path.end(), [&](const Engine::Vector3& p) { return p.Equals(position); });
}

} // namespace

void RailroadSceneMarkerManager::OnSceneStart() {
    if (RailroadScenePaths.empty() || PathfindingManager == nullptr) return;
    PathfindingManager->SetupPoints(RailroadScenePaths);
    PathfindingManager->RefreshPathfinding();
}

void RailroadSceneMarkerManager::DoFullSweep() {
    GetAllRailroadSceneMarkers();
    GetAllRailPaths();
    CreatePathFindingGraph();
    Engine::Debug::DefaultLogger().Log(
        System::String::Format("straightMarkers.Count: {0}, turnMarkers.Count: {1}, diagonalMarkers.Count: {2}",
                               straightMarkers.size(), turnMarkers.size(), diagonalMarkers.size()));
}

void RailroadSceneMarkerManager::GetAllRailroadSceneMarkers() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<RailroadSceneMarker*> found = Markers;
    Engine::Debug::DefaultLogger().Log(
        System::String::Format("all raiload scene markers found took {0} ms", MillisecondsSince(started)));
    straightMarkers.clear();
    turnMarkers.clear();
    diagonalMarkers.clear();
    for (RailroadSceneMarker* marker : found) {
        // Unusable markers are skipped before their type is looked at, so the exception below can
        // only come from a marker with a valid trajectory.
        if (marker == nullptr || !marker->InitializeData()) continue;
        switch (marker->RailroadSceneMarkerType) {
        case RailroadSceneMarkerEnum::DIAGONAL: diagonalMarkers.push_back(marker); break;
        case RailroadSceneMarkerEnum::TURN: turnMarkers.push_back(marker); break;
        case RailroadSceneMarkerEnum::STRAIGHT: straightMarkers.push_back(marker); break;
        default:
            throw System::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. "
                "(Parameter 'RailroadSceneMarkerType')");
        }
    }
    CreateRailsConnections();
}

void RailroadSceneMarkerManager::CreateRailsConnections() {
    const auto started = std::chrono::steady_clock::now();
    allMarkers.clear();
    // The order straight, turn, diagonal sets the order in which connections are added, and so the
    // order in which GetRailPaths tries branches and lists its paths.
    allMarkers.insert(allMarkers.end(), straightMarkers.begin(), straightMarkers.end());
    allMarkers.insert(allMarkers.end(), turnMarkers.begin(), turnMarkers.end());
    allMarkers.insert(allMarkers.end(), diagonalMarkers.begin(), diagonalMarkers.end());
    // Both directions point from the joint into their own segment, so for lengths laid in one line
    // they are opposite: a track from (0, 0, 0) to (2, 0, 0) has (-1, 0, 0) at its end, and one
    // going on from there has (1, 0, 0) at its start.
    auto joint = [](const Engine::Vector3& endA, const Engine::Vector3& endB, const Engine::Vector3& dirA,
                    const Engine::Vector3& dirB) {
        return TrainyardUtils::ArePositionsWithinRange(endA, endB) &&
               TrainyardUtils::ArePositionsInTheSameDirection(dirA, dirB);
    };
    // Each pair comes up twice, once in either order, and several joints may pass for it;
    // AddConnection drops the repeats.
    for (RailroadSceneMarker* a : allMarkers) {
        for (RailroadSceneMarker* b : allMarkers) {
            if (a == b) continue;
            const Engine::Vector3 aStart = a->GetMeshStartWorldPoint(), aEnd = a->GetMeshEndWorldPoint();
            const Engine::Vector3 bStart = b->GetMeshStartWorldPoint(), bEnd = b->GetMeshEndWorldPoint();
            const bool joints[] = {
                joint(bStart, aStart, b->GetRailDirectionFromStart(), a->GetRailDirectionFromStart()),
                joint(bEnd, aStart, b->GetRailDirectionFromEnd(), a->GetRailDirectionFromStart()),
                joint(aEnd, bStart, a->GetRailDirectionFromEnd(), b->GetRailDirectionFromStart()),
                joint(aEnd, bEnd, a->GetRailDirectionFromEnd(), b->GetRailDirectionFromEnd()),
            };
            for (bool passes : joints) {
                if (!passes) continue;
                a->AddConnection(b);
                b->AddConnection(a);
            }
        }
    }
    Engine::Debug::DefaultLogger().Log(
        System::String::Format("CreateRailsConnections() took {0} ms", MillisecondsSince(started)));
}

void RailroadSceneMarkerManager::GetAllRailPaths() {
    if (StartRails.empty()) {
        RailroadScenePaths.clear();
        return;
    }
    std::vector<Path> all;
    for (RailroadSceneMarker* start : StartRails) {
        if (start == nullptr) continue;
        // A start rail is traced both ways: the forward list goes on from the rail's last point,
        // the reversed one from its first. The points are copied into a new shared list because
        // GetRailPaths appends to the list it is given, and the marker's own must stay as it is.
        for (const auto& [edge, points] : start->EdgePointToPath()) {
            (void)edge;
            auto collected =
                GetRailPaths(start, points.back(), std::make_shared<std::vector<Engine::Vector3>>(points), nullptr);
            all.insert(all.end(), collected.begin(), collected.end());
        }
    }
    RailroadScenePaths.clear();
    for (const Path& path : all) {
        // Drops paths of fewer than three points. For example, a two-point start rail connected at
        // one end only yields just its own two points when traced towards the open end.
        if (path->size() >= 3) RailroadScenePaths.push_back(RailroadScenePath{*path});
    }
    if (PathfindingManager != nullptr) PathfindingManager->SetupPoints(RailroadScenePaths);
}

void RailroadSceneMarkerManager::CreatePathFindingGraph() {
    if (PathfindingManager != nullptr) PathfindingManager->RefreshPathfinding();
}

// Extends railPath beyond edgePosition, recursing into each connection of rail that touches that
// point, and returns the finished paths. A path finishes at the end of the line, where it would
// close a loop, or where it meets a path of the branch tried before it. A rail with no connections
// returns nothing.
std::vector<RailroadSceneMarkerManager::Path> RailroadSceneMarkerManager::GetRailPaths(
    RailroadSceneMarker* rail, const Engine::Vector3& edgePosition, const Path& railPath,
    const std::vector<Path>* pathsFromPreviousConnection) {
    std::vector<Path> result;
    if (rail == nullptr) {
        result.push_back(railPath);
        return result;
    }
    std::vector<Path> previous;
    // The first branch grows railPath in place, so later branches must start from the points as
    // they stood on entry. With [A, B] leading to C and D, the first becomes [A, B, C] and the
    // second starts again from [A, B] to give [A, B, D].
    const std::vector<Engine::Vector3> snapshot = *railPath;
    int branches = 0;
    // A copy: the recursion below may add connections to no marker, but the list must not move.
    const std::vector<RailroadSceneMarker*> connections = rail->Connections();
    for (RailroadSceneMarker* connection : connections) {
        const std::vector<Engine::Vector3>* next =
            connection != nullptr ? connection->GetMarkerPathFromEdgePoint(edgePosition) : nullptr;
        if (next != nullptr && !next->empty()) {
            // The far end of the next track is already on the path, so following it would go round
            // a loop. The path ends without that track's points, and the remaining connections are
            // not tried.
            if (ContainsExactly(*railPath, next->back())) {
                result.push_back(railPath);
                return result;
            }
            Path branch = branches == 0 ? railPath : std::make_shared<std::vector<Engine::Vector3>>(snapshot);
            // The first point is skipped because it is the joint, already the path's last point:
            // [A, B] and [B, C, D] give [A, B, C, D]. Where the two ends differ slightly within
            // range, the path's own point is the one kept.
            branch->insert(branch->end(), next->begin() + 1, next->end());
            // These are the paths of the branch the caller tried just before this one. If this
            // track touches one of them, the branch stops after adding the track, so the shared
            // rails beyond are not traced again from here. On a caller's first branch the list is
            // empty and the test is skipped.
            if (pathsFromPreviousConnection != nullptr && !pathsFromPreviousConnection->empty()) {
                const bool met = std::any_of(
                    pathsFromPreviousConnection->begin(), pathsFromPreviousConnection->end(), [&](const Path& path) {
                        return ContainsExactly(*path, next->back()) || ContainsExactly(*path, next->front());
                    });
                if (met) {
                    result.push_back(branch);
                    return result;
                }
            }
            // The callee reads the old contents of previous, which are replaced only after it
            // returns. A third branch is therefore compared with the second one's paths, not the
            // first's.
            previous = GetRailPaths(connection, next->back(), branch, &previous);
            ++branches;
            result.insert(result.end(), previous.begin(), previous.end());
        } else if (connections.size() == 1) {
            result.push_back(std::make_shared<std::vector<Engine::Vector3>>(*railPath));
        }
    }
    return result;
}

} // namespace Game::Model::Trainyard
