/*
 * Fills, blanks and shows or hides an icon with its caption through two component references. Set
 * and SetActive use both references unchecked, while TrySet and Clear test each one first, so a
 * missing half does not stop the other.
 */
#include "Scripts/Utils/ImageTextPair.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Utils {

void ImageTextPair::SetSprite(Engine::Image& image, const std::shared_ptr<const Engine::Sprite>& sprite) {
    // Shared pointers compare by identity, so a different sprite object with the same picture
    // still counts as a change.
    if (image.Sprite() != sprite) image.SetSprite(sprite);
}

void ImageTextPair::SetText(Engine::TextComponent& textComponent, std::optional<std::string_view> text) {
    // The has_value() test must come first, because reading through an empty optional is
    // undefined.
    textComponent.SetText(std::string(text.has_value() && !text->empty() ? *text : EMPTY_SPACE));
}

void ImageTextPair::Set(const std::shared_ptr<const Engine::Sprite>& sprite, std::optional<std::string_view> text) {
    SetSprite(*Image, sprite);
    SetText(*Text, text);
}

void ImageTextPair::Set(const Game::Model::ValueObjects::Item& item,
                        const Game::Presentation::PresentationContext& context, std::optional<std::string_view> text) {
    Game::Presentation::ItemVisualData visualData;
    context.Assets().LoadSprite(Image.Get(), item, visualData);
    // Bypasses the SetText helper, so a present but empty text stays "" here instead of becoming a
    // space.
    Text->SetText(text.has_value() ? std::string(*text) : visualData.Description.value_or(std::string()));
}

void ImageTextPair::TrySet(const std::shared_ptr<const Engine::Sprite>& sprite, std::optional<std::string_view> text) {
    if (Engine::Image* image = Image.Get()) SetSprite(*image, sprite);
    if (Engine::TextComponent* textComponent = Text.Get()) SetText(*textComponent, text);
}

void ImageTextPair::Clear() {
    if (Engine::Image* image = Image.Get()) image->SetSprite(nullptr);
    if (Engine::TextComponent* textComponent = Text.Get()) textComponent->SetText(std::string(EMPTY_SPACE));
}

void ImageTextPair::SetActive(bool active) {
    Image->SceneObject()->SetActive(active);
    Text->SceneObject()->SetActive(active);
}

} // namespace Utils
