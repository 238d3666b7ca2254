/*
 * Keeps an engine slider, its value label and its two step buttons in agreement. Awake binds the
 * slider's change event and the button clicks to this object, and both paths end in Refresh, which
 * reads the slider again and rewrites the label and the buttons' interactable state. The value
 * lives in the engine slider alone, while the bounds are also kept here. Calls that need the
 * slider throw when it is missing, whereas the label, buttons and handle are skipped when null.
 */
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "System/Convert.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using ValueListener = Engine::Slider::SliderEvent::Listener;

Engine::Slider& Require(const Engine::Ref<Engine::Slider>& slider) {
    Engine::Slider* value = slider.Get();
    if (value == nullptr) throw System::NullReferenceException("The kit slider has no engine slider.");
    return *value;
}

} // namespace

// The set-up flag and the two button flags are left out, so a copy wires its own listeners in its
// own Awake. The click actions capture `this` and would otherwise still drive the source.
UXLibSlider::UXLibSlider(const UXLibSlider& other)
    : Engine::Cloneable<UXLibSlider>(other), Slider(other.Slider), SliderHandleImage(other.SliderHandleImage),
      DecreaseButton(other.DecreaseButton), IncreaseButton(other.IncreaseButton), SliderValue(other.SliderValue),
      DecreaseValue(other.DecreaseValue), IncreaseValue(other.IncreaseValue), WholeNumbers(other.WholeNumbers),
      EnableDisableConfig(other.EnableDisableConfig), EnabledSprite(other.EnabledSprite),
      DisabledSprite(other.DisabledSprite), EnabledUIRect(other.EnabledUIRect), DisabledUIRect(other.DisabledUIRect),
      _minValue(other._minValue), _maxValue(other._maxValue) {}

void UXLibSlider::Awake() {
    if (_isInternalInitialize) return;
    _isInternalInitialize = true;
    Engine::Slider& slider = Require(Slider);
    slider.OnValueChanged().AddListener(ValueListener::Bind<&UXLibSlider::OnSliderValueChanged>(this));
    slider.SetWholeNumbers(WholeNumbers);
    // Refresh touches a button only when its flag is set, so both flags must be known before the
    // call that ends this method.
    _isDecreaseButton = static_cast<bool>(DecreaseButton);
    _isIncreaseButton = static_cast<bool>(IncreaseButton);
    if (_isDecreaseButton) DecreaseButton->SetOnClickAction([this](bool interactable) { Decrease(interactable); });
    if (_isIncreaseButton) IncreaseButton->SetOnClickAction([this](bool interactable) { Increase(interactable); });
    Refresh();
}

void UXLibSlider::OnDestroy() {
    if (!_isInternalInitialize) return;
    // Goes through Get and not Require, because the slider may already be gone during teardown and
    // that must not throw. The handler is bound to this object, so it may not outlive it.
    if (Engine::Slider* slider = Slider.Get()) slider->OnValueChanged().RemoveAllListeners();
    if (UXLibButton* button = DecreaseButton.Get()) button->RemoveAllListeners();
    if (UXLibButton* button = IncreaseButton.Get()) button->RemoveAllListeners();
}

float UXLibSlider::Value() const { return Require(Slider).Value(); }

void UXLibSlider::SetValue(float value) {
    Require(Slider).SetValue(value);
    // Covers a set that leaves the value as it was. Refreshing twice does no harm, since Refresh
    // derives everything from the slider's current state.
    Refresh();
}

int UXLibSlider::ValueWholeNumber() const {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return System::Convert::CastToInt32(std::nearbyint(Require(Slider).Value()));
}

void UXLibSlider::SetValueWholeNumber(int value) { Require(Slider).SetValue(static_cast<float>(value)); }

void UXLibSlider::SetMinValue(float value) {
    Require(Slider).SetMinValue(value);
    _minValue = value;
    // Moving a bound can bring the value to an end or away from it, so the buttons are judged
    // again.
    Refresh();
}

void UXLibSlider::SetMaxValue(float value) {
    Require(Slider).SetMaxValue(value);
    _maxValue = value;
    Refresh();
}

