/*
 * Relies on Awake storing the target's alpha before OnEnable first zeroes it, so each fade ends at
 * the stored value and not at the alpha an unfinished fade left behind.
 */
#include "Quarrowe.Common.Utils/FadeInGraphic.h"

#include "Engine/Tween/GraphicTweens.h"

namespace Quarrowe::Common::Utils {

void FadeInGraphic::ApplyEditorDefaults(FadeInGraphic& component) {
    component.Target = Engine::Ref<Engine::Graphic>(component.GetComponent<Engine::Graphic>());
}

void FadeInGraphic::Awake() {
    if (Engine::Graphic* target = Target.Get()) _initialAlpha = target->Color().a;
}

void FadeInGraphic::OnEnable() {
    Engine::Graphic* target = Target.Get();
    // Without a target nothing fades.
    if (target == nullptr) return;
    Engine::Color color = target->Color();
    color.a = 0.0F;
    target->SetColor(color);
    Engine::GraphicTweens::Fade(target, _initialAlpha, Duration);
}

} // namespace Quarrowe::Common::Utils
