#pragma once
// The graph of a layout animator's list element as the game ships it: the element animator sends
// "Reset" when the element wakes, "FadeIn" when it joins its list and "FadeOut" when it leaves, and
// counts the element busy until the graph raises "OnCompleted". "Reset" completes at once; the two
// fades complete after LayoutElementFadeSeconds (a newer event stops the running fade unfinished).
// "FadeIn" shows the element's object; after "FadeOut" the animator hides it once it is free.
#include <memory>

#include "Engine/UIGraph/Graph.h"

namespace Content::Templates {

inline constexpr float LayoutElementFadeSeconds = 0.25F;

std::unique_ptr<Engine::UIGraph::Graph> MakeLayoutElementGraph();

} // namespace Content::Templates
