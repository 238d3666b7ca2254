/*
 * Builds UI tweens from Tweens::To with accessors that capture a raw pointer. Setting the same
 * object as target lets the tween system stop before it calls them on a dead object. The alpha
 * fades animate the number itself, while the colour tween animates a progress from 0 to 1 and
 * mixes the colours in its setter.
 */
#include "Engine/Tween/GraphicTweens.h"

#include <memory>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "System/Exception.h"

namespace Engine {

Tween GraphicTweens::Fade(Graphic* graphic, float endValue, float duration) {
    if (graphic == nullptr) throw System::NullReferenceException();
    return Tweens::To([graphic] { return graphic->Color().a; },
                      [graphic](float alpha) {
                          // Reads the colour again at each step, so changes made to red, green or
                          // blue meanwhile are kept.
                          Color color = graphic->Color();
                          color.a = alpha;
                          graphic->SetColor(color);
                      },
                      endValue, duration)
        .SetTarget(graphic);
}

Tween GraphicTweens::ToColor(Graphic* graphic, const Color& endValue, float duration) {
    if (graphic == nullptr) throw System::NullReferenceException();
    // One tween of the progress; the start colour is read at its first step.
    auto from = std::make_shared<Color>();
    // Shared pointers, because the setter's call operator is const and could not change values
    // captured by copy.
    auto started = std::make_shared<bool>(false);
    return Tweens::To([] { return 0.0F; },
                      [graphic, from, started, endValue](float progress) {
                          if (!*started) {
                              *from = graphic->Color();
                              *started = true;
                          }
                          // Unclamped, so that eases which overshoot can pass the end colour.
                          graphic->SetColor(Color::LerpUnclamped(*from, endValue, progress));
                      },
                      1.0F, duration)
        .SetTarget(graphic);
}

Tween GraphicTweens::Fade(CanvasGroup* group, float endValue, float duration) {
    if (group == nullptr) throw System::NullReferenceException();
    return Tweens::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, endValue,
                      duration)
        .SetTarget(group);
}

} // namespace Engine
