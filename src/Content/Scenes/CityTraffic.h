#pragma once
// The city traffic's scene objects of the game scene: the traffic graph's component with its four
// template splines, road speeds and speed profiles, and the car spawner.
namespace Content::Scenes {

void AddPathFindingManagerBehaviour();
void AddCarManagerBehaviour();

} // namespace Content::Scenes
