#pragma once
// The modules that step in the Animation phase hold fixed places in it, whichever of them is used
// first: tweens, then animators, then timelines, then the UI animation graphs' default answers.
// Each module calls Reserve before registering its callback under its key, which then takes the
// reserved place.
namespace Engine::AnimationPhase {

inline constexpr const char* TweensKey = "Engine.Tweens";
inline constexpr const char* AnimatorKey = "Engine.Animator";
inline constexpr const char* TimelineKey = "Engine.Timeline";
inline constexpr const char* UIGraphKey = "Engine.UIGraph";

void Reserve();

} // namespace Engine::AnimationPhase
