/*
 * Scrolls a content rect inside a view rect by changing the content's anchored position. Drag
 * events move the content directly from where the drag began; LateUpdate does the rest, springing
 * or clamping it back to the edges, applying inertia, and measuring velocity while a drag lasts.
 * Both bounds are taken in the view's local space, and CalculateOffset compares them to tell how
 * far the content has left an edge. The previous position and bounds, saved by UpdatePrevData,
 * serve both the velocity measurement and the test for raising the value-changed event.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

// Copies the settings, references and listeners only. Velocity, drag state and the saved previous
// values are left out, so a clone does not take over a scroll in progress.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other), _content(other._content), _viewport(other._viewport), _horizontal(other._horizontal),
      _vertical(other._vertical), _movementType(other._movementType), _elasticity(other._elasticity),
      _inertia(other._inertia), _decelerationRate(other._decelerationRate), _onValueChanged(other._onValueChanged) {}

// Saving the new state at once keeps the swap from being reported as a scroll or measured as drag
// velocity in the next LateUpdate.
void ScrollRect::SetContent(const Ref<UIRect>& content) {
    _content = content;
    UpdatePrevData();
}

void ScrollRect::SetViewport(const Ref<UIRect>& viewport) {
    _viewport = viewport;
    UpdatePrevData();
}

// Without a viewport the object's own rect is the view; the result is null if its transform is not
// a UIRect.
UIRect* ScrollRect::ViewRect() const {
    if (UIRect* viewport = _viewport.Get()) return viewport;
    return dynamic_cast<UIRect*>(Transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const UIRect* view = ViewRect();
    if (view == nullptr) return {};
    const Engine::Rect rect = view->Rect();
    return {Vector2(rect.x, rect.y), Vector2(rect.x + rect.width, rect.y + rect.height)};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const UIRect* content = _content.Get();
    const UIRect* view = ViewRect();
    if (content == nullptr || view == nullptr) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inverted at infinity makes the first corner set both ends. Going through all the
    // corners gives an axis-aligned box even for a content rotated against the view.
    Bounds2 bounds{Vector2(inf, inf), Vector2(-inf, -inf)};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        bounds.min = Vector2(std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y));
        bounds.max = Vector2(std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y));
    }
    // A content smaller than the view counts as view-sized, grown around its pivot.
    const Bounds2 viewBounds = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 wide, a content 40 wide and pivot 0.25, the excess is 60: min moves down
        // by 15 and max up by 45. The bounds are thus at least view-sized, which CalculateOffset
        // relies on to align one edge without opening a gap at the other.
        const float excess = viewBounds.Size()[axis] - bounds.Size()[axis];
        if (excess > 0.0F) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1.0F - pivot[axis]);
        }
    }
    return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds2 view = ViewBounds();
    const Bounds2 content = ContentBounds();
    const float contentSize = content.Size()[axis];
    const float viewSize = view.Size()[axis];
    // There is no hidden length to divide by here, so the answer is just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return view.min[axis] > content.min[axis] ? 1.0F : 0.0F;
    }
    // A view from 0 to 100 over a content from -50 to 250 gives 50 / 200 = 0.25.
    return (view.min[axis] - content.min[axis]) / (contentSize - viewSize);
}

Vector2 ScrollRect::NormalizedPosition() const { return Vector2(NormalizedPosition(0), NormalizedPosition(1)); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPosition(1); }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of NormalizedPosition: for 0.25 with a view starting at 0 and 200 hidden, the
// content's min must lie at -50. Shifts of 0.01 or less are ignored; a real move also clears that
// axis's velocity, so that inertia does not carry the content away from the position set.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    UIRect& content = *_content;
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const float hiddenLength = bounds.Size()[axis] - view.Size()[axis];
    const float contentMin = view.min[axis] - value * hiddenLength;
    Vector2 anchored = content.AnchoredPosition();
    const float target = anchored[axis] + contentMin - bounds.min[axis];
    if (Mathf::Abs(anchored[axis] - target) > 0.01F) {
        anchored[axis] = target;
        content.SetAnchoredPosition(anchored);
        _velocity[axis] = 0.0F;
    }
}

// Returns the shift that would bring the content back to the view's edges once it has moved by
// delta, or zero where it still covers the view. If its left edge would land at 20 with the view
// starting at 0, x is -20. A locked axis gives zero.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset = Vector2::zero;
    if (_movementType == MovementType::Unrestricted) return offset;
    const Bounds2 view = ViewBounds();
    const Bounds2 content = ContentBounds();
    const Vector2 min(content.min.x + delta.x, content.min.y + delta.y);
    const Vector2 max(content.max.x + delta.x, content.max.y + delta.y);
    if (_horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (_vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

// Turns an overshoot into a smaller visible stretch that approaches the view size but does not
// reach it. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign
// is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1.0F - (1.0F / ((Mathf::Abs(overStretching) * 0.55F / viewSize) + 1.0F))) * viewSize *
           Mathf::Sign(overStretching);
}

// A locked axis keeps its current coordinate, so callers may compute both axes freely.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    UIRect* content = _content.Get();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!position.Equals(current)) content->SetAnchoredPosition(position);
}

void ScrollRect::UpdatePrevData() {
    const UIRect* content = _content.Get();
    _prevPosition = content == nullptr ? Vector2::zero : content->AnchoredPosition();
    _prevViewBounds = ViewBounds();
    _prevContentBounds = ContentBounds();
}

bool ScrollRect::LocalPointInView(const PointerEventData& eventData, Vector2& local) const {
    const UIRect* view = ViewRect();
    if (view == nullptr) return false;
    return UIRectUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, CanvasEventCamera(*this),
                                                             local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || _content.Get() == nullptr) return;
    _pointerStartLocalCursor = Vector2::zero;
    LocalPointInView(eventData, _pointerStartLocalCursor);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled() || _content.Get() == nullptr) return;
    Vector2 localCursor;
    if (!LocalPointInView(eventData, localCursor)) return;
    // Measured from the start of the drag, not from the last event, so the edge corrections made
    // below do not build up from one event to the next.
    const Vector2 pointerDelta = localCursor - _pointerStartLocalCursor;
    Vector2 position = _contentStartPosition + pointerDelta;
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position = position + offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0F && viewSize[axis] > 0.0F) {
                // Adding the offset put the content exactly at the edge. The offset points back
                // inward, so subtracting its rubber value lets the content stretch outward again
                // by the reduced amount.
                position[axis] = position[axis] - RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// Velocity is kept, so LateUpdate can let the content glide on from the drag's speed.
void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    (void)eventData;
    _dragging = false;
}

// Changes made while the component was disabled are taken as the starting state and not reported
// as a scroll.
void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    UIRect* content = _content.Get();
    if (content == nullptr) return;
    // Unscaled time keeps scrolling independent of the game's time scale. The check below also
    // guards the division by deltaTime.
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (deltaTime > 0.0F) {
        if (!_dragging && (!offset.Equals(Vector2::zero) || !_velocity.Equals(Vector2::zero))) {
            const Vector2 current = content->AnchoredPosition();
            Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                // An axis that is past its edge springs back, even without inertia; only an axis
                // within bounds glides.
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0F) {
                    float speed = _velocity[axis];
                    position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed, _elasticity,
                                                       Mathf::Infinity, deltaTime);
                    if (Mathf::Abs(speed) < 1.0F) speed = 0.0F;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // The rate is the share of velocity left after one second, so decay does not
                    // depend on the frame rate. At rate 0.25 and a step of 0.5 s, a velocity of
                    // 100 drops to 50 and moves the content by 25.
                    _velocity[axis] *= Mathf::Pow(_decelerationRate, deltaTime);
                    if (Mathf::Abs(_velocity[axis]) < 1.0F) _velocity[axis] = 0.0F;
                    position[axis] += _velocity[axis] * deltaTime;
                } else {
                    _velocity[axis] = 0.0F;
                }
            }
            if (_movementType == MovementType::Clamped) {
                // The offset has to be computed again for the new position, since this frame's
                // glide may itself have crossed an edge.
                offset = CalculateOffset(position - current);
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            const Vector2 moved = content->AnchoredPosition() - _prevPosition;
            const Vector2 newVelocity = moved / deltaTime;
            // Blending smooths out uneven pointer movement: at 0.02 s per frame t is 0.2, so a
            // move of 10 from rest measures 500 but raises the velocity to 100.
            const float t = deltaTime * 10.0F;
            _velocity = Vector2(Mathf::Lerp(_velocity.x, newVelocity.x, t), Mathf::Lerp(_velocity.y, newVelocity.y, t));
        }
    }
    const bool changed = !ViewBounds().Same(_prevViewBounds) || !ContentBounds().Same(_prevContentBounds) ||
                         !content->AnchoredPosition().Equals(_prevPosition);
    if (changed) {
        // Saved before the listeners run, so a listener that moves the content is noticed as a new
        // change in the next LateUpdate.
        UpdatePrevData();
        _onValueChanged.Invoke(NormalizedPosition());
    }
}

// The copy constructor takes both references as they are; this hands each to the map, which can
// point it elsewhere.
void ScrollRect::RemapReferences(const ReferenceMap& map) {
    map(_content);
    map(_viewport);
}

} // namespace Engine
