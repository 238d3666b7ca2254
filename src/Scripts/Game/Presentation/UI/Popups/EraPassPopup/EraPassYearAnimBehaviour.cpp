/*
 * Plays the overlay as a chain of graph events: ShowAndPlay starts the arrival, its completion
 * starts the departure, and the departure's completion hides the overlay. Initialize has to come
 * before ShowAndPlay, because it adds the two completion listeners that move the chain on.
 * StopAndHide returns to the idle state from any point, with the close button usable and
 * _isExecute false.
 */
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassYearAnimBehaviour.h"

#include "Engine/SceneObject.h"

namespace Game::Presentation::UI::Popups {

namespace {
using Listener = Engine::UIGraph::GraphController::Listener;
}

void EraPassYearAnimBehaviour::Initialize() {
    StopAndHide();
    // Taken off first: the popup initialises its overlay at every opening.
    CleanUp();
    _animations.AddListener(CompleteArrivalEvent, Listener::Bind<&EraPassYearAnimBehaviour::OnCompleteArrival>(this));
    _animations.AddListener(CompleteDepartureEvent,
                            Listener::Bind<&EraPassYearAnimBehaviour::OnCompleteDeparture>(this));
}

void EraPassYearAnimBehaviour::ShowAndPlay(const Game::Model::Identifiers::EraYearId& eraYearId, float showDelay) {
    SetCloseButtonInteractable(false);
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(eraYearId);
    SceneObject()->SetActive(true);
    _isExecute = true;
    if (_animations.IsPossibleToUse()) {
        // The delay is set before the event is sent, so the arrival starts with this call's value
        // and not the previous one.
        _animations.SetAttribute(ShowDelayAttribute, showDelay);
        _animations.Play(PlayArrivalEvent, false);
    }
}

void EraPassYearAnimBehaviour::OnCompleteArrival(const Engine::UIGraph::GraphDataPtr&) {
    _animations.Play(PlayDepartureEvent, true);
}

void EraPassYearAnimBehaviour::OnCompleteDeparture(const Engine::UIGraph::GraphDataPtr&) { StopAndHide(); }

void EraPassYearAnimBehaviour::StopAndHide() {
    SetCloseButtonInteractable(true);
    SceneObject()->SetActive(false);
    _isExecute = false;
    if (_animations.IsPossibleToUse()) _animations.Play(InitializeEvent, true);
}

void EraPassYearAnimBehaviour::CleanUp() {
    SetCloseButtonInteractable(true);
    // Binding the same method and object again identifies the listener to remove, so no handle has
    // to be stored.
    _animations.RemoveListener(CompleteArrivalEvent, Listener::Bind<&EraPassYearAnimBehaviour::OnCompleteArrival>(this));
    _animations.RemoveListener(CompleteDepartureEvent,
                               Listener::Bind<&EraPassYearAnimBehaviour::OnCompleteDeparture>(this));
}

void EraPassYearAnimBehaviour::SetCloseButtonInteractable(bool interactable) {
    if (auto* button = _closeButton.Get()) button->SetInteractable(interactable);
}

void EraPassYearAnimBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_eraBadge);
    // Inside _animations the graph controller is the reference to remap.
    map(_animations.GraphController);
    map(_closeButton);
}

} // namespace Game::Presentation::UI::Popups
