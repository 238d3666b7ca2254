#pragma once
// The screen manager's scene behaviour (first of the game scene): keeps the screen containers in
// registration order and the active screen, and runs each switch through a transition handler, so
// a switch never happens inside ShowScreen itself.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Screens/DefaultScreenTransitionHandler.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"

namespace Game::Presentation::Managers {

class ScreenManagerBehaviour final
    : public Engine::Cloneable<ScreenManagerBehaviour, ManagerBehaviourBase<ScreenManager>> {
public:
    // Station until the first switch.
    ScreenEnum ActiveScreen() const noexcept { return _activeScreen; }

    void RegisterBehaviourAdditive(Screens::ScreensBaseBehaviour* screenBehaviour);
    void ShowScreen(ScreenEnum screenEnum, const Screens::ScreenDetails& details);

    bool TryGetActiveScreen(Screens::ScreenBaseBehaviour*& screen) const;
    bool TryGetScreenByScreenType(ScreenEnum screenType, Screens::ScreenBaseBehaviour*& screen) const;
    template <class T>
    bool TryGetScreenByType(T*& screen) const {
        for (Screens::ScreensBaseBehaviour* container : Containers()) {
            if (container->TryGetScreenByType(screen)) return true;
        }
        screen = nullptr;
        return false;
    }
    template <class T>
    bool TryGetScreenByTypeAndScreenType(ScreenEnum screenType, T*& screen) const {
        for (Screens::ScreensBaseBehaviour* container : Containers()) {
            if (container->TryGetScreenByTypeAndScreenType(screenType, screen)) return true;
        }
        screen = nullptr;
        return false;
    }
    // The live containers, in registration order.
    std::vector<Screens::ScreensBaseBehaviour*> Containers() const;

    ScreenManagerBehaviour() = default;
    // A copy starts with no containers and no switches of its own.
    ScreenManagerBehaviour(const ScreenManagerBehaviour& other);

private:
    void ShowScreen_Internal(ScreenEnum screenEnum, const Screens::ScreenDetails& details);
    void DropFinishedHandlers();

    ScreenEnum _activeScreen = ScreenEnum::Station;
    std::vector<Engine::Ref<Screens::ScreensBaseBehaviour>> _screenBehaviours;
    // The switches still running without UI; destroying one unschedules it.
    std::vector<std::unique_ptr<Screens::DefaultScreenTransitionHandler>> _handlers;
};

template <class T>
T* ScreenManager::GetSpecificScreen() const {
    T* screen = nullptr;
    RequireBehaviour().TryGetScreenByType(screen);
    return screen;
}

template <class T>
std::vector<T*> ScreenManager::GetActiveScreens() const {
    std::vector<T*> screens;
    for (Screens::ScreensBaseBehaviour* container : RequireBehaviour().Containers()) {
        Screens::ScreenBaseBehaviour* active = nullptr;
        if (!container->TryGetActiveScreen(active)) continue;
        if (auto* typed = dynamic_cast<T*>(active)) screens.push_back(typed);
    }
    return screens;
}

} // namespace Game::Presentation::Managers
