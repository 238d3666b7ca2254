/*
 * Runs the store's update check as a coroutine on one persistent component. CheckForUpdate creates
 * the component when needed and starts UpdateRoutine without waiting for it. The routine requests
 * the update information and then the update itself, polling each request through WaitFor. If the
 * component goes during a wait, the routine stops without calling onFailed.
 */
#include "Scripts/CV2Application/GoogleAppUpdater.h"

#include "Engine/SceneObject.h"
#include "Platform/AppUpdateManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/MainThread.h"
#include "System/String.h"
#include "System/TaskCompletionSource.h"

namespace CV2Application {

Engine::Ref<GoogleAppUpdater> GoogleAppUpdater::_instance;

void GoogleAppUpdater::CheckForUpdate(std::function<void()> onFailed) {
    // The reference also reads as null once the object was destroyed, so a later check builds a
    // new one.
    if (_instance.Get() == nullptr) {
        auto* object = Engine::SceneObject::Create(LOG_TAG);
        Engine::Object::DontDestroyOnLoad(object);
        _instance = object->AddComponent<GoogleAppUpdater>();
    }
    System::Forget(_instance.Get()->UpdateRoutine(std::move(onFailed)));
}

namespace {

// Finishes in the main-thread phase of the next frame.
System::Task<> NextFrame() {
    System::TaskCompletionSource<> next;
    System::MainThread::Post([next] { next.TrySetResult(); });
    return next.Task();
}

// Resumes once a frame until the request is done; false when the updater went meanwhile.
System::Task<bool> WaitFor(std::shared_ptr<Platform::AppUpdateRequest> request, Engine::Ref<GoogleAppUpdater> self) {
    // A request that is already done costs no frame.
    while (!request->IsDone()) {
        co_await NextFrame();
        if (self.Get() == nullptr) co_return false;
    }
    co_return true;
}

} // namespace

System::Task<> GoogleAppUpdater::UpdateRoutine(std::function<void()> onFailed) {
    Engine::Ref<GoogleAppUpdater> self(this);
    // Capturing by reference works across the waits because the parameter lives in the coroutine's
    // frame, as this lambda does.
    auto fail = [&onFailed] {
        if (onFailed) onFailed();
    };
    auto manager = Platform::AppUpdateManager::Current();
    auto infoRequest = manager->GetAppUpdateInfo();
    if (!co_await WaitFor(infoRequest, self)) co_return;
    if (infoRequest->Error() != Platform::AppUpdateErrorCode::NoError || !infoRequest->Result()) {
        Log::Warning(
            System::String::Format("Get app update info failed! error={0}", Platform::ToString(infoRequest->Error())),
            LOG_TAG);
        fail();
        co_return;
    }
    const Platform::AppUpdateInfo info = *infoRequest->Result();
    if (info.Availability == Platform::UpdateAvailability::UpdateAvailable) {
        const auto options = Platform::AppUpdateOptions::ImmediateAppUpdateOptions(false);
        if (!manager->IsUpdateTypeAllowed(info, options)) {
            Log::Warning("Immediate update type is not allowed!", LOG_TAG);
            fail();
            co_return;
        }
        auto startRequest = manager->StartUpdate(info, options);
        if (!co_await WaitFor(startRequest, self)) co_return;
        // Getting here means the application is still running, so a finished request counts as
        // failed whatever its error code.
        Log::Warning(
            System::String::Format("Start update failed! error={0}", Platform::ToString(startRequest->Error())),
            LOG_TAG);
        fail();
        co_return;
    }
    // Every availability other than UpdateAvailable ends here, and onFailed lets the caller carry
    // on.
    Log::Debug("No update available!", LOG_TAG);
    fail();
}

} // namespace CV2Application
