#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Model::ValueObjects {

// The fixed material ids the value objects need: the free material and the video-reward one.
struct FixedMaterialIds {
    FixedMaterialIds() = delete;
    static inline const Identifiers::MaterialId VideoReward{"16"};
    static inline const Identifiers::MaterialId Free{"17"};
};

class MaterialExtensions {
public:
    MaterialExtensions() = delete;

    // Amount 0 or the free material "17".
    static bool IsFree(const Material& material);
    // The video-reward material "16".
    static bool IsFreeWithVideo(const Material& material);
    // Per required material, in order: the required amount minus the first missing entry of that
    // id (0 when none, or when missingMaterials is null) - what the player already holds of it.
    static std::vector<Material> CalculateRemainingMaterials(const std::vector<Material>* missingMaterials,
                                                             const std::vector<Material>& requiredMaterials);
    // Never locked; levelRequirement 0.
    static bool IsLocked(const Material& material, const IGameModelContext* context, std::int32_t& levelRequirement);
};

} // namespace Game::Model::ValueObjects
