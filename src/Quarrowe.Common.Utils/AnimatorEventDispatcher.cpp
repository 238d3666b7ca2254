/*
 * PlayAnimationState starts a state and attaches a dispatcher, which polls layer 0 each frame and
 * fires its callback when the wait ends. Init must set the animator before the first Update, which
 * reads it unchecked.
 */
#include "Quarrowe.Common.Utils/AnimatorEventDispatcher.h"

#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void AnimatorEventDispatcher::Init(Engine::Animator* animator, std::string stateName,
                                   std::function<void()> onCompleted) {
    Animator = Engine::Ref<Engine::Animator>(animator);
    StateName = std::move(stateName);
    OnCompleted = std::move(onCompleted);
}

void AnimatorEventDispatcher::Update() {
    if (_completed) return;
    const Engine::AnimatorStateInfo state = Animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(StateName) && state.normalizedTime < 1.0F) return;
    // Set before the callback runs, so that a callback that throws, or another Update before the
    // destruction takes effect, cannot fire it twice.
    _completed = true;
    if (OnCompleted) OnCompleted();
    Engine::Object::Destroy(this);
}

void AnimatorExtensions::PlayAnimationState(Engine::Animator* animator, const std::string& stateName,
                                            std::function<void()> onCompleted) {
    if (animator == nullptr) throw System::NullReferenceException();
    animator->Play(stateName);
    auto* dispatcher = animator->SceneObject()->AddComponent<AnimatorEventDispatcher>();
    dispatcher->Init(animator, stateName, std::move(onCompleted));
}

} // namespace Quarrowe::Common::Utils
