// The city's traffic: one search for the next curve towards a far target over a city road graph of
// about 1,000 road tiles (a street grid of 42 x 42 tiles, every third row and column a street),
// beside a plain Dijkstra over the same lanes and curves for the same pairs of points; and one
// frame of 200 cars driving that graph (each car's step, its next curve at a curve's end and its
// booking with path regulation).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "Content/Scenes/CityTraffic.h"
#include "Content/Templates/CityCars.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace {

using Game::Presentation::Managers::PathFindingManager;
using Game::Presentation::World::IntPosition3;
using Game::Presentation::World::VehiclePathType;
constexpr VehiclePathType Car = VehiclePathType::Car;
constexpr int GridSize = 42;
// The lane offsets 3.5 and 8.5 used below lie symmetrically on a tile of this width (3.5 + 8.5 =
// 12), so they have to change along with it.
constexpr float NodeSize = 12.0f;

// The running application with the traffic graph's scene component, and the city's streets in it.
class City {
public:
    City() : _driver(std::make_unique<Engine::SimulatedClock>()) {
        // Seeded before the application exists, so whatever draws from the engine's random numbers
        // gets the same sequence in each run.
        Engine::Random::InitState(11);
        _app = std::make_unique<Quarrowe::CorvaleApplication>();
        _presentation = &_app->GetContext<Game::Presentation::PresentationContext>();
        Content::Scenes::AddPathFindingManagerBehaviour();
        // Gives the newly added scene component a frame to start before the city event is
        // triggered.
        _driver.RunFrame(1.0 / 60.0);
        _grid = std::make_unique<Grid::GridData>(GridSize, GridSize, Engine::Vector3(0, 0, 0));
        for (int x = 0; x < GridSize; ++x) {
            for (int z = 0; z < GridSize; ++z) {
                // Skips a tile only when neither coordinate is a multiple of 3: (1, 2) stays
                // empty, (3, 1) is a street and (3, 3) a crossing.
                if (x % 3 != 0 && z % 3 != 0) continue;
                Grid::GridNode* node = _grid->GetGridNodeAtPosition(x, z);
                node->AddNodeData(std::make_shared<Game::Model::City::Grid::Data::CityRoadData>());
                node->AddNodeData(std::make_shared<Game::Presentation::City::Roads::CityRoadVisualData>());
                ++_tiles;
            }
        }
        // Must follow the loop, because it hands out the grid with its road data already in place.
        // The event carries a plain pointer; City keeps ownership of the grid.
        _presentation->EventAggregator()->Trigger(
            Game::Model::City::CityEvents::CityInitFinishedEvent{_grid.get(), NodeSize});
    }
    // Ends the application by hand while the grid still exists. Left to the members' own
    // destruction, _grid, declared after _app, would go first.
    ~City() {
        _app->Dispose();
        _app.reset();
    }

    PathFindingManager& Graph() const { return *_presentation->PathFindingManager(); }
    Engine::FrameDriver& Driver() { return _driver; }
    int Tiles() const noexcept { return _tiles; }

    // Entry lanes of tiles with more than one way on, far apart: from near one corner to the other.
    std::vector<std::pair<IntPosition3, IntPosition3>> FarPairs(int count) const {
        std::vector<IntPosition3> choices;
        for (int i = 0; i < 64; ++i) {
            // The 64 rounds cycle through four starts, at x = 44.5 and z = 36, 72, 108 or 144.
            // Only those with more than one outgoing curve stay, so that a search has a real
            // choice to make.
            const auto from = IntPosition3(Engine::Vector3(3 * NodeSize + 8.5f, 0, (3 + 3 * (i % 4)) * NodeSize));
            if (const auto* curves = Graph().CurvesStartingFromPoint(Car, from); curves && curves->size() > 1)
                choices.push_back(from);
        }
        std::vector<std::pair<IntPosition3, IntPosition3>> pairs;
        for (int i = 0; i < count; ++i) {
            const int far = GridSize - 3 - 3 * (i % 3);
            // Takes the index modulo the number of choices, so at least one start must have passed
            // the test above.
            pairs.emplace_back(choices[static_cast<std::size_t>(i) % choices.size()],
                               IntPosition3(Engine::Vector3(far * NodeSize + 3.5f, 0, far * NodeSize)));
        }
        return pairs;
    }

private:
    // Declared first, so it is in place before the other members are built and is removed after
    // they are gone.
    Engine::ConsoleCapture _quiet;
    Engine::FrameDriver _driver;
    std::unique_ptr<Quarrowe::CorvaleApplication> _app;
    Game::Presentation::PresentationContext* _presentation = nullptr;
    std::unique_ptr<Grid::GridData> _grid;
    int _tiles = 0;
};

