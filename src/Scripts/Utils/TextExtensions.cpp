/*
 * Puts text into UI components: optional content that also decides visibility, a translated key,
 * or plain words for a component that may be missing.
 */
#include "Scripts/Utils/TextExtensions.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Common/StylizedText.h"
#include "System/Exception.h"

namespace Utils {

void TextExtensions::ShowIfNotEmpty(Engine::TextComponent& text, std::optional<std::string_view> content) {
    if (!content || content->empty()) {
        text.SceneObject()->SetActive(false);
        return;
    }
    // An earlier call with empty content may have switched the object off, so it is switched on
    // again before the text is set. Hiding leaves the old text in place.
    text.SceneObject()->SetActive(true);
    text.SetText(std::string(*content));
}

void TextExtensions::SetTranslated(Game::Presentation::StylizedText& text, std::string_view key) {
    Game::Presentation::PresentationContext* context =
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    // The context is looked up on every call, and the key is translated once, at that moment.
    if (context == nullptr) throw System::NullReferenceException();
    text.Set(context->Localization().Translate(key));
}

void TextExtensions::SetText(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& text) {
    if (component != nullptr && component->Text) component->Text->SetText(text);
}

} // namespace Utils
