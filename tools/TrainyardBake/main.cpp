// Bakes a file of rail markers into a trainyard description:
//   TrainyardBake <markers.json> <trainyard.json>
// The result is loaded back through the trainyard loader before it is written, so a rail point or
// semaphore off the baked rails is reported instead of written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailPathBake.h"
#include "System/Exception.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: TrainyardBake <markers.json> <trainyard.json>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[1] << "\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        const auto description = Game::Model::Trainyard::RailPathBake::Bake(text.str());
        Game::Model::Trainyard::TrainyardLayout::Build(description);
        description.Save(argv[2]);
        std::cout << "baked " << description.RailroadScenePaths.size() << " rail paths into " << argv[2] << "\n";
        return 0;
    } catch (const System::Exception& e) {
        std::cerr << e.Message() << "\n";
        return 1;
    }
}
