#pragma once
// The world marker templates of the train marker kinds, in the marker group the marker canvas
// loads ("UI/Markers").
namespace Content::Templates {

// The marker canvas's sorting order: above the world screens, below the HUD and the popups. A
// surface that must leave the markers its taps sorts below it.
inline constexpr int MarkersSortingOrder = 5;

void RegisterHudMarkerTemplates();

} // namespace Content::Templates
