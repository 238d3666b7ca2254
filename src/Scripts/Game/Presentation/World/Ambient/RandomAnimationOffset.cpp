/*
 * Start needs a clip player on the same object and throws without one. With no clip set, it skips
 * the random time and still plays.
 */
#include "Scripts/Game/Presentation/World/Ambient/RandomAnimationOffset.h"

#include "Engine/ClipPlayer.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::World {

void RandomAnimationOffset::Start() {
    auto* animation = SceneObject()->GetComponent<Engine::ClipPlayer>();
    if (animation == nullptr) throw System::NullReferenceException();
    animation->Play();
    if (const Engine::AnimationClipPtr& clip = animation->Clip()) {
        animation->SetStateTime(clip->Name(), Engine::Random::Range(0.0F, clip->Length()));
    }
    // Applies the pose of the chosen time at once, after the time has been set.
    animation->Sample();
    animation->Play();
}

} // namespace Game::Presentation::World
