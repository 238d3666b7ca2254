/*
 * Waits for two signals that may come in either order, each remembered in a flag, and lets the
 * handler that finds the other flag set start the confirmation. The button action and the graph
 * listener live from Awake to OnDestroy. The map event is listened to from OnOpen until the action
 * button is clicked or the popup is destroyed. The click then hands over to the map popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::Era::EraModelEvents;
using Quarrowe::Common::MakeHandler;
using GraphListener = Engine::UIGraph::GraphController::Listener;

void SetText(const Engine::Ref<Engine::TextComponent>& field, const std::string& text) {
    if (auto* found = field.Get()) found->SetText(text);
}

} // namespace

void EraScreenTransitionPopup::Awake() {
    Base::Awake();
    if (auto* action = _actionButton.Get()) {
        // The action holds a Ref and resolves it at the click, so a popup that is gone by then is
        // skipped instead of being reached through a raw pointer.
        action->SetOnClickAction([self = Engine::Ref<EraScreenTransitionPopup>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnActionClicked(isEnabled);
        });
    }
    if (auto* graph = Graph())
        graph->AddListener(ChangeEraAnimationComplete,
                           GraphListener::Bind<&EraScreenTransitionPopup::OnAnimationChanged>(this));
}

void EraScreenTransitionPopup::OnDestroy() {
    if (auto* action = _actionButton.Get()) action->RemoveAllListeners();
    if (auto* graph = Graph())
        graph->RemoveListener(ChangeEraAnimationComplete,
                              GraphListener::Bind<&EraScreenTransitionPopup::OnAnimationChanged>(this));
    // Covers a popup destroyed without a click. After a click the handler is already off.
    UnregisterEvent<EraModelEvents::EraMapLoadedEvent>(MakeHandler<&EraScreenTransitionPopup::OnEraMapLoaded>(this));
    Base::OnDestroy();
}

void EraScreenTransitionPopup::Init() {
    const EraScreenTransitionPopupParameters& parameters = Parameters();
    SetText(_yearText, parameters.CompletedYear);
    SetText(_newYearText, parameters.NewYear);
    SetText(_eraNameText, parameters.CompletedRegionName);
    SetText(_newEraNameText, parameters.NewRegionName);
    if (auto* action = _actionButton.Get()) action->SetInteractable(true);
    // Both flags have to be clear before either signal of this showing can arrive. A flag left
    // from an earlier showing would start the confirmation too early.
    _animationChanged = false;
    _mapLoaded = false;
}

void EraScreenTransitionPopup::OnOpen() {
    Base::OnOpen();
    // Registered before ExpandToMap, so a map that reports itself loaded during that call is not
    // missed.
    RegisterEvent<EraModelEvents::EraMapLoadedEvent>(MakeHandler<&EraScreenTransitionPopup::OnEraMapLoaded>(this));
    PresentationContext* context = Base::Context();
    if (auto* navigator = context != nullptr ? context->ScreenNavigator() : nullptr)
        navigator->ExpandToMap(Parameters().NewEraId);
}

void EraScreenTransitionPopup::OnAnimationChanged(const Engine::UIGraph::GraphDataPtr&) {
    _animationChanged = true;
    if (_mapLoaded) {
        PlayConfirmationAnimation();
    } else {
        PlayLoadingLoop();
    }
}

void EraScreenTransitionPopup::OnEraMapLoaded(EraModelEvents::EraMapLoadedEvent evt) {
    // Loaded events of other eras also arrive here and must not count as this one.
    if (evt.EraId != Parameters().NewEraId) return;
    _mapLoaded = true;
    // While the change animation still runs, only the flag is kept. OnAnimationChanged then goes
    // straight to the confirmation without the loading loop.
    if (_animationChanged) PlayConfirmationAnimation();
}

void EraScreenTransitionPopup::PlayLoadingLoop() { Send(PlayLoadingLoopSequence); }

void EraScreenTransitionPopup::PlayConfirmationAnimation() { Send(PlayConfirmation); }

void EraScreenTransitionPopup::Send(const char* eventName) {
    if (auto* graph = Graph()) {
        // Ends the running sequence first, so the confirmation does not play over the loading
        // loop.
        graph->Stop();
        graph->SendEvent(eventName);
    }
}

void EraScreenTransitionPopup::OnActionClicked(bool isEnabled) {
    if (!isEnabled) return;
    // A second tap arrives disabled.
    if (auto* action = _actionButton.Get()) action->SetInteractable(false);
    // Has to come before the TriggerEvent below. That event carries this same era, so the popup
    // would otherwise answer its own event and start the confirmation while it is being closed.
    UnregisterEvent<EraModelEvents::EraMapLoadedEvent>(MakeHandler<&EraScreenTransitionPopup::OnEraMapLoaded>(this));
    // Copied by value, so the id used after CloseAll does not depend on this popup's parameters.
    const Game::Model::Identifiers::EraId newEra = Parameters().NewEraId;
    UI::Popup::PopupActions::CloseAll();
    PresentationContext* context = Base::Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(Game::Presentation::Popups::MapPopupParameters{newEra});
    TriggerEvent(EraModelEvents::EraMapLoadedEvent{newEra});
}

} // namespace Game::Presentation::UI::Popups
