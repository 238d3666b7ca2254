#pragma once
// Animator controllers as assets that an animator points at. Authored state machines do not exist
// here (the animator keeps its own states); a controller is a name, and an override controller is
// the list of clip replacements (base clip, override clip) that its author set.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AnimationClip.h"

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

    void SetOverrides(std::vector<ClipPair> overrides) { _overrides = std::move(overrides); }
    void AddOverride(AnimationClipPtr baseClip, AnimationClipPtr overrideClip) {
        _overrides.emplace_back(std::move(baseClip), std::move(overrideClip));
    }
    // Replaces the list's contents with every pair, in authored order.
    void GetOverrides(std::vector<ClipPair>& overrides) const { overrides = _overrides; }

private:
    std::vector<ClipPair> _overrides;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

} // namespace Engine
