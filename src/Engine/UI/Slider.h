#pragma once
// A value between a minimum and a maximum. Every value set is clamped to the range (with a
// minimum above the maximum, a value below the minimum becomes the minimum, else one above the
// maximum becomes the maximum) and, with whole numbers, rounded half to even. The value-changed
// event fires only when the stored value really changes; changing the range or the whole-number
// mode re-applies the rule to the current value, and notifies when that changes it.
//
// The fill and handle rects follow the value through their anchors (inside their parents, the
// fill and handle containers). A press or drag sets the value from the pointer's position over
// the handle container (else the fill container) while the slider is interactable.
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class UIRect;

class Slider : public Cloneable<Slider, Selectable>, public IPointerDownHandler, public IDragHandler {
public:
    using SliderEvent = ListenerEvent<float>;
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider&) = default;

    float MinValue() const noexcept { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const noexcept { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const noexcept { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum; 0 when the two are (nearly) equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    SliderEvent& OnValueChanged() noexcept { return _onValueChanged; }

    Direction GetDirection() const noexcept { return _direction; }
    void SetDirection(Direction direction);

    UIRect* FillRect() const noexcept { return _fillRect.Get(); }
    void SetFillRect(const Ref<UIRect>& rect);
    UIRect* HandleRect() const noexcept { return _handleRect.Get(); }
    void SetHandleRect(const Ref<UIRect>& rect);

    // As the event system delivers a press and a drag of the primary pointer.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "Slider"; }

protected:
    void OnEnable() override;

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const noexcept;
    bool ReverseValue() const noexcept;
    bool MayDrag() const;

    Ref<UIRect> _fillRect;
    Ref<UIRect> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0F;
    float _maxValue = 1.0F;
    bool _wholeNumbers = false;
    float _value = 0.0F;
    SliderEvent _onValueChanged;
    // Where the press took the handle, in the handle's local units.
    Vector2 _offset;
};

} // namespace Engine
