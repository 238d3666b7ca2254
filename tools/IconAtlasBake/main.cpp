// Bakes the placeholder icon atlas (see IconAtlasBake.h):
//   IconAtlasBake <atlas.json> <definitions.sqlite> [name...]
// Every sprite of the atlas, every sprite id the definitions name and each name given gets its own
// tile; the description and its PNG are rewritten in place. Run by hand and committed, as the
// client and the tests read the shipped data from the source tree's data folder.
#include <iostream>
#include <string>
#include <vector>

#include "IconAtlasBake.h"
#include "System/Exception.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: IconAtlasBake <atlas.json> <definitions.sqlite> [name...]\n";
        return 2;
    }
    try {
        auto names = IconAtlasBake::DefinitionSpriteIds(argv[2]);
        for (int i = 3; i < argc; ++i) names.emplace_back(argv[i]);
        const std::size_t count = IconAtlasBake::Bake(argv[1], names);
        std::cout << "baked " << count << " sprites into " << argv[1] << "\n";
        return 0;
    } catch (const System::Exception& e) {
        std::cerr << e.Message() << "\n";
        return 1;
    }
}
