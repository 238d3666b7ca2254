#pragma once
// The gesture manager's scene half: it owns the gesture host and runs its frame step every frame.
#include <string>

#include "Scripts/GameAssets/Quarrowe/InputGestures/InputGestures.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class InputGestureManager;

class InputGestureBehaviour final
    : public Engine::Cloneable<InputGestureBehaviour, ManagerBehaviourBase<InputGestureManager>> {
public:
    InputGestureBehaviour() = default;
    // A copy starts with an empty host: gestures belong to the manager that registered them.
    InputGestureBehaviour(const InputGestureBehaviour& other) : Cloneable(other) {}

    void AddGesture(::Utils::InputGestures::AbstractGesture* gesture) { _gestures.AddGesture(gesture); }
    const ::Utils::InputGestures::InputGestures& Host() const noexcept { return _gestures; }
    // Drops every gesture: called when their owner goes, so the host never runs a freed gesture.
    void ForgetGestures() { _gestures = ::Utils::InputGestures::InputGestures(); }

    std::string TypeName() const override { return "InputGestureBehaviour"; }

protected:
    void Update() override { _gestures.Update(); }

private:
    ::Utils::InputGestures::InputGestures _gestures;
};

} // namespace Game::Presentation::Managers
