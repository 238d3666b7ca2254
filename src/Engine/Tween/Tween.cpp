/*
 * Runs the tweens: each is a shared Core, held by the manager until it is done and by the Tween
 * handles that configure and control it. New cores wait in a pending list until StepTweens begins
 * a step; the step advances them by the frame time, captures the start value once the delay is
 * over and passes eased values to the setter. Killing or completing only sets flags, and the end
 * of the step drops the cores no longer active. So a handle can outlive its tween, and dropping
 * the handle does not stop it.
 */
#include "Engine/Tween/Tween.h"

#include <cmath>
#include <exception>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "System/Convert.h"

namespace Engine {

namespace TweenDetail {

// One pair of accessors is set by the matching Tweens::To, or neither for a timer; Capture and
// Apply skip what is empty.
struct Core {
    std::function<float()> floatGetter;
    std::function<void(float)> floatSetter;
    std::function<int()> intGetter;
    std::function<void(int)> intSetter;
    float floatStart = 0.0F;
    float floatEnd = 0.0F;
    int intStart = 0;
    int intEnd = 0;

    float duration = 0.0F;
    float delay = 0.0F;
    float position = 0.0F; // seconds since creation, delay included
    // -1 repeats without end; 0 and 1 both play a single cycle.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;

    std::shared_ptr<System::LifeState> targetLife;
    const void* targetId = nullptr;
    std::shared_ptr<System::LifeState> linkLife;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool started = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;

    bool Active() const noexcept { return !complete && !killed; }
    bool OwnersGone() const noexcept {
        return (targetLife && !targetLife->alive.load()) || (linkLife && !linkLife->alive.load());
    }
};

namespace {

bool IsFinite(float v) noexcept { return std::isfinite(v); }

void Capture(Core& core) {
    if (core.floatGetter) core.floatStart = core.floatGetter();
    if (core.intGetter) core.intStart = core.intGetter();
}

// Single precision throughout: computing in double lands an ulp away now and then.
void Apply(Core& core, float easedProgress) {
    if (core.floatSetter) core.floatSetter(core.floatStart + (core.floatEnd - core.floatStart) * easedProgress);
    if (core.intSetter) {
        // Subtracted as unsigned because signed overflow is undefined behaviour. From 3 to 10 at
        // progress 0.4 the change is 7 and the value 3 + 2.8 = 5.8, which the setter receives as
        // 6.
        const auto change =
            static_cast<int>(static_cast<std::uint32_t>(core.intEnd) - static_cast<std::uint32_t>(core.intStart));
        const float value = static_cast<float>(core.intStart) + static_cast<float>(change) * easedProgress;
        core.intSetter(System::Convert::RoundToInt32(value));
    }
}

// The progress at the end: a yoyo with an even number of cycles ends where it began.
float FinalProgress(const Core& core) noexcept {
    // An endless count of -1 is not above 1, so completing such a yoyo by hand lands on the eased
    // end value.
    if (core.loopType == LoopType::Yoyo && core.loops > 1 && core.loops % 2 == 0) return EaseProgress(core.ease, 0.0F);
    return EaseProgress(core.ease, 1.0F);
}

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

void Finish(Core& core, bool withCallbacks) {
    // Set before the callbacks, so that a Kill or Complete called from one of them finds the tween
    // inactive and returns at once.
    core.complete = true;
    if (!withCallbacks) return;
    Run(core.onComplete);
    Run(core.onKill);
}

class Manager {
public:
    static Manager& Instance();

    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    // Handles may outlive the runtime: their tweens read as killed.
    ~Manager() {
        for (auto& core : _active) core->killed = true;
        for (auto& core : _pending) core->killed = true;
    }

    void Add(const std::shared_ptr<Core>& core) { _pending.push_back(core); }

    template <class F>
    void ForEachActive(F&& visit) {
        for (auto& core : _active) {
            if (core->Active()) visit(core);
        }
        for (auto& core : _pending) {
            if (core->Active()) visit(core);
        }
    }

