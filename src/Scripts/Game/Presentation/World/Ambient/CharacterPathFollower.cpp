/*
 * Start gathers the points, makes the character, puts it on the current point and starts
 * FollowPath, which runs until its routine is stopped or throws. Each round walks to the current
 * target through MoveToTarget, then draws one Choice. Only Step changes the target, so after the
 * other choices the next round finds the character in place and draws again. The index and the
 * direction flag carry the state from one round to the next.
 */
#include "Scripts/Game/Presentation/World/Ambient/CharacterPathFollower.h"

#include <cstdint>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Engine/Time.h"

namespace Game::Presentation::World {

// The tests run upwards, so each band starts where the last one ended: a draw of 0.15 fails the
// first test and passes the second, giving Special. Wave, Special and Reverse get a tenth each,
// and Step the remaining seven tenths.
CharacterPathFollower::Choice CharacterPathFollower::ChoiceOf(float r) noexcept {
    if (r < 0.1F) return Choice::Wave;
    if (r < 0.2F) return Choice::Special;
    if (r < 0.3F) return Choice::Reverse;
    return Choice::Step;
}

int CharacterPathFollower::NextIndex(int index, int count, bool forward) noexcept {
    if (count <= 0) return index;
    // Going back adds count before taking 1 away, because the remainder of a negative number is
    // negative in C++: from point 0 of 4 it gives (0 + 4 - 1) % 4 = 3.
    return forward ? (index + 1) % count : (index + count - 1) % count;
}

void CharacterPathFollower::Start() {
    pathPoints.clear();
    if (Engine::Transform* holder = _pathsHolder.Get()) {
        for (int i = 0; i < holder->ChildCount(); ++i) pathPoints.emplace_back(holder->GetChild(i));
    }
    if (Engine::SceneObject* characterTemplate = _characterTemplate.Get()) {
        _character = Engine::Ref<Engine::SceneObject>(
            Engine::Instantiate(characterTemplate, Engine::Ref<Engine::Transform>(Transform())));
    }
    // An empty path is only warned about: the character has been made by now, but it is not placed
    // and does not walk.
    if (pathPoints.empty()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "Path not found in Character Path Follower");
        return;
    }
    Engine::SceneObject* character = _character.Get();
    if (character == nullptr) throw System::NullReferenceException();
    const Engine::Transform* start = pathPoints[static_cast<std::size_t>(currentTargetIndex)].Get();
    if (start == nullptr) throw System::NullReferenceException();
    character->Transform()->SetPosition(start->Position());
    // Must be found before the routine starts, since the walk and the triggers use it. Without an
    // animator they skip the animation and the character still moves.
    _animator = Engine::Ref<Engine::Animator>(character->GetComponentInChildren<Engine::Animator>(true));
    Engine::StartRoutine(this, FollowPath());
}

void CharacterPathFollower::PlayAnimation(const std::string& triggerName) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(triggerName);
}

Engine::Routine CharacterPathFollower::FollowPath() {
    for (;;) {
        const std::int32_t frame = Engine::Time::FrameCount();
        const auto index = static_cast<std::size_t>(currentTargetIndex);
        // A named routine, not a temporary in the awaited expression (whose lifetime the compiler
        // mishandles across the suspension).
        Engine::Ref<Engine::Transform> target;
        // An index outside the path leaves the target empty, and MoveToTarget throws on that.
        if (index < pathPoints.size()) target = pathPoints[index];
        Engine::Routine walk = MoveToTarget(target);
        co_await std::move(walk);
        switch (ChoiceOf(Engine::Random::value())) {
        case Choice::Wave:
            PlayAnimation(TRIGGER_WAVE);
            co_await Engine::WaitForSeconds{3.0F};
            break;
        case Choice::Special:
            PlayAnimation(TRIGGER_SPECIAL);
            co_await Engine::WaitForSeconds{12.0F};
            break;
        case Choice::Reverse:
            // Only the flag flips here. The turn shows at the next Step, which then picks the
            // point on the other side.
            movingForward = !movingForward;
            break;
        case Choice::Step:
            currentTargetIndex = NextIndex(currentTargetIndex, static_cast<int>(pathPoints.size()), movingForward);
            break;
        }
        // A round that waited on nothing (already at the point, no move chosen) goes on next frame:
        // on a one-point path it would otherwise spin forever within one frame.
        if (Engine::Time::FrameCount() == frame) co_await Engine::WaitForNextFrame{};
    }
}

Engine::Routine CharacterPathFollower::MoveToTarget(Engine::Ref<Engine::Transform> target) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(PARAM_WALK_SPEED, 1.0F);
    for (;;) {
        // Both objects are looked up again in every frame, because either may have gone while the
        // routine was waiting.
        Engine::SceneObject* character = _character.Get();
        const Engine::Transform* goal = target.Get();
        if (character == nullptr || goal == nullptr) throw System::NullReferenceException();
        Engine::Transform* body = character->Transform();
        const Engine::Vector3 to = goal->Position() - body->Position();
        // Arrival means within 0.1 units, without snapping to the point. Leaving here also keeps a
        // zero vector away from the normalizing and the look rotation below.
        if (to.Magnitude() <= 0.1F) break;
        const float deltaTime = Engine::Time::DeltaTime();
        const Engine::Quaternion look = Engine::Quaternion::LookRotation(to.Normalized());
        // The share of the turn is capped at 1 for long frames: at speed 5 a frame of 0.3 seconds
        // would give 1.5.
        body->SetRotation(Engine::Quaternion::Slerp(body->Rotation(), look,
                                                    Engine::Mathf::Min(_rotationSpeed * deltaTime, 1.0F)));
        body->SetPosition(Engine::Vector3::MoveTowards(body->Position(), goal->Position(), _moveSpeed * deltaTime));
        co_await Engine::WaitForNextFrame{};
    }
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(PARAM_WALK_SPEED, 0.0F);
}

} // namespace Game::Presentation::World
