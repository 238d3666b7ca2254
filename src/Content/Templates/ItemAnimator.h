#pragma once
// The item animator as the game ships it: the flying bundle's template (its icons, count text and
// graph), the icon template, and the manager's scene behaviour on its own overlay canvas with the
// material counting panel.
#include <memory>

#include "Engine/UIGraph/Graph.h"

namespace Game::Presentation::Managers {
class ItemAnimatorManagerBehaviour;
}

namespace Content::Templates {

inline constexpr const char* AnimatedItemViewKey = "Assets/Prefabs/UI/ItemAnimator/AnimatedItemView";
inline constexpr const char* AnimatedItemIconKey = "Assets/Prefabs/UI/ItemAnimator/AnimatedItemIcon";
inline constexpr const char* TextColorStylesheetPath = "Configs/TextColorStylesheet";
// Above the HUD, below the popups.
constexpr int ItemAnimatorSortingOrder = 20;

// The bundle's graph: on "Collect" the view flies from "from_position" to "target_transform" in
// "duration" seconds and raises "OnCollected" with the sent data; a target gone by then ends the
// flight where it is. "Spread" needs no answer.
std::unique_ptr<Engine::UIGraph::Graph> MakeAnimatedItemGraph();

void RegisterItemAnimatorTemplates();

Game::Presentation::Managers::ItemAnimatorManagerBehaviour* AddItemAnimatorManagerBehaviour();

} // namespace Content::Templates
