#pragma once
// The flying-reward collect system as the game ships it: its template (the system, its graph
// controller with the collect graph, the fake source) and the collect manager's scene behaviour.
#include <memory>

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/Graph.h"

namespace Game::Presentation::Managers {
class CollectManagerBehaviour;
}

namespace Content::Templates {

inline constexpr const char* CollectSystemKey = "Assets/Prefabs/UI/UXLibCollectSystem";
// Seconds one icon flies from the source to the target.
inline constexpr float CollectFlightTime = 0.6F;

// The collect graph. On "OnPlayCollectAnim": after "delayPlay", "countSpawnedObjects" icons of
// "spawnReferenceSprite" appear one every "delaySpawnObject" seconds under "parentSpawnedObjects"
// (the system's own object without one) at "sourceObject", and fly to "targetObject". Each landing
// counts the target on: by "amount" through the collect-number node when it has a number text, or
// to the collect values ("collectFromValue" ..) on its progress bar or button. The last landing
// raises "eventNameComplete". A target that is gone by then is not counted; the play still ends.
// "OnPlaySingleObjectCollectAnim" flies one icon the same way.
std::unique_ptr<Engine::UIGraph::Graph> MakeCollectGraph();

void BuildCollectSystem(Engine::SceneObject& root);
void RegisterCollectTemplates();

// The game scene's collect manager behaviour with its pool template and one configuration per
// HUD material; the HUD behaviour is set by the caller.
Game::Presentation::Managers::CollectManagerBehaviour* AddCollectManagerBehaviour();

} // namespace Content::Templates
