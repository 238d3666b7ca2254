#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Engine/UI/TextComponent.h"

namespace Game::Presentation {
class StylizedText;
}
namespace Quarrowe::Common::UxLibrary {
class UXLibBasicComponent;
}

namespace Utils {

class TextExtensions {
public:
    TextExtensions() = delete;

    // Null (nullopt) or empty content hides the component's object; otherwise shows it and sets
    // the content.
    static void ShowIfNotEmpty(Engine::TextComponent& text, std::optional<std::string_view> content);

    // Sets the presentation context's translation of the key; NullReferenceException before the
    // context exists or while it has no localization.
    static void SetTranslated(Game::Presentation::StylizedText& text, std::string_view key);

    // The kit component's text shows the words; nothing without the component or its text.
    static void SetText(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& text);
};

} // namespace Utils
