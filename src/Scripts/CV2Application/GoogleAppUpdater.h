#pragma once
// The store's in-app update check: asks the store for an update and starts an immediate one when
// it is available and allowed. onFailed runs in every case in which the application is not
// replaced by the update (no update, refused, failed). One updater object per process, kept
// across scene loads; each check starts a new routine on it.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "System/Task.h"

namespace CV2Application {

class GoogleAppUpdater : public Engine::Cloneable<GoogleAppUpdater> {
public:
    static constexpr const char* LOG_TAG = "GoogleAppUpdater";

    static void CheckForUpdate(std::function<void()> onFailed);
    // The updater, once a check has made it (tests).
    static GoogleAppUpdater* Instance() { return _instance.Get(); }

    std::string TypeName() const override { return "GoogleAppUpdater"; }

private:
    System::Task<> UpdateRoutine(std::function<void()> onFailed);

    static Engine::Ref<GoogleAppUpdater> _instance;
};

} // namespace CV2Application
