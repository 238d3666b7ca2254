#pragma once
// The game's application object: adds the game model, session and presentation contexts, in
// that order, each running its Init during its own addition; the same order is the order they
// tick in. The application configuration, the popup framework's context and the boot state
// machine join it later.
#include <string_view>

#include "Quarrowe.Common.Application/CommonApplication.h"

namespace Quarrowe {

class CorvaleApplication : public Quarrowe::Common::CommonApplication {
public:
    static constexpr std::string_view LogTag = "CorvaleApplication";
    // The boot scene, loaded again by Restart.
    static constexpr const char* AppSceneName = "AppScene";

    CorvaleApplication();

    // Destroys the host's scene object (its destruction disposes the application) and loads the
    // boot scene in single mode, which starts everything anew.
    void Restart();
    // Saves the preferences and asks the engine to quit.
    void Quit();

private:
    void Init();
};

} // namespace Quarrowe
