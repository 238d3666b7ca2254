#pragma once
// Beside a mesh switcher: a default animation for the developer view of region locations, and a
// record of the world positions and active flags of two neighbouring variants, restored on demand
// while an animation is flagged as running.
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"

namespace Game::Presentation::World {

class MeshSwitcherHelper final : public Engine::Cloneable<MeshSwitcherHelper> {
public:
    MeshSwitchAnimConfig DefaultAnimation;

    bool InAnimation() const noexcept { return _inAnimation; }
    void SetInAnimation(bool value) noexcept { _inAnimation = value; }

    // Records the roots and parts of the variants at usedIndex and usedIndex + 1 of the switcher on
    // the same object (ArgumentOutOfRangeException unless both exist, NullReferenceException
    // without a switcher or for an empty entry). A node recorded before is overwritten.
    void SaveMeshes(int usedIndex);
    // While InAnimation: the recorded positions, then the recorded flags, back; then forgets them.
    void ResetMeshes();

    std::size_t RecordedCount() const noexcept { return _animPositions.size(); }

private:
    template <class V>
    static void Record(std::vector<std::pair<Engine::Ref<Engine::Transform>, V>>& records, Engine::Transform* node,
                       V value);

    bool _inAnimation = false;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Vector3>> _animPositions;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, bool>> _animStates;
};

} // namespace Game::Presentation::World
