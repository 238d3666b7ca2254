// The trainyard's rail work: one path search on generated yards of about 1k, 4k and 12k vertices
// (the heap-popped search against the slot-scanning reference), the vertex lookup (indexed against
// linear), a path request end to end, and a frame of block signalling for 20 convoys.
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
    options.Seed = 7;
    options.ParallelTracks = wide ? 24 : 3;
    options.MainLineLength = 400.0f;
    options.Copies = 1;
    // Grow by copies until the yard is about the size asked for.
    auto count = [&] {
        return TrainyardLayout::Build(TrainyardGenerator::Generate(options))
            ->PathfindingManager()
            .DistinctPositionCount();
    };
    const std::size_t one = count();
    options.Copies = std::max(1, static_cast<int>(static_cast<std::size_t>(size) / std::max<std::size_t>(1, one)));
    return options;
}

struct Yard {
    std::unique_ptr<TrainyardLayout> layout;
    Engine::Vector3 start, unload;
};

Yard MakeYard(int size, bool wide, Mode mode) {
    Yard yard;
    const auto description = TrainyardGenerator::Generate(YardOfSize(size, wide));
    yard.layout = TrainyardLayout::Build(description, mode);
    yard.start = yard.layout->StartPoints.front()->Position;
    yard.unload = yard.layout->UnloadPoints.back()->Position;
    return yard;
}

void Search(benchmark::State& state, Mode mode) {
    Yard yard = MakeYard(static_cast<int>(state.range(0)), state.range(1) != 0, mode);
    auto& finder = yard.layout->PathfindingManager();
    auto* start = finder.GetVertex(yard.start);
    for (auto _ : state) {
        finder.FloodFill(start, false, nullptr);
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(finder.DistinctPositionCount());
}

void BM_Search(benchmark::State& state) { Search(state, Mode::Indexed); }
void BM_SearchReference(benchmark::State& state) { Search(state, Mode::Reference); }

void Lookup(benchmark::State& state, Mode mode) {
    Yard yard = MakeYard(static_cast<int>(state.range(0)), false, mode);
    auto& finder = yard.layout->PathfindingManager();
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
    for (auto _ : state) benchmark::DoNotOptimize(finder.GetPath(yard.start, yard.unload, nullptr, false));
}

void BM_PathRequest(benchmark::State& state) { Request(state, Mode::Indexed); }
void BM_PathRequestReference(benchmark::State& state) { Request(state, Mode::Reference); }

// 20 convoys, each on a route of N points of its own (1 unit apart), moving 1 unit a frame: unlock
// what they passed, lock what is under and ahead of them, and scan how far they may run.
void BM_BlockSignallingFrame(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    constexpr int convoys = 20;
    std::vector<std::unique_ptr<Game::Model::Train::NavigationPoint>> points;
    std::vector<std::unique_ptr<Game::Model::Train::AIConvoyData>> trains;
    for (int c = 0; c < convoys; ++c) {
        auto list = std::make_shared<Game::Model::Train::NavigationPath::PointList>();
        for (int i = 0; i < length; ++i) {
            points.push_back(std::make_unique<Game::Model::Train::NavigationPoint>(
                i, Engine::Vector3(static_cast<float>(i), 0.0f, static_cast<float>(c * 10))));
            list->push_back(points.back().get());
        }
        auto convoy = std::make_unique<Game::Model::Train::AIConvoyData>(
            std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{}, nullptr,
            Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        convoy->ConvoyLength = 60.0f;
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, list, 0.5f);
        convoy->DistanceFromPathStart = static_cast<float>(length / 2);
        trains.push_back(std::move(convoy));
    }
    float step = 0.0f;
    for (auto _ : state) {
        step = step >= 10.0f ? 0.0f : step + 1.0f;
        for (auto& convoy : trains) {
            auto& path = *convoy->Path;
            convoy->DistanceFromPathStart = static_cast<float>(length / 2) + step;
            path.UpdatePosition(convoy->DistanceFromPathStart, nullptr);
            if (path.GetCurrentPathPointIndex() > path.LastLocksResetIndex) path.UnlockPassedPoints(*convoy);
            path.LockPointsWithTrain(*convoy);
            benchmark::DoNotOptimize(
                path.GetNextFurthestPointOnPath(convoy->ConvoyHash, convoy->DistanceFromPathStart, nullptr));
        }
    }
}

} // namespace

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
BENCHMARK(BM_BlockSignallingFrame)->Arg(300)->Arg(1500)->Arg(4000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
