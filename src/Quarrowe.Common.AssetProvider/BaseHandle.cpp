#include "Quarrowe.Common.AssetProvider/BaseHandle.h"

#include "Engine/Time.h"

namespace Quarrowe::Common::AssetProvider {

BaseHandle::~BaseHandle() {
    for (auto& waiter : _waiters) waiter.TrySetCanceled();
}

void BaseHandle::NotifyWaiters() {
    if (IsLoading() || _waiters.empty()) return;
    std::vector<System::TaskCompletionSource<>> waiters;
    waiters.swap(_waiters);
    for (auto& waiter : waiters) waiter.TrySetResult();
}

System::Task<> BaseHandle::MakeAwaitable(const System::CancellationToken& token) {
    if (token.IsCancellationRequested()) return System::Task<>::FromCanceled(token);
    if (!IsLoading()) return System::Task<>::CompletedTask();
    System::TaskCompletionSource<> waiter;
    _waiters.push_back(waiter);
    if (token.CanBeCanceled()) token.Register([waiter, token] { waiter.TrySetCanceled(token); });
    return waiter.Task();
}

CatalogOperationHandle::CatalogOperationHandle(IHandleOwner* owner)
    : BaseHandle(owner->GetNextInternalId(), &owner->HandleLogger()), _assetProvider(owner) {}

bool CatalogOperationHandle::IsLoading() const { return Held() && !_operationHandle->IsDone(); }
bool CatalogOperationHandle::IsLoaded() const {
    return Held() && _operationHandle->Status() == Engine::Catalog::LoaderOperationStatus::Succeeded;
}
bool CatalogOperationHandle::IsLoadingOrLoaded() const {
    return Held() && _operationHandle->Status() != Engine::Catalog::LoaderOperationStatus::Failed;
}
bool CatalogOperationHandle::IsFailed() const {
    return !Held() || _operationHandle->Status() == Engine::Catalog::LoaderOperationStatus::Failed;
}
float CatalogOperationHandle::LoadingProgress() const { return Held() ? _operationHandle->PercentComplete() : 0.0F; }

RetryFlags CatalogOperationHandle::RetryStatus() const { return Held() ? RetryFlags::NotAvailable : _retryStatus; }

bool CatalogOperationHandle::Retry(RetryFlags retryStatus) {
    if (!HasAny(retryStatus, RetryStatus())) return false;
    ++_retryNo;
    InitiateLoading();
    return true;
}

void CatalogOperationHandle::AllowRetry(bool retryAllowed) {
    _retryAllowed = retryAllowed;
    if (!retryAllowed) _retryStatus = RetryFlags::NotAvailable;
}

System::Task<> CatalogOperationHandle::GetAwaitable(System::CancellationToken cancellationToken) {
    return MakeAwaitable(cancellationToken);
}

void CatalogOperationHandle::Initiate(std::function<void()> callback, std::exception_ptr exception) {
    auto self = shared_from_this();
    if (exception == nullptr) {
        _callback = std::move(callback);
        InitiateLoading();
        return;
    }
    _retryStatus = RetryFlags::NotAvailable;
    _lastLoadTime = Engine::Time::RealtimeSinceStartupAsFloat();
    if (callback) {
        try {
            callback();
        } catch (...) {
            exception = std::current_exception();
        }
    }
    if (_assetProvider != nullptr) _assetProvider->OnHandleCompleted(*this, exception);
    AfterReport();
}

void CatalogOperationHandle::InitiateLoading() {
    auto self = shared_from_this();
    _lastLoadTime = Engine::Time::RealtimeSinceStartupAsFloat();
    Engine::Catalog::OperationPtr operation;
    try {
        operation = StartOperation();
        if (operation == nullptr) throw System::InvalidOperationException("The catalog loader started no operation.");
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        if (ClearsRetryStatusOnStartError()) _retryStatus = RetryFlags::NotAvailable;
        if (_callback) {
            auto callback = _callback;
            try {
                callback();
            } catch (...) {
                error = std::current_exception();
            }
        }
        _callback = nullptr;
        if (_assetProvider != nullptr) _assetProvider->OnHandleCompleted(*this, error);
        AfterReport();
        return;
    }
    _operationHandle = operation;
    if (operation->IsDone()) {
        OnOperationCompleted();
        return;
    }
    std::weak_ptr<BaseHandle> weak = self;
    _listener = operation->AddCompleted([weak, raw = operation.get()](Engine::Catalog::LoaderOperation& done) {
        auto handle = std::dynamic_pointer_cast<CatalogOperationHandle>(weak.lock());
        // A completion of an operation the handle no longer holds (released, or replaced by a retry).
        if (!handle || handle->_operationHandle.get() != raw || &done != raw) return;
        handle->_listener = 0;
        handle->OnOperationCompleted();
    });
}

void CatalogOperationHandle::DetachAndRelease() {
    if (_operationHandle == nullptr) return;
    auto operation = std::move(_operationHandle);
    _operationHandle = nullptr;
    operation->RemoveCompleted(_listener);
    _listener = 0;
    operation->Release();
}

void CatalogOperationHandle::OnOperationCompleted() {
    auto self = shared_from_this();
    std::exception_ptr error = _operationHandle->OperationException();
    if (_operationHandle->Status() != Engine::Catalog::LoaderOperationStatus::Succeeded) {
        _retryStatus = _retryAllowed && _assetProvider != nullptr ? _assetProvider->GetRetryStatus(_retryNo, error)
                                                                  : RetryFlags::NotAvailable;
        DetachAndRelease();
    }
    if (_callback && !(_retryNo > 0 && !IsLoaded())) {
        const bool retryAllowedBefore = _retryAllowed;
        auto callback = _callback;
        bool raised = false;
        try {
            callback();
        } catch (...) {
            raised = true;
            error = std::current_exception();
            DetachAndRelease();
            _retryStatus = RetryFlags::NotAvailable;
        }
        if (!raised && _retryAllowed != retryAllowedBefore) {
            _retryStatus = _retryAllowed && _assetProvider != nullptr ? _assetProvider->GetRetryStatus(_retryNo, error)
                                                                      : RetryFlags::NotAvailable;
        }
        if (_assetProvider == nullptr) {
            NotifyWaiters();
            return;
        }
    }
    if (_retryStatus == RetryFlags::NotAvailable) _callback = nullptr;
    if (_assetProvider != nullptr) _assetProvider->OnHandleCompleted(*this, error);
    NotifyWaiters();
}

void CatalogOperationHandle::Release() {
    auto self = shared_from_this();
    BeforeRelease();
    _retryStatus = RetryFlags::NotAvailable;
    if (_assetProvider != nullptr) _assetProvider->OnHandleReleased(*this);
    _assetProvider = nullptr;
    _callback = nullptr;
    DetachAndRelease();
    NotifyWaiters();
}

} // namespace Quarrowe::Common::AssetProvider
