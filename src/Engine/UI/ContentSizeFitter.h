#pragma once
// Sizes its own rect on each axis to the minimum or preferred size that the layout reports for
// it (LayoutUtility), keeping the anchors; Unconstrained leaves an axis alone.
#include "Engine/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class UIRect;

class ContentSizeFitter : public Cloneable<ContentSizeFitter>, public ILayoutSelfController {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode HorizontalFit() const noexcept { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const noexcept { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

    std::string TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    UIRect* Rect() const;
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
