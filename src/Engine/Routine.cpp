/*
 * Runs coroutines on behalf of components, with one Record for each root routine. Start runs a
 * routine at once up to its first wait; after that Pass, called for the Routines step and for the
 * end of frame, resumes those whose wait is over. The awaiters write the wait into the Record and
 * suspend, and Resume re-enters the innermost coroutine. A routine ends when its body finishes,
 * when it is stopped or when its owner is found unable to run, and its frame is destroyed only
 * while it is suspended.
 */
#include "Engine/Routine.h"

#include <algorithm>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "System/Exception.h"

namespace Engine {

namespace RoutineDetail {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Operation, Nested };

struct Record {
    Ref<Component> owner;
    // Only compared, never dereferenced: it lets StopAll and Count match a routine to its owner
    // even when the Ref no longer gives one.
    const Component* ownerAddress = nullptr;
    // The owner's counts at the start. An owner switched off and on again between two passes looks
    // active, but its count has changed, say from 3 to 4, and that still ends the routine.
    std::uint32_t deactivations = 0;
    std::uint32_t disables = 0;
    Handle root;
    // The innermost nested routine: the one to resume.
    Handle current;

    WaitKind wait = WaitKind::None;
    std::int32_t waitFrame = 0;
    float gameStart = 0.0F;
    double realStart = 0.0;
    double seconds = 0.0;
    std::function<bool()> until;
    std::shared_ptr<const AsyncOperation> operation;
    // Which pass of the runner may resume the wait: waits begun during a pass wait for the next.
    std::uint64_t waitSerial = 0;

    // True while the coroutine is on the call stack, when its frame must not be destroyed; a stop
    // then only sets ended, and Resume cleans up.
    bool running = false;
    bool ended = false;
};

} // namespace RoutineDetail

using RoutineDetail::Handle;
using RoutineDetail::Record;
using RoutineDetail::WaitKind;

class RoutineRunner {
public:
    static RoutineRunner& Instance() { return Runtime::Get().Routines(); }

    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Ends every routine: their frames are destroyed, their handles read as stopped.
    ~RoutineRunner() { Reset(); }

    RoutineHandle Start(Component* owner, Routine routine) {
        if (owner == nullptr) throw System::NullReferenceException();
        if (!routine) throw System::ArgumentNullException::ForParameter("routine");
        Engine::SceneObject* object = owner->SceneObject();
        if (object == nullptr || !object->ActiveInHierarchy() || !object->Scene().IsLoaded()) {
            Debug::DefaultLogger().Log(
                LogType::Error, "Routine couldn't be started because the object '" + owner->Name() + "' is inactive!");
            return {};
        }
        if (!owner->IsActiveAndEnabled()) {
            Debug::DefaultLogger().Log(LogType::Error, "Routine couldn't be started because the component '" +
                                                           owner->ToString() + "' is disabled!");
            return {};
        }
        auto record = std::make_shared<Record>();
        record->owner = Ref<Component>(owner);
        record->ownerAddress = owner;
        record->deactivations = object->DeactivationCount();
        record->disables = owner->DisableCount();
        record->root = routine.Release();
        record->current = record->root;
        // Set before the first resume, since the awaiters reach their Record through the promise.
        record->root.promise().record = record.get();
        // Listed before it runs, so that a StopAll or Count made from the routine's first stretch
        // sees it. A routine that never waits is already over when its handle is returned.
        _routines.push_back(record);
        Resume(record);
        return RoutineHandle(record);
    }

    void Stop(Record& record) {
        record.ended = true;
        if (!record.running) Finish(record);
    }

    void Stop(const RoutineHandle& handle) {
        if (auto record = handle._record.lock()) {
            if (!record->ended) Stop(*record);
        }
    }

    void StopAll(const Component* owner) {
        // A copy, because finishing a routine can run destructors that start or stop others and
        // change the list; routines started that way are not stopped here.
        for (const auto& record : std::vector(_routines)) {
            if (record->ownerAddress == owner && !record->ended) Stop(*record);
        }
    }

