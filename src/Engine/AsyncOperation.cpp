#include "Engine/AsyncOperation.h"

#include <utility>

#include "System/Exception.h"

namespace Engine {

std::shared_ptr<AsyncOperation> AsyncOperation::CreateFailed(std::string error) {
    auto operation = Create();
    operation->Fail(std::move(error));
    return operation;
}

void AsyncOperation::OnCompleted(const CompletedHandler& handler) {
    if (_failed) return;
    if (_done) {
        handler(*this);
        return;
    }
    _completed += handler;
}

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    _progress = 1.0F;
    struct FinishTask {
        System::TaskCompletionSource<>& source;
        ~FinishTask() { source.TrySetResult(); }
    } finish{_source};
    auto handlers = _completed;
    _completed.Clear();
    handlers.Invoke(*this);
}

void AsyncOperation::Fail(std::string error) {
    if (_done) return;
    _done = true;
    _failed = true;
    _error = std::move(error);
    _completed.Clear();
    _source.TrySetException(System::InvalidOperationException(_error));
}

} // namespace Engine
