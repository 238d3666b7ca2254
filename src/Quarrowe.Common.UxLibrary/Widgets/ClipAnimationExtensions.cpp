/*
 * Checks its arguments, finds or adds the object's behaviour, swaps the source clip for its
 * prepared copy and hands that copy to the behaviour, which does the playing. The one state held
 * here is the cache of copies, filled on first use. Playing state and callbacks stay in each
 * object's behaviour, so cancelling and asking go straight there.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/ClipAnimationExtensions.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Widgets/ClipAnimationBehaviour.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Keyed by the source clip's address; the weak handle tells a source that went away from a new
// clip that happens to live at the same address.
struct PreparedEntry {
    // Weak, so the cache does not keep the source alive; the copy beside it is held strongly.
    std::weak_ptr<Engine::AnimationClip> source;
    Engine::AnimationClipPtr copy;
};

std::unordered_map<const Engine::AnimationClip*, PreparedEntry>& PreparedClips() {
    static std::unordered_map<const Engine::AnimationClip*, PreparedEntry> clips;
    return clips;
}

} // namespace

// The clip must not be null; Animate and OverwriteDefaultAnimationValues check that first.
Engine::AnimationClipPtr ClipAnimationExtensions::PreparedClip(const Engine::AnimationClipPtr& clip) {
    auto& clips = PreparedClips();
    auto it = clips.find(clip.get());
    // lock gives null once the source is gone, which cannot equal a non-null clip, so the entry is
    // then rebuilt and overwritten below.
    if (it != clips.end() && it->second.source.lock() == clip) return it->second.copy;
    Engine::AnimationClipPtr copy = clip->Copy();
    // A clip of 1.5 seconds gets its event at 1.5, where the relay clears the playing flag and
    // calls back.
    copy->SetEvents({Engine::AnimationEvent{clip->Length(), ClipAnimationBehaviour::RelayFunctionName}});
    clips[clip.get()] = PreparedEntry{clip, copy};
    return copy;
}

int ClipAnimationExtensions::PreparedClipCount() { return static_cast<int>(PreparedClips().size()); }

void ClipAnimationExtensions::ResetForTests() { PreparedClips().clear(); }

bool ClipAnimationExtensions::CheckArguments(Engine::SceneObject* object, const Engine::AnimationClipPtr& clip) {
    if (object == nullptr || clip == nullptr) {
        Log::Warning("Trying to animate a missing object or clip", LogTag);
        return false;
    }
    if (clip->Empty() || clip->Length() <= 0.0F) {
        Log::Warning("Trying to animate an empty clip. clip=" + clip->Name(), LogTag);
        return false;
    }
    return true;
}

// Adds the behaviour when the object has none, so a cancel call can add one too.
ClipAnimationBehaviour& ClipAnimationExtensions::BehaviourOf(Engine::SceneObject& object) {
    auto* behaviour = object.GetComponent<ClipAnimationBehaviour>();
    if (behaviour == nullptr) behaviour = object.AddComponent<ClipAnimationBehaviour>();
    behaviour->SetPlayAutomatically(false);
    return *behaviour;
}

void ClipAnimationExtensions::Animate(Engine::SceneObject* object, const Engine::AnimationClipPtr& clip,
                                      std::function<void()> onComplete) {
    if (!CheckArguments(object, clip)) {
        // Runs before Animate returns; a clip already playing on the object and its pending
        // callback are left alone.
        if (onComplete) onComplete();
        return;
    }
    BehaviourOf(*object).PlayAnimation(PreparedClip(clip), std::move(onComplete));
}

void ClipAnimationExtensions::OverwriteDefaultAnimationValues(Engine::SceneObject* object,
                                                              const Engine::AnimationClipPtr& clip) {
    if (!CheckArguments(object, clip)) return;
    BehaviourOf(*object).OverwriteDefaultAnimationValues(PreparedClip(clip));
}

void ClipAnimationExtensions::CancelAnimationCallback(Engine::SceneObject* object) {
    if (object == nullptr) throw System::NullReferenceException();
    BehaviourOf(*object).CancelAnimationCallback();
}

void ClipAnimationExtensions::CancelAnimation(Engine::SceneObject* object) {
    if (object == nullptr) throw System::NullReferenceException();
    BehaviourOf(*object).CancelAnimation();
}

bool ClipAnimationExtensions::IsAnimating(Engine::SceneObject* object) {
    if (object == nullptr) return false;
    // Looks the behaviour up without BehaviourOf, so asking adds no component.
    auto* behaviour = object->GetComponent<ClipAnimationBehaviour>();
    return behaviour != nullptr && behaviour->IsAnimationPlaying();
}

} // namespace Quarrowe::Common::UxLibrary
