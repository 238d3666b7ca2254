#pragma once
// The boot state machine as the application holds it: made once, at the end of the application's
// Init, from the session and presentation contexts, and kept for the application's whole life (no
// other object refers to it). Its constructor enters the first boot state.
#include <functional>
#include <memory>

namespace CV2Application::Networking {
class MainContext;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace CV2Application {

class IAppStateManager {
public:
    virtual ~IAppStateManager() = default;
};

// Makes the boot state machine for a new application. The application outlives what it returns:
// the machine is destroyed with the application, after the contexts were disposed.
using AppStateManagerFactory = std::function<std::unique_ptr<IAppStateManager>(
    Networking::MainContext& mainContext, Game::Presentation::PresentationContext& presentationContext)>;

} // namespace CV2Application
