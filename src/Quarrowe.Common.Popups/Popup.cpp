/*
 * Moves a popup between its open and hidden states and passes requests to close or update itself
 * on to the popup manager. Each change switches the objects and runs its hook first, and announces
 * the new state last.
 */
#include "Quarrowe.Common.Popups/Popup.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/ComponentExtensions.h"

namespace Quarrowe::Common::Popups {

// State, fader and instance id are not taken over, so a copy does not pass for the open popup it
// was made from.
Popup<>::Popup(const Popup& other)
    : Engine::Behaviour(other), IPopup(other), IgnoreBackButton(other.IgnoreBackButton), PopupGraph(other.PopupGraph),
      CloseButtons(other.CloseButtons), _isFullscreen(other._isFullscreen), _faderCategory(other._faderCategory) {}

void Popup<>::RemapReferences(const Engine::ReferenceMap& map) {
    map(PopupGraph);
    map(CloseButtons);
}

void Popup<>::SetState(PopupState state) {
    // Stored before the event is raised, so handlers that read the popup see the new state.
    _state = state;
    OnPopupStateChanged(*this);
}

void Popup<>::ShowObjects() {
    Utils::ComponentExtensions::SetActiveSafe(Engine::Ref<Engine::Component>(_fader.Get()), true);
    Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(this), true);
}

void Popup<>::HideObjects() {
    Utils::ComponentExtensions::SetActiveSafe(Engine::Ref<Engine::Component>(_fader.Get()), false);
    Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(this), false);
}

void Popup<>::Reopen() {
    ShowObjects();
    if (Engine::UIGraph::GraphController* graph = Graph()) {
        // A running animation is stopped before the instant opening is sent, so the two do not
        // overlap.
        graph->Stop();
        graph->SendEvent(PopupAnimations::OpenInstant);
    }
    OnReopened();
    SetState(PopupState::Open);
}

void Popup<>::Hide() {
    if (Engine::UIGraph::GraphController* graph = Graph()) graph->Stop();
    // The hook runs while the popup's objects have not yet been switched off by HideObjects.
    OnHidden();
    HideObjects();
    SetState(PopupState::Hidden);
}

void Popup<>::HandleBackButton() {
    // Back is ignored in every state but Open, for instance while hidden.
    if (!IgnoreBackButton && _state == PopupState::Open) OnBackButtonPressed();
}

void Popup<>::CloseSelf() { PopupManager::Instance().Close(PopupId(), _instanceId, false); }

void Popup<>::UpdateSelfData(std::any data) {
    PopupManager::Instance().Update(PopupId(), _instanceId, std::move(data));
}

} // namespace Quarrowe::Common::Popups
