#pragma once
// The templates of the construction elements that the visual upgrade manager's scene behaviour
// loads through the catalog: each has its element component at its root, with its moving part or
// its particle effect.
#include <array>

namespace Content::Templates {

inline constexpr const char* VisualUpgradeFenceKey = "Assets/Prefabs/VisualUpgrade/Fence";
inline constexpr const char* VisualUpgradeCraneKey = "Assets/Prefabs/VisualUpgrade/Crane";
inline constexpr const char* VisualUpgradeCranePedestalKey = "Assets/Prefabs/VisualUpgrade/CranePedestal";
inline constexpr const char* VisualUpgradeScaffoldCornerKey = "Assets/Prefabs/VisualUpgrade/ScaffoldCorner";
inline constexpr const char* VisualUpgradeWorkerKey = "Assets/Prefabs/VisualUpgrade/Workers";
inline constexpr const char* VisualUpgradeDustKey = "Assets/Prefabs/VisualUpgrade/Dust";
inline constexpr const char* VisualUpgradeFlareKey = "Assets/Prefabs/VisualUpgrade/Flare";
inline constexpr const char* VisualUpgradeScaffoldingKey = "Assets/Prefabs/VisualUpgrade/Scaffolding";
inline constexpr const char* VisualUpgradeSmallDustKey = "Assets/Prefabs/VisualUpgrade/InstantDustSmall";
inline constexpr const char* VisualUpgradeMediumDustKey = "Assets/Prefabs/VisualUpgrade/InstantDustMedium";
inline constexpr const char* VisualUpgradeLargeDustKey = "Assets/Prefabs/VisualUpgrade/InstantDustLarge";

// Registers the eleven templates under the keys above.
void RegisterVisualUpgradeElements();

} // namespace Content::Templates
