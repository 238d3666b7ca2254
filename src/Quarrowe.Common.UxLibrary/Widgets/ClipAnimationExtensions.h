#pragma once
// Plays single clips on any scene object through its ClipAnimationBehaviour, added on first use.
// Each source clip is played as a prepared copy whose only event, at the clip's end, calls the
// completion relay; the copies are shared by every object and kept for the whole process.
#include <functional>

#include "Engine/AnimationClip.h"

namespace Engine {
class SceneObject;
}

namespace Quarrowe::Common::UxLibrary {

class ClipAnimationBehaviour;

class ClipAnimationExtensions {
public:
    static constexpr const char* LogTag = "ClipAnimationExtensions";

    ClipAnimationExtensions() = delete;

    // A missing object or clip, or an empty clip, is logged and the callback runs at once, so a
    // caller waiting for the end always goes on.
    static void Animate(Engine::SceneObject* object, const Engine::AnimationClipPtr& clip,
                        std::function<void()> onComplete = {});
    static void OverwriteDefaultAnimationValues(Engine::SceneObject* object, const Engine::AnimationClipPtr& clip);
    // Both throw NullReferenceException for a missing object.
    static void CancelAnimationCallback(Engine::SceneObject* object);
    static void CancelAnimation(Engine::SceneObject* object);
    static bool IsAnimating(Engine::SceneObject* object);

    // The prepared copy of a clip, made on first use.
    static Engine::AnimationClipPtr PreparedClip(const Engine::AnimationClipPtr& clip);
    static int PreparedClipCount();
    // Forgets every prepared copy; for tests.
    static void ResetForTests();

private:
    static bool CheckArguments(Engine::SceneObject* object, const Engine::AnimationClipPtr& clip);
    static ClipAnimationBehaviour& BehaviourOf(Engine::SceneObject& object);
};

} // namespace Quarrowe::Common::UxLibrary
