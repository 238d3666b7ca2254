#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"

#include <cmath>
#include <exception>
#include <string>

#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UpdateScheduler {

namespace {

double Now() noexcept { return Engine::Time::RealtimeSinceStartup(); }

void LogCallbackFailure(const std::string& message) {
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "[Scheduler] Callback failed: " + message);
}

} // namespace

Scheduler::Scheduler(double timePerFrame, Options options)
    : _storage(StorageCapacity), _timePerFrame(timePerFrame),
      _skipInactiveComponents((options & Options::SkipInactiveComponents) == Options::SkipInactiveComponents),
      _skipEmptyTargets((options & Options::SkipEmptyTargets) == Options::SkipEmptyTargets),
      _anchor(std::make_shared<Anchor>(Anchor{this})) {
    // A NaN budget would become a NaN due time, which no ordering can sort.
    if (std::isnan(timePerFrame)) {
        throw System::ArgumentOutOfRangeException("The time per frame must be a number. (Parameter 'timePerFrame')");
    }
}

Scheduler::~Scheduler() { _anchor->scheduler = nullptr; }

AnnonymousDisposablePtr Scheduler::Schedule(const ScheduledUpdate& update, double dueTime, double period) {
    ThrowIfDisposed();
    if (!update) return nullptr;
    // Written so that a NaN due time takes the budget too (it could not be ordered).
    if (!(dueTime >= _timePerFrame)) dueTime = _timePerFrame;
    if (period > 0 && period < _timePerFrame) period = _timePerFrame;

    ScheduledEntry entry{update, Now() + dueTime, period};
    _storage.Add(std::move(entry));

    std::weak_ptr<Anchor> anchor = _anchor;
    return std::make_shared<AnnonymousDisposable>([anchor, update] {
        if (auto alive = anchor.lock(); alive && alive->scheduler != nullptr) alive->scheduler->Unschedule(update);
    });
}

AnnonymousDisposablePtr Scheduler::Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime,
                                            System::TimeSpan period) {
    return Schedule(update, dueTime.TotalSeconds(), period.TotalSeconds());
}

AnnonymousDisposablePtr Scheduler::ScheduleOnce(const ScheduledUpdate& update, double dueTime) {
    return Schedule(update, dueTime, 0.0);
}

AnnonymousDisposablePtr Scheduler::ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime) {
    return Schedule(update, dueTime.TotalSeconds(), 0.0);
}

void Scheduler::Unschedule(const ScheduledUpdate& update) {
    if (!update || _disposed) return;
    _storage.Remove(update);
}

void Scheduler::Tick() {
    ThrowIfDisposed();
    if (_ticking) return;
    // Held for the whole tick: a callback may destroy this scheduler.
    const std::shared_ptr<Anchor> anchor = _anchor;
    _ticking = true;
    try {
        _lastUpdatedAt = Now();
        _inProgress = true;
        _storage.Sort();
        const double executionStartedAt = Now();
        TickInternal(executionStartedAt, anchor);
    } catch (...) {
        if (anchor->scheduler != nullptr) {
            _inProgress = false;
            _ticking = false;
        }
        throw;
    }
    if (anchor->scheduler == nullptr) return;
    _inProgress = false;
    _ticking = false;
}

void Scheduler::TickInternal(double executionStartedAt, const std::shared_ptr<Anchor>& anchor) {
    while (_inProgress && _storage.Count() > 0) {
        if (_storage.Front().NextCall > _lastUpdatedAt) {
            _inProgress = false;
            break;
        }
        ScheduledEntry entry = _storage.TakeMin();
        // Its engine object is gone: calling it would reach freed memory, so it leaves for good.
        if (entry.Callback.TargetIsGone()) continue;
        if (entry.Period > 0) _storage.Add(ScheduledEntry{entry.Callback, _lastUpdatedAt + entry.Period, entry.Period});

        bool drop = false;
        bool failed = false;
        try {
            drop = _skipEmptyTargets && entry.Callback.Target() == nullptr;
            if (_skipInactiveComponents && IsInactiveComponent(entry.Callback)) drop = true;
            entry.Callback();
        } catch (const System::Exception& e) {
            LogCallbackFailure(e.Message());
            failed = true;
        } catch (const std::exception& e) {
            LogCallbackFailure(e.what());
            failed = true;
        } catch (...) {
            LogCallbackFailure("Unknown exception");
            failed = true;
        }
        if (anchor->scheduler == nullptr) return;
        // Removes the entry the callback has now: the re-armed copy, or one it scheduled itself.
        if (failed || drop) _storage.Remove(entry.Callback);

        if (Now() - executionStartedAt >= _timePerFrame) _inProgress = false;
    }
}

bool Scheduler::IsInactiveComponent(const ScheduledUpdate& update) const {
    if (!update.IsTracked() || update.TargetIsGone() || update.Target() == nullptr) return false;
    for (Engine::Component* component : Engine::Object::FindObjectsOfType<Engine::Component>(true)) {
        if (dynamic_cast<const void*>(component) != update.Target()) continue;
        const Engine::SceneObject* owner = component->SceneObject();
        return owner == nullptr || !owner->ActiveInHierarchy();
    }
    return false;
}

void Scheduler::Clear() {
    if (_disposed) return;
    _storage.Clear();
}

void Scheduler::Dispose() {
    _disposed = true;
    _inProgress = false;
    _storage.ReleaseMemory();
}

int Scheduler::Count() const noexcept { return _storage.Count(); }

void Scheduler::CopyTo(std::vector<ScheduledEntry>& array, int arrayIndex) const { _storage.CopyTo(array, arrayIndex); }

void Scheduler::ThrowIfDisposed() const {
    if (_disposed) throw System::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'Scheduler'.");
}

} // namespace Quarrowe::Common::UpdateScheduler
