/*
 * Looks up the registered behaviour on each call and forwards to it. The queries ActiveScreen and
 * IsScreenActive answer none or false without a behaviour, while the commands go through
 * RequireBehaviour and throw.
 */
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"

#include "System/Exception.h"

namespace Game::Presentation::Managers {

std::optional<ScreenEnum> ScreenManager::ActiveScreen() const {
    const ScreenManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return std::nullopt;
    return behaviour->ActiveScreen();
}

// Never returns a null reference, so the forwarding methods can chain a call onto the result.
ScreenManagerBehaviour& ScreenManager::RequireBehaviour() const {
    ScreenManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) throw System::NullReferenceException("Screen Manager Behaviour does not exist");
    return *behaviour;
}

void ScreenManager::RegisterBehaviourAdditive(Screens::ScreensBaseBehaviour* screenBehaviour) {
    RequireBehaviour().RegisterBehaviourAdditive(screenBehaviour);
}

void ScreenManager::ShowScreen(ScreenEnum screenEnum, const Screens::ScreenDetails& details) {
    RequireBehaviour().ShowScreen(screenEnum, details);
}

bool ScreenManager::IsScreenActive(ScreenEnum screenType) const {
    const ScreenManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return false;
    Screens::ScreenBaseBehaviour* active = nullptr;
    // The order matters: active is null until TryGetActiveScreen succeeds, and && keeps it from
    // being read otherwise.
    return behaviour->TryGetActiveScreen(active) && active->ScreenType == screenType;
}

} // namespace Game::Presentation::Managers
