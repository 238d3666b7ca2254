#pragma once
// The two render containers the render-texture manager pools: a locomotive show-room (camera on
// two splines, look-at point, reflection probes, scrolling rails, blob shadow) and a character
// studio (camera, reflection probes).
namespace Content::Templates {

inline constexpr const char* LocomotiveRenderContainerKey = "Assets/Prefabs/Rendering/LocomotiveRenderContainer";
inline constexpr const char* CharacterRenderContainerKey = "Assets/Prefabs/Rendering/CharacterRenderContainer";
// The layer only the containers' cameras draw.
inline constexpr int RenderContainerLayer = 9;
// The probes each container holds, by name (the definitions' reflection_probe values).
inline constexpr const char* RenderContainerProbeNames[] = {"probe_day", "probe_night"};

void RegisterRenderContainers();

} // namespace Content::Templates
