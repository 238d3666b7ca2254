#pragma once
// Tweens of UI graphics and canvas groups; each has the graphic (or group) as its target, so it dies
// with it. A null graphic is a NullReferenceException.
#include "Engine/Math/Color.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class Graphic;
class CanvasGroup;

class GraphicTweens {
public:
    // The colour's alpha, from its value at the first step to endValue.
    static Tween Fade(Graphic* graphic, float endValue, float duration);
    // The whole colour, alpha included.
    static Tween ToColor(Graphic* graphic, const Color& endValue, float duration);
    static Tween Fade(CanvasGroup* group, float endValue, float duration);
};

} // namespace Engine
