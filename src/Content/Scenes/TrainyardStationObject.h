#pragma once
// The trainyard of the game scene: the station built from the shipped trainyard description, with
// the locomotive depot's trains beside it.

namespace Content::Scenes {

// Path of the trainyard description under the shipped data folder.
inline constexpr const char* TrainyardDescriptionPath = "trainyard/trainyard.json";

// Makes the station object; without a readable description the station stands without rails and
// says so in the log.
void AddTrainyardStation();

} // namespace Content::Scenes
