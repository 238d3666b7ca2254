/*
 * Places a row's or a column's children with one set of steps, choosing x or y through small axis
 * helpers and references to the totals. Align fixes the children's sizes, then either stacks them
 * from one end, with the total along the axis as the running position, or puts them on one point
 * and spreads them once the total is known. A child is measured after it is placed, because
 * placing it turns its size delta into its real size. The adjusted rects and then the parent
 * layout follow, since both build on the result.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLineLayout.h"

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
    return std::nullopt;
}

float Along(const Engine::Vector2& value, bool x) noexcept { return x ? value.x : value.y; }

Engine::Vector2 OnAxis(float value, bool x) noexcept {
    return x ? Engine::Vector2(value, 0.0F) : Engine::Vector2(0.0F, value);
}

void SetPosition(Engine::UIRect& rect, float position, bool x) {
    if (x) {
        UIRectExtensions::SetPositionX(rect, position);
    } else {
        UIRectExtensions::SetPositionY(rect, position);
    }
}

void SetSize(Engine::UIRect& rect, float size, bool x) {
    if (x) {
        UIRectExtensions::SetSizeDeltaX(rect, size);
    } else {
        UIRectExtensions::SetSizeDeltaY(rect, size);
    }
}

} // namespace

void UXLibLineLayout::Align() {
    InternalInitialize();
    RefreshChildren();
    // The totals double as the running position, so a leftover value would displace the first
    // child placed from an end.
    ResetTotalSize();
    SetChildrenSize();
    if (IsLowEndAlignment()) {
        AlignFromEnd(true);
    } else if (IsHighEndAlignment()) {
        AlignFromEnd(false);
    } else {
        AlignCentre();
    }
    AdjustSizeOfUIRects();
    AlignParent();
}

bool UXLibLineLayout::IsLowEndAlignment() const noexcept {
    return _axis == Axis::X ? IsLeftChildAlignment() : IsLowerChildAlignment();
}

bool UXLibLineLayout::IsHighEndAlignment() const noexcept {
    return _axis == Axis::X ? IsRightChildAlignment() : IsUpperChildAlignment();
}

template <class Visit>
void UXLibLineLayout::ForEachPlacedFrom(bool fromLow, Visit&& visit) {
    // A row reads from its low end, a column from its high end.
    const bool forward = fromLow == (_axis == Axis::X);
    // A row from the left and a column from the top follow the list; a row from the right and a
    // column from the bottom run through it backwards.
    if (forward) {
        for (const auto& child : children) {
            if (IsPlaced(child)) visit(*child.Get());
        }
    } else {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (IsPlaced(*it)) visit(*it->Get());
        }
    }
}

// Returned by reference so that the summing code can add to whichever total belongs to the axis.
float& UXLibLineLayout::TotalAlong() noexcept { return _axis == Axis::X ? totalWidth : totalHeight; }

float& UXLibLineLayout::TotalAcross() noexcept { return _axis == Axis::X ? totalHeight : totalWidth; }

void UXLibLineLayout::AlignFromEnd(bool fromLow) {
    // Only an alignment of the nine is at an end, so its point exists.
    const Engine::Vector2 point = *PointOf(_childAlignment);
    const bool x = _axis == Axis::X;
    const float direction = fromLow ? 1.0F : -1.0F;
    ForEachPlacedFrom(fromLow, [&](Engine::UIRect& child) {
        // In a column from the top with heights 40 and 30 and spacing 5, the first child goes to 0
        // and the second to -45.
        Place(child, point, OnAxis(direction * TotalAlong(), x));
        SetTotalSizeAfterOneChildAlign(child);
    });
    SetTotalSizeAfterChildrenAlign();
    const int padding = fromLow ? _paddingLow : _paddingHigh;
    if (padding == 0) return;
    const float shift = direction * static_cast<float>(padding);
    // Padding moves the finished line away from its end: right or up from the low end, left or
    // down from the high end.
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        Engine::UIRect& rect = *child.Get();
        SetPosition(rect, Along(rect.AnchoredPosition(), x) + shift, x);
    }
}

void UXLibLineLayout::AlignCentre() {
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

void UXLibLineLayout::ShiftChildren() {
    const bool x = _axis == Axis::X;
    // Starts at the high edge of the centred line and works down. Heights 40 and 20, spacing 10
    // and paddings 6 at the top and 4 at the bottom total 80, so the children go to 40 - 20 - 6 =
    // 14 and -10 - 10 - 6 = -26.
    float at = TotalAlong() * 0.5F;
    ForEachPlacedFrom(false, [&](Engine::UIRect& child) {
        const float size = Along(child.SizeDelta(), x);
        SetPosition(child, at - size / 2.0F - static_cast<float>(_paddingHigh), x);
        at -= size + _spacing;
    });
}

void UXLibLineLayout::SetTotalSize(const Engine::Vector2& childSizeDelta) {
    const bool x = _axis == Axis::X;
    TotalAlong() += Along(childSizeDelta, x) + _spacing;
    const float across = Along(childSizeDelta, !x);
    if (across > TotalAcross()) TotalAcross() = across;
}

void UXLibLineLayout::SetTotalSize(float childSize) { TotalAlong() += _spacing + childSize; }

void UXLibLineLayout::SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) {
    if (Engine::TextComponent* text = child.GetComponent<Engine::TextComponent>()) {
        const bool x = _axis == Axis::X;
        const float size = x ? text->PreferredWidth() : text->PreferredHeight();
        SetSize(child, size, x);
        // The overload for a single size leaves the total across untouched, so a text does not
        // widen a column or heighten a row.
        SetTotalSize(size);
        return;
    }
    SetTotalSize(child.SizeDelta());
}

void UXLibLineLayout::SetTotalSizeAfterChildrenAlign() {
    // Takes back the spacing that followed the last child; an empty list never got one and ends up
    // with just the paddings.
    if (!children.empty()) TotalAlong() -= _spacing;
    TotalAlong() += static_cast<float>(_paddingLow + _paddingHigh);
}

void UXLibLineLayout::SetChildrenSize() {
    if (!ControlsChildSize()) return;
    const int count = GetActiveChildrenCount();
    if (count == 0) return;
    const bool x = _axis == Axis::X;
    Engine::UIRect* holder = parentHolder.Get();
    const float holderSize = holder == nullptr ? 0.0F : (x ? holder->Rect().width : holder->Rect().height);
    const float size = (holderSize - static_cast<float>(_paddingLow) - static_cast<float>(_paddingHigh) -
                        _spacing * static_cast<float>(count - 1)) /
                       static_cast<float>(count);
    for (const auto& child : children) {
        if (!IsPlaced(child)) continue;
        // This pivot is temporary: placing the child later sets the pivot of the alignment's own
        // point.
        UIRectExtensions::SetPivotMiddleCenter(*child.Get());
        SetSize(*child.Get(), size, x);
    }
}

void UXLibLineLayout::AdjustSizeOfUIRects() {
    if (!IsAdjustSize()) return;
    const bool x = _axis == Axis::X;
    for (const auto& ref : _adjustSizeUIRects) {
        Engine::UIRect* rect = ref.Get();
        if (rect == nullptr) continue;
        // By now the total along the axis includes the paddings, so the rect makes room for them
        // too.
        SetSize(*rect, TotalAlong(), x);
        if (AdjustsCrossSize()) SetSize(*rect, TotalAcross(), !x);
    }
}

} // namespace Quarrowe::Common::UxLibrary
