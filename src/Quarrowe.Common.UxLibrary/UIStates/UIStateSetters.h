#pragma once
// The value setters of the kit's state modules: each applies one value to its targets, in array
// order, when its state is entered.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibGradients.h"

namespace Quarrowe::Common::UxLibrary {

class IUXLibStateModuleSetter {
public:
    virtual ~IUXLibStateModuleSetter() = default;
    virtual void Set() = 0;
};

struct ButtonInteractableSetter : IUXLibStateModuleSetter {
    std::vector<Engine::Ref<UXLibButton>> Buttons;
    bool Interactable = false;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(Buttons); }
};

struct CanvasGroupSetter : IUXLibStateModuleSetter {
    float Alpha = 1.0F;
    std::vector<Engine::Ref<Engine::CanvasGroup>> CanvasGroups;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(CanvasGroups); }
};

// Images first, then text labels.
struct ColorSetter : IUXLibStateModuleSetter {
    Engine::Color Color;
    // The targets keep their red, green and blue and take only the alpha.
    bool UseOnlyAlpha = false;
    std::vector<Engine::Ref<Engine::Image>> Images;
    std::vector<Engine::Ref<Engine::TextComponent>> Texts;
    void Set() override;
    // Exactly color, alpha included, whatever Color and UseOnlyAlpha say.
    void Set(const Engine::Color& color);
    void RemapReferences(const Engine::ReferenceMap& map) {
        map(Images);
        map(Texts);
    }
};

// Horizontal gradients first: the first colour is the left or top one.
struct GradientSetter : IUXLibStateModuleSetter {
    Engine::Color FirstColor;
    Engine::Color SecondColor;
    std::vector<Engine::Ref<UXLibHorizontalGradient>> HorizontalGradients;
    std::vector<Engine::Ref<UXLibVerticalGradient>> VerticalGradients;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) {
        map(HorizontalGradients);
        map(VerticalGradients);
    }
};

struct MaterialSetter : IUXLibStateModuleSetter {
    // The material's name, as the engine's graphics record it.
    std::string Material;
    std::vector<Engine::Ref<Engine::Image>> Images;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(Images); }
};

struct PositionSetter : IUXLibStateModuleSetter {
    std::vector<Engine::Ref<Engine::UIRect>> UIRects;
    Engine::Vector2 Position;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(UIRects); }
};

struct SizeSetter : IUXLibStateModuleSetter {
    std::vector<Engine::Ref<Engine::UIRect>> UIRects;
    Engine::Vector2 Size;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(UIRects); }
};

struct SpriteSetter : IUXLibStateModuleSetter {
    std::shared_ptr<const Engine::Sprite> Sprite;
    std::vector<Engine::Ref<Engine::Image>> Images;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(Images); }
};

struct TextFontStyleSetter : IUXLibStateModuleSetter {
    std::vector<Engine::Ref<Engine::TextComponent>> Texts;
    Engine::FontStyles FontStyle = Engine::FontStyles::Normal;
    void Set() override;
    void RemapReferences(const Engine::ReferenceMap& map) { map(Texts); }
};

} // namespace Quarrowe::Common::UxLibrary
