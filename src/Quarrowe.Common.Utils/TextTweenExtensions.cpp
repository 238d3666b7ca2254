#include "Quarrowe.Common.Utils/TextTweenExtensions.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

Engine::Tween TextTweenExtensions::TweenMaxVisibleCharacters(Engine::TextComponent* text, int endValue,
                                                             float duration) {
    if (text == nullptr) throw System::NullReferenceException();
    return Engine::Tweens::To([text] { return text->MaxVisibleCharacters(); },
                              [text](int count) { text->SetMaxVisibleCharacters(count); }, endValue, duration)
        .SetTarget(text);
}

} // namespace Quarrowe::Common::Utils
