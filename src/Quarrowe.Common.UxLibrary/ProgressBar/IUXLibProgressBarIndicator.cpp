/*
 * Two ways to draw progress: one sets an image's fill amount, the other a rectangle's width. Both
 * turn current and max into the same clamped fraction and start at zero. GetAnimObjective only
 * computes the target for an animation, while SetIndicatorImmediately applies it; once the target
 * object is gone, the setters do nothing.
 */
#include "Quarrowe.Common.UxLibrary/ProgressBar/IUXLibProgressBarIndicator.h"

#include "Engine/Math/Mathf.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

float Fraction(int current, int max) {
    // The casts come before the division, as whole numbers would cut 30 / 120 down to 0 instead of
    // 0.25. Clamping turns 150 of 120 into 1.
    return Engine::Mathf::Clamp01(static_cast<float>(current) / static_cast<float>(max));
}

template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (T* target = ref.Get()) target->SceneObject()->SetActive(active);
}

} // namespace

UXLibProgressBarFillAmountIndicator::UXLibProgressBarFillAmountIndicator(Engine::Image& image) : _image(&image) {
    SetToZero();
}

void UXLibProgressBarFillAmountIndicator::ActivateObject() { SetActive(_image, true); }
void UXLibProgressBarFillAmountIndicator::DeactivateObject() { SetActive(_image, false); }

// The fraction travels in x; y is unused and stays 0.
Engine::Vector2 UXLibProgressBarFillAmountIndicator::GetAnimObjective(int current, int max) const {
    return Engine::Vector2(Fraction(current, max), 0.0F);
}

void UXLibProgressBarFillAmountIndicator::SetIndicatorImmediately(int current, int max) {
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(Fraction(current, max));
}

void UXLibProgressBarFillAmountIndicator::SetToZero() {
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(0.0F);
}

UXLibProgressBarSizeDeltaIndicator::UXLibProgressBarSizeDeltaIndicator(Engine::UIRect& progressIndicator)
    : _progressIndicator(&progressIndicator) {
    // With both anchors on one point, the size delta is the rectangle's real size, and the left
    // pivot makes it grow rightwards from the parent's left edge.
    progressIndicator.SetAnchorMin(Engine::Vector2(0.0F, 0.5F));
    progressIndicator.SetAnchorMax(Engine::Vector2(0.0F, 0.5F));
    progressIndicator.SetPivot(Engine::Vector2(0.0F, 0.5F));
    progressIndicator.SetAnchoredPosition(Engine::Vector2(0.0F, 0.0F));
    // The parent's size is read once, so a later resize of the parent does not change the full
    // width.
    const Engine::Vector2 parentSize = progressIndicator.ParentSize();
    _indicatorHeight = parentSize.y;
    _zeroSize = Engine::Vector2(0.0F, parentSize.y);
    _fullWidth = parentSize.x;
    SetToZero();
}

void UXLibProgressBarSizeDeltaIndicator::ActivateObject() { SetActive(_progressIndicator, true); }
void UXLibProgressBarSizeDeltaIndicator::DeactivateObject() { SetActive(_progressIndicator, false); }

Engine::Vector2 UXLibProgressBarSizeDeltaIndicator::GetAnimObjective(int current, int max) const {
    // With a full width of 200, 30 of 120 gives a width of 50; the height stays the parent's.
    return Engine::Vector2(Fraction(current, max) * _fullWidth, _indicatorHeight);
}

void UXLibProgressBarSizeDeltaIndicator::SetIndicatorImmediately(int current, int max) {
    if (Engine::UIRect* rect = _progressIndicator.Get()) rect->SetSizeDelta(GetAnimObjective(current, max));
}

void UXLibProgressBarSizeDeltaIndicator::SetToZero() {
    if (Engine::UIRect* rect = _progressIndicator.Get()) rect->SetSizeDelta(Engine::Vector2(0.0F, _indicatorHeight));
}

} // namespace Quarrowe::Common::UxLibrary
