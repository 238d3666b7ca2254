/*
 * Takes a popup through opening and closing, either in one call or by waiting for completion
 * events from its graph. InitializeAndOpen decides which way applies and stores the choice, which
 * Close uses later. On the animated way the listeners added by InitializeGraph finish each phase,
 * and the one for closing removes both again.
 */
#include "Quarrowe.Common.UxLibrary/Controllers/BasePopupUIController.h"

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/Graph.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphControllerExtensions.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;

} // namespace

void BasePopupUIController::Awake() {
    for (const auto& ref : _closeButtons) {
        if (Engine::Button* button = ref.Get())
            UIComponentExtensions::AddOnClickListener(
                *button, UIComponentExtensions::ClickListener::Bind<&BasePopupUIController::CloseButtonClicked>(this));
    }
}

void BasePopupUIController::SetMainHolderActive(bool active) {
    Engine::UIRect* holder = _mainHolder.Get();
    if (holder == nullptr) throw System::NullReferenceException("The popup panel has no main holder.");
    holder->SceneObject()->SetActive(active);
}

void BasePopupUIController::InitializeAndOpen() {
    Engine::UIGraph::GraphController* controller = _graphController.Get();
    // Has to be set before InitializeGraph, which returns early when it is false. It starts as
    // false, so a Close before the first opening finishes at once.
    _availableAnimations = controller != nullptr && controller->HasGraph();
    Initialize();
    InitializeGraph();
    OnOpen();
    if (_availableAnimations) {
        // The holder is activated before the open event, so the graph starts its animation on an
        // active panel.
        SetMainHolderActive(true);
        SendEventToGraph(PLAY_OPEN_ANIM, true);
    } else {
        // Without a graph nothing will report completion, so the hook is called directly, before
        // this call activates the holder.
        OnOpenComplete();
        SetMainHolderActive(true);
    }
}

// An override has to call this version or add the two listeners itself; otherwise an animated
// opening or closing never reaches its completion hook.
void BasePopupUIController::InitializeGraph() {
    if (!_availableAnimations) return;
    if (Engine::UIGraph::GraphController* controller = _graphController.Get()) {
        controller->AddListener(COMPLETE_OPEN_ANIM, Listener::Bind<&BasePopupUIController::OnCompleteOpenAnim>(this));
        controller->AddListener(COMPLETE_CLOSE_ANIM, Listener::Bind<&BasePopupUIController::OnCompleteCloseAnim>(this));
    }
    SendEventToGraph(INITIALIZE, false);
}

void BasePopupUIController::Close(bool immediately) {
    // OnClose runs at the start of both ways of closing, so the holder has not been hidden by this
    // call yet.
    OnClose();
    if (!immediately && _availableAnimations) {
        // Stops an opening animation that may still be playing, then returns with the holder still
        // active; OnCompleteCloseAnim hides it when the graph reports the end.
        SendEventToGraph(PLAY_CLOSE_ANIM, true);
        return;
    }
    OnCloseComplete();
    SetMainHolderActive(false);
}

void BasePopupUIController::HideImmediately() { SetMainHolderActive(false); }

void BasePopupUIController::OnCompleteOpenAnim(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    OnOpenComplete();
}

void BasePopupUIController::OnCompleteCloseAnim(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    if (Engine::UIGraph::GraphController* controller = _graphController.Get()) {
        controller->RemoveListener(COMPLETE_OPEN_ANIM,
                                   Listener::Bind<&BasePopupUIController::OnCompleteOpenAnim>(this));
        controller->RemoveListener(COMPLETE_CLOSE_ANIM,
                                   Listener::Bind<&BasePopupUIController::OnCompleteCloseAnim>(this));
    }
    // The holder is hidden before OnCloseComplete here, while an immediate Close runs the hook
    // first. An override should not rely on the holder's state.
    SetMainHolderActive(false);
    OnCloseComplete();
}

void BasePopupUIController::SendEventToGraph(const std::string& eventName, bool stopGraph) {
    Engine::UIGraph::GraphController* controller = _graphController.Get();
    if (controller == nullptr) throw System::NullReferenceException("The popup panel has no graph controller.");
    // Stopping comes before sending, so the animation started by this event is not stopped along
    // with the old ones.
    if (stopGraph) GraphControllerExtensions::StopAllAnimations(controller);
    controller->SendEvent(eventName);
}

void BasePopupUIController::SendEventToGraph(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data,
                                             bool stopGraph) {
    Engine::UIGraph::GraphController* controller = _graphController.Get();
    if (controller == nullptr) throw System::NullReferenceException("The popup panel has no graph controller.");
    if (stopGraph) GraphControllerExtensions::StopAllAnimations(controller);
    controller->SendEvent(eventName, data);
}

void BasePopupUIController::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainHolder);
    map(_closeButtons);
    map(_graphController);
}

} // namespace Quarrowe::Common::UxLibrary
