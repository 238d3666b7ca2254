#pragma once
// A numeric slider over the engine slider, with optional decrease and increase buttons and a value
// label. The buttons step the value by their amounts, stopping at the ends, and are interactable
// exactly while there is room in their direction; the label shows the value in the project number
// format. Set up once when the engine creates the component, so it is configured before then.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/EnableDisableConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibSlider : public Engine::Cloneable<UXLibSlider> {
public:
    UXLibSlider() = default;
    UXLibSlider(const UXLibSlider& other);

    Engine::Ref<Engine::Slider> Slider;
    Engine::Ref<Engine::Image> SliderHandleImage;
    // Each optional.
    Engine::Ref<UXLibButton> DecreaseButton;
    Engine::Ref<UXLibButton> IncreaseButton;
    Engine::Ref<UXLibBasicComponent> SliderValue;
    float DecreaseValue = 1.0F;
    float IncreaseValue = 1.0F;
    bool WholeNumbers = false;
    Quarrowe::Common::UxLibrary::EnableDisableConfig EnableDisableConfig =
        Quarrowe::Common::UxLibrary::EnableDisableConfig::None;
    std::shared_ptr<const Engine::Sprite> EnabledSprite;
    std::shared_ptr<const Engine::Sprite> DisabledSprite;
    Engine::Ref<Engine::UIRect> EnabledUIRect;
    Engine::Ref<Engine::UIRect> DisabledUIRect;

    float Value() const;
    void SetValue(float value);
    // The nearest whole number, halves to even.
    int ValueWholeNumber() const;
    // Sets the engine slider only: the label and buttons follow when the value really changes.
    void SetValueWholeNumber(int value);
    float MinValue() const noexcept { return _minValue; }
    float MaxValue() const noexcept { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetValues(float minValue, float maxValue, float value);
    void SetValues(int minValue, int maxValue, int value);

    virtual void ChangeStateToEnabled();
    virtual void ChangeStateToDisabled();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibSlider"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSliderValueChanged(float value);
    void Increase(bool interactable);
    void Decrease(bool interactable);
    void Refresh();
    void ApplyState(bool enabled);

    float _minValue = 0.0F;
    float _maxValue = 1.0F;
    bool _isInternalInitialize = false;
    bool _isDecreaseButton = false;
    bool _isIncreaseButton = false;
};

} // namespace Quarrowe::Common::UxLibrary
