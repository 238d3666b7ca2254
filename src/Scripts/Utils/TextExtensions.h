#pragma once
#include <optional>
#include <string_view>

#include "Engine/UI/TextComponent.h"

namespace Game::Presentation {
class StylizedText;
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
};

} // namespace Utils
