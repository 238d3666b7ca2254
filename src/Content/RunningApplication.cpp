/*
 * Finds the application through its host component, first in a remembered reference and then by a
 * search of all hosts.
 */
#include "Content/RunningApplication.h"

#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content {

Quarrowe::CorvaleApplication* RunningApplication() {
    using Host = Quarrowe::Common::ApplicationContextComponent;
    static Engine::Ref<Host> kept;
    if (Host* host = kept.Get()) {
        if (auto* application = host->Application()) return application;
    }
    // Also reached when the kept host is alive but has no application; hosts without one are
    // passed over and not kept.
    for (Host* host : Engine::Object::FindObjectsOfType<Host>()) {
        if (auto* application = host->Application()) {
            kept = Engine::Ref<Host>(host);
            return application;
        }
    }
    return nullptr;
}

} // namespace Content
