#pragma once
// A character that walks a closed path of points (the direct children of the paths holder, in
// order) for as long as the component runs; at each point it may wave, play its special move, or
// turn back along the path.
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

class CharacterPathFollower final : public Engine::Cloneable<CharacterPathFollower> {
public:
    static constexpr const char* PARAM_WALK_SPEED = "WalkSpeed";
    static constexpr const char* TRIGGER_WAVE = "TriggerWave";
    static constexpr const char* TRIGGER_SPECIAL = "TriggerSpecial";

    Engine::Ref<Engine::SceneObject> _characterTemplate;
    Engine::Ref<Engine::Transform> _pathsHolder;
    float _moveSpeed = 1.0F;
    float _rotationSpeed = 5.0F;

    CharacterPathFollower() = default;
    // A copy has no character and gathers its path when it starts.
    CharacterPathFollower(const CharacterPathFollower& other)
        : Cloneable(other), _characterTemplate(other._characterTemplate), _pathsHolder(other._pathsHolder),
          _moveSpeed(other._moveSpeed), _rotationSpeed(other._rotationSpeed),
          currentTargetIndex(other.currentTargetIndex), movingForward(other.movingForward) {}

    std::vector<Engine::Ref<Engine::Transform>> pathPoints;
    int currentTargetIndex = 0;
    bool movingForward = true;

    Engine::Routine FollowPath();
    Engine::Routine MoveToTarget(Engine::Ref<Engine::Transform> target);
    void PlayAnimation(const std::string& triggerName);
    // What a draw r in [0, 1) does after an arrival: wave, special move, turn back, or step on.
    enum class Choice { Wave, Special, Reverse, Step };
    static Choice ChoiceOf(float r) noexcept;
    // The point after index along the path in the direction of travel.
    static int NextIndex(int index, int count, bool forward) noexcept;

    Engine::SceneObject* Character() const noexcept { return _character.Get(); }

    std::string TypeName() const override { return "CharacterPathFollower"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_characterTemplate);
        map(_pathsHolder);
    }

protected:
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::Presentation::World
