#pragma once
// The city and the roads around the station in the game scene.
namespace Content::Scenes {

// The spawner that makes the city root from its template when the game scene starts.
void AddCity();
// The authored roads the ambient cars drive besides the city's, a bus route with its stops and a
// ferry that sails its line again after a pause.
void AddAmbientRoads();

} // namespace Content::Scenes
