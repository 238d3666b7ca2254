#pragma once
// Turns the player's six logo ids (a sprite and a colour for each of the logo, decoration and
// background layers) into definitions. A lookup gives the first definition whose id matches, else
// the list's first; an empty list (before the behaviour registers) gives none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Sprite.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

struct LogoColorDefinition {
    int Id = 0;
    // "#" and six hexadecimal digits (red, green, blue).
    std::string Value;
};

struct LogoSpriteDefinition {
    int Id = 0;
    std::string SpriteId;
    std::shared_ptr<const Engine::Sprite> Sprite;
};

// The choices of the logo popup: one colour palette for all three layers and a sprite list each.
struct CompanyLogoPopupSettings {
    struct SpriteChoice {
        std::string SpriteId;
        std::shared_ptr<const Engine::Sprite> Sprite;
    };

    static std::vector<std::string> DefaultPalette() {
        return {"#FFFFFF", "#0C1F32", "#707070", "#FF4500", "#EE8F00", "#228B22", "#A35ECD", "#D52B1E", "#87CEEB"};
    }

    std::vector<std::string> Colors = DefaultPalette();
    std::vector<SpriteChoice> LogoSprites;
    std::vector<SpriteChoice> DecorationSprites;
    std::vector<SpriteChoice> BackgroundSprites;
};

class LogoManager;

class LogoManagerBehaviour final : public Engine::Cloneable<LogoManagerBehaviour, ManagerBehaviourBase<LogoManager>> {
public:
    CompanyLogoPopupSettings Settings;
};

class LogoManager final : public ManagerBase<LogoManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(LogoManager, "Game.Presentation.Managers.LogoManager");

    // Stores the behaviour (a logo behaviour; ArgumentNullException otherwise) and builds the six
    // lists from its settings.
    void Register(ManagerBehaviourBase<>* behaviour) override;

    const std::vector<LogoColorDefinition>& GetLogoColorDefinitions() const noexcept { return _logoColors; }
    const std::vector<LogoColorDefinition>& GetDecorationColorDefinitions() const noexcept { return _decorationColors; }
    const std::vector<LogoColorDefinition>& GetBackgroundColorDefinitions() const noexcept { return _backgroundColors; }
    const std::vector<LogoSpriteDefinition>& GetLogoSpriteDefinitions() const noexcept { return _logoSprites; }
    const std::vector<LogoSpriteDefinition>& GetDecorationSpriteDefinitions() const noexcept {
        return _decorationSprites;
    }
    const std::vector<LogoSpriteDefinition>& GetBackgroundSpriteDefinitions() const noexcept {
        return _backgroundSprites;
    }
    // Mutable lists: each layer's list is its own copy.
    std::vector<LogoColorDefinition>& LogoColorDefinitions() noexcept { return _logoColors; }

    std::optional<LogoColorDefinition> GetLogoColorDefinition(int index) const { return Find(_logoColors, index); }
    std::optional<LogoColorDefinition> GetDecorationColorDefinition(int index) const {
        return Find(_decorationColors, index);
    }
    std::optional<LogoColorDefinition> GetBackgroundColorDefinition(int index) const {
        return Find(_backgroundColors, index);
    }
    std::optional<LogoSpriteDefinition> GetLogoSpriteDefinition(int index) const { return Find(_logoSprites, index); }
    std::optional<LogoSpriteDefinition> GetDecorationSpriteDefinition(int index) const {
        return Find(_decorationSprites, index);
    }
    std::optional<LogoSpriteDefinition> GetBackgroundSpriteDefinition(int index) const {
        return Find(_backgroundSprites, index);
    }

private:
    template <class T>
    static std::optional<T> Find(const std::vector<T>& list, int index) {
        for (const T& definition : list)
            if (definition.Id == index) return definition;
        if (list.empty()) return std::nullopt;
        return list.front();
    }

    std::vector<LogoColorDefinition> _logoColors;
    std::vector<LogoColorDefinition> _decorationColors;
    std::vector<LogoColorDefinition> _backgroundColors;
    std::vector<LogoSpriteDefinition> _logoSprites;
    std::vector<LogoSpriteDefinition> _decorationSprites;
    std::vector<LogoSpriteDefinition> _backgroundSprites;
};

} // namespace Game::Presentation::Managers
