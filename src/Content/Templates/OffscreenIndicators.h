#pragma once
#include "Engine/SceneObject.h"

namespace Content::Templates {

// The off-screen indicators the trainyard's owners instantiate under the station screen's UI.
inline constexpr const char* FuelOffscreenIndicatorKey = "Assets/Prefabs/UI/FuelOffscreenIndicator";
inline constexpr const char* BuildUpgradeOffscreenIndicatorKey = "Assets/Prefabs/UI/BuildUpgradeOffscreenIndicator";
inline constexpr const char* NewOffscreenIndicatorKey = "Assets/Prefabs/UI/NewOffscreenIndicator";
inline constexpr const char* AchievementOffscreenIndicatorKey = "Assets/Prefabs/UI/AchievementOffscreenIndicator";

void RegisterOffscreenIndicators();

} // namespace Content::Templates
