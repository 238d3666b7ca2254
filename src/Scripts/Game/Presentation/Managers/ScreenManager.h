#pragma once
// The screen switching facade everyone calls; the work is its scene behaviour's, which must have
// registered before any container starts. ShowScreen, GetSpecificScreen, GetActiveScreens and
// RegisterBehaviourAdditive fail with NullReferenceException "Screen Manager Behaviour does not
// exist" while none has.
#include <functional>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/Screens/IScreenTransitionHandler.h"
#include "Scripts/Game/Presentation/Screens/ScreenInitParameters.h"

namespace Game::Presentation::Screens {
class ScreensBaseBehaviour;
}

namespace Game::Presentation::Managers {

class ScreenManagerBehaviour;

class ScreenManager final : public ManagerBase<ScreenManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(ScreenManager, "Game.Presentation.Managers.ScreenManager");

    // The transition popup opened for a switch with a transition; null when there is none to use,
    // in which case the switch goes without UI.
    using TransitionPopupLookup = std::function<Screens::IScreenTransitionHandler*()>;

    // None while no behaviour is registered (or the registered one is gone).
    std::optional<ScreenEnum> ActiveScreen() const;
    static constexpr ScreenEnum InitialScreen() noexcept { return ScreenEnum::Station; }

    void RegisterBehaviourAdditive(Screens::ScreensBaseBehaviour* screenBehaviour);
    // details must hold at least one element (ArgumentException otherwise, before any change).
    void ShowScreen(ScreenEnum screenEnum, const Screens::ScreenDetails& details);
    bool IsScreenActive(ScreenEnum screenType) const;
    template <class T>
    T* GetSpecificScreen() const;
    // Each container's active screen that is a T, in registration order, read at the call.
    template <class T>
    std::vector<T*> GetActiveScreens() const;

    const TransitionPopupLookup& TransitionPopup() const noexcept { return _transitionPopup; }
    void SetTransitionPopup(TransitionPopupLookup lookup) { _transitionPopup = std::move(lookup); }

private:
    ScreenManagerBehaviour& RequireBehaviour() const;

    TransitionPopupLookup _transitionPopup;
};

} // namespace Game::Presentation::Managers

#include "Scripts/Game/Presentation/Managers/Behaviours/ScreenManagerBehaviour.h"
