/*
 * Turns the list's requests into events for a visual's graph, and the graph's answers into flags
 * on data shared with the list. Init must come first, as it supplies that data and binds the
 * answers. The flags tell the list when to leave a visual's position alone, and keep a running
 * move from being started twice.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/GraphAnimationController.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {
using Listener = Engine::UIGraph::GraphController::Listener;
}

Engine::UIGraph::GraphController& GraphAnimationController::Graph() const {
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph == nullptr) throw System::NullReferenceException("GraphAnimationController has no graph controller.");
    return *graph;
}

Engine::UIGraph::GraphVariables& GraphAnimationController::Variables() const {
    Engine::UIGraph::GraphVariables* variables = _variables.Get();
    if (variables == nullptr) throw System::NullReferenceException("GraphAnimationController has no graph variables.");
    return *variables;
}

ElementAnimationData& GraphAnimationController::AnimationData() const {
    if (!Data) throw System::NullReferenceException("GraphAnimationController has no element data.");
    return *Data;
}

void GraphAnimationController::RemapReferences(const Engine::ReferenceMap& map) {
    map(_graph);
    map(_variables);
}

void GraphAnimationController::Init(IAnimationsHandler* handler, std::shared_ptr<ElementAnimationData> data) {
    AnimationController::Init(handler, std::move(data));
    Engine::UIGraph::GraphController& graph = Graph();
    // Listeners are replaced rather than added, so a visual initialised again for another element
    // does not answer twice.
    graph.ReplaceListeners(ON_FADED_IN, Listener::Bind<&GraphAnimationController::OnFadedIn>(this));
    graph.ReplaceListeners(ON_FADED_OUT, Listener::Bind<&GraphAnimationController::OnFadedOut>(this));
    graph.ReplaceListeners(ON_FOLLOW_ENDED, Listener::Bind<&GraphAnimationController::OnFollowEnded>(this));
    Engine::UIRect* target = AnimationData().Target.Get();
    if (target == nullptr) throw System::NullReferenceException("The element's pivot is gone.");
    Variables().Set(SIBLING_INDEX, target->GetSiblingIndex());
}

void GraphAnimationController::ResetState() {
    ElementAnimationData& data = AnimationData();
    // Only a running appear or disappear animation needs undoing. The visual then returns to its
    // pivot, so the next animation starts from the resting place.
    if (!data.IsAnimating) return;
    Engine::UIGraph::GraphController& graph = Graph();
    graph.Stop();
    graph.SendEvent(RESET);
    if (Engine::UIRect* target = data.Target.Get()) Transform()->SetPosition(target->Position());
}

void GraphAnimationController::OnAdded() {
    SceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    ResetState();
    // Set before the event is sent: if the graph answered at once, setting it afterwards would
    // leave the flag on for good.
    AnimationData().IsAnimating = true;
    Graph().SendEvent(FADE_IN);
    // An appearing visual is drawn behind the others.
    Transform()->SetAsFirstSibling();
}

void GraphAnimationController::OnReordered() {
    ElementAnimationData& data = AnimationData();
    // A move already under way goes on; its target is the pivot itself, not a fixed position.
    if (data.IsAnimatingPosition) return;
    Variables().Set(FOLLOW_TARGET, data.Target);
    data.IsAnimatingPosition = true;
    Graph().SendEvent(FOLLOW);
}

void GraphAnimationController::OnRemoved() {
    SceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    ResetState();
    AnimationData().IsAnimating = true;
    Graph().SendEvent(FADE_OUT);
}

void GraphAnimationController::Stop() {
    Engine::UIGraph::GraphController& graph = Graph();
    graph.Stop();
    graph.SendEvent(RESET);
    // Clears both flags without telling the handler, so a stopped disappear animation is not
    // reported as finished.
    AnimationData().Reset();
}

void GraphAnimationController::OnFadedIn(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    if (Data) Data->IsAnimating = false;
}

void GraphAnimationController::OnFollowEnded(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    if (Data) Data->IsAnimatingPosition = false;
}

void GraphAnimationController::OnFadedOut(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    if (!Data) return;
    // The flag is cleared before the handler is told, since its reaction may take the element out
    // of the list and stop this controller.
    Data->IsAnimating = false;
    if (Handler != nullptr) Handler->OnRemoveAnimationFinished(Data.get());
}

} // namespace Quarrowe::Common::UxLibrary
