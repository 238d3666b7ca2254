#pragma once
// Waits for an animator to leave a state, or to finish its first pass of it, then calls back once
// and removes itself from its object.
#include <functional>
#include <string>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Quarrowe::Common::Utils {

class AnimatorEventDispatcher : public Engine::Cloneable<AnimatorEventDispatcher> {
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string StateName;
    std::function<void()> OnCompleted;

    void Init(Engine::Animator* animator, std::string stateName, std::function<void()> onCompleted);

    std::string TypeName() const override { return "AnimatorEventDispatcher"; }

protected:
    // A missing animator fails with a null reference each frame.
    void Update() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Animator); }

private:
    bool _completed = false;
};

class AnimatorExtensions {
public:
    // Plays the state, then watches it with a new dispatcher on the animator's object. A null
    // animator is a NullReferenceException.
    static void PlayAnimationState(Engine::Animator* animator, const std::string& stateName,
                                   std::function<void()> onCompleted);
};

} // namespace Quarrowe::Common::Utils
