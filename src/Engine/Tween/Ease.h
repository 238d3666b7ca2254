#pragma once
// Ease functions: progress t (0 at the start, 1 at the end) to eased progress. Back and elastic
// overshoot outside 0..1; nothing is clamped, so they also serve outside a tween.
#include <string_view>

namespace Engine {

enum class Ease : int {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when nobody chose an ease.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress at t. An ease value outside the enumeration reads as linear.
float EaseProgress(Ease ease, float t) noexcept;
// from + (to - from) * eased progress of elapsed / duration; a duration of 0 or less gives `to`.
float EaseValue(Ease ease, float from, float to, float elapsed, float duration) noexcept;

// The ease of a name ("OutQuad", "outquad"), ignoring case; false for an unknown name.
bool TryParseEase(std::string_view name, Ease& ease) noexcept;
const char* ToString(Ease ease) noexcept;

} // namespace Engine
