// The trainyard's rail work: one path search on generated yards of about 1k, 4k and 12k vertices
// (the heap-popped search against the slot-scanning reference), the vertex lookup (indexed against
// linear), a path request end to end, a frame of block signalling for 20 convoys, and a frame of
// 100 moving trains of 5 vehicles placed along paths of 300 and 3,000 points (the head, two bogies
// a vehicle, and the look-ahead scan; each pose searched for afresh, and from each part's cursor)
// beside a loop computing the same placements from a vector.
// "allocs" counts heap allocations per frame.
#include "AllocationCounter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardGenerator.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"

namespace {

using namespace Game::Model::Trainyard;
using Mode = TrainyardPathfindingManager::Mode;

// Narrow yards have few tracks (a narrow frontier); wide ones many parallel tracks.
TrainyardGeneratorOptions YardOfSize(int size, bool wide) {
    TrainyardGeneratorOptions options;
    // The seed is fixed, so the indexed and the reference benchmark of one size and width hand the
    // generator the same options.
    options.Seed = 7;
    options.ParallelTracks = wide ? 24 : 3;
    options.MainLineLength = 400.0f;
    options.Copies = 1;
    // Grow by copies until the yard is about the size asked for.
    auto count = [&] {
        // Builds a whole layout just to count its positions. MakeYard calls this before any timed
        // loop starts, so the cost stays out of the results.
        return TrainyardLayout::Build(TrainyardGenerator::Generate(options))
            ->PathfindingManager()
            .DistinctPositionCount();
    };
    const std::size_t one = count();
    // The division rounds down: if one copy has 300 positions, a size of 4000 gives 13 copies,
    // about 3,900. A single copy larger than the size would give 0, which the outer max raises to
    // 1; the inner max keeps an empty yard from dividing by zero.
    options.Copies = std::max(1, static_cast<int>(static_cast<std::size_t>(size) / std::max<std::size_t>(1, one)));
    return options;
}

// Owns the layout that the path finder and its vertices are reached through, so a Yard must
// outlive any finder reference or vertex pointer taken from it. The two positions are plain
// copies.
struct Yard {
    std::unique_ptr<TrainyardLayout> layout;
    Engine::Vector3 start, unload;
};

Yard MakeYard(int size, bool wide, Mode mode) {
    Yard yard;
    const auto description = TrainyardGenerator::Generate(YardOfSize(size, wide));
    yard.layout = TrainyardLayout::Build(description, mode);
    // Start and goal come from opposite ends of the layout's two lists, the first start point and
    // the last unload point. Both lists must hold at least one entry, since front() and back() do
    // not check.
    yard.start = yard.layout->StartPoints.front()->Position;
    yard.unload = yard.layout->UnloadPoints.back()->Position;
    return yard;
}

void Search(benchmark::State& state, Mode mode) {
    Yard yard = MakeYard(static_cast<int>(state.range(0)), state.range(1) != 0, mode);
    auto& finder = yard.layout->PathfindingManager();
    // The start vertex is looked up once, ahead of the loop, so the timing covers the flood fill
    // alone.
    auto* start = finder.GetVertex(yard.start);
    for (auto _ : state) {
        finder.FloodFill(start, false, nullptr);
        // The fill returns nothing that is used here. The barrier makes the compiler assume memory
        // is read, so the writes of the search cannot be dropped.
        benchmark::ClobberMemory();
    }
    // Reports the real vertex count, since YardOfSize only comes near the size asked for.
    state.counters["vertices"] = static_cast<double>(finder.DistinctPositionCount());
}

void BM_Search(benchmark::State& state) { Search(state, Mode::Indexed); }
void BM_SearchReference(benchmark::State& state) { Search(state, Mode::Reference); }

void Lookup(benchmark::State& state, Mode mode) {
    Yard yard = MakeYard(static_cast<int>(state.range(0)), false, mode);
    auto& finder = yard.layout->PathfindingManager();
    // A second position with x and z rounded up to whole numbers and y set to 0: (12.3, 0, -4.6)
    // becomes (13, 0, -4). One iteration looks up both this and the exact position, so the
    // reported time is that of two lookups.
    const Engine::Vector3 whole(std::ceil(yard.unload.x), 0.0f, std::ceil(yard.unload.z));
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindVertex(yard.unload));
        benchmark::DoNotOptimize(finder.FindVertex(whole));
    }
    state.counters["positions"] = static_cast<double>(finder.DistinctPositionCount());
}

