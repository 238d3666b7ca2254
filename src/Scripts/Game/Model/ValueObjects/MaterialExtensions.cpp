/*
 * Answers cost questions about materials without changing them: whether one is free or paid by
 * video, and how much of each requirement is already covered.
 */
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"

#include <algorithm>

namespace Game::Model::ValueObjects {

bool MaterialExtensions::IsFree(const Material& material) {
    // Either condition is enough: amount 0 of any id, or any amount of the free material.
    return material.Amount == 0 || material.DefinitionId == FixedMaterialIds::Free;
}

bool MaterialExtensions::IsFreeWithVideo(const Material& material) {
    return material.DefinitionId == FixedMaterialIds::VideoReward;
}

std::vector<Material> MaterialExtensions::CalculateRemainingMaterials(const std::vector<Material>* missingMaterials,
                                                                      const std::vector<Material>& requiredMaterials) {
    std::vector<Material> remaining;
    remaining.reserve(requiredMaterials.size());
    for (const Material& required : requiredMaterials) {
        // Stays 0 without a matching entry, so the full required amount is returned.
        std::int32_t missing = 0;
        if (missingMaterials) {
            const auto found = std::find_if(missingMaterials->begin(), missingMaterials->end(),
                                            [&](const Material& m) { return m.DefinitionId == required.DefinitionId; });
            if (found != missingMaterials->end()) missing = found->Amount;
        }
        // Required 10 with 4 missing gives 6. Nothing is clamped: 12 missing would give -2.
        remaining.emplace_back(required.DefinitionId, Detail::WrappingSubtract(required.Amount, missing));
    }
    return remaining;
}

bool MaterialExtensions::IsLocked(const Material&, const IGameModelContext*, std::int32_t& levelRequirement) {
    // Set so that the caller does not read a leftover value.
    levelRequirement = 0;
    return false;
}

} // namespace Game::Model::ValueObjects