// The first curve of a shortest way by curve length, as a textbook Dijkstra with a binary heap
// over an adjacency list read from the same graph.
class PlainDijkstra {
public:
    PlainDijkstra(const PathFindingManager& graph, const std::vector<IntPosition3>& points) {
        // Numbers all points before any edge is added, so that _edges has its final size when the
        // second loop fills it.
        for (const IntPosition3& point : points) Index(point);
        for (const IntPosition3& point : points) {
            const auto* curves = graph.CurvesStartingFromPoint(Car, point);
            if (curves == nullptr) continue;
            for (const auto& curve : *curves) {
                const float length = graph.GetCityCurveLength(curve.CityRoad.RoadType);
                // The row is picked before the argument is evaluated, and a new point would make
                // _edges grow and leave that reference dangling. Every ending point therefore has
                // to be among the points given.
                _edges[Index(point)].push_back({Index(curve.EndingPoint), length});
            }
        }
    }

    // The second point of the way (the end of its first curve); the start itself when unreachable.
    IntPosition3 FirstStep(IntPosition3 from, IntPosition3 target) {
        const int source = Index(from);
        const int goal = Index(target);
        // Sized only after both Index calls, since either of them may add a point.
        std::vector<float> distance(_points.size(), std::numeric_limits<float>::infinity());
        // For each reached point, the index of the second point on the best way to it, passed
        // along during the search so that no path has to be walked back. With A-B 5, A-C 2 and C-B
        // 2, B first gets itself at distance 5, then C at distance 4, and C is the answer.
        std::vector<int> first(_points.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
        distance[static_cast<std::size_t>(source)] = 0.0f;
        heap.emplace(0.0f, source);
        while (!heap.empty()) {
            const auto [d, at] = heap.top();
            heap.pop();
            // A shorter way pushes a second entry instead of changing the old one. In that example
            // B's entry with 5 comes up after the one with 4 and is dropped here.
            if (d > distance[static_cast<std::size_t>(at)]) continue;
            // The first time the goal is popped its distance is final, as lengths are not
            // negative. The source has no first step (-1), so from and target must differ, as they
            // do in FarPairs.
            if (at == goal) return _points[static_cast<std::size_t>(first[static_cast<std::size_t>(at)])];
            for (const auto& [to, length] : _edges[at]) {
                const float next = d + length;
                // On equal length the way found first is kept.
                if (next >= distance[static_cast<std::size_t>(to)]) continue;
                distance[static_cast<std::size_t>(to)] = next;
                first[static_cast<std::size_t>(to)] = at == source ? to : first[static_cast<std::size_t>(at)];
                heap.emplace(next, to);
            }
        }
        return from;
    }

private:
    // Returns the point's number and gives an unknown point the next one. A new point adds both a
    // position and an empty edge row, which keeps the two vectors and the map in step.
    int Index(IntPosition3 point) {
        auto [it, added] = _index.try_emplace(point, static_cast<int>(_points.size()));
        if (added) {
            _points.push_back(point);
            _edges.emplace_back();
        }
        return it->second;
    }

    std::unordered_map<IntPosition3, int> _index;
    std::vector<IntPosition3> _points;
    std::vector<std::vector<std::pair<int, float>>> _edges;
};

// Tests 43 * 43 tile corners with four offsets, 7,396 candidates. The extra row and column cover
// the far sides of the last tiles. Each lane point comes up once; a duplicate would enter its
// edges twice in PlainDijkstra.
std::vector<IntPosition3> AllPoints(const PathFindingManager& graph, int gridSize) {
    std::vector<IntPosition3> points;
    // Every lane point of every side of every tile, as the network registers them.
    for (int x = 0; x <= gridSize; ++x) {
        for (int z = 0; z <= gridSize; ++z) {
            for (const Engine::Vector3 offset : {Engine::Vector3(3.5f, 0, 0), Engine::Vector3(8.5f, 0, 0),
                                                 Engine::Vector3(0, 0, 3.5f), Engine::Vector3(0, 0, 8.5f)}) {
                const IntPosition3 point(Engine::Vector3(x * NodeSize, 0, z * NodeSize) + offset);
                // Keeps points where curves only end as well, because PlainDijkstra needs every
                // ending point to be numbered in advance.
                if (graph.CurvesStartingFromPoint(Car, point) != nullptr || graph.CurvesEndingInPoint(Car, point) != nullptr)
                    points.push_back(point);
            }
        }
    }
    return points;
}

void BM_NextCurveTowardsTarget(benchmark::State& state) {
    Engine::ResetForTests();
    {
        City city;
        const auto pairs = city.FarPairs(16);
        std::size_t i = 0;
        std::int64_t found = 0;
        for (auto _ : state) {
            // Cycles through the 16 pairs, so the time is an average over several starts and
            // targets and not that of one lucky route.
            const auto& [from, target] = pairs[i++ % pairs.size()];
            bool pathFound = false;
            benchmark::DoNotOptimize(city.Graph().GetNextCurveGoingToPoint(Car, from, target, pathFound));
            found += pathFound ? 1 : 0;
        }
        state.counters["tiles"] = city.Tiles();
        state.counters["points"] = static_cast<double>(city.Graph().PointCount(Car));
        // The share of searches that reached their target. Below 1 the timing includes failed
        // searches and does not compare with the plain Dijkstra.
        state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    }
    Engine::ResetForTests();
}

void BM_PlainDijkstraSameGraph(benchmark::State& state) {
    Engine::ResetForTests();
    {
        City city;
        const auto pairs = city.FarPairs(16);
        // Built outside the timed loop and holding its own copy of points and lengths, so only the
        // search is measured, including the vectors and the heap that each call allocates.
        PlainDijkstra dijkstra(city.Graph(), AllPoints(city.Graph(), GridSize));
        std::size_t i = 0;
        for (auto _ : state) {
            const auto& [from, target] = pairs[i++ % pairs.size()];
            benchmark::DoNotOptimize(dijkstra.FirstStep(from, target));
        }
        state.counters["tiles"] = city.Tiles();
    }
    Engine::ResetForTests();
}

void BM_FrameWith200Cars(benchmark::State& state) {
    Engine::ResetForTests();
    {
        City city;
        // Has to come before the lookup of the sedan template on the next line.
        Content::Templates::RegisterCityCars();
        auto* templateCar = Engine::Templates::Get<Game::Presentation::World::CarBehaviour>(Content::Templates::SedanCarKey);
        std::vector<Game::Presentation::World::CarBehaviour*> cars;
        for (int i = 0; i < 200; ++i) {
            auto* car = Engine::Instantiate(templateCar->SceneObject())->GetComponent<Game::Presentation::World::CarBehaviour>();
            // Dereferences the random curve directly, so the city must already have car curves,
            // which the City constructor sees to.
            car->Init(*city.Graph().GetRandomCurve(Car), templateCar);
            cars.push_back(car);
        }
        // Past the first frame's starts.
        city.Driver().RunFrame(1.0 / 60.0);
        for (auto _ : state) city.Driver().RunFrame(1.0 / 60.0);
        int driving = 0;
        for (const auto* car : cars) driving += car->IsInitialized() ? 1 : 0;
        // Counted after the timed frames: 200 means that all cars were still initialized at the
        // end, a lower number that the later frames had less to do.
        state.counters["driving"] = driving;
    }
    Engine::ResetForTests();
}

BENCHMARK(BM_NextCurveTowardsTarget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDijkstraSameGraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith200Cars)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
