#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <utility>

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

// Freed handle blocks of the one size the handles have, kept for the next handle. The scheduler
// and every handle's allocator share it, so it lives until the last of them is gone. Handles are
// made on the scheduler's thread and may be released on any: a block freed on the scheduler's
// thread goes on a list only that thread touches, one freed elsewhere onto a shared list that the
// scheduler's thread takes over whole when its own runs out. Nothing here takes a lock.
struct Scheduler::HandlePool {
    static constexpr std::size_t MaxFree = 256;

    struct FreeBlock {
        FreeBlock* next;
    };

    HandlePool() = default;
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;
    ~HandlePool() {
        Release(std::exchange(local, nullptr));
        Release(shared.exchange(nullptr, std::memory_order_acquire));
    }

    void* Allocate(std::size_t size) {
        if (blockSize == 0) {
            blockSize = size;
            owner = std::this_thread::get_id();
        }
        if (size == blockSize && std::this_thread::get_id() == owner) {
            if (local == nullptr) {
                local = shared.exchange(nullptr, std::memory_order_acquire);
                localCount = 0;
                for (FreeBlock* block = local; block != nullptr; block = block->next) ++localCount;
            }
            if (local != nullptr) {
                --localCount;
                return std::exchange(local, local->next);
            }
        }
        return ::operator new(size);
    }

    void Deallocate(void* block, std::size_t size) noexcept {
        if (size != blockSize || size < sizeof(FreeBlock)) {
            ::operator delete(block);
            return;
        }
        if (std::this_thread::get_id() == owner) {
            if (localCount >= MaxFree) {
                ::operator delete(block);
                return;
            }
            local = ::new (block) FreeBlock{local};
            ++localCount;
            return;
        }
        // Pushed only, and taken only whole: no block is ever popped from under another thread.
        auto* freed = ::new (block) FreeBlock{shared.load(std::memory_order_relaxed)};
        while (!shared.compare_exchange_weak(freed->next, freed, std::memory_order_release,
                                             std::memory_order_relaxed)) {
        }
    }

    static void Release(FreeBlock* block) noexcept {
        while (block != nullptr) ::operator delete(std::exchange(block, block->next));
    }

    // Set by the first handle, before any block can be freed.
    std::size_t blockSize = 0;
    std::thread::id owner;
    FreeBlock* local = nullptr;
    std::size_t localCount = 0;
    std::atomic<FreeBlock*> shared{nullptr};
};

template <class T>
struct Scheduler::HandleAllocator {
    using value_type = T;

    explicit HandleAllocator(std::shared_ptr<HandlePool> p) noexcept : pool(std::move(p)) {}
    template <class U>
    HandleAllocator(const HandleAllocator<U>& other) noexcept : pool(other.pool) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool->Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool->Deallocate(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const HandleAllocator& a, const HandleAllocator<U>& b) noexcept {
        return a.pool == b.pool;
    }

    std::shared_ptr<HandlePool> pool;
};

// Unschedules its callback on Dispose while the scheduler lives. Its action holds only its own
// address, which the handle's function keeps without a block of its own.
class Scheduler::Handle final : public AnnonymousDisposable {
public:
    Handle(std::weak_ptr<Anchor> anchor, const ScheduledUpdate& update)
        : AnnonymousDisposable([this] { Unschedule(); }), _anchor(std::move(anchor)), _update(update) {}

private:
    void Unschedule() const {
        if (auto alive = _anchor.lock(); alive && alive->scheduler != nullptr) alive->scheduler->Unschedule(_update);
    }

    std::weak_ptr<Anchor> _anchor;
    ScheduledUpdate _update;
};

Scheduler::Scheduler(double timePerFrame, Options options)
    : _storage(StorageCapacity), _timePerFrame(timePerFrame),
      _skipInactiveComponents((options & Options::SkipInactiveComponents) == Options::SkipInactiveComponents),
      _skipEmptyTargets((options & Options::SkipEmptyTargets) == Options::SkipEmptyTargets),
      _anchor(std::make_shared<Anchor>(Anchor{this})), _handles(std::make_shared<HandlePool>()) {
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

    return std::allocate_shared<Handle>(HandleAllocator<Handle>(_handles), std::weak_ptr<Anchor>(_anchor), update);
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
