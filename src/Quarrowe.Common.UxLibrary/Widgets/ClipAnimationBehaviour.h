#pragma once
// Plays one clip at a time on its object with a completion callback. The clips it plays are the
// prepared copies of ClipAnimationExtensions, whose one event at the clip's end calls the
// completion relay.
#include <functional>
#include <string>

#include "Engine/AnimationClip.h"
#include "Engine/ClipPlayer.h"

namespace Quarrowe::Common::UxLibrary {

class ClipAnimationBehaviour : public Engine::Cloneable<ClipAnimationBehaviour, Engine::ClipPlayer>,
                               public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* RelayFunctionName = "ActionCaller_Internal";
    static constexpr const char* DefaultStateName = "Default";

    ClipAnimationBehaviour() = default;
    // A copy plays nothing and waits for no callback.
    ClipAnimationBehaviour(const ClipAnimationBehaviour& other)
        : Engine::Cloneable<ClipAnimationBehaviour, Engine::ClipPlayer>(other) {}

    // A pending callback is replaced without being called.
    void PlayAnimation(const Engine::AnimationClipPtr& clip, std::function<void()> onComplete);
    // Applies the clip's pose as the object's default at once; at most once per frame.
    void OverwriteDefaultAnimationValues(const Engine::AnimationClipPtr& clip);
    bool IsAnimationPlaying() const noexcept { return _isPlaying; }
    // Forgets the callback; the clip plays on.
    void CancelAnimationCallback();
    void CancelAnimation();
    // The completion relay: clears the playing flag, then calls the callback once.
    void ActionCaller_Internal();

    void OnAnimationEvent(const std::string& functionName) override;
    std::string TypeName() const override { return "ClipAnimationBehaviour"; }

protected:
    void Awake() override;

private:
    std::function<void()> _onComplete;
    bool _isPlaying = false;
    int _lastDefaultValueWriteFrame = -1;
};

} // namespace Quarrowe::Common::UxLibrary
