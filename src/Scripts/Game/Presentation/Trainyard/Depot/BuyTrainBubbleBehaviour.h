#pragma once
// The "buy" bubble of the depot's new-train cinematic: while it follows, it and the other objects
// it was given keep their offsets from the target; when it stops, each goes back where it stood.
#include <map>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::Trainyard::Depot {

class BuyTrainBubbleBehaviour : public Engine::Cloneable<BuyTrainBubbleBehaviour, Engine::Behaviour> {
public:
    Engine::Ref<Engine::SceneObject> BubbleOpaqueBg;
    Engine::Ref<Engine::SceneObject> BubbleTransparentBg;

    // Shows the bubble and keeps its offset, and each other object's, from target.
    void StartFollowing(Engine::Transform* target, const std::vector<Engine::Ref<Engine::Transform>>& others);
    // Only while following: hides the bubble and puts it and the others back.
    void StopFollowing();
    void SetOpaqueBubbleEnabled(bool enabled);
    bool IsFollowing() const noexcept { return _isFollowing; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "BuyTrainBubbleBehaviour"; }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _followTarget;
    bool _isFollowing = false;
    Engine::Vector3 _followOffset;
    Engine::Vector3 _basePosition;
    std::vector<Engine::Ref<Engine::Transform>> _otherFollowObjects;
    std::map<const Engine::Transform*, Engine::Vector3> _followObjectBasePositions;
    std::map<const Engine::Transform*, Engine::Vector3> _followObjectFollowOffsets;
};

} // namespace Game::Presentation::Trainyard::Depot
