/*
 * Connects the tutorial channel's focus events to the referenced mask: Awake subscribes, OnShow
 * and OnHide pass the request on, and OnDestroy takes the subscriptions off. The mask is looked up
 * again at each use, so without one the events are ignored.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/FocusOverlay.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialMaskBehaviour.h"

namespace Game::Presentation::Tutorial {

namespace {
using ShowHandler = System::Event<Engine::Transform*, float, float>::Handler;
using HideHandler = System::Event<float>::Handler;
} // namespace

void FocusOverlay::Awake() {
    if (TutorialMaskBehaviour* mask = TutorialMask.Get()) mask->SceneObject()->SetActive(false);
    TutorialEvents::ShowFocusOverlay += ShowHandler::Bind<&FocusOverlay::OnShow>(this);
    TutorialEvents::HideFocusOverlay += HideHandler::Bind<&FocusOverlay::OnHide>(this);
    _subscribed = true;
}

// Handlers are bound again from the same method and object so that they match the ones added. The
// flag makes this a no-op when Awake never ran.
void FocusOverlay::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    TutorialEvents::ShowFocusOverlay -= ShowHandler::Bind<&FocusOverlay::OnShow>(this);
    TutorialEvents::HideFocusOverlay -= HideHandler::Bind<&FocusOverlay::OnHide>(this);
}

void FocusOverlay::OnShow(Engine::Transform* element, float duration, float) {
    if (TutorialMaskBehaviour* mask = TutorialMask.Get()) mask->Init(element, duration, SizeOffset, false);
}

void FocusOverlay::OnHide(float duration) {
    if (TutorialMaskBehaviour* mask = TutorialMask.Get()) mask->DeInit(duration);
}

} // namespace Game::Presentation::Tutorial
