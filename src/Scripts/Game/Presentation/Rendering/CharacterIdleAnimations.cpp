/*
 * Works out a variation count from clip names alone: Count walks the controller's override pairs
 * and has IdleNumber parse the base clip's name, keeping the highest number and not the number of
 * clips.
 */
#include "Scripts/Game/Presentation/Rendering/CharacterIdleAnimations.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/AnimatorOverrideController.h"

namespace Game::Presentation::Rendering {

namespace {

constexpr std::string_view IdleClipPrefix = "Idle";

} // namespace

std::optional<int> CharacterIdleAnimations::IdleNumber(const std::string& clipName) {
    if (!clipName.starts_with(IdleClipPrefix)) return std::nullopt;
    const std::string_view digits = std::string_view(clipName).substr(IdleClipPrefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest of the name has to parse: "Idle12" gives 12, while "Idle", "Idle2b" and a
    // number too large for an int give none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int> CharacterIdleAnimations::Count(const Engine::Animator& animator) {
    const Engine::RuntimeAnimatorControllerPtr controller = Engine::AnimatorControllerSlot::Of(animator);
    // Exactly an override controller: a type derived from it brings no idle variations.
    if (controller == nullptr || typeid(*controller) != typeid(Engine::AnimatorOverrideController)) return std::nullopt;
    std::vector<Engine::AnimatorOverrideController::ClipPair> overrides;
    static_cast<const Engine::AnimatorOverrideController&>(*controller).GetOverrides(overrides);
    int count = 0;
    for (const auto& [baseClip, overrideClip] : overrides) {
        if (baseClip == nullptr || overrideClip == nullptr) continue;
        // Gaps do not matter: overrides for Idle1 and Idle4 give 4. Starting from 0 also keeps a
        // negative number such as "Idle-1" out of the result.
        if (const std::optional<int> number = IdleNumber(baseClip->Name())) count = std::max(count, *number);
    }
    return count;
}

} // namespace Game::Presentation::Rendering
