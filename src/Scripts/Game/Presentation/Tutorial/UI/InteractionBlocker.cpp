/*
 * Switches the blocker's object and the input manager's blocked flag together. Channel events and
 * cinematic events both end in Show and Hide, which toggle the object and pass the state on
 * through SetBlocked. Awake subscribes and OnDestroy undoes it, guarded by one flag.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/InteractionBlocker.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"

namespace Game::Presentation::Tutorial {

namespace {
using ShowHandler = System::Event<float>::Handler;
using HideHandler = System::Event<>::Handler;
} // namespace

// Hides itself first, then starts listening, so the blocker appears only once something asks for
// it.
void InteractionBlocker::Awake() {
    SceneObject()->SetActive(false);
    TutorialEvents::ShowInteractionBlocker += ShowHandler::Bind<&InteractionBlocker::Show>(this);
    TutorialEvents::HideInteractionBlocker += HideHandler::Bind<&InteractionBlocker::Hide>(this);
    // Cinematic events need a context; the channel subscriptions above work without one.
    if (Context() != nullptr) {
        RegisterEvent<&InteractionBlocker::OnCinematicShow>();
        RegisterEvent<&InteractionBlocker::OnCinematicHide>();
    }
    _subscribed = true;
}

void InteractionBlocker::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    TutorialEvents::ShowInteractionBlocker -= ShowHandler::Bind<&InteractionBlocker::Show>(this);
    TutorialEvents::HideInteractionBlocker -= HideHandler::Bind<&InteractionBlocker::Hide>(this);
    UnregisterEvent<&InteractionBlocker::OnCinematicShow>();
    UnregisterEvent<&InteractionBlocker::OnCinematicHide>();
}

void InteractionBlocker::Show(float duration) {
    SceneObject()->SetActive(true);
    if (duration > 0.0F) {
        // The timer may outlive the blocker, so the callback tests the reference before it calls
        // Hide.
        Engine::Ref<InteractionBlocker> self(this);
        DelayedCall::To(
            [self] {
                if (self) self->Hide();
            },
            duration);
    }
    SetBlocked(true);
}

void InteractionBlocker::Hide() {
    SceneObject()->SetActive(false);
    SetBlocked(false);
}

// Without a context or an input manager the object is still shown or hidden, but no input flag
// changes.
void InteractionBlocker::SetBlocked(bool blocked) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::InputManager* input = context->Input()) input->SetInteractionsBlocked(blocked);
}

// -1 is not above 0, so no timer starts and the blocker stays until something calls Hide.
void InteractionBlocker::OnCinematicShow(const Managers::CinematicEvents::CinematicShow&) { Show(-1.0F); }

void InteractionBlocker::OnCinematicHide(const Managers::CinematicEvents::CinematicHide&) { Hide(); }

} // namespace Game::Presentation::Tutorial
