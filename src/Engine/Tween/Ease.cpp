/*
 * Turns linear progress into eased progress with one closed formula per ease. EaseValue divides
 * elapsed time by duration, hands the quotient to EaseProgress and blends two numbers with the
 * result; the bounce and elastic curves go through helpers. One table of names serves both
 * directions of text conversion. Nothing here keeps state, and progress is not limited to 0..1 on
 * the way in.
 */
#include "Engine/Tween/Ease.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979323846F;
constexpr float HalfPi = Pi / 2.0F;
constexpr float BackOvershoot = 1.70158F;
constexpr float ElasticPeriod = 0.3F;

// Four parabolas of the same steepness, 7.5625 = 2.75 squared, that meet at 1. The first climbs to
// 1 at t = 1/2.75; each later one is centred in its stretch and raised until its edges touch 1. At
// t = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) noexcept {
    if (t < 1.0F / 2.75F) return 7.5625F * t * t;
    if (t < 2.0F / 2.75F) {
        t -= 1.5F / 2.75F;
        return 7.5625F * t * t + 0.75F;
    }
    if (t < 2.5F / 2.75F) {
        t -= 2.25F / 2.75F;
        return 7.5625F * t * t + 0.9375F;
    }
    t -= 2.625F / 2.75F;
    return 7.5625F * t * t + 0.984375F;
}

float InElastic(float t) noexcept {
    // The ends are returned exactly, since the formula misses the start: at t = 0 it gives about
    // -0.0005.
    if (t == 0.0F || t == 1.0F) return t;
    // A quarter period of shift puts the sine at -1 when t reaches 1 and the power is 1, so the
    // negated product arrives at 1.
    const float s = ElasticPeriod / 4.0F;
    t -= 1.0F;
    return -(std::pow(2.0F, 10.0F * t) * std::sin((t - s) * (2.0F * Pi) / ElasticPeriod));
}

float OutElastic(float t) noexcept {
    // Without this the curve would end at about 1.0005.
    if (t == 0.0F || t == 1.0F) return t;
    const float s = ElasticPeriod / 4.0F;
    return std::pow(2.0F, -10.0F * t) * std::sin((t - s) * (2.0F * Pi) / ElasticPeriod) + 1.0F;
}

struct EaseName {
    Ease ease;
    const char* name;
};

// The size must equal the number of rows: a spare element would hold a null name, which
// TryParseEase would turn into a string_view. A new ease needs a row here and a case in
// EaseProgress.
constexpr std::array<EaseName, 31> Names{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

char Fold(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

float EaseProgress(Ease ease, float t) noexcept {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0F - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return -0.5F * (std::cos(Pi * t) - 1.0F);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0F);
    case Ease::InOutQuad:
        if (t < 0.5F) return 2.0F * t * t;
        return -2.0F * t * t + 4.0F * t - 1.0F;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0F;
        return u * u * u + 1.0F;
    }
    case Ease::InOutCubic: {
        if (t < 0.5F) return 4.0F * t * t * t;
        const float u = 2.0F * t - 2.0F;
        return 0.5F * u * u * u + 1.0F;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0F;
        return 1.0F - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5F) return 8.0F * t * t * t * t;
        const float u = t - 1.0F;
        return 1.0F - 8.0F * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0F;
        return u * u * u * u * u + 1.0F;
    }
    case Ease::InOutQuint: {
        if (t < 0.5F) return 16.0F * t * t * t * t * t;
        const float u = 2.0F * t - 2.0F;
        return 0.5F * u * u * u * u * u + 1.0F;
    }
    // The power gives 2^-10 at t = 0, so the start is set by hand; otherwise the value would begin
    // about 0.001 off.
    case Ease::InExpo: return t == 0.0F ? 0.0F : std::pow(2.0F, 10.0F * (t - 1.0F));
    case Ease::OutExpo: return t == 1.0F ? 1.0F : 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
        if (t == 0.0F || t == 1.0F) return t;
        if (t < 0.5F) return 0.5F * std::pow(2.0F, 20.0F * t - 10.0F);
        return 1.0F - 0.5F * std::pow(2.0F, -20.0F * t + 10.0F);
    // fmax keeps the root real when t lies outside 0..1: t = 1.2 would otherwise take the root of
    // -0.44 and give NaN.
    case Ease::InCirc: return 1.0F - std::sqrt(std::fmax(0.0F, 1.0F - t * t));
    case Ease::OutCirc: {
        const float u = t - 1.0F;
        return std::sqrt(std::fmax(0.0F, 1.0F - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5F) return 0.5F * (1.0F - std::sqrt(std::fmax(0.0F, 1.0F - 4.0F * t * t)));
        const float u = 2.0F * t - 2.0F;
        return 0.5F * (std::sqrt(std::fmax(0.0F, 1.0F - u * u)) + 1.0F);
    }
    case Ease::InBack: return t * t * ((BackOvershoot + 1.0F) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0F;
        return u * u * ((BackOvershoot + 1.0F) * u + BackOvershoot) + 1.0F;
    }
    case Ease::InOutBack: {
        // Each half is scaled by 0.5, which would halve the overshoot too; the larger constant
        // brings it back to about a tenth, as in InBack and OutBack.
        const float s = BackOvershoot * 1.525F;
        if (t < 0.5F) {
            const float u = 2.0F * t;
            return 0.5F * (u * u * ((s + 1.0F) * u - s));
        }
        const float u = 2.0F * t - 2.0F;
        return 0.5F * (u * u * ((s + 1.0F) * u + s) + 2.0F);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
        if (t < 0.5F) return 0.5F * InElastic(2.0F * t);
        return 0.5F * OutElastic(2.0F * t - 1.0F) + 0.5F;
    case Ease::InBounce: return 1.0F - OutBounce(1.0F - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5F) return 0.5F * (1.0F - OutBounce(1.0F - 2.0F * t));
        return 0.5F * OutBounce(2.0F * t - 1.0F) + 0.5F;
    }
    return t;
}

float EaseValue(Ease ease, float from, float to, float elapsed, float duration) noexcept {
    // Written as a negation so that a NaN duration also gives the end value, and no division by 0
    // follows.
    if (!(duration > 0.0F)) return to;
    return from + (to - from) * EaseProgress(ease, elapsed / duration);
}

// Compares letters only after the lengths agree, so one index stays in range for both names. On
// false the caller's ease is left untouched, and a default set beforehand survives.
bool TryParseEase(std::string_view name, Ease& ease) noexcept {
    for (const EaseName& entry : Names) {
        std::string_view candidate(entry.name);
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = Fold(candidate[i]) == Fold(name[i]);
        if (same) {
            ease = entry.ease;
            return true;
        }
    }
    return false;
}

const char* ToString(Ease ease) noexcept {
    for (const EaseName& entry : Names) {
        if (entry.ease == ease) return entry.name;
    }
    return "Linear";
}

} // namespace Engine