void BM_GetVertex(benchmark::State& state) { Lookup(state, Mode::Indexed); }
void BM_GetVertexReference(benchmark::State& state) { Lookup(state, Mode::Reference); }

void Request(benchmark::State& state, Mode mode) {
    Yard yard = MakeYard(static_cast<int>(state.range(0)), false, mode);
    auto& finder = yard.layout->PathfindingManager();
    // Both ends are passed as positions, not as vertices found beforehand as in Search, so
    // resolving them is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(finder.GetPath(yard.start, yard.unload, nullptr, false));
}

void BM_PathRequest(benchmark::State& state) { Request(state, Mode::Indexed); }
void BM_PathRequestReference(benchmark::State& state) { Request(state, Mode::Reference); }

// 20 convoys, each on a route of N points of its own (1 unit apart), moving 1 unit a frame: unlock
// what they passed, lock what is under and ahead of them, and scan how far they may run.
void BM_BlockSignallingFrame(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    constexpr int convoys = 20;
    // Owns the points; the lists given to the paths hold raw pointers to them. Holding each point
    // by unique_ptr keeps its address fixed while the vector grows, and declaring this before
    // trains means the convoys are destroyed first.
    std::vector<std::unique_ptr<Game::Model::Train::NavigationPoint>> points;
    std::vector<std::unique_ptr<Game::Model::Train::AIConvoyData>> trains;
    for (int c = 0; c < convoys; ++c) {
        auto list = std::make_shared<Game::Model::Train::NavigationPath::PointList>();
        for (int i = 0; i < length; ++i) {
            // Point i lies at x = i, so distance along the route equals the point's index. Each
            // convoy has its own row, 10 units from the next in z, and shares no point with
            // another.
            points.push_back(std::make_unique<Game::Model::Train::NavigationPoint>(
                i, Engine::Vector3(static_cast<float>(i), 0.0f, static_cast<float>(c * 10))));
            list->push_back(points.back().get());
        }
        auto convoy = std::make_unique<Game::Model::Train::AIConvoyData>(
            std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{}, nullptr,
            Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        // The convoy is built from an empty vehicle list, so its length is set by hand; 60 units
        // span about 60 points here.
        convoy->ConvoyLength = 60.0f;
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, list, 0.5f);
        // Starting halfway leaves route on both sides: with 300 points the head is at 150 and the
        // 60-unit convoy reaches back to 90.
        convoy->DistanceFromPathStart = static_cast<float>(length / 2);
        trains.push_back(std::move(convoy));
    }
    float step = 0.0f;
    for (auto _ : state) {
        // Runs 1, 2, up to 10, then 0, and repeats. The head therefore stays within 10 units of
        // the middle (150 to 160 on 300 points) however many iterations run, at the price of one
        // jump back in each 11 frames.
        step = step >= 10.0f ? 0.0f : step + 1.0f;
        for (auto& convoy : trains) {
            auto& path = *convoy->Path;
            convoy->DistanceFromPathStart = static_cast<float>(length / 2) + step;
            path.UpdatePosition(convoy->DistanceFromPathStart, nullptr);
            // The index is read after UpdatePosition, so it belongs to this frame's position.
            // Unlocking is skipped while the index has not moved past the last reset, so frames
            // differ in the work they do.
            if (path.GetCurrentPathPointIndex() > path.LastLocksResetIndex) path.UnlockPassedPoints(*convoy);
            path.LockPointsWithTrain(*convoy);
            benchmark::DoNotOptimize(
                path.GetNextFurthestPointOnPath(convoy->ConvoyHash, convoy->DistanceFromPathStart, nullptr));
        }
    }
}

constexpr int MovingTrains = 100;
constexpr int VehiclesPerTrain = 5;
constexpr float VehicleLength = 12.0f;
constexpr float BogieOffset = 4.0f;
// Far enough in for a whole train: the rear bogie of the fifth vehicle sits 58 units behind the
// head, so at 70 it is still 12 units along the path.
constexpr float StartDistance = 70.0f;
constexpr float FrameStep = 0.5f;

// A gently winding route of count points about 1 unit apart, offset sideways per train.
std::vector<Engine::Vector3> RoutePositions(int count, int train) {
    std::vector<Engine::Vector3> positions;
    float heading = 0.0f;
    Engine::Vector3 at(0.0f, 0.0f, static_cast<float>(train) * 20.0f);
    for (int i = 0; i < count; ++i) {
        positions.push_back(at);
        // The turns add up to a heading that swings between 0 and about 0.8 radians, so the route
        // winds but keeps advancing in x and never loops back.
        heading += 0.02f * std::sin(static_cast<float>(i) * 0.05f);
        // Step lengths repeat as 0.8, 1.0, 1.2, 0.9, 1.1, averaging 1. The uneven spacing means a
        // distance cannot simply be rounded to a point index; the segment has to be searched for.
        const float step = 0.8f + 0.4f * static_cast<float>((i * 7) % 5) / 4.0f;
        at = at + Engine::Vector3(std::cos(heading) * step, 0.0f, std::sin(heading) * step);
    }
    return positions;
}

