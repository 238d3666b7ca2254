#pragma once
// Scrolling a scroll view so that an item of its content comes into view.
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

namespace Game::Presentation {

class ScrollRectExtensions {
public:
    // Moves the content's anchored position so that the item shows: at once, or over
    // animationSpeed seconds with sine in-out easing. Only left (0) or centre (0.5) pivots in x and
    // top (1) or centre (0.5) pivots in y move an axis. A missing item does nothing.
    static void ScrollToItem(Engine::ScrollRect& scrollRect, const Engine::UIRect* item, bool isAnimated,
                             float animationSpeed);
};

} // namespace Game::Presentation
