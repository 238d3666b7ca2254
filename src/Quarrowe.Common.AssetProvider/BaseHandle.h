#pragma once
// The base of the provider's handles, and what a handle needs of its provider.
//
// Lifetime: the provider's registry owns each handle (shared) until Release; callers hold it too.
// A completion keeps its handle alive while it runs, so a callback may release its own handle.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "System/TaskCompletionSource.h"

namespace Quarrowe::Common::AssetProvider {

class BaseHandle;

// One line "[tag] message" at type, the form the log writers split back into tag and text.
inline void LogTagged(Engine::Logger& logger, Engine::LogType type, std::string_view tag, std::string_view message) {
    std::string text;
    text.reserve(tag.size() + message.size() + 3);
    text.append("[").append(tag).append("] ").append(message);
    logger.Log(type, text);
}

class IHandleOwner {
public:
    virtual ~IHandleOwner() = default;
    virtual std::int32_t GetNextInternalId() = 0;
    virtual void OnHandleCompleted(BaseHandle& handle, std::exception_ptr exception) = 0;
    virtual void OnHandleReleased(BaseHandle& handle) = 0;
    virtual RetryFlags GetRetryStatus(int retryNo, std::exception_ptr exception) = 0;
    virtual Engine::Logger& HandleLogger() = 0;
    virtual Engine::Catalog::ICatalogLoader& Loader() = 0;
};

class BaseHandle : public virtual IBaseHandle, public std::enable_shared_from_this<BaseHandle> {
public:
    BaseHandle(std::int32_t internalId, Engine::Logger* logger) : InternalId(internalId), _logger(logger) {}
    ~BaseHandle() override;

    const std::int32_t InternalId;

    virtual int RetryNo() const { return _retryNo; }
    virtual float LastLoadTime() const { return _lastLoadTime; }

protected:
    // Finishes every awaitable once the handle is not loading.
    void NotifyWaiters();
    System::Task<> MakeAwaitable(const System::CancellationToken& token);

    RetryFlags _retryStatus = RetryFlags::NotAvailable;
    int _retryNo = 0;
    bool _retryAllowed = false;
    float _lastLoadTime = 0.0F;
    Engine::Logger* _logger;

private:
    std::vector<System::TaskCompletionSource<>> _waiters;
};

// The common machinery of the handles over one loader operation (see the handles' contract in
// CatalogHandles.h).
class CatalogOperationHandle : public BaseHandle {
public:
    explicit CatalogOperationHandle(IHandleOwner* owner);

    bool IsLoading() const override;
    bool IsLoaded() const override;
    bool IsLoadingOrLoaded() const override;
    bool IsFailed() const override;
    float LoadingProgress() const override;
    AssetProvider::RetryFlags RetryStatus() const override;
    bool Retry(AssetProvider::RetryFlags retryStatus) override;
    void AllowRetry(bool retryAllowed) override;
    System::Task<> GetAwaitable(System::CancellationToken cancellationToken = {}) override;
    void Release() override;

    // Called by the provider right after it registers the handle.
    void Initiate(std::function<void()> callback, std::exception_ptr exception = nullptr);

    const Engine::Catalog::OperationPtr& Operation() const noexcept { return _operationHandle; }
    bool HasProvider() const noexcept { return _assetProvider != nullptr; }

protected:
    bool Held() const noexcept { return _operationHandle != nullptr && _operationHandle->IsValid(); }
    virtual Engine::Catalog::OperationPtr StartOperation() = 0;
    // The download handle keeps its retry status when its start fails.
    virtual bool ClearsRetryStatusOnStartError() const { return true; }
    // After the report of a start error or a final completion (the size handle forgets its keys).
    virtual void AfterReport() {}
    // Before the common part of Release (the instance handle destroys its instance).
    virtual void BeforeRelease() {}
    virtual void OnOperationCompleted();
    void DetachAndRelease();
    void InitiateLoading();

    IHandleOwner* _assetProvider;
    std::function<void()> _callback;
    Engine::Catalog::OperationPtr _operationHandle;
    std::uint64_t _listener = 0;
};

} // namespace Quarrowe::Common::AssetProvider
