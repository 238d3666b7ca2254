/*
 * Carries the bubble and a list of other objects along with a moving transform. StartFollowing
 * records where each one stands and how far it is from the target, Update places them from those
 * offsets every frame, and StopFollowing puts back the recorded places.
 */
#include "Scripts/Game/Presentation/Trainyard/Depot/BuyTrainBubbleBehaviour.h"

namespace Game::Presentation::Trainyard::Depot {

void BuyTrainBubbleBehaviour::StartFollowing(Engine::Transform* target,
                                             const std::vector<Engine::Ref<Engine::Transform>>& others) {
    if (target == nullptr) return;
    SceneObject()->SetActive(true);
    _followTarget = Engine::Ref<Engine::Transform>(target);
    // Positions are taken at the moment of the call, so it has to come before the target moves:
    // they are what StopFollowing restores. With the target at x 10 and the bubble at 13 the
    // offset is 3; a target at 25 puts the bubble at 28, and stopping returns it to 13.
    _basePosition = Transform()->Position();
    _followOffset = _basePosition - target->Position();
    _otherFollowObjects = others;
    _followObjectBasePositions.clear();
    _followObjectFollowOffsets.clear();
    for (const auto& other : _otherFollowObjects) {
        Engine::Transform* object = other.Get();
        if (object == nullptr) continue;
        _followObjectBasePositions[object] = object->Position();
        _followObjectFollowOffsets[object] = object->Position() - target->Position();
    }
    _isFollowing = true;
}

void BuyTrainBubbleBehaviour::Update() {
    if (!_isFollowing) return;
    Engine::Transform* target = _followTarget.Get();
    if (target == nullptr) return;
    Transform()->SetPosition(target->Position() + _followOffset);
    for (const auto& other : _otherFollowObjects) {
        Engine::Transform* object = other.Get();
        if (object == nullptr) continue;
        object->SetPosition(target->Position() + _followObjectFollowOffsets[object]);
    }
}

void BuyTrainBubbleBehaviour::StopFollowing() {
    // The guard lets callers stop twice: the second call neither hides nor moves anything.
    if (!_isFollowing) return;
    SceneObject()->SetActive(false);
    _isFollowing = false;
    Transform()->SetPosition(_basePosition);
    for (const auto& other : _otherFollowObjects) {
        Engine::Transform* object = other.Get();
        if (object == nullptr) continue;
        object->SetPosition(_followObjectBasePositions[object]);
    }
}

void BuyTrainBubbleBehaviour::SetOpaqueBubbleEnabled(bool enabled) {
    if (auto* opaque = BubbleOpaqueBg.Get()) opaque->SetActive(enabled);
    if (auto* transparent = BubbleTransparentBg.Get()) transparent->SetActive(!enabled);
}

void BuyTrainBubbleBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(BubbleOpaqueBg);
    map(BubbleTransparentBg);
    map(_followTarget);
    map(_otherFollowObjects);
}

} // namespace Game::Presentation::Trainyard::Depot
