#pragma once
// The platform's local-notification service (channels, scheduling, cancelling, the notification
// that arrives while the application runs, the intent of the notification whose tap opened it)
// and the game's native notifications plug-in (whether notifications are enabled, asking for the
// permission). Neither exists here: the headless ones answer as a device on which nothing was ever
// tapped (the service initialises, keeps what it is given; the plug-in reports notifications
// enabled and never asks); tests use the fakes, which record calls and can be scripted.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/AndroidBridge.h"
#include "Platform/PlatformService.h"
#include "System/DateTime.h"

namespace Platform {

// The platform's notification record.
struct AndroidNotification {
    std::string Title;
    std::string Text;
    System::DateTime FireTime;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    std::optional<std::string> IntentData;
    bool ShouldAutoCancel = false;
    bool ShowInForeground = true;
};

// A notification as the platform delivers it (arrived, or tapped).
struct AndroidNotificationIntentData {
    int Id = 0;
    std::string Title;
    std::string IntentData;
};

struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

class ILocalNotificationService {
public:
    using ReceivedHandler = std::function<void(const AndroidNotificationIntentData&)>;

    virtual ~ILocalNotificationService() = default;
    // Whether the service could be initialised.
    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const AndroidNotificationChannel& channel) = 0;
    // Answers the id the notification got.
    virtual int SendNotification(const AndroidNotification& notification, const std::string& channelId) = 0;
    virtual void SendNotificationWithExplicitId(const AndroidNotification& notification, const std::string& channelId,
                                                int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    // One handler at most; an empty one unsubscribes.
    virtual void SetNotificationReceivedHandler(ReceivedHandler handler) = 0;
    virtual std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() = 0;
    virtual void OpenNotificationSettings(const std::optional<std::string>& channelId) = 0;
};

class FakeLocalNotificationService : public ILocalNotificationService {
public:
    struct Sent {
        AndroidNotification Notification;
        std::string ChannelId;
        std::optional<int> ExplicitId;
    };

    bool InitializeSucceeds = true;
    // What GetLastNotificationIntent answers, every time it is asked.
    std::optional<AndroidNotificationIntentData> LastIntent;

    bool Initialize() override {
        ++_initializeCalls;
        return InitializeSucceeds;
    }
    void RegisterChannel(const AndroidNotificationChannel& channel) override { _channels.push_back(channel); }
    int SendNotification(const AndroidNotification& notification, const std::string& channelId) override {
        _scheduled.push_back({notification, channelId, std::nullopt});
        return _nextId++;
    }
    void SendNotificationWithExplicitId(const AndroidNotification& notification, const std::string& channelId,
                                        int id) override {
        _scheduled.push_back({notification, channelId, id});
    }
    void CancelAllScheduledNotifications() override {
        ++_cancelAllScheduledCalls;
        _scheduled.clear();
    }
    void CancelAllDisplayedNotifications() override { ++_cancelAllDisplayedCalls; }
    void CancelDisplayedNotification(int id) override { _cancelledDisplayed.push_back(id); }
    void SetNotificationReceivedHandler(ReceivedHandler handler) override { _received = std::move(handler); }
    std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() override {
        ++_intentReads;
        return LastIntent;
    }
    void OpenNotificationSettings(const std::optional<std::string>& channelId) override {
        _settingsOpened.push_back(channelId.value_or(""));
    }

    // A notification arrives while the application runs.
    void Arrive(const AndroidNotificationIntentData& notification) {
        if (_received) _received(notification);
    }

    int InitializeCalls() const noexcept { return _initializeCalls; }
    const std::vector<AndroidNotificationChannel>& Channels() const noexcept { return _channels; }
    const std::vector<Sent>& Scheduled() const noexcept { return _scheduled; }
    int CancelAllScheduledCalls() const noexcept { return _cancelAllScheduledCalls; }
    int CancelAllDisplayedCalls() const noexcept { return _cancelAllDisplayedCalls; }
    const std::vector<int>& CancelledDisplayed() const noexcept { return _cancelledDisplayed; }
    bool HasReceivedHandler() const noexcept { return static_cast<bool>(_received); }
    int IntentReads() const noexcept { return _intentReads; }
    const std::vector<std::string>& SettingsOpened() const noexcept { return _settingsOpened; }

private:
    int _initializeCalls = 0;
    std::vector<AndroidNotificationChannel> _channels;
    std::vector<Sent> _scheduled;
    int _nextId = 1;
    int _cancelAllScheduledCalls = 0;
    int _cancelAllDisplayedCalls = 0;
    std::vector<int> _cancelledDisplayed;
    ReceivedHandler _received;
    int _intentReads = 0;
    std::vector<std::string> _settingsOpened;
};

class HeadlessLocalNotificationService final : public FakeLocalNotificationService {};

using LocalNotificationService = PlatformService<ILocalNotificationService, HeadlessLocalNotificationService>;

// The game's own Android class "NativeNotifications": static methods taking the current activity
// and/or its application context.
class INativeNotifications {
public:
    static constexpr const char* ClassName = "NativeNotifications";

    virtual ~INativeNotifications() = default;
    virtual bool AreNotificationsEnabled(const AndroidObject& applicationContext) = 0;
    virtual bool CanAskForNotificationsPermission(const AndroidObject& applicationContext) = 0;
    virtual void AskForNotificationsPermission(const AndroidObject& activity) = 0;
    virtual bool CanAskForNotificationsPermissionRespectfully(const AndroidObject& activity,
                                                              const AndroidObject& applicationContext) = 0;
    virtual void AskForNotificationsPermissionRespectfully(const AndroidObject& activity,
                                                           const AndroidObject& applicationContext) = 0;
};

class FakeNativeNotifications : public INativeNotifications {
public:
    bool Enabled = true;
    bool CanAsk = false;

    bool AreNotificationsEnabled(const AndroidObject&) override {
        _calls.push_back("AreNotificationsEnabled");
        return Enabled;
    }
    bool CanAskForNotificationsPermission(const AndroidObject&) override {
        _calls.push_back("CanAskForNotificationsPermission");
        return CanAsk;
    }
    void AskForNotificationsPermission(const AndroidObject&) override {
        _calls.push_back("AskForNotificationsPermission");
    }
    bool CanAskForNotificationsPermissionRespectfully(const AndroidObject&, const AndroidObject&) override {
        _calls.push_back("CanAskForNotificationsPermissionRespectfully");
        return CanAsk;
    }
    void AskForNotificationsPermissionRespectfully(const AndroidObject&, const AndroidObject&) override {
        _calls.push_back("AskForNotificationsPermissionRespectfully");
    }

    const std::vector<std::string>& Calls() const noexcept { return _calls; }
    int CallCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : _calls) count += call == name ? 1 : 0;
        return count;
    }

private:
    std::vector<std::string> _calls;
};

class HeadlessNativeNotifications final : public FakeNativeNotifications {};

using NativeNotifications = PlatformService<INativeNotifications, HeadlessNativeNotifications>;

} // namespace Platform
