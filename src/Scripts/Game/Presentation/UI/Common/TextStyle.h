#pragma once
// One look of a rich text: colour, font material (none keeps the text's own), and whether it uses
// a vertex colour gradient with which preset. Empty is the one look that is not valid.
#include <memory>

#include "Engine/Material.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextColorGradient.h"

namespace Game::Presentation {

struct TextStyle {
    using Gradient = std::shared_ptr<const Engine::TextColorGradient>;

    bool IsValid = false;
    Engine::Color Color{0.0F, 0.0F, 0.0F, 0.0F};
    Engine::Ref<Engine::Material> Material;
    bool UseGradient = false;
    Gradient ColorGradient;

    static const TextStyle Empty;

    TextStyle() = default;
    TextStyle(const Engine::Color& color, Engine::Material* material, bool useGradient, Gradient gradient)
        : IsValid(true), Color(color), Material(material), UseGradient(useGradient),
          ColorGradient(std::move(gradient)) {}
    explicit TextStyle(const Engine::Color& color) : TextStyle(color, nullptr, false, nullptr) {}
    explicit TextStyle(Gradient gradient)
        : TextStyle(Engine::Color(1.0F, 1.0F, 1.0F, 1.0F), nullptr, true, std::move(gradient)) {}
    TextStyle(const Engine::Color& color, Engine::Material* material) : TextStyle(color, material, false, nullptr) {}
    TextStyle(const Engine::Color& color, Gradient gradient) : TextStyle(color, nullptr, true, std::move(gradient)) {}
    TextStyle(const Engine::Color& color, Engine::Material* material, Gradient gradient)
        : TextStyle(color, material, true, std::move(gradient)) {}
};

inline const TextStyle TextStyle::Empty{};

} // namespace Game::Presentation
