/*
 * Fetches the static presentation context, translates the key through its localization and hands
 * the resulting text to the button. The translation is made at the time of the call, so a new text
 * needs another call.
 */
#include "Scripts/Utils/ButtonExtensions.h"

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Utils {

void ButtonExtensions::SetContentLocalized(Game::Presentation::IButtonBehaviour& button, std::string_view key) {
    Game::Presentation::PresentationContext* context =
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    if (context == nullptr) throw System::NullReferenceException();
    button.SetContent(context->Localization().Translate(key));
}

} // namespace Utils
