/*
 * Lays out a column, with totalHeight serving as the distance already filled while children are
 * placed and as the final height afterwards. List order runs from top to bottom, so the walk
 * starts at the last child when building up from the bottom and at the first child otherwise. The
 * middle alignments gather the children on one point, finish the total and then spread them around
 * it. Each Align recomputes the totals from 0 before it sizes the children, and turns to the
 * adjusted rects and the parent layout at the end.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"

#include <optional>

#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// y is 1 at the top and 0 at the bottom, and the same point serves as pivot and anchors, so under
// an upper or lower alignment a child at position 0 lies flush with that edge.
std::optional<Engine::Vector2> PointOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::LowerLeft: return Engine::Vector2(0.0F, 0.0F);
    case TextAnchor::LowerCenter: return Engine::Vector2(0.5F, 0.0F);
    case TextAnchor::LowerRight: return Engine::Vector2(1.0F, 0.0F);
    case TextAnchor::UpperLeft: return Engine::Vector2(0.0F, 1.0F);
    case TextAnchor::UpperCenter: return Engine::Vector2(0.5F, 1.0F);
    case TextAnchor::UpperRight: return Engine::Vector2(1.0F, 1.0F);
    case TextAnchor::MiddleLeft: return Engine::Vector2(0.0F, 0.5F);
    case TextAnchor::MiddleCenter: return Engine::Vector2(0.5F, 0.5F);
    case TextAnchor::MiddleRight: return Engine::Vector2(1.0F, 0.5F);
    }
    return std::nullopt;
}

} // namespace

void UXLibVerticalLayout::Align() {
    InternalInitialize();
    RefreshChildren();
    ResetTotalSize();
    SetChildrenSize();
    if (IsLowerChildAlignment()) {
        AlignLower();
    } else if (IsUpperChildAlignment()) {
        AlignUpper();
    } else {
        AlignMiddle();
    }
    AdjustSizeOfUIRects();
    AlignParent();
}

void UXLibVerticalLayout::AlignLower() {
    const std::optional<Engine::Vector2> point = PointOf(_childAlignment);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!IsPlaced(*it)) continue;
        // Heights 30 and 40 with spacing 5 put the last child at 0 and the one before it at 45.
        Place(*it->Get(), *point, Engine::Vector2(0.0F, totalHeight));
        SetTotalSizeAfterOneChildAlign(*it->Get());
    }
    SetTotalSizeAfterChildrenAlign();
    if (_paddingBottom == 0) return;
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        Engine::UIRect& rect = *child.Get();
        UIRectExtensions::SetPositionY(rect, rect.AnchoredPosition().y + static_cast<float>(_paddingBottom));
    }
}

void UXLibVerticalLayout::AlignUpper() {
    const std::optional<Engine::Vector2> point = PointOf(_childAlignment);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        // Positions go negative because y grows upwards and the children hang from the top edge.
        Place(*child.Get(), *point, Engine::Vector2(0.0F, -totalHeight));
        SetTotalSizeAfterOneChildAlign(*child.Get());
    }
    SetTotalSizeAfterChildrenAlign();
    if (_paddingTop == 0) return;
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        Engine::UIRect& rect = *child.Get();
        UIRectExtensions::SetPositionY(rect, rect.AnchoredPosition().y - static_cast<float>(_paddingTop));
    }
}

void UXLibVerticalLayout::AlignMiddle() {
    const std::optional<Engine::Vector2> point = PointOf(_childAlignment);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        // An alignment outside the nine places nothing and leaves the totals at 0.
        if (!point) return;
        Place(*child.Get(), *point, Engine::Vector2(0.0F, 0.0F));
        SetTotalSizeAfterOneChildAlign(*child.Get());
    }
    SetTotalSizeAfterChildrenAlign();
    ShiftChildren();
}

void UXLibVerticalLayout::ShiftChildren() {
    if (children.empty()) return;
    float at = totalHeight * 0.5F;
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        Engine::UIRect& rect = *child.Get();
        const float height = rect.SizeDelta().y;
        // Taking _paddingTop off each child makes room for unequal paddings: with one child of
        // height 20 and paddings 10 at the top and 30 at the bottom, the total is 60 and the
        // child's centre goes to 30 - 10 - 10 = 10, above the middle.
        UIRectExtensions::SetPositionY(rect, at - height / 2.0F - static_cast<float>(_paddingTop));
        at -= height + _spacing;
    }
}

void UXLibVerticalLayout::SetTotalSize(const Engine::Vector2& childSizeDelta) {
    totalHeight += childSizeDelta.y + _spacing;
    if (childSizeDelta.x > totalWidth) totalWidth = childSizeDelta.x;
}

void UXLibVerticalLayout::SetTotalSize(float childSize) { totalHeight += _spacing + childSize; }

void UXLibVerticalLayout::SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) {
    // A text fixes its own height, even over an equal share from SetChildrenSize, so the children
    // then may not fill the holder exactly.
    if (Engine::TextComponent* text = child.GetComponent<Engine::TextComponent>()) {
        const float height = text->PreferredHeight();
        UIRectExtensions::SetSizeDeltaY(child, height);
        SetTotalSize(height);
        return;
    }
    SetTotalSize(child.SizeDelta());
}

void UXLibVerticalLayout::SetTotalSizeAfterChildrenAlign() {
    if (!children.empty()) totalHeight -= _spacing;
    totalHeight += static_cast<float>(_paddingTop + _paddingBottom);
}

void UXLibVerticalLayout::SetChildrenSize() {
    if (!ControlChildHeight) return;
    const int count = GetActiveChildrenCount();
    if (count == 0) return;
    Engine::UIRect* holder = parentHolder.Get();
    const float holderHeight = holder != nullptr ? holder->Rect().height : 0.0F;
    // Three children have two gaps between them: height 230, paddings 10 and 10 and spacing 15
    // give (230 - 10 - 10 - 30) / 3 = 60 each.
    const float height = (holderHeight - static_cast<float>(_paddingTop) - static_cast<float>(_paddingBottom) -
                          _spacing * static_cast<float>(count - 1)) /
                         static_cast<float>(count);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        UIRectExtensions::SetPivotMiddleCenter(*child.Get());
        UIRectExtensions::SetSizeDeltaY(*child.Get(), height);
    }
}

void UXLibVerticalLayout::AdjustSizeOfUIRects() {
    if (!IsAdjustSize()) return;
    for (const auto& ref : _adjustSizeUIRects) {
        Engine::UIRect* rect = ref.Get();
        // A ref can resolve to null, and such an entry is skipped so the remaining rects still get
        // the size.
        if (rect == nullptr) continue;
        UIRectExtensions::SetSizeDeltaY(*rect, totalHeight);
        if (AdjustWidth) UIRectExtensions::SetSizeDeltaX(*rect, totalWidth);
    }
}

} // namespace Quarrowe::Common::UxLibrary
