#pragma once
// The colours of money and gems.
#include "Engine/Math/Color.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::Warehouse {

struct MaterialColor {
    MaterialColor() = delete;
    static constexpr Engine::Color Gold{245.0f / 255.0f, 237.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Gems{96.0f / 255.0f, 1.0f, 93.0f / 255.0f, 1.0f};

    // Gems for "gem", Gold for "money", white for any other material.
    static Engine::Color GetColor(const Identifiers::MaterialId& materialId) {
        if (materialId == MaterialIds::Gems) return Gems;
        if (materialId == MaterialIds::Money) return Gold;
        return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
};

} // namespace Game::Model::Warehouse
