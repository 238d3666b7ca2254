#pragma once
// The shipped German texts hold every English key. Tests of the fallback to English register the
// German file without one key before the shipped folder, so that the English file alone answers it.
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Resources.h"

namespace LocalizationTests {

inline void RegisterGermanWithout(const std::string& key) {
    std::ifstream file(std::string(CORVALE_LOCALIZATION_DATA) + "/Languages/de.txt", std::ios::binary);
    std::string line;
    std::ostringstream kept;
    while (std::getline(file, line)) {
        if (line.rfind(key + "*#*", 0) != 0) kept << line << '\n';
    }
    Engine::Resources::Create<Engine::TextAsset>("Languages/de", kept.str());
}

} // namespace LocalizationTests