    int ActiveCount() {
        int count = 0;
        ForEachActive([&](const std::shared_ptr<Core>&) { ++count; });
        return count;
    }

    void Step() {
        // Tweens made before this phase join now; those made inside it wait for the next frame.
        for (auto& core : _pending) _active.push_back(std::move(core));
        _pending.clear();
        const float dt = Time::DeltaTime();
        // Tweens made by a callback go to _pending, so _active keeps its size and the reference
        // stays valid during the loop.
        for (std::size_t i = 0; i < _active.size(); ++i) {
            Core& core = *_active[i];
            if (!core.Active()) continue;
            try {
                Advance(core, dt);
            } catch (...) {
                // A throwing accessor or callback ends only its own tween; the others still
                // advance. onKill is not run from here.
                core.killed = true;
                Debug::DefaultLogger().LogException(std::current_exception());
            }
        }
        std::erase_if(_active, [](const std::shared_ptr<Core>& core) { return !core->Active(); });
    }

private:
    static void Advance(Core& core, float dt) {
        // Checked first, so that accessors holding a raw pointer are not called once the target or
        // link has died. The tween then ends without onKill.
        if (core.OwnersGone()) {
            core.killed = true;
            return;
        }
        if (core.paused) return;
        core.position += dt;
        // Time past the delay counts: with a delay of 0.5 and steps of 0.3, the second step starts
        // the tween at t = 0.1.
        if (core.position < core.delay) return;
        if (!core.started) {
            core.started = true;
            Capture(core);
            Run(core.onStart);
            // onStart may have killed or completed the tween, or destroyed its owner; then the
            // setter must not run.
            if (!core.Active() || core.OwnersGone()) return;
        }
        const float t = core.position - core.delay;
        const bool endless = core.loops < 0;
        const int cycles = core.loops <= 1 ? 1 : core.loops;
        // A duration of 0 finishes at once, even with endless loops, and so never reaches the
        // divisions below.
        if (!(core.duration > 0.0F) || (!endless && t >= core.duration * static_cast<float>(cycles))) {
            Apply(core, FinalProgress(core));
            Run(core.onUpdate);
            if (core.Active() && !core.OwnersGone()) Finish(core, true);
            return;
        }
        // With a duration of 2 and t = 2.5, cycle is 1 and local 0.25; a yoyo plays odd cycles
        // backwards and eases 0.75 instead.
        const float cycle = std::floor(t / core.duration);
        const float local = (t - cycle * core.duration) / core.duration;
        const bool backwards = core.loopType == LoopType::Yoyo && std::fmod(cycle, 2.0F) != 0.0F;
        Apply(core, EaseProgress(core.ease, backwards ? 1.0F - local : local));
        Run(core.onUpdate);
    }

