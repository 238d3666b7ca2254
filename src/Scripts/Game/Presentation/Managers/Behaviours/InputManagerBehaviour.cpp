/*
 * Relays filter and drag requests to the UI input module cached by Start, and turns the Escape key
 * into a quit popup when nothing else claims it. Before Start, or without a module, the relays do
 * nothing and Update counts the filter as inactive. LateUpdate separately advances the pointer
 * release id.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/InputManagerBehaviour.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"

namespace Game::Presentation::Managers {

void InputManagerBehaviour::FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1,
                                              const Engine::Ref<Engine::SceneObject>& go2, bool allowDrag) {
    if (CV3StandaloneInputModule* module = _inputModule.Get()) module->FilterInteraction(go1, go2, allowDrag);
}

void InputManagerBehaviour::CancelDragging() {
    if (CV3StandaloneInputModule* module = _inputModule.Get()) module->CancelDragging();
}

void InputManagerBehaviour::Start() {
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) {
        _inputModule = system->GetComponent<CV3StandaloneInputModule>();
    }
    ManagerBehaviourBase::Start();
}

void InputManagerBehaviour::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    const CV3StandaloneInputModule* module = _inputModule.Get();
    // An active filter or a block swallows the key before the popups see it, so neither a popup
    // nor the quit prompt reacts.
    if (module != nullptr && module->IsInteractionFilterActive()) return;
    if (_interactionsBlocked) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    Quarrowe::Common::Popups::IPopupManager& popups = Require(services.NewPopups);
    // The top popup takes the key when there is one.
    if (popups.HandleBackButton()) return;
    // Checked after the popups, so they still get the key on other screens; the quit prompt alone
    // is limited to Station. A missing screen manager does not hold it back.
    if (services.ScreenManager != nullptr && services.ScreenManager->ActiveScreen() != ScreenEnum::Station) return;
    popups.Open(Popups::QuitGamePopupParameters{});
}

void InputManagerBehaviour::LateUpdate() {
    if (Engine::Input::GetMouseButtonUp(0)) ++_currentInputEventId;
}

} // namespace Game::Presentation::Managers
