/*
 * Builds a made-up trainyard description from a seed and a few options. Each copy of the yard gets
 * a straight main line and a number of parallel tracks that leave it on a slanted leg, run beside
 * it and then either rejoin it or stop. Rail points take their positions from path vertices, so
 * they lie exactly on the rails. Everything is flat, with y at 0, and the result is returned
 * without being checked or saved.
 */
#include "Scripts/Game/Model/Trainyard/Data/TrainyardGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace Game::Model::Trainyard {

namespace {

// Positions are kept on the two-decimal grid the navigation points round to, so that rail points
// taken from them sit exactly on vertices.
float Grid(double value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }

// Rounds after adding the offset, so the final coordinate is the one on the grid.
Engine::Vector3 At(double x, double z, double offsetZ) { return {Grid(x), 0.0f, Grid(z + offsetZ)}; }

} // namespace

TrainyardDescription TrainyardGenerator::Generate(const TrainyardGeneratorOptions& options) {
    // One generator feeds every draw in turn, so adding or moving a draw changes everything after
    // it for the same seed.
    std::mt19937 random(options.Seed);
    std::uniform_real_distribution<double> stepDistribution(0.5, 2.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double step = stepDistribution(random);
    // Whole steps only, and at least 8: a length of 100 with a step of 1.5 gives 66 steps and a
    // line of 99.
    const int mainSteps = std::max(8, static_cast<int>(options.MainLineLength / step));
    const double length = mainSteps * step;
    const double tangent = std::tan(static_cast<double>(options.SwitchAngleDegrees) * 3.14159265358979323846 / 180.0);

    TrainyardDescription description;
    for (int copy = 0; copy < std::max(1, options.Copies); ++copy) {
        const std::string prefix = copy == 0 ? "" : "y" + std::to_string(copy) + "_";
        // Leaves a gap between copies: with 3 tracks spaced 4 apart, the outermost track lies at z
        // 12 and the next main line at 20.
        const double offset = copy * (options.ParallelTracks + 2) * static_cast<double>(options.TrackSpacing);
        RailroadScenePath main;
        for (int i = 0; i <= mainSteps; ++i) main.RailroadPath.push_back(At(i * step, 0.0, offset));
        description.RailroadScenePaths.push_back(main);

        auto addPoint = [&](const std::string& id, RailPointTypeEnum type, const std::string& railId,
                            const Engine::Vector3& position) {
            RailPointDescription point;
            point.Id = prefix + id;
            point.RailPointType = type;
            point.RailPointCategory = RailPointCategoryEnum::Cargo;
            point.RailId = railId;
            point.Position = position;
            description.RailPoints.push_back(point);
        };
        addPoint("start", RailPointTypeEnum::Start, "1", main.RailroadPath.front());
        description.StartPoints.push_back(prefix + "start");

        // Switches leave between 20% and 30% of the line and come back between 70% and 80%.
        const int firstSwitch = static_cast<int>(mainSteps * 0.2);
        SemaphoreDescription semaphore;
        // Four steps before the earliest switch, but never the first vertex: with 8 steps the
        // switch is at 1 and the index stays 1.
        semaphore.SemaphorePosition = main.RailroadPath[static_cast<std::size_t>(std::max(1, firstSwitch - 4))];
        for (int track = 1; track <= options.ParallelTracks; ++track) {
            const double z = track * static_cast<double>(options.TrackSpacing);
            const int leave = firstSwitch + static_cast<int>(unit(random) * mainSteps * 0.1);
            const int back = static_cast<int>(mainSteps * 0.7) + static_cast<int>(unit(random) * mainSteps * 0.1);
            // Distance along the line needed to move z sideways at the switch angle; at 45 degrees
            // it equals z.
            const double run = z / tangent;
            const int legSteps = std::max(2, static_cast<int>(std::ceil(run / step)));
            const double leaveX = leave * step;
            const double backX = back * step;
            RailroadScenePath path;
            for (int i = 0; i <= legSteps; ++i) {
                path.RailroadPath.push_back(At(leaveX + i * run / legSteps, z * i / legSteps, offset));
            }
            const double trackStart = leaveX + run;
            // With step 1, run 12, leave 25 and back 75, the straight part goes from 37 to 63. The
            // minimum of four steps wins when the legs use up the room, which pushes the rejoin
            // further along.
            const double trackEnd = std::max(trackStart + 4 * step, backX - run);
            const int trackSteps = std::max(2, static_cast<int>((trackEnd - trackStart) / step));
            // Starts at 1 because the leg's last vertex is already the start of the straight part.
            for (int i = 1; i <= trackSteps; ++i) {
                path.RailroadPath.push_back(At(trackStart + i * (trackEnd - trackStart) / trackSteps, z, offset));
            }
            const bool deadEnd = unit(random) < static_cast<double>(options.DeadEndShare);
            // A track whose return leg would pass the end of the main line becomes a dead end,
            // whatever the draw said.
            if (!deadEnd && trackEnd + run <= length) {
                for (int i = 1; i <= legSteps; ++i) {
                    path.RailroadPath.push_back(At(trackEnd + i * run / legSteps, z - z * i / legSteps, offset));
                }
                // The leg must end on a point of the main line to join it.
                const int join = static_cast<int>(std::nearbyint((trackEnd + run) / step));
                path.RailroadPath.back() = main.RailroadPath[static_cast<std::size_t>(std::min(join, mainSteps))];
            }
            // Middle of the straight part: 12 leg steps and 26 track steps give index 25. This
            // vertex exists on dead ends too.
            const std::size_t unloadIndex = static_cast<std::size_t>(legSteps + trackSteps / 2);
            const std::string railId = std::to_string(track);
            addPoint("unload_" + railId, RailPointTypeEnum::Unload, railId, path.RailroadPath[unloadIndex]);
            description.UnloadPoints.push_back(prefix + "unload_" + railId);
            semaphore.RailPointDependencies.push_back(prefix + "unload_" + railId);
            description.RailroadScenePaths.push_back(std::move(path));
        }
        addPoint("end", RailPointTypeEnum::End, "1", main.RailroadPath.back());
        description.EndPoints.push_back(prefix + "end");
        if (!semaphore.RailPointDependencies.empty()) {
            description.SemaphoreGroups.push_back(SemaphoreGroupDescription{{semaphore}});
        }
    }
    return description;
}

} // namespace Game::Model::Trainyard
