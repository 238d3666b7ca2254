#pragma once
// An image and a text shown together (an icon and its caption), set as one.
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Utils {

struct ImageTextPair {
    static constexpr std::string_view EMPTY_SPACE = " ";

    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::TextComponent> Text;

    // The sprite is set only when it is not the current one; a null or empty text shows
    // EMPTY_SPACE. A missing image or text fails with a null reference.
    void Set(const std::shared_ptr<const Engine::Sprite>& sprite, std::optional<std::string_view> text);
    // The item's icon through the context's asset manager; the text, or only when it is null the
    // item's description (empty when it has none). A missing text or asset manager fails with a
    // null reference.
    void Set(const Game::Model::ValueObjects::Item& item, const Game::Presentation::PresentationContext& context,
             std::optional<std::string_view> text);
    // As Set(sprite, text), each half only when its component is present.
    void TrySet(const std::shared_ptr<const Engine::Sprite>& sprite, std::optional<std::string_view> text);
    // No sprite and EMPTY_SPACE, each when present.
    void Clear();
    // Both objects; a missing image or text fails with a null reference.
    void SetActive(bool active);

private:
    static void SetSprite(Engine::Image& image, const std::shared_ptr<const Engine::Sprite>& sprite);
    static void SetText(Engine::TextComponent& textComponent, std::optional<std::string_view> text);
};

} // namespace Utils
