#pragma once
// The application of the boot scene's host, for tests that drive the booted client frame by frame.
#include <vector>

#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content::Testing {

// Null before the host exists. The host found last is kept until it is destroyed, so that a frame
// loop asking every frame does not walk every scene object each time.
inline Quarrowe::CorvaleApplication* BootedApplication() {
    static Engine::Ref<Quarrowe::Common::ApplicationContextComponent> host;
    if (auto* kept = host.Get()) return kept->Application();
    const auto hosts = Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>();
    if (hosts.empty()) return nullptr;
    host = Engine::Ref<Quarrowe::Common::ApplicationContextComponent>(hosts.front());
    return hosts.front()->Application();
}

} // namespace Content::Testing
