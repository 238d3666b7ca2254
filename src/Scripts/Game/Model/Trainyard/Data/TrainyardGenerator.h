#pragma once
// Seeded synthetic trainyards for tests and benchmarks: a main line from a start point to an end
// point, with parallel tracks that leave it through switches under 26 degrees. A track either comes
// back to the main line through a second switch (a loop) or ends where it stops (a dead end); each
// carries one unload point. One semaphore on the main line before the first switch protects every
// unload point. Points lie 0.5 to 2 units apart, and routes stay under 1000 vertices.
#include <cstdint>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"

namespace Game::Model::Trainyard {

struct TrainyardGeneratorOptions {
    std::uint32_t Seed = 1;
    int ParallelTracks = 4;
    // Length of the main line in units.
    float MainLineLength = 400.0f;
    float TrackSpacing = 6.0f;
    // Angle of the switches' diverging legs, in degrees (below 26 so that the bake connects them).
    float SwitchAngleDegrees = 15.0f;
    // Share of the tracks that end in a dead end instead of a loop back to the main line.
    float DeadEndShare = 0.25f;
    // Further yards side by side, each a copy of the first shifted sideways (for large graphs);
    // they share no vertex with each other.
    int Copies = 1;
};

struct TrainyardGenerator {
    TrainyardGenerator() = delete;
    static TrainyardDescription Generate(const TrainyardGeneratorOptions& options);
};

} // namespace Game::Model::Trainyard
