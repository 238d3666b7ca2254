#pragma once
// Keeps its rect at an aspect ratio (width / height): one side from the other, or the largest
// rect that fits in the parent (FitInParent) or the smallest that covers it (EnvelopeParent),
// stretched from the parent's anchors with its pivot on the parent's (so centred for pivot 0.5). A ratio that is not positive and finite is taken as 1.
#include "Engine/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class UIRect;

class AspectRatioFitter : public Cloneable<AspectRatioFitter>, public ILayoutSelfController {
public:
    enum class AspectMode : int {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectRatioFitter() = default;

    Engine::AspectRatioFitter::AspectMode GetAspectMode() const noexcept { return _aspectMode; }
    void SetAspectMode(Engine::AspectRatioFitter::AspectMode mode);
    float AspectRatio() const noexcept { return _aspectRatio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    // Applies the mode now; the layout pass calls it too.
    void UpdateRect();

    std::string TypeName() const override { return "AspectRatioFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIRect* Rect() const;
    float Ratio() const;

    Engine::AspectRatioFitter::AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0F;
};

} // namespace Engine
