#pragma once
// The game's door to the device's notifications: the platform's local-notification service
// (channels, scheduling, cancelling, arrivals, the tap that opened the application), the native
// plug-in (enabled, permission), a focus tracker that reports foreground changes, and the
// push-token requests, which always fail in this configuration.
//
// Main thread.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Platform/LocalNotifications.h"
#include "Quarrowe.Common.Notifications/NotificationBuilder.h"
#include "Quarrowe.Common.Notifications/NotificationTypes.h"

namespace Engine {
class Logger;
}

namespace Quarrowe::Common::Notifications {

class NotificationCenter {
public:
    static constexpr int NotificationReceivedFocusCheckSeconds = 20;
    static constexpr const char* LogTag = "NotificationCenter";
    static constexpr const char* DefaultChannelId = "default";
    static constexpr const char* TrackerObjectName = "NotificationCenter";

    using NotificationCallback = std::function<void(const NotificationInfo&)>;
    using FirebaseMessageCallback = std::function<void(const FirebaseNotificationInfo&)>;
    using PinpointCallback = std::function<void(const PinpointInteractionEventData&)>;
    using ForegroundCallback = std::function<void(bool isForeground)>;
    using TokenCallback = std::function<void(const DeviceTokenResult&)>;

    // The focus tracker: reports each change of focus once, pause and quit counting as focus lost.
    class NotificationCenterBehaviour final : public Engine::Cloneable<NotificationCenterBehaviour> {
    public:
        void StartTracking(ForegroundCallback onAppForegroundStateChanged);
        // False when not focused or no change was recorded; else whether more than timeFrame
        // seconds passed since the last change.
        bool HaveFocusRecently(float timeFrame) const;
        bool IsFocusValid(float timeFrame) const;
        bool HasFocus() const noexcept { return _hasFocus; }
        void FocusChanged(bool hasFocus);

        std::string TypeName() const override { return "NotificationCenterBehaviour"; }

    protected:
        void OnApplicationFocus(bool hasFocus) override { FocusChanged(hasFocus); }
        void OnApplicationPause(bool paused) override { FocusChanged(!paused); }
        void OnApplicationQuit() override { FocusChanged(false); }

    private:
        ForegroundCallback _onAppForegroundStateChanged;
        float _lastFocusChangeTime = 0.0F;
        bool _hasFocus = false;
    };

    // Takes the engine's default logger and the platform's current service.
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    bool IsInitialized() const noexcept { return _isInitialized; }
    bool CanUseDefaultChannel() const noexcept { return _canUseDefaultChannel; }

    void Initialize(bool initDefaultChannel, NotificationCallback onNotificationReceived,
                    NotificationCallback onNotificationClicked, ForegroundCallback onAppForegroundStateChanged,
                    bool handleAppsFlyerPushNotification);
    void ScheduleNotification(const NotificationBuilder& builder);
    void CancelAllNotifications();
    void AddCustomChannel(const std::string& id, const std::string& name, const std::string& description,
                          ChannelImportance importance);
    // Empty: the application's settings.
    void OpenNotificationSettings(const std::string& channelId = {});

    static bool AreNotificationsSupported() noexcept { return true; }
    static bool AreNotificationsEnabled();
    [[deprecated("Use AreNotificationsEnabled() instead.")]] static bool AreNotificationsAllowed() {
        return AreNotificationsEnabled();
    }
    bool CanAskForNotificationsPermission();
    void AskForNotificationsPermission();
    bool CanAskForNotificationsPermissionRespectfully();
    void AskForNotificationsPermissionRespectfully();

    // No icon badge on this platform.
    int GetApplicationIconBadgeNumber() const noexcept { return 0; }
    void SetApplicationIconBadgeNumber(int) noexcept {}

    void AddFirebaseMessageReceivedCallback(FirebaseMessageCallback callback) {
        _onFirebaseMessageReceived = std::move(callback);
    }
    void AddPinpointInteractionEventCallback(PinpointCallback callback) {
        _onPinpointInteractionEventReceived = std::move(callback);
    }

    // One frame later: a failure (no push messaging here). Before a successful Initialize there is
    // no tracker to wait on: the failure is answered at once.
    void RequestFcmToken(TokenCallback callback);
    // The push-token request to its end, one more frame, then "Not supported!".
    void RequestDeviceToken(TokenCallback callback);

    void Dispose();

    NotificationCenterBehaviour* Behaviour() const { return _behaviour.Get(); }

private:
    void OnAppForegroundStateChanged(bool isInForeground);
    void HandleClickedNotification();
    void OnAndroidNotificationClicked(const Platform::AndroidNotificationIntentData& notification);
    void OnAndroidNotificationReceived(const Platform::AndroidNotificationIntentData& notification);

    Engine::Logger* _logger;
    bool _isInitialized = false;
    NotificationCallback _onNotificationReceived;
    FirebaseMessageCallback _onFirebaseMessageReceived;
    NotificationCallback _onNotificationClicked;
    ForegroundCallback _onAppForegroundStateChanged;
    PinpointCallback _onPinpointInteractionEventReceived;
    bool _handleAppsFlyerPushNotification = false;
    Engine::Ref<NotificationCenterBehaviour> _behaviour;
    bool _canUseDefaultChannel = false;
    bool _messagingInitialized = false;
    std::string _fcmToken;

    std::shared_ptr<Platform::ILocalNotificationService> _service;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quarrowe::Common::Notifications
