/*
 * Resizes its own rect one axis at a time to the size the layout reports for it; enabling it or
 * changing a mode marks the rect dirty.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

// Null when the object's transform is not a UI rect; the callers then do nothing.
UIRect* ContentSizeFitter::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

void ContentSizeFitter::SetDirty() {
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(*this); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    UIRect* rect = Rect();
    if (rect == nullptr) return;
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // The cast relies on UIRect::Axis using the same numbers as here, 0 for horizontal and 1 for
    // vertical.
    rect->SetSizeWithCurrentAnchors(static_cast<UIRect::Axis>(axis), size);
}

} // namespace Engine
