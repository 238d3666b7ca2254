/*
 * Lays out a row, using totalWidth both as the running position of the next child and as the final
 * size. Align clears the totals, may give the children equal widths, then places them from the
 * left, from the right or centred, measuring each child right after placing it. Centring needs the
 * finished total, so it puts the children on one point first and spreads them in a second walk.
 * Adjusted rects and the parent layout come last, as they depend on the finished sizes.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"

#include <optional>

#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// The pivot-and-anchor point of a placed child; none for a value outside the nine.
std::optional<Engine::Vector2> PointOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft: return Engine::Vector2(0.0F, 1.0F);
    case TextAnchor::MiddleLeft: return Engine::Vector2(0.0F, 0.5F);
    case TextAnchor::LowerLeft: return Engine::Vector2(0.0F, 0.0F);
    case TextAnchor::UpperRight: return Engine::Vector2(1.0F, 1.0F);
    case TextAnchor::MiddleRight: return Engine::Vector2(1.0F, 0.5F);
    case TextAnchor::LowerRight: return Engine::Vector2(1.0F, 0.0F);
    case TextAnchor::UpperCenter: return Engine::Vector2(0.5F, 1.0F);
    case TextAnchor::MiddleCenter: return Engine::Vector2(0.5F, 0.5F);
    case TextAnchor::LowerCenter: return Engine::Vector2(0.5F, 0.0F);
    }
    // TextAnchor has a fixed int type, so a converted value outside its names is possible and
    // falls through to here.
    return std::nullopt;
}

} // namespace

void UXLibHorizontalLayout::Align() {
    InternalInitialize();
    RefreshChildren();
    ResetTotalSize();
    SetChildrenSize();
    if (IsLeftChildAlignment()) {
        AlignLeft();
    } else if (IsRightChildAlignment()) {
        AlignRight();
    } else {
        AlignCenter();
    }
    AdjustSizeOfUIRects();
    AlignParent();
}

void UXLibHorizontalLayout::AlignLeft() {
    const std::optional<Engine::Vector2> point = PointOf(_childAlignment);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        // totalWidth holds the widths and spacings so far: with widths 100 and 50 and spacing 10,
        // the children's left edges land at 0 and 110.
        Place(*child.Get(), *point, Engine::Vector2(totalWidth, 0.0F));
        SetTotalSizeAfterOneChildAlign(*child.Get());
    }
    SetTotalSizeAfterChildrenAlign();
    if (_paddingLeft == 0) return;
    for (const auto& child : children) {
        if (IsPlaced(child)) UIRectExtensions::ShiftPositionX(*child.Get(), static_cast<float>(_paddingLeft));
    }
}

void UXLibHorizontalLayout::AlignRight() {
    const std::optional<Engine::Vector2> point = PointOf(_childAlignment);
    // Walking backwards puts the last child at the right edge, so the row still reads in list
    // order from the left.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!IsPlaced(*it)) continue;
        Place(*it->Get(), *point, Engine::Vector2(-totalWidth, 0.0F));
        SetTotalSizeAfterOneChildAlign(*it->Get());
    }
    SetTotalSizeAfterChildrenAlign();
    if (_paddingRight == 0) return;
    for (const auto& child : children) {
        if (IsPlaced(child)) UIRectExtensions::ShiftPositionX(*child.Get(), -static_cast<float>(_paddingRight));
    }
}

void UXLibHorizontalLayout::AlignCenter() {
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

void UXLibHorizontalLayout::ShiftChildren() {
    float at = totalWidth * 0.5F;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!IsPlaced(*it)) continue;
        Engine::UIRect& child = *it->Get();
        const float width = child.SizeDelta().x;
        // The pivot is centred along x here, hence half the width. Widths 100 and 50, spacing 10
        // and paddings 20 left and 30 right give a total of 210: the last child goes to 105 - 25 -
        // 30 = 50, the first to 45 - 50 - 30 = -35.
        UIRectExtensions::SetPositionX(child, at - width / 2.0F - static_cast<float>(_paddingRight));
        at -= width + _spacing;
    }
}

void UXLibHorizontalLayout::SetTotalSize(const Engine::Vector2& childSizeDelta) {
    totalWidth += childSizeDelta.x + _spacing;
    if (childSizeDelta.y > totalHeight) totalHeight = childSizeDelta.y;
}

void UXLibHorizontalLayout::SetTotalSize(float childSize) { totalWidth += _spacing + childSize; }

void UXLibHorizontalLayout::SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) {
    if (Engine::TextComponent* text = child.GetComponent<Engine::TextComponent>()) {
        // The text's width replaces an equal share set earlier, and the child is resized so that a
        // later centring walk reads the same width that was summed.
        const float width = text->PreferredWidth();
        UIRectExtensions::SetSizeDeltaX(child, width);
        SetTotalSize(width);
        return;
    }
    SetTotalSize(child.SizeDelta());
}

void UXLibHorizontalLayout::SetTotalSizeAfterChildrenAlign() {
    // Each placed child added a spacing after itself, so one too many is in the sum: 100 + 10 + 50
    // + 10 becomes 160.
    if (!children.empty()) totalWidth -= _spacing;
    totalWidth += static_cast<float>(_paddingLeft + _paddingRight);
}

void UXLibHorizontalLayout::SetChildrenSize() {
    if (!ControlChildWidth) return;
    const int count = GetActiveChildrenCount();
    if (count == 0) return;
    Engine::UIRect* holder = parentHolder.Get();
    const float holderWidth = holder != nullptr ? holder->Rect().width : 0.0F;
    // A holder 340 wide with paddings 10 and 10, spacing 10 and three active children gives (340 -
    // 10 - 10 - 20) / 3 = 100 each.
    const float width = (holderWidth - static_cast<float>(_paddingLeft) - static_cast<float>(_paddingRight) -
                         _spacing * static_cast<float>(count - 1)) /
                        static_cast<float>(count);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        UIRectExtensions::SetPivotMiddleCenter(*child.Get());
        UIRectExtensions::SetSizeDeltaX(*child.Get(), width);
    }
}

void UXLibHorizontalLayout::AdjustSizeOfUIRects() {
    if (!IsAdjustSize()) return;
    for (const auto& ref : _adjustSizeUIRects) {
        Engine::UIRect* rect = ref.Get();
        if (rect == nullptr) continue;
        UIRectExtensions::SetSizeDeltaX(*rect, totalWidth);
        if (AdjustHeight) UIRectExtensions::SetSizeDeltaY(*rect, totalHeight);
    }
}

} // namespace Quarrowe::Common::UxLibrary
