/*
 * Connects the game's callbacks to the platform's notification service and to a focus tracker
 * living on its own scene object. Initialize stores the callbacks, starts the service and then
 * attaches the tracker and the arrival handler; scheduling and cancelling do nothing until that
 * has succeeded. Clicks are not pushed by the service but looked up, once at the end of Initialize
 * and again whenever the application regains focus. Permission calls go to the native plug-in
 * instead and do not depend on Initialize. Token requests run as routines on the tracker, and
 * Dispose undoes the attachments.
 */
#include "Quarrowe.Common.Notifications/NotificationCenter.h"

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Quarrowe::Common::Notifications {

namespace {

constexpr const char* FcmUnavailable = "Firebase Cloud Messaging in not available!";

DeviceTokenResult FcmFailure() { return {DeviceTokenType::Fcm, {}, FcmUnavailable}; }

// Runs call on the native plug-in with the current activity and its application context.
template <class F>
auto WithActivity(F&& call) {
    // The context is passed as a function so that only calls needing it fetch it. That function
    // refers to bridge and activity by reference, so it must not be kept after call returns.
    auto bridge = Platform::AndroidBridge::Current();
    const Platform::AndroidObject activity = bridge->CurrentActivity();
    return call(*Platform::NativeNotifications::Current(), activity, [&] { return bridge->ApplicationContext(activity); });
}

// The callback is taken by value so that it lives in the routine's own frame across the wait; a
// reference could dangle by the next frame.
Engine::Routine FcmTokenRoutine(NotificationCenter::TokenCallback callback) {
    co_await Engine::WaitForNextFrame{};
    if (callback) callback(FcmFailure());
}

// Answers the callback twice: first the Fcm failure from the inner routine, then NotSupported a
// frame later. The callback is copied into the inner routine, not moved, because it is needed
// again here.
Engine::Routine DeviceTokenRoutine(NotificationCenter::TokenCallback callback) {
    co_await FcmTokenRoutine(callback);
    co_await Engine::WaitForNextFrame{};
    if (callback) callback({DeviceTokenType::NotSupported, {}, "Not supported!"});
}

} // namespace

// The focus tracker.

void NotificationCenter::NotificationCenterBehaviour::StartTracking(ForegroundCallback onAppForegroundStateChanged) {
    // Tracking starts as focused, so the first change reported is a loss of focus; a gain arriving
    // first is ignored as no change.
    _hasFocus = true;
    _lastFocusChangeTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    _onAppForegroundStateChanged = std::move(onAppForegroundStateChanged);
}

void NotificationCenter::NotificationCenterBehaviour::FocusChanged(bool hasFocus) {
    // Focus, pause and quit events all end here, and one switch away may raise several of them.
    // Repeats return before the time is touched, so it keeps the moment of the real change.
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    _lastFocusChangeTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    if (_onAppForegroundStateChanged) _onAppForegroundStateChanged(hasFocus);
}

bool NotificationCenter::NotificationCenterBehaviour::HaveFocusRecently(float timeFrame) const {
    return _hasFocus && IsFocusValid(timeFrame);
}

bool NotificationCenter::NotificationCenterBehaviour::IsFocusValid(float timeFrame) const {
    // Zero is the field's initial value and means that nothing has been recorded yet.
    if (_lastFocusChangeTime == 0.0F) return false;
    // With the last change at 100 seconds and a timeFrame of 20, this is false at 110 and true at
    // 125.
    return static_cast<float>(Engine::Time::RealtimeSinceStartup()) - _lastFocusChangeTime > timeFrame;
}

// The centre.

NotificationCenter::NotificationCenter()
    : _logger(&Engine::Debug::DefaultLogger()), _service(Platform::LocalNotificationService::Current()) {}

NotificationCenter::~NotificationCenter() { Dispose(); }

void NotificationCenter::Initialize(bool initDefaultChannel, NotificationCallback onNotificationReceived,
                                    NotificationCallback onNotificationClicked,
                                    ForegroundCallback onAppForegroundStateChanged,
                                    bool handleAppsFlyerPushNotification) {
    _canUseDefaultChannel = initDefaultChannel;
    // The callbacks are stored before the service starts, since HandleClickedNotification at the
    // end of this method may already call one.
    _onNotificationReceived = std::move(onNotificationReceived);
    _onNotificationClicked = std::move(onNotificationClicked);
    _onAppForegroundStateChanged = std::move(onAppForegroundStateChanged);
    _handleAppsFlyerPushNotification = handleAppsFlyerPushNotification;

    _isInitialized = _service->Initialize();
    if (!_isInitialized) return;

    // A repeated Initialize reuses the living tracker and only restarts its tracking, so there are
    // not two objects reporting focus.
    if (!_behaviour) {
        Engine::SceneObject* host = Engine::SceneObject::Create(TrackerObjectName);
        // Keeps the tracker through scene changes; otherwise focus reports would end with the
        // scene it was created in.
        Engine::Object::DontDestroyOnLoad(host);
        _behaviour = host->AddComponent<NotificationCenterBehaviour>();
    }
    // The lambda holds a bare this, so it checks first that the centre still exists: the lock
    // fails once the centre is destroyed, and the flag is false once Dispose has run. The arrival
    // handler below uses the same guard.
    _behaviour.Get()->StartTracking([alive = std::weak_ptr<bool>(_alive), this](bool isForeground) {
        if (const auto living = alive.lock(); living && *living) OnAppForegroundStateChanged(isForeground);
    });
    if (initDefaultChannel) {
        _service->RegisterChannel(
            {DefaultChannelId, "Default", "Default Channel", static_cast<int>(ChannelImportance::Default)});
    }
    _service->SetNotificationReceivedHandler(
        [alive = std::weak_ptr<bool>(_alive), this](const Platform::AndroidNotificationIntentData& notification) {
            if (const auto living = alive.lock(); living && *living) OnAndroidNotificationReceived(notification);
        });
    _subscribed = true;
    // Covers a tap that launched the application, before any handler was in place. The click
    // callback can therefore run inside Initialize.
    HandleClickedNotification();
}

void NotificationCenter::ScheduleNotification(const NotificationBuilder& builder) {
    if (!_isInitialized) return;
    // A builder without a channel is accepted only if Initialize was asked to create the default
    // one; otherwise the notification is dropped with a warning. A builder that names its channel
    // skips this test.
    if (!builder.ChannelId() && !_canUseDefaultChannel) {
        _logger->LogWarning(LogTag, "No channelId specified and no default channel created! Ignoring schedule notification.");
        return;
    }
    const std::string channel = builder.ChannelId().value_or(DefaultChannelId);
    const Platform::AndroidNotification notification = builder.BuildAndroid();
    if (builder.Id() != -1) {
        _service->SendNotificationWithExplicitId(notification, channel, builder.Id());
    } else {
        _service->SendNotification(notification, channel);
    }
}

void NotificationCenter::CancelAllNotifications() {
    if (!_isInitialized) return;
    // Two calls are needed: one for notifications still waiting to fire, one for those already
    // shown.
    _service->CancelAllScheduledNotifications();
    _service->CancelAllDisplayedNotifications();
}

void NotificationCenter::AddCustomChannel(const std::string& id, const std::string& name,
                                          const std::string& description, ChannelImportance importance) {
    _service->RegisterChannel({id, name, description, static_cast<int>(importance)});
}

void NotificationCenter::OpenNotificationSettings(const std::string& channelId) {
    _service->OpenNotificationSettings(channelId.empty() ? std::nullopt : std::optional<std::string>(channelId));
}

bool NotificationCenter::AreNotificationsEnabled() {
    return WithActivity([](Platform::INativeNotifications& plugin, const Platform::AndroidObject&, auto context) {
        return plugin.AreNotificationsEnabled(context());
    });
}

bool NotificationCenter::CanAskForNotificationsPermission() {
    return WithActivity([](Platform::INativeNotifications& plugin, const Platform::AndroidObject&, auto context) {
        return plugin.CanAskForNotificationsPermission(context());
    });
}

void NotificationCenter::AskForNotificationsPermission() {
    WithActivity([](Platform::INativeNotifications& plugin, const Platform::AndroidObject& activity, auto) {
        plugin.AskForNotificationsPermission(activity);
        return 0;
    });
}

bool NotificationCenter::CanAskForNotificationsPermissionRespectfully() {
    return WithActivity([](Platform::INativeNotifications& plugin, const Platform::AndroidObject& activity,
                           auto context) { return plugin.CanAskForNotificationsPermissionRespectfully(activity, context()); });
}

void NotificationCenter::AskForNotificationsPermissionRespectfully() {
    WithActivity([](Platform::INativeNotifications& plugin, const Platform::AndroidObject& activity, auto context) {
        plugin.AskForNotificationsPermissionRespectfully(activity, context());
        return 0;
    });
}

void NotificationCenter::OnAppForegroundStateChanged(bool isInForeground) {
    // Returning to the foreground may be the result of a tap, so the click is looked up first and
    // its callback runs before the foreground one.
    if (isInForeground) HandleClickedNotification();
    if (_onAppForegroundStateChanged) _onAppForegroundStateChanged(isInForeground);
}

void NotificationCenter::HandleClickedNotification() {
    if (const auto intent = _service->GetLastNotificationIntent()) OnAndroidNotificationClicked(*intent);
}

void NotificationCenter::OnAndroidNotificationClicked(const Platform::AndroidNotificationIntentData& notification) {
    if (_onNotificationClicked) _onNotificationClicked({notification.Id, notification.Title, notification.IntentData});
}

void NotificationCenter::OnAndroidNotificationReceived(const Platform::AndroidNotificationIntentData& notification) {
    // The arrived notification is taken off the display before the game is told, which leaves
    // showing it to the callback.
    _service->CancelDisplayedNotification(notification.Id);
    if (_onNotificationReceived) _onNotificationReceived({notification.Id, notification.Title, notification.IntentData});
}

void NotificationCenter::RequestFcmToken(TokenCallback callback) {
    NotificationCenterBehaviour* tracker = _behaviour.Get();
    // The routine needs an active tracker to run on. Without one the callback runs before this
    // method returns, so callers must be ready for an answer during the call.
    if (tracker == nullptr || !tracker->IsActiveAndEnabled()) {
        if (callback) callback(FcmFailure());
        return;
    }
    Engine::StartRoutine(tracker, FcmTokenRoutine(std::move(callback)));
}

void NotificationCenter::RequestDeviceToken(TokenCallback callback) {
    NotificationCenterBehaviour* tracker = _behaviour.Get();
    if (tracker == nullptr || !tracker->IsActiveAndEnabled()) {
        if (callback) {
            // Gives the same two answers in the same order as DeviceTokenRoutine, but back to
            // back.
            callback(FcmFailure());
            callback({DeviceTokenType::NotSupported, {}, "Not supported!"});
        }
        return;
    }
    Engine::StartRoutine(tracker, DeviceTokenRoutine(std::move(callback)));
}

// Also run by the destructor, so it must bear a second call: the cleared reference and _subscribed
// make the repeat skip the work already done. Stopping the routines means a token request still
// waiting gets no further answer. The alive flag is cleared last and silences any tracker or
// arrival callback that is still held elsewhere.
void NotificationCenter::Dispose() {
    if (NotificationCenterBehaviour* tracker = _behaviour.Get()) {
        Engine::StopAllRoutines(tracker);
        Engine::Object::Destroy(tracker->SceneObject());
    }
    _behaviour = {};
    if (_subscribed) {
        _service->SetNotificationReceivedHandler(nullptr);
        _subscribed = false;
    }
    *_alive = false;
}

} // namespace Quarrowe::Common::Notifications
