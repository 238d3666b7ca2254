#pragma once
// The result of a missing-materials check: the materials that are short and what buying them for
// gems would cost. Valid only with a gem price above 0.
#include <cstdint>
#include <vector>

#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::Production {

struct MissingMaterials {
    std::vector<ValueObjects::Material> Materials;
    std::int32_t GemPrice = 0;

    bool IsValid() const noexcept { return GemPrice > 0; }
};

} // namespace Game::Model::Production
