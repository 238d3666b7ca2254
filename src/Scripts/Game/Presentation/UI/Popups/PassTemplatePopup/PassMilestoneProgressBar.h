#pragma once
// A pass track's progress bar: the fill (the bar's image) is sized from the left edge of its parent
// and is never drawn thinner than SizeDeltaMinWidth while it is not empty. The fill indicator is
// made on the first set and measures its parent once; CleanUp makes the next set measure again.
#include <memory>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "System/Event.h"

namespace Game::Presentation::UI::Popups {

class PassMilestoneProgressBarSizeDeltaIndicator {
public:
    // Anchors the fill at the left edge, centred vertically, and measures its parent.
    explicit PassMilestoneProgressBarSizeDeltaIndicator(Engine::UIRect* progressIndicator);

    void SetIndicatorImmediately(float currentValue, float maxValue);
    // The size SetIndicatorImmediately would set: (share of FullWidth, indicator height).
    Engine::Vector2 GetAnimObjective(float currentValue, float maxValue) const;
    void ActivateObject();
    void DeactivateObject();
    float FullWidth() const noexcept { return _fullWidth; }

private:
    Engine::Ref<Engine::UIRect> _progressIndicator;
    float _indicatorHeight = 0.0F;
    float _fullWidth = 0.0F;
};

class PassMilestoneProgressBar final
    : public Engine::Cloneable<PassMilestoneProgressBar, Quarrowe::Common::UxLibrary::UXLibBasicComponent> {
public:
    PassMilestoneProgressBar() = default;
    // A copy keeps the configuration and makes its own indicator; handlers are not copied.
    PassMilestoneProgressBar(const PassMilestoneProgressBar& other)
        : Cloneable(other), SizeDeltaMinWidth(other.SizeDeltaMinWidth) {}

    // Below 1: no minimum.
    int SizeDeltaMinWidth = 0;
    // Told the value after every set (a negative one as 0).
    System::Action<float> OnChangeProgress;
    System::Action<> OnFullProgress;
    System::Action<> OnEmptyProgress;

    void SetProgressImmediately(float currentValue, float maxValue);
    void CleanUp() noexcept { _isInternalInitialize = false; }

    // Null before the first set.
    const PassMilestoneProgressBarSizeDeltaIndicator* Indicator() const noexcept { return _indicator.get(); }

    std::string TypeName() const override { return "PassMilestoneProgressBar"; }

private:
    void InternalInitialize();
    static bool MaxValueReached(float currentValue, float maxValue) { return currentValue >= maxValue; }
    static bool ZeroValueReached(float currentValue) { return currentValue <= 0.0F; }
    float GetToValue(const PassMilestoneProgressBarSizeDeltaIndicator& indicator, float currentValue,
                     float maxValue) const;

    bool _isInternalInitialize = false;
    std::unique_ptr<PassMilestoneProgressBarSizeDeltaIndicator> _indicator;
};

} // namespace Game::Presentation::UI::Popups
