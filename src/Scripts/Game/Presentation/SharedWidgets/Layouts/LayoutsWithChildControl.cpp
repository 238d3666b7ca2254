/*
 * Gives the active children of a row or column equal shares of the space left in the holder. Both
 * classes pass their own list, padding and spacing to one shared routine and differ in the axis;
 * with its mode flag off, SetChildrenSize changes nothing.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Layouts/LayoutsWithChildControl.h"

#include <algorithm>

#include "Engine/SceneObject.h"

namespace Game::Presentation::SharedWidgets {

namespace Detail {

namespace {

bool IsActive(const Engine::Ref<Engine::UIRect>& rect) {
    // Reads the object's own flag, not its parents', so children can be sized while the layout
    // itself is hidden.
    const Engine::UIRect* live = rect.Get();
    return live != nullptr && live->SceneObject()->ActiveSelf();
}

bool IsListed(const Engine::UIRect* child, const std::vector<Engine::Ref<Engine::UIRect>>& ignored) {
    return std::any_of(ignored.begin(), ignored.end(), [child](const auto& entry) { return entry.Get() == child; });
}

} // namespace

int ActiveIgnoredCount(const std::vector<Engine::Ref<Engine::UIRect>>& ignored) {
    return static_cast<int>(std::count_if(ignored.begin(), ignored.end(), IsActive));
}

void SizeChildrenAlong(std::vector<Engine::Ref<Engine::UIRect>>& children, const Engine::UIRect* holder, bool x,
                       float paddingLow, float paddingHigh, float spacing,
                       const std::vector<Engine::Ref<Engine::UIRect>>& ignored) {
    const auto along = [x](const Engine::UIRect& rect) { return x ? rect.Rect().width : rect.Rect().height; };
    // The count becomes an int before 1 is subtracted, since an unsigned size of 0 would wrap. A
    // holder of 450 with paddings of 10, spacing 10 and four children leaves 400.
    float free = (holder != nullptr ? along(*holder) : 0.0F) - paddingLow - paddingHigh -
                 spacing * static_cast<float>(static_cast<int>(children.size()) - 1);
    for (const auto& entry : ignored) {
        if (IsActive(entry)) free -= along(*entry.Get());
    }
    const int active = static_cast<int>(std::count_if(children.begin(), children.end(), IsActive));
    // Ignored entries are expected to be children of this layout, as each active one lowers the
    // number of sharers. If one of the four above is ignored and 100 long, the other three get 300
    // / 3 = 100 each.
    const int shared = active - ActiveIgnoredCount(ignored);
    const float size = shared != 0 ? free / static_cast<float>(shared) : free;
    const Engine::Vector2 middle(0.5F, 0.5F);
    for (const auto& child : children) {
        if (!IsActive(child) || IsListed(child.Get(), ignored)) continue;
        Engine::UIRect& rect = *child.Get();
        // Anchors that meet in one point make the size delta the plain size, with nothing added
        // from the parent's length.
        rect.SetPivot(middle);
        rect.SetAnchorMin(middle);
        rect.SetAnchorMax(middle);
        Engine::Vector2 sizeDelta = rect.SizeDelta();
        (x ? sizeDelta.x : sizeDelta.y) = size;
        rect.SetSizeDelta(sizeDelta);
    }
}

} // namespace Detail

void UXHorizontalLayoutWithChildControl::SetChildrenSize() {
    if (!_controlChildWidthAdvanced) return;
    Detail::SizeChildrenAlong(children, parentHolder.Get(), true, static_cast<float>(PaddingLeft()),
                              static_cast<float>(PaddingRight()), Spacing(), _ignoreChildsResize);
}

void UXVerticalLayoutWithChildControl::SetChildrenSize() {
    if (!_controlChildHeightAdvanced) return;
    Detail::SizeChildrenAlong(children, parentHolder.Get(), false, static_cast<float>(PaddingBottom()),
                              static_cast<float>(PaddingTop()), Spacing(), _ignoreChildsResize);
}

} // namespace Game::Presentation::SharedWidgets
