#pragma once
// One operation of the catalog loader: its state, progress, download status, error and result.
//
// The loader completes it on the main thread (Succeed or Fail; a second completion does nothing).
// Completed handlers run at completion in the order added, each exception logged; a handler added
// to an operation that is already done runs at once. Release ends the caller's hold: the
// operation is invalid from then on, its handlers are dropped and the loader's release hook runs
// once (which frees what the load holds). An operation that is not valid counts as done.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Catalog {

enum class LoaderOperationStatus : int { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;
    // 0..1; 1 when done or when there is nothing to download.
    float Percent() const noexcept {
        if (IsDone || TotalBytes <= 0) return 1.0F;
        return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
    }
};

class LoaderOperation {
public:
    using CompletedHandler = std::function<void(LoaderOperation&)>;

    LoaderOperation() = default;
    LoaderOperation(const LoaderOperation&) = delete;
    LoaderOperation& operator=(const LoaderOperation&) = delete;
    ~LoaderOperation();

    bool IsValid() const noexcept { return !_released; }
    bool IsDone() const noexcept { return _released || _status != LoaderOperationStatus::None; }
    LoaderOperationStatus Status() const noexcept { return _status; }
    // The failure; null on success and while running.
    const std::exception_ptr& OperationException() const noexcept { return _error; }
    // The failure's message; empty without one.
    std::string ErrorMessage() const;
    float PercentComplete() const noexcept { return IsDone() ? 1.0F : _percent; }
    DownloadStatus GetDownloadStatus() const noexcept { return _download; }
    const std::string& DebugName() const noexcept { return _debugName; }

    // The result as T when it holds one of exactly that type; null otherwise (and once released).
    template <class T>
    std::shared_ptr<T> Result() const {
        if (_released || _result == nullptr || _resultType != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(_result);
    }
    // The result of whatever type it is.
    std::shared_ptr<void> UntypedResult() const { return _released ? nullptr : _result; }

    // Returns a token for RemoveCompleted; 0 when the handler ran at once or was empty.
    std::uint64_t AddCompleted(CompletedHandler handler);
    void RemoveCompleted(std::uint64_t token);
    void Release();

    // ---- The loader's side -------------------------------------------------------------------
    void SetDebugName(std::string name) { _debugName = std::move(name); }
    void SetProgress(float percent, DownloadStatus download) noexcept {
        _percent = percent;
        _download = download;
    }
    template <class T>
    void Succeed(std::shared_ptr<T> result) {
        SucceedUntyped(std::static_pointer_cast<void>(std::move(result)), std::type_index(typeid(T)));
    }
    void Succeed() { SucceedUntyped(nullptr, std::type_index(typeid(void))); }
    void SucceedUntyped(std::shared_ptr<void> result, std::type_index type);
    // A null failure is a silent one: failed, without an exception.
    void Fail(std::exception_ptr error);
    void SetReleaseHook(std::function<void()> hook) { _onRelease = std::move(hook); }

private:
    void Finish();

    LoaderOperationStatus _status = LoaderOperationStatus::None;
    bool _released = false;
    float _percent = 0.0F;
    DownloadStatus _download;
    std::exception_ptr _error;
    std::shared_ptr<void> _result;
    std::type_index _resultType = std::type_index(typeid(void));
    std::string _debugName;
    std::vector<std::pair<std::uint64_t, CompletedHandler>> _handlers;
    std::uint64_t _nextToken = 1;
    std::function<void()> _onRelease;
};

using OperationPtr = std::shared_ptr<LoaderOperation>;

// An operation already failed with error (for loaders and callers that refuse at once).
OperationPtr FailedOperation(std::exception_ptr error);

} // namespace Engine::Catalog
