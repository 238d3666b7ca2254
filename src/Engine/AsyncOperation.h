#pragma once
// An engine operation that finishes on a later frame (a scene load or unload): a done flag, a
// progress, a completion notification and a task to await from System::Task code. In a routine,
// `co_await *operation` waits for the done flag (see Routine.h).
//
// An operation that could not start (an unknown scene, for instance) is returned done and failed:
// IsDone true, HasFailed true, its error text set, its task faulted with an
// InvalidOperationException carrying that text, and Completed never raised.
#include <memory>
#include <string>

#include "System/Delegate.h"
#include "System/Event.h"
#include "System/Task.h"
#include "System/TaskCompletionSource.h"

namespace Engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using CompletedHandler = System::Delegate<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    static std::shared_ptr<AsyncOperation> Create() { return std::make_shared<AsyncOperation>(); }
    // Done and failed at once.
    static std::shared_ptr<AsyncOperation> CreateFailed(std::string error);

    bool IsDone() const noexcept { return _done; }
    // 0 while waiting, 1 once done successfully.
    float Progress() const noexcept { return _progress; }
    bool HasFailed() const noexcept { return _failed; }
    const std::string& Error() const noexcept { return _error; }

    // Raised once, when the operation completes successfully, after the engine's own notification
    // (the scene-loaded one for a load).
    System::Event<AsyncOperation&>& Completed() noexcept { return _completed; }
    // Adds handler to Completed; for an operation already done successfully it is called at once
    // instead, and for a failed one never.
    void OnCompleted(const CompletedHandler& handler);

    // Finishes when the operation does; faulted for a failed operation.
    System::Task<> Task() const { return _source.Task(); }
    auto operator co_await() const { return Task().operator co_await(); }

    // The engine's side.
    void SetProgress(float progress) noexcept { _progress = progress; }
    // Marks done, raises Completed (a handler's exception propagates after the flag is set), then
    // finishes the task. A second completion does nothing.
    void Complete();
    void Fail(std::string error);

private:
    bool _done = false;
    bool _failed = false;
    float _progress = 0.0F;
    std::string _error;
    System::Event<AsyncOperation&> _completed;
    System::TaskCompletionSource<> _source;
};

} // namespace Engine
