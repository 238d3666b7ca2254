#pragma once
#include <optional>
#include <string_view>

#include "Engine/UI/TextComponent.h"

namespace Utils {

class TextExtensions {
public:
    TextExtensions() = delete;

    // Null (nullopt) or empty content hides the component's object; otherwise shows it and sets
    // the content.
    static void ShowIfNotEmpty(Engine::TextComponent& text, std::optional<std::string_view> content);
};

} // namespace Utils