void UXLibSlider::SetValues(float minValue, float maxValue, float value) {
    // The bounds go first, so that the value is set against the new range and not the old one.
    SetMinValue(minValue);
    SetMaxValue(maxValue);
    SetValue(value);
}

void UXLibSlider::SetValues(int minValue, int maxValue, int value) {
    // A float holds whole numbers exactly only up to 16,777,216; beyond that a value may be
    // rounded.
    SetValues(static_cast<float>(minValue), static_cast<float>(maxValue), static_cast<float>(value));
}

void UXLibSlider::OnSliderValueChanged(float) { Refresh(); }

void UXLibSlider::Increase(bool interactable) {
    if (!interactable) return;
    const Engine::Slider& slider = Require(Slider);
    const float value = slider.Value();
    // The step is compared with the room left, so the last one lands exactly on the end: at 9.5
    // with a maximum of 10 and a step of 1, 1 > 0.5 gives 10.
    SetValue(IncreaseValue > slider.MaxValue() - value ? slider.MaxValue() : value + IncreaseValue);
}

void UXLibSlider::Decrease(bool interactable) {
    if (!interactable) return;
    const Engine::Slider& slider = Require(Slider);
    const float value = slider.Value();
    SetValue(DecreaseValue > value - slider.MinValue() ? slider.MinValue() : value - DecreaseValue);
}

void UXLibSlider::Refresh() {
    const Engine::Slider& slider = Require(Slider);
    const float value = slider.Value();
    if (UXLibBasicComponent* label = SliderValue.Get()) {
        if (Engine::TextComponent* text = label->Text.Get()) text->SetText(UXLibFormatSettings::ToProjectFormat(value));
        if (BaseUXLibLayout* layout = label->Layout.Get()) layout->Align();
    }
    if (_isDecreaseButton) {
        // Strict comparison: in a range of 0 to 10, a value of 0 turns decrease off and leaves
        // increase on.
        if (UXLibButton* button = DecreaseButton.Get()) button->SetInteractable(value > slider.MinValue());
    }
    if (_isIncreaseButton) {
        if (UXLibButton* button = IncreaseButton.Get()) button->SetInteractable(value < slider.MaxValue());
    }
}

void UXLibSlider::ChangeStateToEnabled() { ApplyState(true); }
void UXLibSlider::ChangeStateToDisabled() { ApplyState(false); }

void UXLibSlider::ApplyState(bool enabled) {
    Require(Slider).SetInteractable(enabled);
    Engine::Image* handle = SliderHandleImage.Get();
    switch (EnableDisableConfig) {
    case EnableDisableConfig::ExchangeUIRects: {
        if (handle != nullptr) handle->SetEnabled(false);
        Engine::UIRect* hide = (enabled ? DisabledUIRect : EnabledUIRect).Get();
        Engine::UIRect* show = (enabled ? EnabledUIRect : DisabledUIRect).Get();
        // Hiding comes before showing, so a rect used for both states ends up active.
        if (hide != nullptr) hide->SceneObject()->SetActive(false);
        if (show != nullptr) show->SceneObject()->SetActive(true);
        break;
    }
    case EnableDisableConfig::ExchangeSprites:
        if (handle != nullptr) {
            handle->SetEnabled(true);
            handle->SetSprite(enabled ? EnabledSprite : DisabledSprite);
        }
        break;
    default: break;
    }
    if (UXLibButton* button = DecreaseButton.Get()) button->SetInteractable(enabled);
    if (UXLibButton* button = IncreaseButton.Get()) button->SetInteractable(enabled);
}

// A Ref added to this class has to be listed here and in the copy constructor. The sprites are
// shared pointers and stay shared between copies.
void UXLibSlider::RemapReferences(const Engine::ReferenceMap& map) {
    map(Slider);
    map(SliderHandleImage);
    map(DecreaseButton);
    map(IncreaseButton);
    map(SliderValue);
    map(EnabledUIRect);
    map(DisabledUIRect);
}

} // namespace Quarrowe::Common::UxLibrary
