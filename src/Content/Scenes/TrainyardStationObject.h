#pragma once
// The trainyard's station: built from the shipped trainyard description, with its crate
// platforms, cargo cranes and the depots' trains beside it.

namespace Engine {
class Transform;
} // namespace Engine

namespace Content::Scenes {

// Path of the trainyard description under the shipped data folder.
inline constexpr const char* TrainyardDescriptionPath = "trainyard/trainyard.json";

// Makes the station object and what stands beside it under the trainyard's world; without a
// readable description the station stands without rails and says so in the log.
void AddTrainyardStation(Engine::Transform& trainyard);

} // namespace Content::Scenes
