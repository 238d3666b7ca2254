/*
 * Moves between stripes shown and hidden on cinematic events, registered in Awake and unregistered
 * in OnDestroy. Each accepted change first sets or resets the HUD sub-state, unless the event is
 * from a test environment, then sends the animation event to the graph controller, and records the
 * new state last.
 */
#include "Scripts/Game/Presentation/UI/Common/CinematicsStripesBehaviour.h"

#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "System/Exception.h"

namespace Game::Presentation {

void CinematicsStripesBehaviour::Awake() {
    RegisterEvent<&CinematicsStripesBehaviour::OnCinematicShow>();
    RegisterEvent<&CinematicsStripesBehaviour::OnCinematicHide>();
}

void CinematicsStripesBehaviour::OnDestroy() {
    UnregisterEvent<&CinematicsStripesBehaviour::OnCinematicShow>();
    UnregisterEvent<&CinematicsStripesBehaviour::OnCinematicHide>();
}

IHudSubState& CinematicsStripesBehaviour::Hud() const {
    // A HUD given through SetHud wins; the context is consulted only without one, at every call
    // rather than cached.
    if (_hud != nullptr) return *_hud;
    PresentationContext* context = Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) throw System::NullReferenceException();
    return *hud;
}

void CinematicsStripesBehaviour::Send(const char* eventName) {
    Engine::UIGraph::GraphController* controller = _graphController.Get();
    if (controller == nullptr) throw System::NullReferenceException();
    controller->SendEvent(eventName);
}

void CinematicsStripesBehaviour::OnCinematicShow(const Managers::CinematicEvents::CinematicShow& evt) {
    if (_isStripesShown) return;
    if (!evt.InTestENV) Hud().SetHUDSubState(HUDState::None);
    Send(ShowStripesAnimation);
    // Set last: if Hud or Send throws, the flag stays false and a later show event is tried again.
    _isStripesShown = true;
}

void CinematicsStripesBehaviour::OnCinematicHide(const Managers::CinematicEvents::CinematicHide& evt) {
    if (!_isStripesShown) return;
    if (!evt.InTestENV) Hud().ResetHUDSubState();
    Send(HideStripesAnimation);
    _isStripesShown = false;
}

} // namespace Game::Presentation
