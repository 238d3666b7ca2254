#pragma once
// A pointing hand that shows where to tap or what to drag: a hint places or arms it, shows it and
// plays the matching state of its animator; it stays where it was put until the next call.
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

class HintHandBehaviour final : public Engine::Cloneable<HintHandBehaviour> {
public:
    static constexpr const char* TapAnimation = "Tap";
    static constexpr const char* PressAnimation = "Press";
    static constexpr const char* DragAnimation = "Drag";
    static constexpr const char* ReleaseAnimation = "Release";
    static constexpr const char* ReleaseToDragAnimation = "ReleaseToDrag";

    // Authored.
    Engine::Ref<Engine::Animator> Animator;

    // Moves to the target's centre on screen (its own position when there is no main camera).
    void InitTap(Engine::Transform* target);
    void InitDrag(Engine::Transform* from, Engine::Transform* to);
    // ArgumentException for an empty list.
    void InitDrag(const std::vector<Engine::Ref<Engine::Transform>>& points);
    void DeInit();
    bool IsPlayingAnimation(const std::string& stateName) const;

    bool IsDragging() const noexcept { return _isDragging; }
    float Time() const noexcept { return _time; }
    const Engine::Ref<Engine::Transform>& FromTarget() const noexcept { return _fromTarget; }
    const Engine::Ref<Engine::Transform>& ToTarget() const noexcept { return _toTarget; }
    const std::vector<Engine::Ref<Engine::Transform>>& TargetPoints() const noexcept { return _targetPoints; }
    const std::vector<Engine::Vector3>& TargetPositions() const noexcept { return _targetPositions; }

    std::string TypeName() const override { return "HintHandBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Animator);
        map(_fromTarget);
        map(_toTarget);
        map(_targetPoints);
    }

private:
    void Show(const char* state);

    float _time = 0.0F;
    bool _isDragging = false;
    Engine::Ref<Engine::Transform> _fromTarget;
    Engine::Ref<Engine::Transform> _toTarget;
    std::vector<Engine::Ref<Engine::Transform>> _targetPoints;
    std::vector<Engine::Vector3> _targetPositions;
};

} // namespace Game::Presentation::World
