#pragma once
// The world marker templates of the train marker kinds, in the marker group the marker canvas
// loads ("UI/Markers").
namespace Content::Templates {

void RegisterHudMarkerTemplates();

} // namespace Content::Templates