    int Count(const Component* owner) const {
        return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [owner](const auto& record) {
            return record->ownerAddress == owner && !record->ended;
        }));
    }

    // A suspension point of a routine: false when the routine has to stop here.
    bool MayWait(Record& record) {
        // A routine that disables its own owner runs on to its next wait and ends there. On false
        // the awaiters still leave it suspended, so that Resume can destroy the frame.
        if (!record.ended && !CanRun(record)) record.ended = true;
        record.waitSerial = _serial;
        return !record.ended;
    }

    static bool CanRun(const Record& record) {
        Component* owner = record.owner.Get();
        if (owner == nullptr) return false;
        Engine::SceneObject* object = owner->SceneObject();
        if (object == nullptr || object->DeactivationCount() != record.deactivations) return false;
        if (owner->DisableCount() != record.disables) return false;
        return owner->IsActiveAndEnabled() && object->Scene().IsLoaded();
    }

    void Reset() {
        // Taken out of the member first, so that destructors run by Finish cannot change the list
        // being walked.
        auto routines = std::move(_routines);
        _routines.clear();
        for (const auto& record : routines) {
            record->ended = true;
            if (!record->running) Finish(*record);
        }
    }

    // One pass of the runner: the Routines step, or the end-of-frame one.
    void Pass(bool endOfFrame) {
        // With _serial at 7, this pass is 7 and a wait begun during it is stamped 8, so IsDue
        // turns it down; the next pass is 8 and may take it.
        const std::uint64_t pass = _serial++;
        // The routines at the pass's start, in a list kept from pass to pass so that a frame
        // allocates nothing; a pass inside a pass takes a list of its own.
        std::vector<std::shared_ptr<Record>> nested;
        const bool outer = !_passing;
        std::vector<std::shared_ptr<Record>>& current = outer ? _passList : nested;
        current.assign(_routines.begin(), _routines.end());
        _passing = true;
        struct Done {
            RoutineRunner& runner;
            std::vector<std::shared_ptr<Record>>& list;
            bool outer;
            ~Done() {
                list.clear();
                if (outer) runner._passing = false;
            }
        } done{*this, current, outer};
        for (const auto& record : current) {
            if (record->ended) continue;
            if (!CanRun(*record)) {
                Stop(*record);
                continue;
            }
            if (IsDue(*record, endOfFrame, pass)) Resume(record);
        }
        std::erase_if(_routines, [](const auto& record) { return record->ended && !record->running; });
    }

private:
    bool IsDue(Record& record, bool endOfFrame, std::uint64_t pass) {
        if (record.waitSerial > pass) return false;
        const std::int32_t frame = Time::FrameCount();
        // The end-of-frame pass takes these waits alone and the switch below never does, so a wait
        // kind belongs to one of the two passes.
        if (endOfFrame) return record.wait == WaitKind::EndOfFrame;
        switch (record.wait) {
        case WaitKind::NextFrame: return frame > record.waitFrame;
        // Both conditions must hold, so even a wait of 0 seconds lasts until a later frame; one of
        // 1.5 begun at game time 10 is due from 11.5 on.
        case WaitKind::GameSeconds:
            return frame > record.waitFrame &&
                   static_cast<double>(Time::GameTime() - record.gameStart) >= record.seconds;
        case WaitKind::RealSeconds:
            return frame > record.waitFrame && Time::RealtimeSinceStartup() - record.realStart >= record.seconds;
        case WaitKind::Until: {
            if (frame <= record.waitFrame) return false;
            try {
                return record.until();
            } catch (...) {
                Debug::DefaultLogger().LogException(std::current_exception());
                Stop(record);
                return false;
            }
        }
        case WaitKind::Operation: return record.operation && record.operation->IsDone();
        case WaitKind::None:
        case WaitKind::EndOfFrame:
        case WaitKind::Nested: return false;
        }
        return false;
    }

    void Resume(const std::shared_ptr<Record>& record) {
        record->wait = WaitKind::None;
        record->until = nullptr;
        record->operation.reset();
        record->running = true;
        // Returns at the next suspension or at the root's end; nested routines that finish pass
        // control on to their parents within this one call.
        record->current.resume();
        record->running = false;
        if (record->root.done()) {
            std::exception_ptr failure = record->root.promise().exception;
            record->ended = true;
            Finish(*record);
            if (failure) Debug::DefaultLogger().LogException(failure);
        } else if (record->ended) {
            // Stopped while it ran, by itself or by something it called, so the clean-up that Stop
            // left out happens now.
            Finish(*record);
        }
    }

    static void Finish(Record& record) {
        record.ended = true;
        record.current = {};
        record.until = nullptr;
        record.operation.reset();
        // Destroying the frame runs the routine's destructors, which may start or stop routines.
        if (Handle root = std::exchange(record.root, {})) root.destroy();
    }

    std::vector<std::shared_ptr<Record>> _routines;
    std::vector<std::shared_ptr<Record>> _passList;
    bool _passing = false;
    std::uint64_t _serial = 1;
};

