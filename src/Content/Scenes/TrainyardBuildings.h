#pragma once
// The trainyard's buildings in the world scene, each with its view and a collider that takes taps,
// the industrial zone's factory slots, and the world's main camera, whose physics raycaster hands
// those taps to the UI event system.

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Content::Scenes {

// The parent of the building objects ("TrainyardBuildings/Warehouse", ...).
inline constexpr const char* TrainyardBuildingsName = "TrainyardBuildings";
inline constexpr const char* WorldMainCameraName = "WorldMainCamera";
// The parent of the factory slots ("TrainyardBuildings/IndustrialZone/Slot mill", ...).
inline constexpr const char* IndustrialZoneName = "IndustrialZone";

// The world's main camera, looking down on the trainyard from the rails' side; its camera brain
// places it where the live virtual camera (the world camera's) stands.
Engine::SceneObject* AddWorldMainCamera();
// The start view: where the main camera and the world camera stand when the world scene opens.
void PlaceAtWorldStartView(Engine::Transform& transform);
// The buildings' row under the trainyard's world.
void AddTrainyardBuildings(Engine::Transform& trainyard);

} // namespace Content::Scenes
