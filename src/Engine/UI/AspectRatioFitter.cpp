/*
 * Drives one or both sides of a UI rect from a width-to-height ratio. Changing the mode or ratio,
 * or enabling the component, only marks the rect dirty; the resizing happens in UpdateRect, which
 * both layout setters call.
 */
#include "Engine/UI/AspectRatioFitter.h"

#include <cmath>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

UIRect* AspectRatioFitter::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

float AspectRatioFitter::Ratio() const {
    return std::isfinite(_aspectRatio) && _aspectRatio > 0.0F ? _aspectRatio : 1.0F;
}

void AspectRatioFitter::SetAspectMode(Engine::AspectRatioFitter::AspectMode mode) {
    _aspectMode = mode;
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _aspectRatio = ratio;
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void AspectRatioFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

// The rect keeps the size it was last given; nothing is restored here.
void AspectRatioFitter::OnDisable() { LayoutRebuilder::Unregister(*this); }

void AspectRatioFitter::UpdateRect() {
    UIRect* rect = Rect();
    if (rect == nullptr || !IsActiveAndEnabled()) return;
    const float ratio = Ratio();
    switch (_aspectMode) {
    case AspectMode::None: break;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(UIRect::Axis::Vertical, rect->Rect().width / ratio);
        break;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, rect->Rect().height * ratio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        // Starts from the parent's full width and switches to its full height when that choice
        // breaks the mode. With an 800 by 600 parent and ratio 2, the first try is 800 by 400: it
        // fits, so FitInParent keeps it, while EnvelopeParent takes 1200 by 600.
        const Vector2 parent = rect->ParentSize();
        Vector2 size(parent.x, parent.x / ratio);
        const bool tooTall = size.y > parent.y;
        if (_aspectMode == AspectMode::FitInParent ? tooTall : !tooTall) size = Vector2(parent.y * ratio, parent.y);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::one);
        // With anchors stretched over the parent, the size delta is the difference from the
        // parent's size, here (0, -200) for the fitted case.
        rect->SetSizeDelta(size - parent);
        rect->SetAnchoredPosition(Vector2::zero);
        break;
    }
    }
}

} // namespace Engine
