#pragma once
// The trainyard's buildings in the world scene, each with its view and a collider that takes taps,
// the industrial zone's factory slots, and the world's main camera, whose physics raycaster hands
// those taps to the UI event system.

namespace Content::Scenes {

// The parent of the building objects ("TrainyardBuildings/Warehouse", ...).
inline constexpr const char* TrainyardBuildingsName = "TrainyardBuildings";
inline constexpr const char* WorldMainCameraName = "WorldMainCamera";
// The parent of the factory slots ("TrainyardBuildings/IndustrialZone/Slot mill", ...).
inline constexpr const char* IndustrialZoneName = "IndustrialZone";

// The main camera, made before anything that looks for it when it wakes (the world camera).
void AddWorldMainCamera();
void AddTrainyardBuildings();

} // namespace Content::Scenes
