#pragma once
// The store's in-app update service: asks whether an update is available and starts an immediate
// update. The headless implementation answers as a device without the store would (every request
// fails with ErrorApiNotAvailable); the fake is scripted by tests. Requests complete on the main
// thread: a caller polls IsDone once a frame.
#include <memory>
#include <optional>

namespace Platform {

enum class UpdateAvailability : int {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};

enum class AppUpdateErrorCode : int {
    NoError = 0,
    ErrorUnknown = -2,
    ErrorApiNotAvailable = -3,
    ErrorUpdateNotAllowed = -6,
    ErrorUserCanceled = -8,
};
const char* ToString(AppUpdateErrorCode code) noexcept;

struct AppUpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::Unknown;
    bool ImmediateAllowed = false;
};

struct AppUpdateOptions {
    bool Immediate = true;
    bool AllowAssetPackDeletion = false;
    static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {true, allowAssetPackDeletion};
    }
};

class AppUpdateRequest {
public:
    bool IsDone() const noexcept { return _done; }
    AppUpdateErrorCode Error() const noexcept { return _error; }
    const std::optional<AppUpdateInfo>& Result() const noexcept { return _result; }
    void Complete(AppUpdateErrorCode error, std::optional<AppUpdateInfo> result = std::nullopt) {
        _done = true;
        _error = error;
        _result = result;
    }

private:
    bool _done = false;
    AppUpdateErrorCode _error = AppUpdateErrorCode::NoError;
    std::optional<AppUpdateInfo> _result;
};

class IAppUpdateManager {
public:
    virtual ~IAppUpdateManager() = default;
    virtual std::shared_ptr<AppUpdateRequest> GetAppUpdateInfo() = 0;
    virtual bool IsUpdateTypeAllowed(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
    // Comes back only when the update did not happen.
    virtual std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                          const AppUpdateOptions& options) = 0;
};

class HeadlessAppUpdateManager final : public IAppUpdateManager {
public:
    std::shared_ptr<AppUpdateRequest> GetAppUpdateInfo() override;
    bool IsUpdateTypeAllowed(const AppUpdateInfo&, const AppUpdateOptions&) override { return false; }
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&) override;
};

// Answers what it was told; requests stay pending until Complete is called on them, unless
// CompleteAtOnce holds.
class FakeAppUpdateManager final : public IAppUpdateManager {
public:
    AppUpdateErrorCode InfoError = AppUpdateErrorCode::NoError;
    AppUpdateInfo Info;
    AppUpdateErrorCode StartError = AppUpdateErrorCode::ErrorUserCanceled;
    bool CompleteAtOnce = true;
    int InfoRequests = 0;
    int StartRequests = 0;
    std::optional<AppUpdateOptions> LastOptions;

    std::shared_ptr<AppUpdateRequest> GetAppUpdateInfo() override;
    bool IsUpdateTypeAllowed(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
};

class AppUpdateManager {
public:
    AppUpdateManager() = delete;
    // The headless one until another is installed; process-wide (tests install and restore).
    static std::shared_ptr<IAppUpdateManager> Current();
    static std::shared_ptr<IAppUpdateManager> Install(std::shared_ptr<IAppUpdateManager> manager);
};

} // namespace Platform