    std::vector<std::shared_ptr<Core>> _active;
    std::vector<std::shared_ptr<Core>> _pending;
};

} // namespace
} // namespace TweenDetail

// Gives the manager, whose own type is local to this file, a name that the runtime module can use.
class TweenManager final : public TweenDetail::Manager {};

template <>
RuntimeModule<TweenManager> CreateRuntimeModule<TweenManager>() {
    return {new TweenManager, [](TweenManager* tweens) { delete tweens; }};
}

void StepTweens(TweenManager& tweens) { tweens.Step(); }

namespace TweenDetail {
namespace {

Manager& Manager::Instance() { return Runtime::Get().Tweens(); }

std::shared_ptr<Core> NewCore(float duration) {
    auto core = std::make_shared<Core>();
    // A negative, NaN or infinite duration becomes 0, so the tween finishes at its first step
    // after the delay.
    core->duration = IsFinite(duration) && duration > 0.0F ? duration : 0.0F;
    Manager::Instance().Add(core);
    return core;
}

std::shared_ptr<System::LifeState> LifeOf(const Object* object) { return object != nullptr ? object->Life() : nullptr; }

} // namespace
} // namespace TweenDetail

using TweenDetail::Core;
using TweenDetail::Manager;

bool Tween::IsActive() const noexcept { return _core && _core->Active() && !_core->OwnersGone(); }
bool Tween::IsPlaying() const noexcept { return IsActive() && !_core->paused; }
bool Tween::IsComplete() const noexcept { return _core && _core->complete; }
bool Tween::IsStarted() const noexcept { return _core && _core->started; }
float Tween::Duration() const noexcept { return _core ? _core->duration : 0.0F; }
float Tween::Elapsed() const noexcept {
    if (!_core) return 0.0F;
    const float t = _core->position - _core->delay;
    return t > 0.0F ? t : 0.0F;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = std::isfinite(seconds) && seconds > 0.0F ? seconds : 0.0F;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->loops = loops < 0 ? -1 : loops;
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetLink(const Object* object) {
    if (_core) _core->linkLife = TweenDetail::LifeOf(object);
    return *this;
}
Tween& Tween::SetTarget(const Object* object) {
    if (_core) {
        _core->targetLife = TweenDetail::LifeOf(object);
        // The address of the life state identifies the target for Tweens::Kill and IsTweening. The
        // tween shares ownership of that state, so no later object can get the same address while
        // the tween holds it.
        _core->targetId = _core->targetLife.get();
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) _core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() noexcept {
    if (_core) _core->paused = true;
}
void Tween::Play() noexcept {
    if (_core) _core->paused = false;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Keep the core alive through callbacks that drop the last other handle.
    std::shared_ptr<Core> core = _core;
    if (complete) {
        Complete(true);
        return;
    }
    // Set before onKill, so a nested Kill returns early. The animated value stays where the last
    // step left it.
    core->killed = true;
    TweenDetail::Run(core->onKill);
}

void Tween::Complete(bool withCallbacks) {
    if (!IsActive()) return;
    std::shared_ptr<Core> core = _core;
    // Before the first step no start value has been read, and Apply needs one; the transform
    // tweens also fill their stored start in the getter.
    if (!core->started) {
        core->started = true;
        TweenDetail::Capture(*core);
    }
    TweenDetail::Apply(*core, TweenDetail::FinalProgress(*core));
    TweenDetail::Finish(*core, withCallbacks);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    auto core = TweenDetail::NewCore(duration);
    core->floatGetter = std::move(getter);
    core->floatSetter = std::move(setter);
    core->floatEnd = endValue;
    return Tween(core);
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
    auto core = TweenDetail::NewCore(duration);
    core->intGetter = std::move(getter);
    core->intSetter = std::move(setter);
    core->intEnd = endValue;
    return Tween(core);
}

// Has no accessors, so it only lets time pass and then completes; DelayedCall hangs its callback
// on that.
Tween Tweens::Timer(float seconds) { return Tween(TweenDetail::NewCore(seconds)).SetEase(Ease::Linear); }

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    return Timer(seconds).OnComplete(std::move(callback));
}

int Tweens::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    const void* id = target->Life().get();
    // Collected first, because callbacks run by Kill can create tweens, and growing _pending would
    // break the iteration in ForEachActive.
    std::vector<Tween> matching;
    Manager::Instance().ForEachActive([&](const std::shared_ptr<Core>& core) {
        if (core->targetId == id) matching.push_back(Tween(core));
    });
    int count = 0;
    for (Tween& tween : matching) {
        // A callback of an earlier match may already have ended this one.
        if (!tween.IsActive()) continue;
        tween.Kill(complete);
        ++count;
    }
    return count;
}

bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    const void* id = target->Life().get();
    bool found = false;
    Manager::Instance().ForEachActive([&](const std::shared_ptr<Core>& core) {
        // ForEachActive still visits tweens whose owner has died since the last step, hence the
        // second test.
        if (core->targetId == id && !core->OwnersGone()) found = true;
    });
    return found;
}

int Tweens::ActiveCount() noexcept {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Tweens().ActiveCount() : 0;
}

} // namespace Engine