// Where each train's head is this frame: they move on, and start again near the start at the end.
struct Heads {
    std::vector<float> distance;
    explicit Heads(float spacing) {
        // Spreads the heads evenly along the route, so one frame mixes placements near the start
        // with ones near the end.
        for (int t = 0; t < MovingTrains; ++t) distance.push_back(StartDistance + spacing * static_cast<float>(t));
    }
};

// Placed by PointOnPath (each pose searched for afresh), or by PoseAt as the trains place their
// vehicles, one cursor per head and bogie: the same poses either way.
void MovingTrainsFrame(benchmark::State& state, bool cursors) {
    const int length = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Game::Model::Train::NavigationPoint>> points;
    std::vector<std::unique_ptr<Game::Model::Train::AIConvoyData>> trains;
    for (int t = 0; t < MovingTrains; ++t) {
        auto list = std::make_shared<Game::Model::Train::NavigationPath::PointList>();
        for (const Engine::Vector3& position : RoutePositions(length, t)) {
            // The id is the count of points so far, so it runs on across trains: with 300 points a
            // route, the second train's first point gets 300.
            points.push_back(std::make_unique<Game::Model::Train::NavigationPoint>(static_cast<int>(points.size()),
                                                                                   position));
            list->push_back(points.back().get());
        }
        auto convoy = std::make_unique<Game::Model::Train::AIConvoyData>(
            std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{}, nullptr,
            Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, list, 0.5f);
        trains.push_back(std::move(convoy));
    }
    // All routes have the same shape and differ only in their sideways offset, so the first path's
    // length serves for all of them. Heads turn back 10 units before the end.
    const float usable = trains.front()->Path->GetPathLength() - 10.0f;
    Heads heads((usable - StartDistance) / MovingTrains);
    float checksum = 0.0f;
    using Cursor = Game::Model::Train::NavigationPath::Cursor;
    // Eleven cursors a train, one for the head and two for each of five vehicles, 1,100 in all.
    // They live across frames, which is what lets a search resume where that part was last placed.
    std::vector<Cursor> places(static_cast<std::size_t>(MovingTrains * (1 + 2 * VehiclesPerTrain)));
    const auto pose = [&](const Game::Model::Train::NavigationPath& path, float distance, Engine::Vector3& direction,
                          Engine::Vector3& normal, std::size_t part) {
        return cursors ? path.PoseAt(distance, direction, normal, places[part])
                       : path.PointOnPath(distance, direction, normal);
    };
    const auto frame = [&] {
        for (int t = 0; t < MovingTrains; ++t) {
            auto& path = *trains[static_cast<std::size_t>(t)]->Path;
            // Train t owns the cursors from t * 11 on; train 2 uses 22 for its head and 23 to 32
            // for its bogies. The part++ calls below must keep the same order in each frame, or a
            // part would pick up another's cursor.
            std::size_t part = static_cast<std::size_t>(t * (1 + 2 * VehiclesPerTrain));
            float& head = heads.distance[static_cast<std::size_t>(t)];
            head += FrameStep;
            if (head > usable) {
                head = StartDistance;
                // The path's index goes back together with the head, before UpdatePosition sees
                // the much smaller distance. The cursors are not reset, so on this frame PoseAt
                // gets ones last used near the end of the route.
                path.SetPathIndex(0);
            }
            path.UpdatePosition(head, nullptr);
            // Results are summed into checksum, which the timed loop hands to DoNotOptimize, so
            // the compiler cannot discard the work.
            checksum += static_cast<float>(path.GetIndexTrainIsLookingAt(-1, -1));
            Engine::Vector3 direction, normal;
            checksum += pose(path, head, direction, normal, part++).x;
            float front = head;
            for (int v = 0; v < VehiclesPerTrain; ++v) {
                // With the head at 100, the first vehicle's middle is 94 and its bogies are at 98
                // and 90; the next vehicle starts at 88, with bogies at 86 and 78.
                const float middle = front - VehicleLength / 2.0f;
                checksum += pose(path, middle + BogieOffset, direction, normal, part++).x + direction.z;
                checksum += pose(path, middle - BogieOffset, direction, normal, part++).x + normal.y;
                front -= VehicleLength;
            }
        }
    };
    // One frame runs ahead of the counter, so work done only the first time is left out of the
    // figures.
    frame();
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
            benchmark::DoNotOptimize(checksum);
        }
    }
    state.counters["points"] = static_cast<double>(length);
}
void BM_MovingTrainsFrame(benchmark::State& state) { MovingTrainsFrame(state, false); }
void BM_MovingTrainsFramePoseAt(benchmark::State& state) { MovingTrainsFrame(state, true); }

