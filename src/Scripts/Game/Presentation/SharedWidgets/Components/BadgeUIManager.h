#pragma once
// The corner badge of a special-offer card: a number, a translated word, or both, on a background
// chosen by a state name; with neither text it turns to its "Deactivated" state.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"

namespace Game::Presentation::SharedWidgets {

class BadgeUIManager final : public Engine::Cloneable<BadgeUIManager> {
public:
    static constexpr const char* Blue = "Blue";
    static constexpr const char* Orange = "Orange";
    static constexpr const char* Purple = "Purple";
    static constexpr const char* Deactivated = "Deactivated";

    // Set in the template: sub-component 0 shows the number, 1 the word.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> BadgeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> StateManager;

    void SetBadge(const std::string& badgeNumber, const std::string& badgeLocaKey, const std::string& badgeState);
    void ActivateObject() { SceneObject()->SetActive(true); }
    void DeactivateObject() { SceneObject()->SetActive(false); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(BadgeText);
        map(StateManager);
    }
};

// The ribbon across a special-offer card: a text (not translated) on a ribbon chosen by a state.
class RibbonsUIManager final : public Engine::Cloneable<RibbonsUIManager> {
public:
    static constexpr const char* Blue = "Blue";
    static constexpr const char* Green = "Green";
    static constexpr const char* Orange = "Orange";
    static constexpr const char* Purple = "Purple";
    static constexpr const char* Red = "Red";
    static constexpr const char* Deactivated = "Deactivated";

    Engine::Ref<Engine::TextComponent> RibbonText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> StateManager;

    void SetRibbon(const std::string& text, const std::string& ribbonState);
    void ActivateObject() { SceneObject()->SetActive(true); }
    void DeactivateObject() { SceneObject()->SetActive(false); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(RibbonText);
        map(StateManager);
    }
};

} // namespace Game::Presentation::SharedWidgets
