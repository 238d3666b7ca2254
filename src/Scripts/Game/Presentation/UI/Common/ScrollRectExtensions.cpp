/*
 * Works out where a scroll view's content must sit so that an item's left edge (x) or top edge (y)
 * meets the same edge of the viewport, then moves it there at once or through a tween. Each axis
 * is solved separately from sizes, positions and the item's pivot. The content's position counts
 * from the centre, so its travel runs from minus to plus half the overflow.
 */
#include "Scripts/Game/Presentation/UI/Common/ScrollRectExtensions.h"

#include <algorithm>
#include <memory>

#include "Engine/Tween/Tween.h"
#include "System/Exception.h"

namespace Game::Presentation {

void ScrollRectExtensions::ScrollToItem(Engine::ScrollRect& scrollRect, const Engine::UIRect* item, bool isAnimated,
                                        float animationSpeed) {
    if (item == nullptr) return;
    Engine::UIRect* content = scrollRect.Content();
    Engine::UIRect* viewport = scrollRect.Viewport();
    if (content == nullptr || viewport == nullptr) throw System::NullReferenceException();

    const Engine::Vector2 contentSize = content->SizeDelta();
    const Engine::Rect viewRect = viewport->Rect();
    const Engine::Vector2 itemPosition = item->AnchoredPosition();
    const Engine::Vector2 itemSize = item->SizeDelta();
    const Engine::Vector2 pivot = item->Pivot();
    // Starts from the current position, so a disabled axis, another pivot or a centred item at
    // exactly 0 leaves that axis unmoved.
    Engine::Vector2 target = content->AnchoredPosition();

    if (scrollRect.Horizontal()) {
        const float h = (contentSize.x - viewRect.width) / 2.0F;
        if (pivot.x == 0.0F) {
            // Content 1000 and view 400 give h = 300: an item at 100 yields 200, while one at 700
            // yields -400 and stops at -300, the right end.
            target.x = std::max(h - itemPosition.x, -h);
        } else if (pivot.x == 0.5F) {
            // Same numbers, item 100 wide: at -200 the result is 300 - (500 - 200 - 50) = 50; at
            // 200 it is -350, held at -300.
            if (itemPosition.x < 0.0F)
                target.x = h - (contentSize.x / 2.0F + itemPosition.x - itemSize.x / 2.0F);
            else if (itemPosition.x > 0.0F)
                target.x = std::max(itemSize.x / 2.0F + contentSize.x / 2.0F - itemPosition.x - h - viewRect.width, -h);
        }
    }
    if (scrollRect.Vertical()) {
        const float v = (contentSize.y - viewRect.height) / 2.0F;
        if (pivot.y == 1.0F) {
            // Positions below the top are negative: with v = 300, -100 gives -200, and -700 gives
            // 400, held at 300.
            target.y = std::min(-itemPosition.y - v, v);
        } else if (pivot.y == 0.5F) {
            if (itemPosition.y > 0.0F)
                target.y = contentSize.y / 2.0F - itemPosition.y - itemSize.y / 2.0F - v;
            else if (itemPosition.y < 0.0F)
                target.y =
                    std::min(v - (contentSize.y / 2.0F + itemPosition.y) + viewRect.height - itemSize.y / 2.0F, v);
        }
    }

    if (!isAnimated) {
        content->SetAnchoredPosition(target);
        return;
    }
    // Both axes on one eased progress, so they arrive together.
    const Engine::Vector2 start = content->AnchoredPosition();
    // Shared by both lambdas because the tween still needs it after this function has returned.
    auto progress = std::make_shared<float>(0.0F);
    Engine::Tweens::To([progress] { return *progress; },
                       [content, start, target, progress](float t) {
                           *progress = t;
                           content->SetAnchoredPosition(
                               Engine::Vector2(start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t));
                       },
                       1.0F, animationSpeed)
        .SetEase(Engine::Ease::InOutSine)
        .SetTarget(content);
}

} // namespace Game::Presentation
