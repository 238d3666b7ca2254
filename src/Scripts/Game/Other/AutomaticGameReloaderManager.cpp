/*
 * Turns the application's focus changes into notification scheduling, sleep and wake-up commands,
 * or a restart. A loss of focus stamps the time, and the next gain subtracts that stamp to choose
 * between waking up and restarting. The ignore flag, raised through an event subscribed in Start,
 * overrides that choice for one return. Context, application and notification service are looked
 * up at each use, and a step whose target is absent is skipped.
 */
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"

#include <limits>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Other/AutomaticGameReloaderCommands.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Convert.h"

namespace Game::Presentation::Managers {

namespace {
constexpr const char* LogTag = "AutomaticGameReloader";
}

void AutomaticGameReloaderManagerBehaviour::Start() {
    ManagerBehaviourBase::Start();
    RegisterEvent<&AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLost>();
    _registered = true;
}

void AutomaticGameReloaderManagerBehaviour::OnDestroy() {
    // Without a completed Start there is no subscription to remove, and without an aggregator
    // there is nothing to remove it from.
    if (!_registered || SubscriptionEventAggregator() == nullptr) return;
    UnregisterEvent<&AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLost>();
    _registered = false;
}

void AutomaticGameReloaderManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        OnFocusGained();
    } else {
        OnFocusLost();
    }
}

void AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLost(SetIgnoreAutoRestartOnFocusLostEvent) {
    _ignoreAutoRestartOnFocusLost = true;
}

// Reads the setting anew on each call. When the model or its definitions are absent, the exception
// thrown here lands in the catch below and yields 2147483647 seconds, about 68 years, which works
// as "no limit".
std::int32_t AutomaticGameReloaderManagerBehaviour::GetMaxBackgroundTimeInSeconds() const {
    try {
        PresentationContext* context = Context();
        Game::Model::GameModelContext* model = context != nullptr ? context->GameModel() : nullptr;
        if (model == nullptr || model->Definitions() == nullptr) throw System::NullReferenceException();
        return Definitions::DefinitionExtensions::GetSetting(*model->Definitions(), "global",
                                                             "restart_after_app_in_background_time")
            ->ToInt();
    } catch (const std::exception&) {
        return std::numeric_limits<std::int32_t>::max();
    }
}

// Null when the context, the application or its MainContext cannot be found; both focus handlers
// test for that and carry on without notifications.
Game::Notifications::NotificationsService* AutomaticGameReloaderManagerBehaviour::Notifications() const {
    PresentationContext* context = Context();
    Quarrowe::CorvaleApplication* application = context != nullptr ? context->CommonApplication() : nullptr;
    if (application == nullptr) return nullptr;
    try {
        return application->GetContext<CV2Application::Networking::MainContext>().NotificationsService();
    } catch (const System::KeyNotFoundException&) {
        return nullptr;
    }
}

void AutomaticGameReloaderManagerBehaviour::OnFocusLost() {
    if (auto* notifications = Notifications()) notifications->Schedule();
    // Stamped after scheduling, so the time spent computing notifications does not count as
    // absence.
    _lastFocusTime = System::DateTime::Now();
    SendSleepCommand();
    Engine::Debug::DefaultLogger().Log("AutomaticGameReloader: OnFocusLost, time now = " + _lastFocusTime.ToString());
}

void AutomaticGameReloaderManagerBehaviour::OnFocusGained() {
    // Before the first focus loss the last focus time is the latest date there is: the absence is
    // negative, so the first return never restarts.
    const System::TimeSpan away = System::DateTime::Now() - _lastFocusTime;
    Engine::Debug::DefaultLogger().Log("AutomaticGameReloader: OnFocusGained, time out of app = " + away.ToString());
    if (auto* notifications = Notifications()) notifications->CancelAll();
    // The limit itself still wakes up: with a setting of 300, an absence of 300 s sends the
    // wake-up command and 301 s restarts. A raised ignore flag short-circuits the test, so the
    // setting is not read.
    if (_ignoreAutoRestartOnFocusLost || away <= System::TimeSpan::FromSeconds(GetMaxBackgroundTimeInSeconds())) {
        SendWakeUpCommand();
    } else {
        Restart();
    }
    // Lowered on both paths, so the following return is measured against the limit again.
    _ignoreAutoRestartOnFocusLost = false;
}

void AutomaticGameReloaderManagerBehaviour::SendSleepCommand() {
    if (PresentationContext* context = Context()) context->ProcessCommand(Game::Other::GameSleepInputData{});
}

void AutomaticGameReloaderManagerBehaviour::SendWakeUpCommand() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Measured again rather than passed in, so it can be slightly longer than the absence
    // OnFocusGained compared. An absence of 90.7 s is sent as 90.
    const System::TimeSpan away = System::DateTime::Now() - _lastFocusTime;
    Game::Other::GameWakeUpInputData input;
    // Whole seconds, truncated toward zero; an absence past the 32-bit range (the one before the
    // first focus loss) reads as the smallest 32-bit integer.
    input.SecondsAfterCameBack = static_cast<float>(System::Convert::CastToInt32(away.TotalSeconds()));
    context->ProcessCommand(input);
}

void AutomaticGameReloaderManagerBehaviour::Restart() {
    // A replacement action takes over completely and needs neither context nor application.
    if (RestartAction) {
        RestartAction();
        return;
    }
    PresentationContext* context = Context();
    if (Quarrowe::CorvaleApplication* application = context != nullptr ? context->CommonApplication() : nullptr) {
        application->Restart();
    }
}

} // namespace Game::Presentation::Managers
