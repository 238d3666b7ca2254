#pragma once
// A scroll view: a content rect moved inside a viewport (the view's own rect when none is set).
// A drag moves the content by the pointer's movement since the drag began, along the enabled
// axes; Clamped keeps the content covering the viewport, Elastic lets it stretch past with
// resistance and springs it back, Unrestricted lets it go anywhere. After a drag the content
// glides on with its velocity while inertia is on.
//
// Bounds are taken in the viewport's local space; a content smaller than the viewport counts as
// viewport-sized, placed by its pivot. Normalised positions are 0 at the left or bottom and 1 at
// the right or top.
//
// The per-frame work (glide, spring back, velocity while dragging) runs in LateUpdate, which also
// fires the value-changed event, with the normalised position, once for each frame in which the
// content or the viewport moved or changed size.
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/Component.h"

namespace Engine {

class UIRect;

class ScrollRect : public Cloneable<ScrollRect> {
public:
    using ScrollRectEvent = ListenerEvent<Vector2>;
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    // Drag and glide state are not copied.
    ScrollRect(const ScrollRect& other);

    UIRect* Content() const noexcept { return _content.Get(); }
    void SetContent(const Ref<UIRect>& content);
    // May be missing: the view's own rect is then the viewport.
    UIRect* Viewport() const noexcept { return _viewport.Get(); }
    void SetViewport(const Ref<UIRect>& viewport);

    bool Horizontal() const noexcept { return _horizontal; }
    void SetHorizontal(bool value) noexcept { _horizontal = value; }
    bool Vertical() const noexcept { return _vertical; }
    void SetVertical(bool value) noexcept { _vertical = value; }
    MovementType GetMovementType() const noexcept { return _movementType; }
    void SetMovementType(MovementType type) noexcept { _movementType = type; }
    // Elastic: the spring's smoothing time in seconds. Default 0.1.
    float Elasticity() const noexcept { return _elasticity; }
    void SetElasticity(float value) noexcept { _elasticity = value; }
    bool Inertia() const noexcept { return _inertia; }
    void SetInertia(bool value) noexcept { _inertia = value; }
    // The share of the velocity kept after one second. Default 0.135.
    float DecelerationRate() const noexcept { return _decelerationRate; }
    void SetDecelerationRate(float value) noexcept { _decelerationRate = value; }

    // Canvas units per second.
    Vector2 Velocity() const noexcept { return _velocity; }
    void SetVelocity(const Vector2& velocity) noexcept { _velocity = velocity; }
    void StopMovement() noexcept { _velocity = Vector2::zero; }
    bool IsDragging() const noexcept { return _dragging; }

    // Setting a position needs a content (NullReferenceException without one) and stops the
    // glide along that axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    ScrollRectEvent& OnValueChanged() noexcept { return _onValueChanged; }

    // As the event system delivers a drag of the primary pointer (screen positions).
    void OnBeginDrag(const PointerEventData& eventData);
    void OnDrag(const PointerEventData& eventData);
    void OnEndDrag(const PointerEventData& eventData);

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "ScrollRect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return Vector2(max.x - min.x, max.y - min.y); }
        bool Same(const Bounds2& o) const { return min.Equals(o.min) && max.Equals(o.max); }
    };

    UIRect* ViewRect() const;
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // The move that brings the content, shifted by delta, back inside the movement rule.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();
    bool LocalPointInView(const PointerEventData& eventData, Vector2& local) const;
    static float RubberDelta(float overStretching, float viewSize);

    Ref<UIRect> _content;
    Ref<UIRect> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1F;
    bool _inertia = true;
    float _decelerationRate = 0.135F;
    ScrollRectEvent _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Bounds2 _prevViewBounds;
    Bounds2 _prevContentBounds;
};

} // namespace Engine
