#pragma once
// The offline bake: a file of rail markers in, a trainyard description with the baked rail paths
// out. The markers file is JSON:
//
//   {
//     "Markers": [{"Name": "s1", "Type": "STRAIGHT", "Position": [x, y, z], "Rotation": [x, y, z],
//                  "Scale": [1, 1, 1], "Trajectory": [[x, y, z], ...]}, ...],   in hierarchy order
//     "StartRails": ["s1", ...],
//     "Trainyard": { a trainyard description without its rail paths (rail points, lists, ...) }
//   }
//
// Rotation is in degrees; Position, Rotation and Scale default to the origin, none and one. A marker
// without "Trajectory" has no trajectory and is left out of the sweep.
#include <string_view>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"

namespace Game::Model::Trainyard {

struct RailPathBake {
    RailPathBake() = delete;
    // Throws System::FormatException naming the offending entry.
    static TrainyardDescription Bake(std::string_view markersJson);
};

} // namespace Game::Model::Trainyard
