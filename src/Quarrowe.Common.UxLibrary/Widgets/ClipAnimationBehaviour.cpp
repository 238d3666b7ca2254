/*
 * Plays a clip and reports its end through a callback that is used once. PlayAnimation stores the
 * callback, and the animation event named by RelayFunctionName leads through OnAnimationEvent to
 * the call. Both cancel methods drop the callback without calling it.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/ClipAnimationBehaviour.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

void ClipAnimationBehaviour::Awake() {
    ActionCaller_Internal();
    SetCullingType(Engine::AnimationCullingType::AlwaysAnimate);
}

void ClipAnimationBehaviour::PlayAnimation(const Engine::AnimationClipPtr& clip, std::function<void()> onComplete) {
    if (clip == nullptr) throw System::ArgumentNullException::ForParameter("clip");
    // Replaces a callback still pending from an earlier clip, which is then never called.
    _onComplete = std::move(onComplete);
    if (GetState(clip->Name()) == nullptr) AddClip(clip, clip->Name());
    Stop();
    Play(clip->Name());
    _isPlaying = true;
    Log::Debug(System::String::Format("AnimationSystem has been started. Clip={0}", clip->Name()), TypeName());
}

void ClipAnimationBehaviour::OverwriteDefaultAnimationValues(const Engine::AnimationClipPtr& clip) {
    if (clip == nullptr) throw System::ArgumentNullException::ForParameter("clip");
    const int frame = Engine::Time::FrameCount();
    // Only the first call in a frame writes: a second one in frame 120 returns here, even with
    // another clip.
    if (frame == _lastDefaultValueWriteFrame) return;
    _lastDefaultValueWriteFrame = frame;
    if (GetState(DefaultStateName) == nullptr) AddClip(clip, DefaultStateName);
    Stop();
    SetClip(clip);
    Play(DefaultStateName);
    // Applies the pose at once, before the object is switched off and on.
    Sample();
    // Off and on again, so that whatever reads the pose on activation sees the new one.
    SceneObject()->SetActive(false);
    SceneObject()->SetActive(true);
}

// Does not call Stop, unlike CancelAnimation, so the clip itself plays on.
void ClipAnimationBehaviour::CancelAnimationCallback() {
    _onComplete = nullptr;
    _isPlaying = false;
}

void ClipAnimationBehaviour::CancelAnimation() {
    Stop();
    _onComplete = nullptr;
    _isPlaying = false;
}

void ClipAnimationBehaviour::ActionCaller_Internal() {
    std::function<void()> callback = std::move(_onComplete);
    // Cleared before the call, so a callback that starts the next PlayAnimation keeps its new
    // callback and playing flag. A moved-from std::function is not guaranteed to be empty.
    _onComplete = nullptr;
    _isPlaying = false;
    if (callback) callback();
}

void ClipAnimationBehaviour::OnAnimationEvent(const std::string& functionName) {
    if (functionName == RelayFunctionName) ActionCaller_Internal();
}

} // namespace Quarrowe::Common::UxLibrary
