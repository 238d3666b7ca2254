#include "Scripts/Quarrowe/CorvaleApplication.h"

#include "Engine/Application.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Quarrowe {

CorvaleApplication::CorvaleApplication() { Init(); }

void CorvaleApplication::Init() {
    Log::Debug("Starting", LogTag);
    AddContext<Game::Model::GameModelContext>();
    AddContext<CV2Application::Networking::MainContext>();
    AddContext<Game::Presentation::PresentationContext>();
    Log::Debug("Started", LogTag);
}

void CorvaleApplication::Restart() {
    if (Engine::Component* root = Root()) Engine::Object::Destroy(root->SceneObject());
    Engine::SceneManager::LoadScene(AppSceneName, Engine::LoadSceneMode::Single);
}

void CorvaleApplication::Quit() {
    Engine::Preferences::Save();
    Engine::Application::Quit();
}

} // namespace Quarrowe
