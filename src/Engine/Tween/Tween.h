#pragma once
// Tweens: values driven from a start to an end over time.
//
// Timing: tweens advance in the frame's Animation phase on scaled delta time. A tween made before
// that phase of a frame (in Update, a routine, a task continuation) takes its first step there, with
// the whole delta of the frame; one made inside the phase (from a callback of a tween, an animator,
// a timeline or a graph answer, which all step after the tweens: FrameDriver.cpp) takes its first
// step in the next frame's. So a zero-length tween completes in a phase, never at creation.
// The start value is read from the getter at the first step after the delay.
//
// The default ease is out-quad (DefaultEase). Two tweens on one property both run, in creation
// order, so the later one's value is what stays.
//
// Lifetime: a tween may have a target and a link (engine objects). When either is gone, the tween
// is killed without completion and without any callback before it would touch the object (its
// getter, setter and callbacks usually hold a pointer to it). A finished or killed tween leaves the
// active list; its handle stays valid and answers IsActive() false.
//
// Callbacks run inside the Animation phase (or inside Kill/Complete). They may create, kill and
// complete tweens, and destroy objects; an exception leaving one is logged and the tween killed.
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Tween/Ease.h"

namespace Engine {

class Object;

enum class LoopType : int { Restart = 0, Yoyo = 1 };

namespace TweenDetail {
struct Core;
}

// A handle to one tween; an empty handle ignores every call.
class Tween {
public:
    Tween() noexcept = default;

    // Not finished and not killed.
    bool IsActive() const noexcept;
    // Active and not paused.
    bool IsPlaying() const noexcept;
    // Reached its end (by running or by a completing kill).
    bool IsComplete() const noexcept;
    // Reached its first step after the delay.
    bool IsStarted() const noexcept;
    float Duration() const noexcept;
    // Seconds run since the delay ended, loops included.
    float Elapsed() const noexcept;
    explicit operator bool() const noexcept { return _core != nullptr; }

    Tween& SetEase(Ease ease);
    // Seconds before the first step; negative and NaN read as 0.
    Tween& SetDelay(float seconds);
    // loops: the number of cycles, -1 for endless (0 and 1 both mean one cycle).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The tween dies with this object (killed without completion when it is destroyed).
    Tween& SetLink(const Object* object);
    Tween& SetTarget(const Object* object);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause() noexcept;
    void Play() noexcept;
    // Stops the tween. With complete, it first jumps to its end value and runs OnComplete; OnKill
    // runs in both cases. Nothing on a tween that is not active.
    void Kill(bool complete = false);
    // Jumps to the end value and finishes; callbacks (OnComplete, OnKill) only when asked.
    void Complete(bool withCallbacks = false);

    bool operator==(const Tween& other) const noexcept { return _core == other._core; }

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenDetail::Core> core) noexcept : _core(std::move(core)) {}
    std::shared_ptr<TweenDetail::Core> _core;
};

class Tweens {
public:
    // A float through a getter and a setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    // An int through a getter and a setter: the eased value rounded half to even.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
    // A tween of nothing over `seconds` (a timer): OnComplete fires at its end.
    static Tween Timer(float seconds);
    // Calls `callback` once `seconds` have run; never inside this call.
    static Tween DelayedCall(float seconds, std::function<void()> callback);

    // Kills every active tween whose target is `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Whether an active tween has this target.
    static bool IsTweening(const Object* target);
    // Active tweens, those waiting for their first phase included.
    static int ActiveCount() noexcept;
};

} // namespace Engine
