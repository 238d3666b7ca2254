/*
 * Keeps a value within its range, shows it through the anchors of the fill and handle rects, and
 * turns pointer positions back into values. Value changes go through Set, which clamps, stores,
 * redraws and then notifies. A press records where it took the handle, and the drags that follow
 * subtract that offset.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

void Slider::SetMinValue(float value) {
    if (_minValue == value) return;
    _minValue = value;
    Set(_value, true);
    // Set redraws only when the value changes, but the new range moves the fraction anyway: 5 in
    // 0..10 is 0.5, and in 0..20 it is 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (_maxValue == value) return;
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (_wholeNumbers == value) return;
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Value() const { return _wholeNumbers ? Mathf::Round(_value) : _value; }

float Slider::NormalizedValue() const {
    // Ends that are nearly equal leave no usable span to divide by.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0F;
    return Mathf::InverseLerp(_minValue, _maxValue, Value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetDirection(Direction direction) {
    if (_direction == direction) return;
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(const Ref<UIRect>& rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<UIRect>& rect) {
    _handleRect = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    // Not std::clamp: the range may be inverted.
    float value = Mathf::Clamp(input, _minValue, _maxValue);
    if (_wholeNumbers) value = Mathf::Round(value);
    return value;
}

void Slider::Set(float input, bool sendCallback) {
    const float value = ClampValue(input);
    // The comparison uses the clamped value, so pushing further past an end that is already
    // reached does nothing.
    if (_value == value) return;
    _value = value;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and the rects already
    // moved.
    if (sendCallback) _onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    // Brings the stored value into the range without notifying; the redraw that follows is needed
    // because Set skips it when the value was already valid.
    Set(_value, false);
    UpdateVisuals();
}

int Slider::Axis() const noexcept {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::ReverseValue() const noexcept {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    const int axis = Axis();
    if (UIRect* fill = _fillRect.Get()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        if (ReverseValue()) {
            // At 0.25 a reversed fill spans the anchors 0.75 to 1, while a forward one spans 0 to
            // 0.25.
            anchorMin[axis] = 1.0F - normalized;
        } else {
            anchorMax[axis] = normalized;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (UIRect* handle = _handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        // Both anchors meet at one point along the axis, so the handle moves with the value and
        // does not stretch.
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.0F - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) return;
    _offset = Vector2::zero;
    const Camera* camera = CanvasEventCamera(*this);
    UIRect* handle = _handleRect.Get();
    // A press on the handle only records the grip point and leaves the value alone, so the handle
    // does not jump under the pointer. A press elsewhere keeps a zero offset and sets the value at
    // once.
    if (handle != nullptr && UIRectUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera)) {
        Vector2 local;
        if (UIRectUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, camera, local)) {
            _offset = local;
        }
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (!MayDrag()) return;
    UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    UIRect* handle = _handleRect.Get();
    UIRect* fill = _fillRect.Get();
    UIRect* area = handle != nullptr ? handle->ParentRect() : nullptr;
    if (area == nullptr && fill != nullptr) area = fill->ParentRect();
    if (area == nullptr) return;
    const Engine::Rect rect = area->Rect();
    const int axis = Axis();
    const float size = axis == 0 ? rect.width : rect.height;
    // Written as a negation so that a NaN size is turned away along with zero and negative ones.
    if (!(size > 0.0F)) return;
    Vector2 local;
    if (!UIRectUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, CanvasEventCamera(*this),
                                                           local)) {
        return;
    }
    const Vector2 fromCorner(local.x - rect.x, local.y - rect.y);
    // With an area from -100 to 100, a pointer at local 50 and an offset of 10, this gives (150 -
    // 10) / 200 = 0.7, or 0.3 when reversed.
    const float fraction = Mathf::Clamp01((fromCorner[axis] - _offset[axis]) / size);
    SetNormalizedValue(ReverseValue() ? 1.0F - fraction : fraction);
}

void Slider::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map(_fillRect);
    map(_handleRect);
}

} // namespace Engine
