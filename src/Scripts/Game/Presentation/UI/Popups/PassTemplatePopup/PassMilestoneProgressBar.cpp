/*
 * Draws progress as the width of a fill image. SetProgressImmediately builds the indicator if
 * needed, raises the full and empty events, lets GetToValue lift a small value to the minimum
 * width, then sizes or hides the fill and reports the value. The indicator scales by the parent
 * width it measured when built, so a later resize has no effect until it is rebuilt.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "System/Convert.h"

namespace Game::Presentation::UI::Popups {

PassMilestoneProgressBarSizeDeltaIndicator::PassMilestoneProgressBarSizeDeltaIndicator(
    Engine::UIRect* progressIndicator)
    : _progressIndicator(progressIndicator) {
    if (progressIndicator == nullptr) return;
    // Both anchors and the pivot share one point, so the size delta is the whole size and the fill
    // grows to the right only.
    const Engine::Vector2 leftMiddle{0.0F, 0.5F};
    progressIndicator->SetAnchorMin(leftMiddle);
    progressIndicator->SetAnchorMax(leftMiddle);
    progressIndicator->SetPivot(leftMiddle);
    progressIndicator->SetAnchoredPosition(Engine::Vector2{0.0F, 0.0F});
    if (const Engine::UIRect* parent = progressIndicator->ParentRect()) {
        const Engine::Rect rect = parent->Rect();
        _indicatorHeight = rect.height;
        _fullWidth = rect.width;
    }
}

Engine::Vector2 PassMilestoneProgressBarSizeDeltaIndicator::GetAnimObjective(float currentValue,
                                                                              float maxValue) const {
    // Clamping keeps an overshoot inside the bar: 120 of 100 gives a share of 1, the full width.
    const float share = std::clamp(currentValue / maxValue, 0.0F, 1.0F);
    return Engine::Vector2{share * _fullWidth, _indicatorHeight};
}

void PassMilestoneProgressBarSizeDeltaIndicator::SetIndicatorImmediately(float currentValue, float maxValue) {
    if (auto* rect = _progressIndicator.Get()) rect->SetSizeDelta(GetAnimObjective(currentValue, maxValue));
}

void PassMilestoneProgressBarSizeDeltaIndicator::ActivateObject() {
    if (auto* rect = _progressIndicator.Get()) rect->SceneObject()->SetActive(true);
}

void PassMilestoneProgressBarSizeDeltaIndicator::DeactivateObject() {
    if (auto* rect = _progressIndicator.Get()) rect->SceneObject()->SetActive(false);
}

void PassMilestoneProgressBar::InternalInitialize() {
    if (_isInternalInitialize) return;
    Engine::UIRect* fill = Image ? dynamic_cast<Engine::UIRect*>(Image->Transform()) : nullptr;
    // Also replaces the old indicator after CleanUp, which clears only the flag. Without an image
    // the indicator holds no fill and its drawing calls do nothing.
    _indicator = std::make_unique<PassMilestoneProgressBarSizeDeltaIndicator>(fill);
    _isInternalInitialize = true;
}

// Returns a value to draw, not a width. With a minimum of 20, a full width of 200 and a maximum of
// 50, a value of 2 would be 8 wide, so 20 * 50 / 200 = 5 is returned and drawn 20 wide.
float PassMilestoneProgressBar::GetToValue(const PassMilestoneProgressBarSizeDeltaIndicator& indicator,
                                           float currentValue, float maxValue) const {
    if (currentValue == 0.0F) return 0.0F;
    if (SizeDeltaMinWidth < 1) return currentValue;
    const float fullWidth = indicator.FullWidth();
    const auto minWidth = static_cast<float>(SizeDeltaMinWidth);
    if (fullWidth * currentValue / maxValue >= minWidth) return currentValue;
    // A bar without width cannot be scaled up; returning 0 hides the fill and avoids dividing by
    // zero below.
    if (fullWidth == 0.0F) return 0.0F;
    return static_cast<float>(System::Convert::CastToInt32(minWidth * maxValue / fullWidth));
}

void PassMilestoneProgressBar::SetProgressImmediately(float currentValue, float maxValue) {
    InternalInitialize();
    if (MaxValueReached(currentValue, maxValue)) OnFullProgress();
    if (ZeroValueReached(currentValue)) {
        OnEmptyProgress();
        currentValue = 0.0F;
    }
    const float shown = GetToValue(*_indicator, currentValue, maxValue);
    if (shown != 0.0F) {
        _indicator->SetIndicatorImmediately(shown, maxValue);
        _indicator->ActivateObject();
    } else {
        _indicator->DeactivateObject();
    }
    // Listeners get the real value, not the lifted one: 2 in the case where 5 is drawn.
    OnChangeProgress(currentValue);
}

} // namespace Game::Presentation::UI::Popups
