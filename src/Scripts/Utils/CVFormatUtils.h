#pragma once
// Formatting of game values. It belongs with the maker's utilities by name, but it reads the
// game's value objects, so it lives with the game's code.
#include <string>

#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Quarrowe::Common::Utils {

class CVFormatUtils {
public:
    CVFormatUtils() = delete;

    // The translation of "GUI148" for an amount below 1, else the amount in decimal digits.
    // Translating goes through the presentation context: NullReferenceException before it exists
    // or while it has no localization.
    static std::string FormatMaterial(const Game::Model::ValueObjects::Material& material);
};

} // namespace Quarrowe::Common::Utils
