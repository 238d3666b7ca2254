#include "Scripts/Game/Debug/DeveloperTools.h"

#include <string>

#include "Engine/Application.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Debug {

bool DeveloperTools::Allowed(std::string_view tool) {
    if (Engine::Application::IsDevelopmentBuild()) return true;
    Log::Warning(std::string(tool) + " works in development builds only; the request is refused.", LogTag);
    return false;
}

} // namespace Game::Debug
