#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"

namespace Game::Presentation::Screens {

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

} // namespace Game::Presentation::Screens
