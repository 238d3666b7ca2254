/*
 * Turns calls into animator parameters: triggers for the welcome and special moves, a bool for
 * talking and an integer for the idle variation. Each call goes through EnsureAnimator, so the
 * lookup happens on first use and no set-up call is needed.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TalkingCharacterController.h"

#include "Engine/Animator.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"

namespace Game::Presentation::Tutorial {

// Searches only while the cached reference is empty; after a failed search the next call tries
// again and warns again.
bool TalkingCharacterController::EnsureAnimator() {
    if (!_animator) _animator = Engine::Ref<Engine::Animator>(GetComponentInChildren<Engine::Animator>(true));
    if (!_animator) {
        Log::Warning("TalkingCharacterController: Missing Animator!");
        return false;
    }
    return true;
}

void TalkingCharacterController::PlayWelcome_Default() {
    if (EnsureAnimator()) _animator->SetTrigger(Welcome_Default);
}

void TalkingCharacterController::PlaySpecial() {
    if (EnsureAnimator()) _animator->SetTrigger(Special);
}

void TalkingCharacterController::StartTalking() {
    if (EnsureAnimator()) _animator->SetBool(Talking, true);
}

void TalkingCharacterController::StopTalking() {
    if (EnsureAnimator()) _animator->SetBool(Talking, false);
}

void TalkingCharacterController::PlayIdle() {
    if (!EnsureAnimator()) return;
    _animator->SetInteger(Idle, TestIdle);
    // A controller destroyed before the timer fires is skipped by the test in the callback.
    Engine::Ref<TalkingCharacterController> self(this);
    DelayedCall::To(
        [self] {
            if (self) self->ClearIdle();
        },
        ClearIdleSeconds);
}

void TalkingCharacterController::ClearIdle() {
    if (EnsureAnimator()) _animator->SetInteger(Idle, 0);
}

} // namespace Game::Presentation::Tutorial
