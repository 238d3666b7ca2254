#pragma once
// What the game's popup base reaches besides the event bus and the scheduler: the blurred
// background, the active screens' panels, the world markers and the close sound. The presentation
// context fills it from its managers; an empty member does nothing (reads as no screens, markers
// shown).
#include <functional>
#include <vector>

#include "Scripts/Game/Model/ValueObjects/Sounds.h"

namespace Engine {
class Component;
}

namespace Game::Presentation::Screens {
class UIScreenBehaviour;
}

namespace Game::Presentation::UI::Popup {

struct GamePopupServices {
    // Blurred world behind the popup while any registered popup remains.
    std::function<void(const Engine::Component* popup)> RegisterPopupBlur;
    std::function<void(const Engine::Component* popup)> UnregisterPopupBlur;
    std::function<std::vector<Screens::UIScreenBehaviour*>()> ActiveScreens;
    std::function<bool()> AreLocationMarkersActive;
    std::function<void(bool active)> SetLocationMarkersActive;
    std::function<void(Game::Model::ValueObjects::UISoundEffects sound)> PlayUISound;
};

} // namespace Game::Presentation::UI::Popup