template <>
RuntimeModule<RoutineRunner> CreateRuntimeModule<RoutineRunner>() {
    return {new RoutineRunner, [](RoutineRunner* runner) { delete runner; }};
}

void ResumeRoutines(RoutineRunner& routines) { routines.Pass(false); }
void ResumeEndOfFrameRoutines(RoutineRunner& routines) { routines.Pass(true); }

namespace RoutineDetail {

std::coroutine_handle<> FinalAwaiter::await_suspend(Handle handle) noexcept {
    Promise& promise = handle.promise();
    // An inner routine resumes its parent directly; a root has none, and the no-op handle returns
    // control to Resume, which then finds it done.
    if (promise.parent && promise.record != nullptr) {
        promise.record->current = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

bool OperationWait::await_suspend(Handle handle) {
    if (!operation) throw System::NullReferenceException();
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    // An operation already finished costs no frame: the routine carries on at once.
    if (operation->IsDone()) return false;
    record.wait = WaitKind::Operation;
    record.operation = operation;
    return true;
}

} // namespace RoutineDetail

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(Handle outer) {
    Record& record = *outer.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return std::noop_coroutine();
    Handle inner = nested._handle;
    // The whole chain shares one Record, so a stop or a failed owner check ends all of it, and
    // current names the coroutine that the next pass must resume.
    inner.promise().parent = outer;
    inner.promise().record = &record;
    record.current = inner;
    record.wait = WaitKind::Nested;
    return inner;
}

// An exception from the inner routine surfaces at the outer one's co_await, where it can be
// caught; left uncaught it climbs to the root, and Resume logs it there.
void NestedRoutineAwaiter::await_resume() const {
    if (nested._handle && nested._handle.promise().exception) {
        std::rethrow_exception(nested._handle.promise().exception);
    }
}

bool WaitForNextFrame::await_suspend(Handle handle) const {
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    record.wait = WaitKind::NextFrame;
    record.waitFrame = Time::FrameCount();
    return true;
}

bool WaitForSeconds::await_suspend(Handle handle) const {
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    record.wait = WaitKind::GameSeconds;
    record.waitFrame = Time::FrameCount();
    record.gameStart = Time::GameTime();
    record.seconds = seconds;
    return true;
}

bool WaitForSecondsRealtime::await_suspend(Handle handle) const {
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    record.wait = WaitKind::RealSeconds;
    record.waitFrame = Time::FrameCount();
    record.realStart = Time::RealtimeSinceStartup();
    record.seconds = seconds;
    return true;
}

bool WaitUntil::await_suspend(Handle handle) {
    if (!predicate) throw System::ArgumentNullException::ForParameter("predicate");
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    // Tried once straight away: when it already holds, the routine goes on without waiting.
    // Otherwise the Routines step tests it again from the next frame on.
    if (predicate()) return false;
    record.wait = WaitKind::Until;
    record.waitFrame = Time::FrameCount();
    record.until = std::move(predicate);
    return true;
}

bool WaitForEndOfFrame::await_suspend(Handle handle) const {
    Record& record = *handle.promise().record;
    if (!RoutineRunner::Instance().MayWait(record)) return true;
    // No frame is stored, as waitSerial is enough: a wait begun in the Routines step can end with
    // that same frame, one begun in the end-of-frame pass lasts until the next such pass.
    record.wait = WaitKind::EndOfFrame;
    return true;
}

bool RoutineHandle::IsRunning() const noexcept {
    // An empty handle, a released record and an ended one all read as not running; a stopped
    // routine does so even while it is still on the stack.
    auto record = _record.lock();
    return record && !record->ended;
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    return RoutineRunner::Instance().Start(owner, std::move(routine));
}

// Stopping finds nothing to stop while no runtime stands (a routine's frame destroyed with it).
void StopRoutine(const RoutineHandle& routine) {
    if (Runtime* runtime = Runtime::Current()) runtime->Routines().Stop(routine);
}

void StopAllRoutines(const Component* owner) {
    Runtime* runtime = Runtime::Current();
    if (owner != nullptr && runtime != nullptr) runtime->Routines().StopAll(owner);
}

int RunningRoutineCount(const Component* owner) { return RoutineRunner::Instance().Count(owner); }

} // namespace Engine
