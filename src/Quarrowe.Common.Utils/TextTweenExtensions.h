#pragma once
#include "Engine/Tween/Tween.h"
#include "Engine/UI/TextComponent.h"

namespace Quarrowe::Common::Utils {

class TextTweenExtensions {
public:
    // The text's maximum visible characters, from its value at the first step to endValue over
    // duration seconds, with the text as the tween's target. A null text is a
    // NullReferenceException.
    static Engine::Tween TweenMaxVisibleCharacters(Engine::TextComponent* text, int endValue, float duration);
};

} // namespace Quarrowe::Common::Utils
