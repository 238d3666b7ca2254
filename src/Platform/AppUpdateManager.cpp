/*
 * Keeps the process-wide update manager and implements its headless and scripted versions.
 * GetAppUpdateInfo and StartUpdate each return a new request, which may already be complete, so a
 * caller polling IsDone can see the outcome on its first check. The installed manager is never
 * null and stays until the next Install.
 */
#include "Platform/AppUpdateManager.h"

#include <mutex>

namespace Platform {

const char* ToString(AppUpdateErrorCode code) noexcept {
    switch (code) {
    case AppUpdateErrorCode::NoError: return "NoError";
    case AppUpdateErrorCode::ErrorUnknown: return "ErrorUnknown";
    case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
    case AppUpdateErrorCode::ErrorUpdateNotAllowed: return "ErrorUpdateNotAllowed";
    case AppUpdateErrorCode::ErrorUserCanceled: return "ErrorUserCanceled";
    }
    // Reached only by a value outside the enum, such as -1 cast to it.
    return "ErrorUnknown";
}

std::shared_ptr<AppUpdateRequest> HeadlessAppUpdateManager::GetAppUpdateInfo() {
    auto request = std::make_shared<AppUpdateRequest>();
    request->Complete(AppUpdateErrorCode::ErrorApiNotAvailable);
    return request;
}

std::shared_ptr<AppUpdateRequest> HeadlessAppUpdateManager::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&) {
    auto request = std::make_shared<AppUpdateRequest>();
    request->Complete(AppUpdateErrorCode::ErrorApiNotAvailable);
    return request;
}

std::shared_ptr<AppUpdateRequest> FakeAppUpdateManager::GetAppUpdateInfo() {
    ++InfoRequests;
    auto request = std::make_shared<AppUpdateRequest>();
    if (CompleteAtOnce) {
        // Info is attached only on success: with InfoError set to ErrorUnknown the request is done
        // but Result is empty.
        request->Complete(InfoError,
                          InfoError == AppUpdateErrorCode::NoError ? std::optional<AppUpdateInfo>(Info) : std::nullopt);
    }
    // The fake keeps no reference to a pending request, so only a holder of this pointer can
    // complete it.
    return request;
}

bool FakeAppUpdateManager::IsUpdateTypeAllowed(const AppUpdateInfo& info, const AppUpdateOptions& options) {
    LastOptions = options;
    // Both sides must agree: Immediate true with ImmediateAllowed false gives false.
    return options.Immediate && info.ImmediateAllowed;
}

std::shared_ptr<AppUpdateRequest> FakeAppUpdateManager::StartUpdate(const AppUpdateInfo&,
                                                                    const AppUpdateOptions& options) {
    ++StartRequests;
    LastOptions = options;
    auto request = std::make_shared<AppUpdateRequest>();
    if (CompleteAtOnce) request->Complete(StartError);
    return request;
}

namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<IAppUpdateManager>& Installed() {
    static std::shared_ptr<IAppUpdateManager> manager = std::make_shared<HeadlessAppUpdateManager>();
    return manager;
}

} // namespace

std::shared_ptr<IAppUpdateManager> AppUpdateManager::Current() {
    std::lock_guard lock(Mutex());
    return Installed();
}

std::shared_ptr<IAppUpdateManager> AppUpdateManager::Install(std::shared_ptr<IAppUpdateManager> manager) {
    std::lock_guard lock(Mutex());
    if (!manager) manager = std::make_shared<HeadlessAppUpdateManager>();
    // After the swap, manager holds the replaced one, which the caller can install again to
    // restore it.
    std::swap(Installed(), manager);
    return manager;
}

} // namespace Platform