// The peer: the same placements from a vector of positions and one of distances, each placement
// searching forward from the segment its train found last.
void BM_MovingTrainsFrameReference(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    // distances[i] is the length of the route up to positions[i], starting at 0, so both vectors
    // have the same size. Place needs at least two points, as it reads the entry after last.
    struct Route {
        std::vector<Engine::Vector3> positions;
        std::vector<float> distances;
        std::size_t last = 0;
        Engine::Vector3 Place(float d, Engine::Vector3& direction) {
            // The scan only moves forward, so a smaller distance restarts it at segment 0. A
            // train's parts share one last and are placed front to back, so a bogie in an earlier
            // segment than the part before it takes this branch, and its scan grows with its
            // distance along the route.
            if (d < distances[last]) last = 0;
            while (last + 2 < distances.size() && distances[last + 1] < d) ++last;
            const Engine::Vector3 segment = positions[last + 1] - positions[last];
            const float span = distances[last + 1] - distances[last];
            direction = segment / span;
            // With distances 0, 0.8, 1.8, 3.0 and d = 1.5, the scan stops at last = 1 and t is 0.7
            // / 1.0 = 0.7. The clamp holds a distance beyond the route at its end point.
            const float t = std::clamp((d - distances[last]) / span, 0.0f, 1.0f);
            return positions[last] + segment * t;
        }
    };
    std::vector<Route> routes;
    for (int t = 0; t < MovingTrains; ++t) {
        Route route;
        route.positions = RoutePositions(length, t);
        float sum = 0.0f;
        for (std::size_t i = 0; i < route.positions.size(); ++i) {
            if (i > 0) sum += Engine::Vector3::Distance(route.positions[i - 1], route.positions[i]);
            route.distances.push_back(sum);
        }
        routes.push_back(std::move(route));
    }
    const float usable = routes.front().distances.back() - 10.0f;
    // For 3,000 points the route is about 2,999 long, so usable is about 2,989 and the heads start
    // about 29 units apart; for 300 points it is about 2.
    Heads heads((usable - StartDistance) / MovingTrains);
    float checksum = 0.0f;
    const auto frame = [&] {
        for (int t = 0; t < MovingTrains; ++t) {
            Route& route = routes[static_cast<std::size_t>(t)];
            float& head = heads.distance[static_cast<std::size_t>(t)];
            head += FrameStep;
            // Only the head is reset; Place notices the smaller distance and restarts its own
            // scan.
            if (head > usable) head = StartDistance;
            Engine::Vector3 direction;
            checksum += route.Place(head, direction).x;
            float front = head;
            for (int v = 0; v < VehiclesPerTrain; ++v) {
                const float middle = front - VehicleLength / 2.0f;
                checksum += route.Place(middle + BogieOffset, direction).x + direction.z;
                checksum += route.Place(middle - BogieOffset, direction).x;
                front -= VehicleLength;
            }
        }
    };
    frame();
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
            benchmark::DoNotOptimize(checksum);
        }
    }
    state.counters["points"] = static_cast<double>(length);
}

} // namespace

// The arguments are the size and whether the yard is wide. The last pair repeats 4000 with 24
// parallel tracks instead of 3, to set a wide frontier beside a narrow one.
BENCHMARK(BM_Search)
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({12000, 0})
    ->Args({4000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchReference)
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({12000, 0})
    ->Args({4000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetVertex)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetVertexReference)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathRequest)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathRequestReference)->Arg(4000)->Unit(benchmark::kMicrosecond);
// The convoys work around the middle of their routes, so these lengths put them about 150, 750 and
// 2,000 points from the start.
BENCHMARK(BM_BlockSignallingFrame)->Arg(300)->Arg(1500)->Arg(4000)->Unit(benchmark::kMicrosecond);
// The trains and placements are the same in number for both lengths, so a difference between the
// two rows comes from the length of the route.
BENCHMARK(BM_MovingTrainsFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingTrainsFramePoseAt)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingTrainsFrameReference)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
