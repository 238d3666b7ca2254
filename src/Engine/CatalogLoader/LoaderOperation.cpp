/*
 * Settles an operation once and tells its listeners. Success and failure both store their outcome
 * and final status first and then drain the handler list through one shared loop, so every handler
 * sees an operation that is done. Release is the other way out: it drops the waiting handlers and
 * the result, and a completion arriving later does nothing, because a released operation counts as
 * done.
 */
#include "Engine/CatalogLoader/LoaderOperation.h"

#include "Engine/Logger.h"

namespace Engine::Catalog {

LoaderOperation::~LoaderOperation() = default;

std::string LoaderOperation::ErrorMessage() const {
    if (_error == nullptr) return {};
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::uint64_t LoaderOperation::AddCompleted(CompletedHandler handler) {
    // The release test has to come before IsDone, which is also true after a release; otherwise
    // the handler would run on an invalid operation.
    if (!handler || _released) return 0;
    if (IsDone()) {
        handler(*this);
        return 0;
    }
    // Tokens start at 1, which leaves 0 free to mean that there is nothing to remove.
    const std::uint64_t token = _nextToken++;
    _handlers.emplace_back(token, std::move(handler));
    return token;
}

void LoaderOperation::RemoveCompleted(std::uint64_t token) {
    if (token == 0) return;
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
        if (it->first == token) {
            _handlers.erase(it);
            return;
        }
    }
}

void LoaderOperation::Release() {
    if (_released) return;
    _released = true;
    _handlers.clear();
    _result.reset();
    // The flag is already set and the hook moved out, so a hook that calls Release again returns
    // at once.
    auto hook = std::move(_onRelease);
    _onRelease = nullptr;
    if (hook) hook();
}

void LoaderOperation::SucceedUntyped(std::shared_ptr<void> result, std::type_index type) {
    if (IsDone()) return;
    _result = std::move(result);
    _resultType = type;
    _status = LoaderOperationStatus::Succeeded;
    _percent = 1.0F;
    _download.IsDone = true;
    _download.DownloadedBytes = _download.TotalBytes;
    Finish();
}

void LoaderOperation::Fail(std::exception_ptr error) {
    if (IsDone()) return;
    _error = std::move(error);
    _status = LoaderOperationStatus::Failed;
    _percent = 1.0F;
    _download.IsDone = true;
    Finish();
}

void LoaderOperation::Finish() {
    // A handler may release the operation (and so drop the rest) or add a new one.
    while (!_handlers.empty() && !_released) {
        // Taken out of the list before the call, since the handler may change the list through
        // RemoveCompleted or Release.
        CompletedHandler handler = std::move(_handlers.front().second);
        _handlers.erase(_handlers.begin());
        try {
            handler(*this);
        } catch (...) {
            Debug::DefaultLogger().LogException(std::current_exception());
        }
    }
}

OperationPtr FailedOperation(std::exception_ptr error) {
    auto operation = std::make_shared<LoaderOperation>();
    operation->Fail(std::move(error));
    return operation;
}

} // namespace Engine::Catalog
