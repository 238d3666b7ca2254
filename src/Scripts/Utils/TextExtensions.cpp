#include "Scripts/Utils/TextExtensions.h"

#include "Engine/SceneObject.h"

namespace Utils {

void TextExtensions::ShowIfNotEmpty(Engine::TextComponent& text, std::optional<std::string_view> content) {
    if (!content || content->empty()) {
        text.SceneObject()->SetActive(false);
        return;
    }
    text.SceneObject()->SetActive(true);
    text.SetText(std::string(*content));
}

} // namespace Utils
