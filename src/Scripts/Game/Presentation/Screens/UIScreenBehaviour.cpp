/*
 * Switches a screen's panels on as it loads and tells whether one is on; the depot screen also
 * connects its button to the navigator. Panel references that no longer resolve are skipped.
 */
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Delegate.h"
#include "System/Exception.h"

namespace Game::Presentation::Screens {

// Looks at each panel's own flag, so a panel under an inactive parent still counts; without panels
// the answer is false.
bool UIScreenBehaviour::IsActiveAny() const {
    for (const auto& panel : ScreenPanels) {
        if (Engine::SceneObject* object = panel.Get(); object != nullptr && object->ActiveSelf()) return true;
    }
    return false;
}

void UIScreenBehaviour::SetScreenPanelsActive(bool value) {
    for (const auto& panel : ScreenPanels) {
        if (Engine::SceneObject* object = panel.Get()) object->SetActive(value);
    }
}

Engine::Routine UIScreenBehaviour::LoadWithPanels(ScreenDetail initParams) {
    SetScreenPanelsActive(true);
    co_await ScreenBaseBehaviour::Load(std::move(initParams));
}

Engine::Routine DepotUIScreenBehaviour::Load(ScreenDetail initParams) {
    SetScreenPanelsActive(true);
    if (Engine::Button* button = TEMP_GoToStation.Get()) {
        const auto listener = System::Delegate<void()>::Bind<&DepotUIScreenBehaviour::GoToStation>(this);
        // Without the removal, three loads would leave three listeners and one click would
        // navigate three times. On the first load there is nothing to remove.
        button->OnClick().RemoveListener(listener);
        button->OnClick().AddListener(listener);
    }
    co_await ScreenBaseBehaviour::Load(std::move(initParams));
}

void DepotUIScreenBehaviour::GoToStation() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    Require(context->Services().ScreenNavigatorManager).NavigateToStation(nullptr);
}

} // namespace Game::Presentation::Screens
