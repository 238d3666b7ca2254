#pragma once
// Shared widgets that screens instantiate from the game's assets: the loading button with its
// spinner, the speed-up button with its bar and countdown, and the rotation-scale effect.
namespace Content::Templates {

inline constexpr const char* LoadingButtonPath = "Assets/Prefabs/UI/Widgets/LoadingButton";
inline constexpr const char* SpeedUpButtonPath = "Assets/Prefabs/UI/Widgets/SpeedUpButton";
inline constexpr const char* RotationScaleEffectPath = "Assets/Prefabs/UI/Widgets/RotationScaleEffect";

void RegisterSharedWidgetTemplates();

} // namespace Content::Templates
