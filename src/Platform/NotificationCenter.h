#pragma once
// The device's local-notification centre: the permission request, channels, scheduling and
// cancelling, and whether the system lets the game post notifications. The headless centre keeps
// what it is given (the pending notifications, the channels, the permission requests) and
// initialises successfully; the fake can be told to fail its initialisation or to report
// notifications as disabled.
#include <functional>
#include <string>
#include <vector>

#include "Platform/PlatformService.h"
#include "System/DateTime.h"

namespace Platform {

struct NotificationInfo {
    std::string Id;
    // The custom data the notification was posted with.
    std::string Data;
};

struct LocalNotification {
    std::string Title;
    std::string Body;
    System::DateTime FireTime;
    std::string Data;
    std::string SmallIcon;
    // Empty = the centre's default channel.
    std::string Channel;
};

class INotificationCenter {
public:
    using NotificationCallback = std::function<void(const NotificationInfo&)>;
    using ForegroundCallback = std::function<void(bool inForeground)>;
    static constexpr const char* DefaultChannelId = "default";

    virtual ~INotificationCenter() = default;
    virtual void AskForNotificationsPermissionRespectfully() = 0;
    // Whether it succeeded; the callbacks run on the main thread.
    virtual bool Initialize(bool initDefaultChannel, NotificationCallback onNotificationReceived,
                            NotificationCallback onNotificationClicked, ForegroundCallback onAppForegroundStateChanged,
                            bool handleAppsFlyerPushNotification) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void Dispose() = 0;
};

class HeadlessNotificationCenter : public INotificationCenter {
public:
    void AskForNotificationsPermissionRespectfully() override { ++_permissionRequests; }
    bool Initialize(bool initDefaultChannel, NotificationCallback onNotificationReceived,
                    NotificationCallback onNotificationClicked, ForegroundCallback onAppForegroundStateChanged,
                    bool handleAppsFlyerPushNotification) override {
        ++_initializeCalls;
        _initialized = InitializeResult();
        if (!_initialized) return false;
        if (initDefaultChannel) _channels.push_back(DefaultChannelId);
        _received = std::move(onNotificationReceived);
        _clicked = std::move(onNotificationClicked);
        _foreground = std::move(onAppForegroundStateChanged);
        _handlesAppsFlyerPush = handleAppsFlyerPushNotification;
        return true;
    }
    bool IsInitialized() const override { return _initialized; }
    void ScheduleNotification(const LocalNotification& notification) override { _pending.push_back(notification); }
    void CancelAllNotifications() override {
        ++_cancelCalls;
        _pending.clear();
    }
    bool AreNotificationsEnabled() const override { return true; }
    void Dispose() override {
        _initialized = false;
        _received = nullptr;
        _clicked = nullptr;
        _foreground = nullptr;
    }

    const std::vector<LocalNotification>& Pending() const noexcept { return _pending; }
    const std::vector<std::string>& Channels() const noexcept { return _channels; }
    int PermissionRequests() const noexcept { return _permissionRequests; }
    int InitializeCalls() const noexcept { return _initializeCalls; }
    int CancelCalls() const noexcept { return _cancelCalls; }
    bool HandlesAppsFlyerPush() const noexcept { return _handlesAppsFlyerPush; }
    // The player opens the game from a notification.
    void Click(const NotificationInfo& info) const {
        if (_clicked) _clicked(info);
    }

protected:
    virtual bool InitializeResult() const { return true; }

private:
    std::vector<LocalNotification> _pending;
    std::vector<std::string> _channels;
    NotificationCallback _received;
    NotificationCallback _clicked;
    ForegroundCallback _foreground;
    int _permissionRequests = 0;
    int _initializeCalls = 0;
    int _cancelCalls = 0;
    bool _initialized = false;
    bool _handlesAppsFlyerPush = false;
};

class FakeNotificationCenter final : public HeadlessNotificationCenter {
public:
    bool InitializeSucceeds = true;
    bool Enabled = true;
    bool AreNotificationsEnabled() const override { return Enabled; }

protected:
    bool InitializeResult() const override { return InitializeSucceeds; }
};

// Makes the centre each notifications service owns (a new one per session).
class NotificationCenterFactory {
public:
    using Factory = std::function<std::shared_ptr<INotificationCenter>()>;
    NotificationCenterFactory() = delete;
    // A new headless centre unless a factory is installed.
    static std::shared_ptr<INotificationCenter> Create();
    // Empty = back to the headless one. Process-wide; tests install and restore.
    static void Install(Factory factory);
};

} // namespace Platform
