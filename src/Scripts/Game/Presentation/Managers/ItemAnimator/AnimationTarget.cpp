/*
 * Gives the item animator a place to fly to and keeps its list of targets in step with this
 * component's enabled state. Both the place and the activity check prefer the referenced transform
 * and fall back to the component's own object.
 */
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimationTarget.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"

namespace Game::Presentation::Managers {

Engine::Transform* AnimationTarget::GetTransform(const Item*) const {
    if (Engine::Transform* target = _target.Get()) return target;
    return Transform();
}

bool AnimationTarget::IsActive(const Item*) const {
    if (!Enabled()) return false;
    if (const Engine::Transform* target = _target.Get()) return target->SceneObject()->ActiveInHierarchy();
    return SceneObject()->ActiveInHierarchy();
}

// Without a context or an animator the target stays unregistered, and nothing here tries again
// until the next enable.
void AnimationTarget::OnEnable() {
    PresentationContext* context = Context();
    if (ItemAnimatorManager* animator = context != nullptr ? context->ItemAnimator() : nullptr)
        animator->RegisterAnimationTarget(this);
}

void AnimationTarget::OnDisable() {
    PresentationContext* context = Context();
    if (ItemAnimatorManager* animator = context != nullptr ? context->ItemAnimator() : nullptr)
        animator->UnregisterAnimationTarget(this);
}

} // namespace Game::Presentation::Managers
