#pragma once
// Animator controllers as assets. Authored state machines do not exist here (the animator keeps its
// own states); a controller is a name, and an override controller is the list of clip
// replacements (base clip, override clip) its author set. The controller an animator runs is held
// by an AnimatorControllerSlot on the animator's object, copied with it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AnimationClip.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/SceneObject.h"

namespace Engine {

class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name = {}) : _name(std::move(name)) {}
    virtual ~RuntimeAnimatorController() = default;

    const std::string& Name() const noexcept { return _name; }

private:
    std::string _name;
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // A base clip and what replaces it; a null override means the base clip plays.
    using ClipPair = std::pair<AnimationClipPtr, AnimationClipPtr>;

    using RuntimeAnimatorController::RuntimeAnimatorController;

    void AddOverride(AnimationClipPtr baseClip, AnimationClipPtr overrideClip) {
        _overrides.emplace_back(std::move(baseClip), std::move(overrideClip));
    }
    // Replaces the list's contents with every pair, in authored order.
    void GetOverrides(std::vector<ClipPair>& overrides) const { overrides = _overrides; }

private:
    std::vector<ClipPair> _overrides;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

// The controller asset of the animator on the same object (shared by the copies of the object).
class AnimatorControllerSlot : public Cloneable<AnimatorControllerSlot> {
public:
    const RuntimeAnimatorControllerPtr& Controller() const noexcept { return _controller; }
    void SetController(RuntimeAnimatorControllerPtr controller) { _controller = std::move(controller); }

    // The animator's controller; none when its object holds no slot.
    static RuntimeAnimatorControllerPtr Of(const Animator& animator) {
        const auto* slot = animator.SceneObject()->GetComponent<AnimatorControllerSlot>();
        return slot != nullptr ? slot->Controller() : nullptr;
    }

    std::string TypeName() const override { return "AnimatorControllerSlot"; }

private:
    RuntimeAnimatorControllerPtr _controller;
};

} // namespace Engine
