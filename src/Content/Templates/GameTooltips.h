#pragma once
// The game's tooltips as the game ships them (one template per class, type id 01) and the tooltip
// manager's scene behaviour on its own canvas above the popups, holding those templates.
#include <memory>

#include "Engine/UIGraph/Graph.h"

namespace Game::Presentation::Managers {
class TooltipManagerBehaviour;
}

namespace Content::Templates {

inline constexpr const char* TooltipsFolder = "Assets/Prefabs/UI/Tooltips/";
// Above the popups, whose buttons open most tooltips.
constexpr int TooltipSortingOrder = 60;

// A tooltip's graph: "OnShowTooltip" shows the tooltip; "OnHideTooltip" is answered by
// "OnCompleteHideTooltip" from the default answers, which hides it.
std::unique_ptr<Engine::UIGraph::Graph> MakeTooltipGraph();

void RegisterTooltipTemplates();

Game::Presentation::Managers::TooltipManagerBehaviour* AddTooltipManagerBehaviour();

} // namespace Content::Templates
