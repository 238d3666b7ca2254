#pragma once
// How a progress bar draws a fraction r = current / max (clamped to 0..1): by a filled image's
// fill amount, or by the width of a left-anchored rect.
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Engine {
class Image;
class UIRect;
} // namespace Engine

namespace Quarrowe::Common::UxLibrary {

class IUXLibProgressBarIndicator {
public:
    virtual ~IUXLibProgressBarIndicator() = default;
    virtual bool IsImageTypeFillAmount() const = 0;
    virtual Engine::Vector2 ZeroSize() const = 0;
    virtual float FullWidth() const = 0;
    virtual void ActivateObject() = 0;
    virtual void DeactivateObject() = 0;
    virtual Engine::Vector2 GetAnimObjective(int current, int max) const = 0;
    virtual void SetIndicatorImmediately(int current, int max) = 0;
    virtual void SetToZero() = 0;
};

// Fill amount r; objective (r, 0).
class UXLibProgressBarFillAmountIndicator final : public IUXLibProgressBarIndicator {
public:
    explicit UXLibProgressBarFillAmountIndicator(Engine::Image& image);

    bool IsImageTypeFillAmount() const override { return true; }
    Engine::Vector2 ZeroSize() const override { return Engine::Vector2(0.0F, 0.0F); }
    float FullWidth() const override { return 1.0F; }
    void ActivateObject() override;
    void DeactivateObject() override;
    Engine::Vector2 GetAnimObjective(int current, int max) const override;
    void SetIndicatorImmediately(int current, int max) override;
    void SetToZero() override;

private:
    const Engine::Ref<Engine::Image> _image;
};

// Width r x FullWidth at the parent's height. Made once: the rect is anchored to the middle of its
// parent's left edge, and the parent's width and height are read then.
class UXLibProgressBarSizeDeltaIndicator final : public IUXLibProgressBarIndicator {
public:
    explicit UXLibProgressBarSizeDeltaIndicator(Engine::UIRect& progressIndicator);

    bool IsImageTypeFillAmount() const override { return false; }
    Engine::Vector2 ZeroSize() const override { return _zeroSize; }
    float FullWidth() const override { return _fullWidth; }
    void ActivateObject() override;
    void DeactivateObject() override;
    Engine::Vector2 GetAnimObjective(int current, int max) const override;
    void SetIndicatorImmediately(int current, int max) override;
    void SetToZero() override;

private:
    const Engine::Ref<Engine::UIRect> _progressIndicator;
    float _indicatorHeight = 0.0F;
    Engine::Vector2 _zeroSize;
    float _fullWidth = 0.0F;
};

} // namespace Quarrowe::Common::UxLibrary
